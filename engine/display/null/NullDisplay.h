/*
 * Opens without a window, reports the fixed frame size it was given, and discards frames, keyboard
 * requests and links, so the engine can run with no screen.
 */
#pragma once

#include "engine/display/Display.h"

namespace engine {

class NullDisplay : public Display {
public:
    explicit NullDisplay(PixelSize size) : size_(size) {}

    bool open(const std::string&, const SurfaceFormat&) override { return true; }
    PixelSize frameSize() const override { return size_; }
    void present(const Bitmap&, std::span<const PixelRect>) override {}
    void showKeyboard(PixelRect) override {}
    void hideKeyboard() override {}
    void openUrl(const std::string&) override {}

private:
    PixelSize size_;
};

}  // namespace engine

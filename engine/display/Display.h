#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// The bits to ask for, where frames reach the screen through a GL context.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int multisamples = 0;
};

/// What the player sees: the window, the system's keyboard and its browser.
class Display {
public:
    virtual ~Display() = default;

    virtual bool open(const std::string& title, const SurfaceFormat& format) = 0;
    /// May change while the game runs, but keeps its shape.
    virtual PixelSize frameSize() const = 0;
    virtual void present(const Bitmap& frame, std::span<const PixelRect> changed) = 0;

    /// `field` is the part of the frame that is being typed into.
    virtual void showKeyboard(PixelRect field) = 0;
    virtual void hideKeyboard() = 0;
    virtual void openUrl(const std::string& url) = 0;
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/display/Display.h"
#include "engine/display/Letterbox.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    /// Left empty, it is 9:16 and fitted to the screen.
    PixelSize size;
    std::filesystem::path icon;
    /// The frame keeps the shape of the window's first size, or the nearest of these, between bars.
    std::optional<ShapeRange> shapes;
};

/// A window of the desktop. Frames are copied into its surface, so on X11 no GL driver is ever loaded.
class SdlDisplay : public Display {
public:
    /// Throws `std::runtime_error` if there is no display.
    explicit SdlDisplay(WindowOptions options);
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    bool open(const std::string& title, const SurfaceFormat& format) override;
    PixelSize frameSize() const override { return frame_.size(); }
    void present(const Bitmap& frame, std::span<const PixelRect> changed) override;

    void showKeyboard(PixelRect field) override;
    void hideKeyboard() override;
    void openUrl(const std::string& url) override;

    void setClipboard(const std::string& text);
    std::string clipboard() const;

    /// Places the frame in a window that has changed its size. The whole frame must be presented next.
    void fitFrame();
    /// Shows again what was last presented, in a window that was covered.
    void restore();
    /// Where a place in the window lies on the frame, in fractions of its size and with y running up.
    Vec2 toFrame(int x, int y) const;

private:
    void setIcon();

    WindowOptions options_;
    PixelSize shape_;
    SDL_Window* window_ = nullptr;  ///< Ends with SDL's video system.
    PixelRect frame_;               ///< In pixels of the window's surface.
    double density_ = 1;            ///< Pixels to a unit of the window's size.
    bool hasNewBars_ = false;
};

}  // namespace engine

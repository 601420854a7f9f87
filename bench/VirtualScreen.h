#pragma once

#include "engine/core/Geometry.h"
#include "engine/graphics/Bitmap.h"
#include "tests/rig/Process.h"

namespace bench {

/// An Xvfb of our own that one window fills. It is watched from outside, so every program is timed alike.
class VirtualScreen {
public:
    explicit VirtualScreen(engine::PixelSize size);

    /// Runs a program on this screen. Its sound is mixed as usual, and goes nowhere.
    rig::Process start(const rig::Words& command) const;

    /// Waits until the screen is, for the most part, that picture. Throws if it never is.
    void awaitPicture(const engine::Bitmap& picture) const;
    void awaitBlank() const { awaitPicture(engine::Bitmap(size_)); }
    void awaitAnything() const;

    void click(engine::Vec2 pixel) const;
    /// Takes the window off the screen, which is all that minimising is to the program in it.
    void minimise() const;

private:
    std::vector<std::uint32_t> row(int y) const;
    bool resembles(const engine::Bitmap& picture) const;
    void xdotool(rig::Words arguments) const;

    engine::PixelSize size_;
    rig::TemporaryFolder folder_;
    rig::Process server_;
    std::string display_;
};

}  // namespace bench

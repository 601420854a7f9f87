#pragma once

#include "engine/graphics/Bitmap.h"
#include "tests/rig/Process.h"

namespace rig {

/// An X server of its own, with a screen that can be read and a mouse that can be moved.
class VirtualScreen {
public:
    explicit VirtualScreen(engine::PixelSize size);

    /// Runs the command with this screen as its display.
    Process run(Words command) const;
    engine::Bitmap look() const { return lookAtBottom(size_.height); }
    /// That many rows, which is far quicker than the whole screen.
    engine::Bitmap lookAtBottom(int rows) const;
    void click(engine::PixelRect area) const;
    /// Takes the window of that program off the screen, which is all that minimising is to it.
    void minimise(const Process& program) const;

private:
    void xdotool(Words arguments) const;

    engine::PixelSize size_;
    TemporaryFolder folder_;
    Process server_;
    std::string display_;
};

}  // namespace rig

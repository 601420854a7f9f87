#pragma once

#include "engine/graphics/Bitmap.h"
#include "tests/hosts/desktop/Process.h"

namespace rig {

/// An X server of its own, with a screen that can be read and a mouse that can be moved.
class VirtualScreen {
public:
    explicit VirtualScreen(engine::PixelSize size);

    /// Runs the command with this screen as its display.
    Process run(Words command) const;
    engine::Bitmap look() const;
    void click(engine::PixelRect area) const;

private:
    engine::PixelSize size_;
    TemporaryFolder folder_;
    Process server_;
    std::string display_;
};

}  // namespace rig

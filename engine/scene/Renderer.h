#pragma once

#include "engine/graphics/Painter.h"

namespace engine {

class Node;

/// Keeps the display in step with the stage.
class Renderer {
public:
    /// Repaints and presents what has changed since the last call; false when nothing has.
    bool refresh();
    /// Has the next refresh present the whole frame, for a window that has lost its contents.
    void invalidate() { frame_ = {}; }

    const Bitmap& frame() const { return frame_; }

private:
    Painter painter_;
    DrawList shown_;
    Bitmap frame_;
};

/// The node with its children, unscaled and at the pictures' own density, on white.
Bitmap capture(const Node& node);

}  // namespace engine

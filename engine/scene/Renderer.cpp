/*
 * Turns the stage into pixels. Each refresh records a fresh draw list, compares it with the last
 * one painted, and repaints only the areas that differ. `capture` sends a single node through the
 * same painter into a bitmap of its own.
 */
#include "engine/scene/Renderer.h"

#include "engine/Runtime.h"
#include "engine/display/Display.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Stage.h"

namespace engine {

bool Renderer::refresh() {
    const PixelSize size = display().frameSize();
    if (size.empty()) return false;
    DrawList list;
    list.reserve(shown_.size());
    stage().draw(Canvas(list, {0, 0, stage().size().width, stage().size().height}, size));

    std::vector<PixelRect> changed = changedAreas(shown_, list);
    shown_ = std::move(list);
    // A new bitmap holds nothing of the old picture, so the comparison is overruled and all of it
    // is painted.
    if (frame_.size() != size) {
        frame_ = Bitmap(size);
        changed = {frame_.area()};
    }
    if (changed.empty()) return false;
    painter_.paint(shown_, changed, kBlack, frame_);
    display().present(frame_, changed);
    return true;
}

Bitmap capture(const Node& node) {
    const auto toPixels = [](double points) {
        return static_cast<int>(std::lround(points * pictures().contentScale()));
    };
    Bitmap bitmap({toPixels(node.width()), toPixels(node.height())});
    if (bitmap.size().empty()) return bitmap;
    DrawList list;
    // `visit` applies the node's own position and scale; taking its bounds as the visible area
    // cancels both. A hidden node leaves the bitmap plain white.
    node.visit(Canvas(list, node.bounds(), bitmap.size()));
    Painter().paint(list, std::array{bitmap.area()}, kWhite, bitmap);
    return bitmap;
}

}  // namespace engine

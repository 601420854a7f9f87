/*
 * Moves a content node up and down behind a clipped window. Dragging, gliding and the wheel all go
 * through `scrollTo`, which keeps the distance in range, places the content and calls `onScroll`.
 * A touch becomes either a drag, which may end in a glide, or a tap.
 */
#include "engine/widgets/ScrollView.h"

#include <numeric>

#include "engine/Runtime.h"
#include "engine/clock/Clock.h"
#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

// A finger that wanders less than this, in points, is still tapping.
constexpr double kDragThreshold = 14;
// A finger that has rested this long before it lifts flings nothing.
constexpr Seconds kFlingWindow{0.08};
// Two moves at almost the same moment would otherwise give an enormous speed.
constexpr Seconds kShortestStep{1.0 / 120};
constexpr double kFriction = 4;
constexpr double kRestingSpeed = 20;

}  // namespace

ScrollView::ScrollView(Size size) : content_(add(std::make_shared<Node>())) {
    setSize(size);
    content_->setSize(size);
}

void ScrollView::setContentHeight(double height) {
    content_->setSize({width(), std::max(height, this->height())});
    // The content's position depends on the range, which has just changed, and the old distance
    // may now be too far.
    scrollTo(scrolled_);
}

void ScrollView::scrollTo(double distance) {
    const double range = std::max(content_->height() - height(), 0.0);
    scrolled_ = std::clamp(distance, 0.0, range);
    // With y running up, a view of 100 on content of 300 has a range of 200: position -200 shows
    // the top, 0 the bottom.
    content_->setPosition({0, scrolled_ - range});
    onScroll();
}

void ScrollView::drawChildren(const Canvas& canvas) const {
    Node::drawChildren(canvas.clippedTo(ownBounds()));
}

TouchClaim ScrollView::onTouchBegan(Vec2 point) {
    if (!screenBounds().contains(point)) return TouchClaim::Ignore;
    // A finger put down stops a glide.
    stopActions();
    lastPoint_ = point;
    lastMove_ = clock().steadyTime();
    speed_ = 0;
    dragging_ = false;
    return TouchClaim::Swallow;
}

void ScrollView::onTouchMoved(Vec2 point) {
    // Until the drag starts, `lastPoint_` stays where the finger came down, so slow movement adds
    // up to the threshold too.
    dragging_ = dragging_ || distance(point, lastPoint_) > kDragThreshold;
    if (!dragging_) return;
    const double step = (point.y - std::exchange(lastPoint_, point).y) / toScreen().scale.y;
    const Seconds now = clock().steadyTime();
    // Averaging evens out jumps: from rest, two moves at 600 give 300 and then 450.
    speed_ = std::midpoint(speed_, step / std::max(now - std::exchange(lastMove_, now), kShortestStep).count());
    scrollTo(scrolled_ + step);
}

void ScrollView::onTouchEnded(Vec2 point) {
    if (!dragging_) return onTap(content_->toScreen().undo(point));
    if (clock().steadyTime() - lastMove_ < kFlingWindow) glide();
}

void ScrollView::glide() {
    run([this](Node&, Seconds elapsed) -> std::optional<Seconds> {
        scrollTo(scrolled_ + speed_ * elapsed.count());
        // The decay does not depend on the frame rate. A glide at 1000 falls to the resting speed
        // in ln(50) / 4, about one second.
        speed_ *= std::exp(-kFriction * elapsed.count());
        if (std::abs(speed_) < kRestingSpeed) return Seconds::zero();
        return std::nullopt;
    });
}

bool ScrollView::onWheel(Vec2 point, double distance) {
    if (!screenBounds().contains(point)) return false;
    // Otherwise a running glide would go on moving the content after the wheel.
    stopActions();
    scrollTo(scrolled_ + distance);
    return true;
}

}  // namespace engine

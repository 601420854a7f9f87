#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window on taller content, dragged up and down and never past either end. It opens at the top.
class ScrollView : public Node {
public:
    explicit ScrollView(Size size);

    /// What scrolls; add to this.
    Node& content() { return *content_; }
    /// The content is never shorter than the view.
    void setContentHeight(double height);

    /// How far the content's top lies above the view's.
    double scrolled() const { return scrolled_; }
    void scrollTo(double distance);

protected:
    virtual void onScroll() {}
    /// A touch was lifted without having dragged; the point is the content's.
    virtual void onTap(Vec2) {}

private:
    void glide();

    void drawChildren(const Canvas& canvas) const override;
    bool showsChildrenAt(Vec2 point) const override { return screenBounds().contains(point); }
    TouchClaim onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    bool onWheel(Vec2 point, double distance) override;

    std::shared_ptr<Node> content_;
    double scrolled_ = 0;
    Vec2 lastPoint_;
    Seconds lastMove_{};
    double speed_ = 0;
    bool dragging_ = false;
};

}  // namespace engine

#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Timers.h"
#include "engine/scene/Action.h"

namespace engine {

class Canvas;

/// A node's answer to a touch that begins.
enum class TouchClaim {
    Ignore,   ///< Hear no more of it.
    Follow,   ///< Hear the rest of it, and let those beneath have it too.
    Swallow,  ///< Hear the rest of it, alone.
};

/// An element of the scene tree. Its position is that of its anchor, in points from its parent's lower-left corner.
/// A node that is removed stays alive until the frame ends, so any handler may remove its own node or a parent.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree. Children are drawn over their parent, by rising z and then in the order they were added.

    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> child, int z = 0) {
        attach(child, z);
        return child;
    }
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> child, Vec2 position, int z = 0) {
        child->setPosition(position);
        return add(std::move(child), z);
    }
    /// Also ends the timers and actions of the node and of all below it. Does nothing without a parent.
    void removeFromParent();
    void removeAllChildren();
    void removeChild(int tag);

    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// The first child with that tag; null if there is none or it is no `T`.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }

    // Place and look.

    Vec2 position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }

    /// The point, in its parent, that lies these fractions of its unscaled size away from its position.
    Vec2 at(double x, double y) const { return position_ + size_.at(x, y); }

    /// Before scaling.
    Size size() const { return size_; }
    double width() const { return size_.width; }
    double height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }

    /// In fractions of the size: the lower-left corner for layers and views, the centre for other widgets.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(double scale) { scale_ = {scale, scale}; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    int opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

    /// Its box in its own points, in its parent's, and on the screen.
    Rect ownBounds() const { return {0, 0, size_.width, size_.height}; }
    Rect bounds() const { return toParent().apply(ownBounds()); }
    Rect screenBounds() const { return toScreen().apply(ownBounds()); }
    Transform toParent() const;
    Transform toScreen() const;
    /// It is running, and neither it nor anything above it is hidden.
    bool isShown() const;

    // Time. It passes for a node only while its scene is the running one.

    bool isRunning() const { return running_; }
    Timers& timers() { return timers_; }
    void run(Action action);
    void stopActions() { actions_.clear(); }

    /// Draws the node and its children on its parent's canvas.
    void visit(const Canvas& canvas) const;

protected:
    /// It starts or stops running: added or removed, its scene shown, covered, uncovered or replaced.
    /// The children are told first.
    virtual void onEnter() {}
    virtual void onExit() {}

    virtual void draw(const Canvas&) const {}
    virtual void drawChildren(const Canvas& canvas) const;

    // Every shown node is offered each touch, wherever it lands, topmost first. Points are the screen's.
    virtual TouchClaim onTouchBegan(Vec2) { return TouchClaim::Ignore; }
    virtual void onTouchMoved(Vec2) {}
    virtual void onTouchEnded(Vec2) {}
    virtual void onTouchCancelled() {}
    /// True if the turn of the wheel goes no further. A positive distance asks for what lies further down.
    virtual bool onWheel(Vec2 /*point*/, double /*distance*/) { return false; }
    /// False where the children are clipped away.
    virtual bool showsChildrenAt(Vec2) const { return true; }

private:
    friend class Stage;

    void attach(const std::shared_ptr<Node>& child, int z);
    Node* findChild(int tag) const;
    void enter();
    void exit();
    void stopEverything();
    bool isBusy() const { return !timers_.empty() || !actions_.empty(); }
    void advance(Seconds elapsed);

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    int tag_ = kNoTag;
    int z_ = 0;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool running_ = false;
    Timers timers_;
    std::vector<std::shared_ptr<Action>> actions_;
};

}  // namespace engine

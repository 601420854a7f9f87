/*
 * Keeps the scene tree and spreads running, drawing and stopping down through it. Removal detaches
 * a node here and hands it to the stage, which ends its activity and holds it until the stage
 * settles. Handlers may change the tree while it is being walked, so membership and running state
 * are checked again along the way.
 */
#include "engine/scene/Node.h"

#include <cassert>

#include "engine/Runtime.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Stage.h"

namespace engine {

Node::~Node() {
    // A child that is also owned elsewhere outlives this node and must not keep a dangling parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::attach(const std::shared_ptr<Node>& child, int z) {
    assert(child && !child->parent_);
    child->parent_ = this;
    child->z_ = z;
    // Inserting behind equal z keeps the order of adding: a new 0 among 0, 0, 1 goes third.
    // Drawing and touch order rest on this sorting.
    children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z), child);
    if (running_) child->enter();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent's reference may be the last one, so this one keeps the node alive until the stage
    // holds it.
    const auto self = shared_from_this();
    std::erase(std::exchange(parent_, nullptr)->children_, self);
    stage().retire(self);
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::removeChild(int tag) {
    if (Node* found = findChild(tag)) found->removeFromParent();
}

Node* Node::findChild(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Transform Node::toParent() const {
    // Position marks the anchor, so the scaled way from the corner to the anchor is taken off. A
    // 100 by 50 node, centred and at scale 2, has its corner 100 left of and 50 below its
    // position.
    return {scale_, position_ - size_.at(anchor_.x * scale_.x, anchor_.y * scale_.y)};
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

bool Node::isShown() const {
    return running_ && visible_ && (!parent_ || parent_->isShown());
}

void Node::run(Action action) {
    actions_.push_back(std::make_shared<Action>(std::move(action)));
}

void Node::visit(const Canvas& canvas) const {
    if (!visible_) return;
    const Canvas own = canvas.transformed(toParent()).faded(opacity_);
    draw(own);
    drawChildren(own);
}

void Node::drawChildren(const Canvas& canvas) const {
    for (const auto& child : children_) child->visit(canvas);
}

// The loops below walk copies, because handlers add and remove as they please.

void Node::enter() {
    if (std::exchange(running_, true)) return;
    for (const auto& child : std::vector(children_)) {
        // An earlier child's handler may have stopped this node or removed this child.
        if (running_ && child->parent_ == this) child->enter();
    }
    if (running_) onEnter();
}

void Node::exit() {
    if (!std::exchange(running_, false)) return;
    for (const auto& child : std::vector(children_)) child->exit();
    onExit();
}

void Node::stopEverything() {
    timers_.cancelAll();
    stopActions();
    for (const auto& child : children_) child->stopEverything();
}

void Node::advance(Seconds elapsed) {
    for (const auto& action : std::vector(actions_)) {
        // An earlier action may have stopped this one. The copied pointers also keep an action
        // alive while it clears the list it is in, and one added meanwhile waits for the next
        // call.
        const bool stillRuns = std::ranges::find(actions_, action) != actions_.end();
        if (stillRuns && (*action)(*this, elapsed)) std::erase(actions_, action);
    }
    timers_.advance(elapsed);
}

}  // namespace engine

/*
 * Holds the scene stack and leads time, touches and drawing to the running scene and the overlay.
 * Stack calls only change the stack; `settle` then finds that its top is not the running scene and
 * makes the switch. Removed nodes and dropped scenes wait in lists until then, so code still
 * running inside them keeps its object.
 */
#include "engine/scene/Stage.h"

namespace engine {

void Stage::replace(std::shared_ptr<Scene> scene) {
    if (stack_.empty()) return push(std::move(scene));
    dropped_.push_back(std::exchange(stack_.back(), std::move(scene)));
}

void Stage::push(std::shared_ptr<Scene> scene) {
    stack_.push_back(std::move(scene));
}

void Stage::pop() {
    if (stack_.size() < 2) return;
    dropped_.push_back(stack_.back());
    stack_.pop_back();
}

Node& Stage::overlay() {
    if (!overlay_) {
        overlay_ = std::make_shared<Node>();
        // The overlay has no parent or place on the stack that would start it, so it is started
        // here.
        overlay_->enter();
    }
    return *overlay_;
}

void Stage::settle() {
    // Handlers called by `exit` and `enter` may change the stack again, so this repeats until the
    // top scene is the running one.
    while (isChanging()) {
        cancelTouch();
        if (running_) running_->exit();
        running_ = stack_.back();
        running_->enter();
    }
    // Only scenes taken off the stack lose their timers and actions. One that was merely covered
    // keeps them and goes on once uncovered.
    for (const auto& scene : std::exchange(dropped_, {})) scene->stopEverything();
    retired_.clear();
}

void Stage::retire(const std::shared_ptr<Node>& node) {
    // Listed first, so the node is held while its exit handlers run.
    retired_.push_back(node);
    node->exit();
    node->stopEverything();
}

void Stage::clear() {
    cancelTouch();
    if (overlay_) retire(std::exchange(overlay_, nullptr));
    if (running_) retire(std::exchange(running_, nullptr));
    // The running scene is usually on the stack too; its second `exit` does nothing. With the
    // stack empty, `settle` has no scene to start and just empties the lists.
    for (const auto& scene : std::exchange(stack_, {})) retire(scene);
    settle();
}

void Stage::advance(Seconds elapsed) {
    Nodes busy;
    collectBusy(running_, busy);
    collectBusy(overlay_, busy);
    for (const auto& node : busy) {
        // The list was gathered beforehand, so a node may have been stopped by one that came
        // earlier.
        if (node->isRunning()) node->advance(elapsed);
    }
}

void Stage::collectBusy(const std::shared_ptr<Node>& node, Nodes& nodes) {
    if (!node) return;
    if (node->isBusy()) nodes.push_back(node);
    for (const auto& child : node->children()) collectBusy(child, nodes);
}

void Stage::touchBegan(Vec2 point) {
    // There is one touch at a time; a new one cancels whatever is left of the last.
    cancelTouch();
    if (isChanging()) return;
    for (const auto& node : topmostFirst(point)) {
        if (!node->isShown()) continue;
        const TouchClaim claim = node->onTouchBegan(point);
        if (claim != TouchClaim::Ignore) touched_.push_back(node);
        if (claim == TouchClaim::Swallow) return;
    }
}

void Stage::touchMoved(Vec2 point) {
    // A copy, since a handler may begin or cancel a touch and so change the list.
    for (const auto& node : Nodes(touched_)) {
        if (node->isRunning()) node->onTouchMoved(point);
    }
}

void Stage::touchEnded(Vec2 point) {
    for (const auto& node : std::exchange(touched_, {})) {
        // If the first node's handler replaces the scene, the nodes after it hear a cancel instead
        // of an end.
        if (node->isShown() && !isChanging()) {
            node->onTouchEnded(point);
        } else {
            node->onTouchCancelled();
        }
    }
}

void Stage::cancelTouch() {
    for (const auto& node : std::exchange(touched_, {})) node->onTouchCancelled();
}

void Stage::turnWheel(Vec2 point, double distance) {
    for (const auto& node : topmostFirst(point)) {
        if (node->onWheel(point, distance)) return;
    }
}

Stage::Nodes Stage::topmostFirst(Vec2 point) const {
    Nodes nodes;
    collectShown(running_, point, nodes);
    collectShown(overlay_, point, nodes);
    // Nodes are gathered in drawing order, parents before children and the overlay last, so the
    // reverse has the topmost first.
    std::ranges::reverse(nodes);
    return nodes;
}

void Stage::collectShown(const std::shared_ptr<Node>& node, Vec2 point, Nodes& nodes) {
    if (!node || !node->isVisible()) return;
    nodes.push_back(node);
    // The node itself is still offered the touch; only its children are left out.
    if (!node->showsChildrenAt(point)) return;
    for (const auto& child : node->children()) collectShown(child, point, nodes);
}

void Stage::draw(const Canvas& canvas) const {
    if (running_) running_->visit(canvas);
    if (overlay_) overlay_->visit(canvas);
}

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class TextField;

/// The stack of scenes, and the way of the player's input into the running one.
class Stage {
public:
    /// The screen in points; it is stretched over the display's frame.
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }

    // Scene changes take effect between frames; until then the stage takes no new touch.

    /// Also shows the first scene.
    void replace(std::shared_ptr<Scene> scene);
    void push(std::shared_ptr<Scene> scene);
    /// The last scene is never popped.
    void pop();

    /// Null before the first scene has been shown.
    Scene* runningScene() const { return running_.get(); }
    std::size_t depth() const { return stack_.size(); }
    /// Lies over every scene and outlasts them all. It is the host's.
    Node& overlay();

    // Input, in points of the screen.

    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void cancelTouch();
    void turnWheel(Vec2 point, double distance);

    /// The field that takes what is typed; null while the keyboard is closed.
    TextField* focus() const { return focus_; }
    void setFocus(TextField* field) { focus_ = field; }

    void draw(const Canvas& canvas) const;

private:
    friend class Node;
    friend class Runtime;

    using Nodes = std::vector<std::shared_ptr<Node>>;

    void advance(Seconds elapsed);
    /// Carries out scene changes and lets go of removed nodes.
    void settle();
    void retire(const std::shared_ptr<Node>& node);
    void clear();

    bool isChanging() const { return !stack_.empty() && stack_.back() != running_; }
    Nodes topmostFirst(Vec2 point) const;
    static void collectShown(const std::shared_ptr<Node>& node, Vec2 point, Nodes& nodes);
    static void collectBusy(const std::shared_ptr<Node>& node, Nodes& nodes);

    Size size_;
    std::vector<std::shared_ptr<Scene>> stack_;
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Node> overlay_;
    Nodes dropped_;  ///< Scenes taken off the stack since the last frame.
    Nodes retired_;
    Nodes touched_;
    TextField* focus_ = nullptr;
};

}  // namespace engine

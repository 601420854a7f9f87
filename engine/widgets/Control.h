#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class Picture;

/// Something to press. It shows its pictures nine-sliced over its size, which starts as the normal picture's.
/// With no pressed picture of its own it shrinks a little under the finger.
class Control : public Node {
public:
    using Handler = std::function<void()>;

    /// "" stands for no picture.
    Control(std::string_view normal, std::string_view pressed, Handler handler);

    /// Leaves the size as it is.
    void setPicture(std::string_view normal);
    /// The normal picture's name; "" without one.
    std::string_view pictureName() const;

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    void fire() const;

    void draw(const Canvas& canvas) const override;
    TouchClaim onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2) override { pressed_ = false; }
    void onTouchCancelled() override { pressed_ = false; }

private:
    std::shared_ptr<const Picture> normalPicture_;
    std::shared_ptr<const Picture> pressedPicture_;
    Handler handler_;
    bool enabled_ = true;
    bool pressed_ = false;
};

/// Fires when the finger touches down on it.
class Button : public Control {
public:
    using Control::Control;

protected:
    TouchClaim onTouchBegan(Vec2 point) override;
};

/// Fires when the finger is lifted inside it.
class MenuItem final : public Control {
public:
    using Control::Control;
    /// An item whose face is a label or any other centred node.
    MenuItem(const std::shared_ptr<Node>& face, Handler handler);

private:
    void onTouchEnded(Vec2 point) override;
};

}  // namespace engine

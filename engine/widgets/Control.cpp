/*
 * Draws a pressable node and follows the finger on it. The touch methods keep `pressed_` up to
 * date, and `draw` picks the look from it. When the handler runs is left to the subclasses:
 * `Button` fires on touching down, `MenuItem` on lifting.
 */
#include "engine/widgets/Control.h"

#include "engine/Runtime.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Pictures.h"

namespace engine {
namespace {

constexpr double kPressedScale = 0.94;

std::shared_ptr<const Picture> optionalPicture(std::string_view name) {
    return name.empty() ? nullptr : pictures().find(name);
}

}  // namespace

Control::Control(std::string_view normal, std::string_view pressed, Handler handler)
    : normalPicture_(optionalPicture(normal)), pressedPicture_(optionalPicture(pressed)), handler_(std::move(handler)) {
    setAnchor({0.5, 0.5});
    if (normalPicture_) setSize(normalPicture_->size());
}

void Control::setPicture(std::string_view normal) {
    normalPicture_ = optionalPicture(normal);
}

std::string_view Control::pictureName() const {
    return normalPicture_ ? std::string_view(normalPicture_->name()) : std::string_view();
}

// Without a handler this does nothing.
void Control::fire() const {
    // A copy, in case the handler sets another.
    if (const Handler handler = handler_) handler();
}

void Control::draw(const Canvas& canvas) const {
    if (!pressed_) return canvas.nineSlice(normalPicture_, ownBounds());
    if (pressedPicture_ && pressedPicture_ != normalPicture_) return canvas.nineSlice(pressedPicture_, ownBounds());
    // The shift keeps the middle in place: at a width of 100 the picture is 94 wide and starts at
    // 50 * 0.06 = 3.
    const Transform shrunk{{kPressedScale, kPressedScale}, size().centre() * (1 - kPressedScale)};
    canvas.transformed(shrunk).nineSlice(normalPicture_, ownBounds());
}

TouchClaim Control::onTouchBegan(Vec2 point) {
    pressed_ = enabled_ && screenBounds().contains(point);
    return pressed_ ? TouchClaim::Swallow : TouchClaim::Ignore;
}

void Control::onTouchMoved(Vec2 point) {
    // Sliding off releases the look, and sliding back on restores it.
    pressed_ = screenBounds().contains(point);
}

TouchClaim Button::onTouchBegan(Vec2 point) {
    const TouchClaim claim = Control::onTouchBegan(point);
    if (claim != TouchClaim::Ignore) fire();
    return claim;
}

// There are no pictures to take a size from, so the face gives its own and is drawn as a child.
MenuItem::MenuItem(const std::shared_ptr<Node>& face, Handler handler) : Control("", "", std::move(handler)) {
    setSize(face->size());
    add(face, size().centre());
}

void MenuItem::onTouchEnded(Vec2 point) {
    // Clears `pressed_` before the handler runs.
    Control::onTouchEnded(point);
    // Asked again here, as the item may have been disabled since the touch began.
    if (isEnabled() && screenBounds().contains(point)) fire();
}

}  // namespace engine

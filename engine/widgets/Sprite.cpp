/*
 * Shows one picture over the node's bounds, looking it up by name or taking it ready-made.
 */
#include "engine/widgets/Sprite.h"

#include "engine/Runtime.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Pictures.h"

namespace engine {
namespace {

// A missing picture counts as zero in size, so callers need no check of their own.
Size sizeOf(const std::shared_ptr<const Picture>& picture) {
    return picture ? picture->size() : Size{};
}

}  // namespace

Sprite::Sprite(std::string_view pictureName) : Sprite(pictures().find(pictureName)) {}

Sprite::Sprite(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {
    setAnchor({0.5, 0.5});
    setSize(sizeOf(picture_));
}

void Sprite::setPicture(std::string_view name) {
    picture_ = pictures().find(name);
    // The size follows the new picture, unlike in `Control::setPicture`, so a size set by hand is
    // lost.
    setSize(sizeOf(picture_));
}

std::string_view Sprite::pictureName() const {
    return picture_ ? std::string_view(picture_->name()) : std::string_view();
}

void Sprite::draw(const Canvas& canvas) const {
    canvas.picture(picture_, ownBounds());
}

Size pictureSize(std::string_view name) {
    return sizeOf(pictures().find(name));
}

}  // namespace engine

#include "game/app/Look.h"

namespace cizora {

std::shared_ptr<Sprite> picture(std::string_view name) {
    return std::make_shared<Sprite>(name);
}

std::shared_ptr<Sprite> backdrop(std::string_view name) {
    auto sprite = picture(name);
    sprite->setPosition(screen().centre());
    if (sprite->hasPicture()) sprite->setScale(screen().height / sprite->height());
    return sprite;
}

engine::LabelStyle textStyle(double size, Colour colour, const TextOptions& options) {
    return {{kGameFont, size}, colour, {options.align, options.lineSpacing, options.width}, options.height};
}

std::shared_ptr<Label> text(std::string words, double size, Colour colour, const TextOptions& options) {
    return std::make_shared<Label>(std::move(words), textStyle(size, colour, options));
}

std::shared_ptr<Label> boldText(std::string words, double size, Colour colour, const TextOptions& options) {
    engine::LabelStyle style = textStyle(size, colour, options);
    style.font.bold = true;
    return std::make_shared<Label>(std::move(words), std::move(style));
}

std::shared_ptr<Button> button(Pair pictures, Button::Handler handler) {
    return std::make_shared<Button>(pictures.normal, pictures.pressed, std::move(handler));
}

std::shared_ptr<Button> touchArea(Size size, Button::Handler handler) {
    auto area = button({}, std::move(handler));
    area->setSize(size);
    return area;
}

std::shared_ptr<MenuItem> menuItem(Pair pictures, Button::Handler handler) {
    return std::make_shared<MenuItem>(pictures.normal, pictures.pressed, std::move(handler));
}

}  // namespace cizora

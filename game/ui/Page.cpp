/*
 * Builds the parts that full screens share: background pictures as wide as the screen, ornaments,
 * a title and a back button. Positions are in screen coordinates, so the parent must lie at the
 * screen's origin.
 */
#include "game/ui/Page.h"

#include "game/app/GameSoundUtil.h"

namespace cizora {
namespace {

std::shared_ptr<Sprite> scenery(std::string_view name, Vec2 edge) {
    auto sprite = picture(name);
    // The anchor and the screen point use the same fractions, so scaling leaves the picture flush
    // with its edge.
    sprite->setAnchor(edge);
    sprite->setPosition(screen().at(edge.x, edge.y));
    if (sprite->hasPicture()) sprite->setScale(screen().width / sprite->width());
    return sprite;
}

void toBack() {
    stage().pop();
}

}  // namespace

std::shared_ptr<Sprite> sky() {
    return scenery("page_sky.png", {0.5, 1});
}

std::shared_ptr<Sprite> ground(std::string_view name) {
    return scenery(name, {0.5, 0});
}

void fillGap(Node& page, std::string_view name, double bottom, double top) {
    // A picture 200 high just fits between 300 and 500, and is centred at 400; a higher one is
    // left out.
    if (pictureSize(name).height <= top - bottom) page.add(picture(name), {screen().width / 2, (bottom + top) / 2});
}

std::shared_ptr<MenuItem> backButton(Button::Handler back) {
    auto item = menuItem({"public_back_btn.png", "public_back_on_btn.png"}, [back = std::move(back)] {
        GameSoundUtil::playSound(Sound::Click);
        back();
    });
    item->setPosition({item->width(), screen().height - item->height()});
    return item;
}

std::shared_ptr<Label> Page::addTitle(std::string title, double drop) {
    const auto label = boldText(std::move(title), 42, kBrown);
    return add(label, screen().at(0.5, 1) - label->size().at(0, drop));
}

void Page::addScenery() {
    add(sky());
    add(ground());
}

void Page::addBackButton() {
    add(backButton(toBack));
}

}  // namespace cizora

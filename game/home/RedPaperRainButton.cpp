/*
 * Shows one of two animated items, depending on whether the cooldown has run out, and opens the
 * rain scene on a tap. The base class asks for the cooldown's start and length, and this class
 * swaps the item when told of a change.
 */
#include "game/home/RedPaperRainButton.h"

#include "game/app/GameSoundUtil.h"
#include "game/app/MessageBoxUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/home/LivelyItems.h"
#include "game/home/redpaper/Redpaper.h"

namespace cizora {
namespace {

enum Tag { kItemTag = 29, kCountdownTag = 30 };
constexpr int kRestSeconds = 300;

}  // namespace

RedPaperRainButton::RedPaperRainButton() : CooldownButton(kCountdownTag, "红包雨\n") {}

Cooldown RedPaperRainButton::cooldown() const {
    return {UserDefaultUtil::getRedPaperRainLastTime(), kRestSeconds};
}

void RedPaperRainButton::showAvailable(bool available) {
    // An unchanged state keeps the item, so its flipbook does not start over. On the first call
    // there is no item yet.
    if (item_ && item_->isEnabled() == available) return;
    removeChild(kItemTag);
    // The pictures are fixed when a flipbook is made, so a new state needs a new item.
    item_ = flipbookItem(available ? "main_btn/main_redp_rain" : "main_btn/main_redp_rain_time",
                         [this] { touchRedpRain(); });
    add(tagged(kItemTag, item_), screen().at(1, 0.1) - item_->size().at(0.6, 0))->setEnabled(available);
    placeCountdown(item_->at(0, -0.25));
}

void RedPaperRainButton::touchRedpRain() {
    GameSoundUtil::playSound(Sound::Click);
    if (RewardVideoUtil::getInstance()->isOpenRedPaperRainVideo()) return stage().push(Redpaper::createScene());
    showMessage(*parent(), "今日红包雨金币已经领取完毕，请闯关获得金币!");
}

}  // namespace cizora

/*
 * Builds three tagged buttons, placed by screen fractions and their own sizes, and hides the whole
 * group when the cash features are off. Two handlers need nothing of the menu and are free
 * functions; the ranking needs the parent to hold its popup, and so is a member.
 */
#include "game/home/ActivityMenu.h"

#include "game/app/Doors.h"
#include "game/app/GameSoundUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/home/LivelyItems.h"
#include "game/home/luckdraw/Luckdraw.h"
#include "game/home/ranking/RankingLayer.h"

namespace cizora {
namespace {

enum Tag { kMenuTag = 28, kLuckdrawTag = 34, kRankingTag = 35, kShareTag = 36 };

void touchLuckdraw() {
    GameSoundUtil::playSound(Sound::Click);
    stage().replace(Luckdraw::createScene());
}

void toShare() {
    GameSoundUtil::playSound(Sound::Click);
    doors::openIncomeHub();
}

}  // namespace

ActivityMenu::ActivityMenu() {
    setTag(kMenuTag);
    // Read once, at construction; this class does not look at the switch again.
    setVisible(RewardVideoUtil::getInstance()->isOpenCash());

    const auto luckdraw = flipbookItem("main_btn/main_free_luck", touchLuckdraw);
    add(tagged(kLuckdrawTag, luckdraw), screen().at(1, 0.25) - luckdraw->size().at(0.6, 0));

    const auto ranking =
        menuItem({"main_btn/main_ranking_btn.png", "main_btn/main_ranking_on_btn.png"}, [this] { touchRanking(); });
    add(tagged(kRankingTag, ranking), {ranking->width(), 0.85 * screen().height});

    const auto share =
        menuItem({"main_btn/main_share_profit_btn.png", "main_btn/main_share_profit_on_btn.png"}, toShare);
    // Set against the lucky draw's height on the screen, 1.4 of its own heights lower, so the two
    // move together.
    add(tagged(kShareTag, share), {0.6 * share->width(), luckdraw->y() - 1.4 * share->height()});
    share->run(heartbeat({1.2, 1.2}, 2s));
}

void ActivityMenu::touchRanking() {
    GameSoundUtil::playSound(Sound::Click);
    // The popup becomes a sibling of the menu, not a child of it.
    parent()->add(RankingLayer::create(), kPopupZ);
}

}  // namespace cizora

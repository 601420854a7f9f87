/*
 * Shows the solved idiom with its explanation, then opens the level's extras on top by timer.
 * init() builds the page at once, and showCoinReward() decides whether a coin panel and perhaps a
 * rating request follow. The coin panel reports back through caiSuccessCoinLayerReceive, while
 * toNextLevel removes the screen and hands control to the delegate.
 */
#include "game/cai/CaiSuccessLayer.h"

#include "game/app/Doors.h"
#include "game/app/GameConstants.h"
#include "game/app/GameSoundUtil.h"
#include "game/bridge/BannerAdapter.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/cai/CaiGameManager.h"
#include "game/jielong/CommentLayer.h"
#include "game/ui/CoinHeader.h"
#include "game/ui/IdiomEntry.h"
#include "game/ui/ScrollingText.h"

namespace cizora {
namespace {

constexpr Seconds kCoinDelay = 0.2s;
// Later than the coins, so that it lies over them.
constexpr Seconds kRatingDelay = 0.3s;

/// The dictionary's entry, or else the level's own few words.
std::string explanationOf(const ChengyucaiLevelInfo& level) {
    std::string entry = dictionaryEntry(level.resulttext);
    if (!entry.empty()) return entry;
    return "【拼音】：" + level.chenyu_pinyin + "\n\n【解释】：" + level.chenyu_descr;
}

}  // namespace

CaiSuccessLayer::CaiSuccessLayer(CaiSuccessLayerDelegate& delegate)
    : ClearedScreen("caisuccess_bg.png", {"caisuccess_next_btn.png", "caisuccess_next_on_btn.png"}),
      delegate_(delegate),
      levels_(*CaiGameManager::getInstance()) {}

void CaiSuccessLayer::init() {
    addLevelTitle(levels_.getCurrLevelNum(), 0.22);
    chengyuInfoCreate();
    showCoinReward();
    GameSoundUtil::playSound(Sound::Pass);
}

void CaiSuccessLayer::chengyuInfoCreate() {
    const ChengyucaiLevelInfo& level = levels_.getCurrLevelInfo();
    addCharacterTiles(*this, level.resulttext_split, panel().at(0, 0.095));
    // The text gets 76% of the panel's width and 45% of its height, and scrolls within that.
    const Size view = panel().size().part(0.76, 0.45);
    add(scrollingText(explanationOf(level), view), panel().at(0, -0.4) - view.at(0.49, 0), 1);
}

void CaiSuccessLayer::showCoinReward() {
    // With the cash switch off the level brings a banner only: no coins and no request for a
    // rating.
    if (!RewardVideoUtil::getInstance()->isOpenCash()) return BannerAdapter::getInstance()->requestBanner();
    timers().after("toCoinTimer", kCoinDelay, [this] { toCoinTimer(); });
    const int level = levels_.getCurrLevelNum();
    // At most one request opens: if a level matches both rules, CONFIG_COMMENT wins and
    // CONFIG_ENJOY is not looked at.
    if (levels_.isShowWithConfig(GameConstants::CONFIG_COMMENT, level)) {
        askForRatingSoon(/*isEnjoy=*/false);
    } else if (levels_.isShowWithConfig(GameConstants::CONFIG_ENJOY, level)) {
        askForRatingSoon(/*isEnjoy=*/true);
    }
}

void CaiSuccessLayer::toCoinTimer() {
    add(CaiSuccessCoinLayer::create(*this, coinHeader().amountPosition()), kPopupZ);
}

void CaiSuccessLayer::askForRatingSoon(bool isEnjoy) {
    timers().after("toCommentTimer", kRatingDelay, [this, isEnjoy] { add(CommentLayer::create(isEnjoy), kPopupZ); });
}

void CaiSuccessLayer::caiSuccessCoinLayerReceive() {
    // The coin panel has already added the coins to the balance, so only the display has to catch
    // up.
    coinHeader().updateValue();
}

void CaiSuccessLayer::touchToHome() {
    levels_.storeProgress();
    doors::goHome();
}

void CaiSuccessLayer::toNextLevel() {
    removeFromParent();
    delegate_.caiSuccessLayerNextLevel();
}

}  // namespace cizora

/*
 * Chooses the popup that meets the player on the home screen and handles its outcome. The first
 * run leads to the award card and then the guide, and other runs lead to the sign-in. The popups
 * report back through the delegate methods, so this object, the home node and the start button
 * must outlive them.
 */
#include "game/home/VisitPopups.h"

#include "game/app/GameCommentUtil.h"
#include "game/app/MessageBoxUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/home/signin/SigninDoubleLayer.h"
#include "game/jielong/GuideLayer.h"
#include "game/ui/Coins.h"

namespace cizora {
namespace {

constexpr int kSigninZ = 4;
constexpr int kStartGuideStep = 1;
constexpr int kNewAwardEvent = 3;
// Room for the start button's heartbeat.
constexpr double kGuideStretch = 1.2;

int newAwardCoins() {
    return RewardVideoUtil::getInstance()->getNewUserGoldCoin();
}

bool isShowNewAward() {
    // The award needs the new-player flag, both level numbers still at 1 and at least one coin to
    // give.
    return UserDefaultUtil::getUserIsNew() == 1 && UserDefaultUtil::getUserCaiLevelID() == 1 &&
           UserDefaultUtil::getUserJLLevelID() == 1 && newAwardCoins() >= 1;
}

}  // namespace

void VisitPopups::show() {
    if (!RewardVideoUtil::getInstance()->isOpenCash()) return;
    UserDefaultUtil::getGameFristRun() ? showNewAward() : showSignin();
}

void VisitPopups::showNewAward() {
    if (!isShowNewAward()) return;
    // The flag is cleared when the card is shown, not when it is collected, so closing the card
    // also uses up the offer.
    UserDefaultUtil::setUserIsNew(0);
    home_.add(NewAwardLayer::create(*this), kPopupZ);
}

void VisitPopups::newAwardLayerGainSuccess() {
    // The server may have changed the amount since the card was shown.
    const int award = newAwardCoins();
    if (award <= 0) return;
    coins::grant({.goldcoin = award, .event_id = kNewAwardEvent, .event_name = "新人奖励"});
    showMessage(home_, "您已获得" + std::to_string(award) + "金币");
    // This runs after the grant, so that the listener reads the new balance.
    paid_();
    showStartGameGuide();
}

void VisitPopups::showStartGameGuide() {
    if (!GuideLayer::isFirstTime(kStartGuideStep)) return;
    Rect target = startButton_.bounds();
    // Only the copy grows: a button 100 high gets a target 120 high.
    target.height *= kGuideStretch;
    home_.add(GuideLayer::create(target), kPopupZ);
}

void VisitPopups::showSignin() {
    if (UserDefaultUtil::getLastSigninDate() == GameCommentUtil::getCurrentDate()) return;
    home_.add(SigninLayer::create(*this), kSigninZ);
}

void VisitPopups::showSigninResult(int coins, bool toDouble) {
    paid_();
    // The result layer gets the callback too, as the balance may change again there.
    const auto result = SigninDoubleLayer::create(paid_);
    result->createReceiveUI(coins, toDouble);
    home_.add(result, kSigninZ);
}

}  // namespace cizora

/*
 * Shows the board of sign-in days and turns a tap on its button into a stored and paid sign-in.
 * The tap replaces the board with a SigninModeLayer that reports back to this layer. A high
 * sign-in comes back already paid, a general one is paid here; both are then recorded, passed to
 * the delegate and followed by closing. The tiles, the amount and the record all use streak_,
 * which is read once at construction.
 */
#include "game/home/signin/SigninLayer.h"

#include <fmt/core.h>

#include "game/app/GameCommentUtil.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/ToastUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/home/Activity.h"
#include "game/home/signin/SigninLeaf.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/FeedAd.h"
#include "game/ui/Panel.h"

namespace cizora {
namespace {

constexpr int kUpperRowDays = 3;
constexpr double kTileStep = 1.1;

/// In tile sizes from the first leaf's edge. The shorter upper row is set in by half a tile.
Vec2 tileOffset(int day) {
    // Day 3 stands 0.5 + 1.1 * 2 = 2.7 tiles across, day 4 at 0 and day 7 at 3.3 in the row below.
    if (day <= kUpperRowDays) return {0.5 + kTileStep * (day - 1), 0};
    return {kTileStep * (day - kUpperRowDays - 1), -kTileStep};
}

}  // namespace

SigninLayer::SigninLayer(SigninLayerDelegate& delegate) : Modal(kActivityDim), delegate_(delegate) {}

void SigninLayer::init() {
    add(std::make_shared<FeedAd>(0.2s, RewardVideoUtil::getInstance()->isOpenSignFlow()));
    // Everything on the board hangs from this one node, so signTouchDown can clear it with a
    // single call. The tiles are placed against panel_, which is why menuCreate runs before
    // dayItemCreate.
    board_ = add(std::make_shared<Node>());
    menuCreate();
    dayItemCreate();
}

void SigninLayer::menuCreate() {
    panel_ = board_->add(hangingPanel("signin/signin_bg.png", 0.65));
    board_->add(boldText("每日签到", 40, kBrown), panel_->at(0, 0.4));
    board_->add(cornerButton(*panel_, [this] { closeTouchDown(); }));

    const auto sign = button({"signin/signin_btn.png", "signin/signin_on_btn.png"}, [this] { signTouchDown(); });
    board_->add(sign, panel_->at(0, -0.5) - sign->size().at(0, 0.8));
}

void SigninLayer::dayItemCreate() {
    for (int day = 1; day <= kSigninCycle; ++day) {
        const auto tile = dayTile(day);
        const auto [across, up] = tileOffset(day);
        board_->add(tile, firstLeafEdge(*panel_) + tile->size().at(across, up));
    }
}

std::shared_ptr<Sprite> SigninLayer::dayTile(int day) const {
    const bool isToday = day == streak_.day;
    const char* todaysState = streak_.isSigned ? "已领取" : "待领取";
    auto tile = signinLeaf({.ground = isToday ? "signin/signin_day_red_bg.png" : "signin/signin_day_bg.png",
                            .heading = isToday ? todaysState : fmt::format("第{}天", day),
                            .coins = "signin/singin_gold.png",
                            .amount = fmt::format("+{}", getGeneralCoin(day))});
    // With day 4 still unsigned, days 1 to 3 get the mark; once it is signed, day 4 gets it too.
    if (streak_.hasReceived(day)) tile->add(picture("signin/signin_received.png"), tile->size().at(0.5, 0.46));
    return tile;
}

void SigninLayer::signTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    if (streak_.isSigned) return ToastUtil::showToast("您已经签到过!");

    board_->removeFromParent();
    // The delegate base is private, so the conversion to it has to be made inside this class.
    SigninModeLayerDelegate& listener = *this;
    add(SigninModeLayer::create(listener, getGeneralCoin(streak_.day)), kPopupZ);
}

void SigninLayer::recordSignin() const {
    const std::string today = GameCommentUtil::getCurrentDate();
    UserDefaultUtil::setLastSigninDate(today);
    // This stores the day within the cycle, not a running total. SigninStreak::today reads it
    // together with the date, so the two have to be written as a pair.
    UserDefaultUtil::setSigninCount(streak_.day);
    HttpRequestUtil::getInstance()->saveSignin(today, streak_.day);
}

void SigninLayer::signinModeLayerHigh(int coins) {
    recordSignin();
    delegate_.signinLayerToNormal(coins);
    closeSoon();
}

void SigninLayer::signinModeLayerGeneral() {
    // The mode layer pays nothing for this choice, so the coins are granted here, before the
    // delegate hears of them.
    const int amount = getGeneralCoin(streak_.day);
    grantSigninCoins(amount, "签到奖励");
    recordSignin();
    delegate_.signinLayerToDouble(amount);
    closeSoon();
}

}  // namespace cizora

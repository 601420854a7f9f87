/*
 * Runs a prize draw on a grid of cells. A draw is paid for with a free turn, a watched video or
 * coins; then a cell is picked, the grid spins to it, and a popup offers the prize. Collecting it
 * in the popup calls back here, where the coins or rain tokens are added and the prize is reported
 * to the server. Each finished draw also earns a fu point, and enough points buy a separate prize.
 * The displays hold no balance of their own: updateValue reads the stored values again.
 */
#include "game/home/luckdraw/Luckdraw.h"

#include <fmt/core.h>

#include "game/app/GameSoundUtil.h"
#include "game/app/Saturating.h"
#include "game/app/ToastUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/home/Activity.h"
#include "game/home/luckdraw/LuckdrawFuTipLayer.h"
#include "game/home/luckdraw/LuckdrawRecordLayer.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/Coins.h"
#include "game/ui/Flights.h"
#include "game/ui/HomeButton.h"
#include "game/ui/Panel.h"

namespace cizora {
namespace {

// Numbering goes on from the last given value, so kFreeLeftTag is 41 and kWatchTag is 42.
enum Tag { kFreeTag = 40, kFreeLeftTag, kWatchTag, kNoticeTag = 50 };

constexpr int kDrawPrice = 100;
constexpr int kPaidDrawEvent = 8;
constexpr int kPrizeEvent = 9;

// From this many tokens on, a prize of rain is refused. Below it the whole prize is given.
constexpr int kRainLimit = 30;

// The width of the strip that the board has for a notice.
constexpr double kNoticeRoom = 560;

constexpr auto kNoFreeDraws = "今日次数已用完";

constexpr Colour kRulesColour{255, 239, 157};
constexpr auto kRules =
    "1、抽奖为概率性活动，奖品为游戏金币或雨露。\n"
    "2、用户每日可获得10次免费抽奖机会。\n"
    "3、当福气值已满，可点【福气大奖】获得奖励。\n"
    "4、当雨露值已达上限，多余雨露值将无法获取。";

// The server gets both enums as plain integers, so renumbering their values would change what is
// reported.
void reportPrize(const LuckdrawPrize& prize) {
    HttpRequestUtil::getInstance()->saveLuckDraw(static_cast<int>(prize.luckType), static_cast<int>(prize.awardType),
                                                 prize.amount);
}

}  // namespace

void Luckdraw::init() {
    // A finished video leads straight into a draw; the second callback serves a video that was not
    // finished.
    video_ = add(std::make_shared<VideoOffer>([this] { doFreeDraw(LuckType::Video); }, toastUnfinishedVideo));
    menuCreate();
    menuHeaderCreate();
}

void Luckdraw::onEnter() {
    // The displays must exist by now, so init has to run before the layer enters the stage.
    updateValue();
    refill_ = JLRainScheduleUtil::getInstance()->setDelegate(*this);
    // The delegate is registered first, so that news from this check reaches this layer.
    JLRainScheduleUtil::getInstance()->checkSchedule();
    replies_ = HttpRequestUtil::getInstance()->setDelegate(*this);
    HttpRequestUtil::getInstance()->requestData("getLuckDrawNotice");
}

void Luckdraw::onExit() {
    // Giving up both registrations keeps replies and refills from reaching a layer that has left
    // the stage. The next onEnter takes them up again.
    refill_.reset();
    replies_.reset();
}

void Luckdraw::menuCreate() {
    add(backdrop("luckdraw/luckdraw_bg.png"));
    add(hangingPanel("luckdraw/luckdraw_flower_bg.png", 0.7));
    const auto title = add(picture("luckdraw/luckdraw_title.png"), screen().at(0.5, 0.85));
    // The grid is placed by the title and comes before the notices, buttons and rules, which all
    // take their positions from its board.
    grid_ = add(std::make_shared<LuckdrawGrid>(*title, [this] { fuTouchDown(); }));
    notices_ = tagged(kNoticeTag, std::make_shared<NoticeTicker>(textStyle(24, kBrown), kNoticeRoom));
    add(notices_, grid_->board().at(0, 0.45));
    createDrawButtons();
    createRules();
}

void Luckdraw::createDrawButtons() {
    const auto addDrawButton = [this](Pair pictures, double side, Button::Handler handler) {
        const auto draw = button(pictures, std::move(handler));
        // Sides of -1 and 1 put the centres 0.55 of a button's width left and right of the middle,
        // which leaves a gap of 0.1 widths between two equal buttons.
        return add(draw, grid_->board().at(0, -0.5) + draw->size().at(side * 0.55, 0.7));
    };
    const Pair spend{"luckdraw/luckdraw_gold_spend_btn.png", "luckdraw/luckdraw_gold_spend_on_btn.png"};
    const Pair watch{"luckdraw/luckdraw_watch_btn.png", "luckdraw/luckdraw_watch_on_btn.png"};
    const Pair free{"luckdraw/luckdraw_free_btn.png", "luckdraw/luckdraw_free_on_btn.png"};
    addDrawButton(spend, -1, [this] { spendTouchDown(); });
    // The watch and free buttons share the right-hand place, and updateValue shows one of them at
    // a time.
    watch_ = tagged(kWatchTag, addDrawButton(watch, 1, [this] { watchTouchDown(); }));
    free_ = tagged(kFreeTag, addDrawButton(free, 1, [this] { freeTouchDown(); }));
    // As a child of the free button, the count is hidden along with it.
    freeLeft_ = free_->add(tagged(kFreeLeftTag, boldText("", 24, kWhite)), free_->size().at(0.5, 0.3));
}

void Luckdraw::createRules() {
    const auto title = add(boldText("抽奖规则", 38, kRulesColour), grid_->board().at(0, -0.6));
    const auto rules = text(kRules, 28, kRulesColour, {engine::Align::Left, 20, 0.84 * screen().width});
    add(rules, title->position() - rules->size().at(0, 0.8));
}

void Luckdraw::menuHeaderCreate() {
    coinHeader_ = add(std::make_shared<CoinHeader>(RewardVideoUtil::getInstance()->isOpenCash()));
    // The rain header is placed by the coin header's panel, so the coin header has to be made
    // first.
    rainHeader_ = add(std::make_shared<RainHeader>(coinHeader_->panel(), [this] { getRainTouchDown(); }));

    const auto home = homeButton();
    add(home, {screen().width - 0.8 * home->width(), coinHeader_->panel().y()}, 1);

    const Pair pictures{"luckdraw/luckdraw_prize_win_btn.png", "luckdraw/luckdraw_prize_win_on_btn.png"};
    const auto records = menuItem(pictures, [this] { touchToPrizeWin(); });
    // Half a width to the left sets the item flush with the screen's right edge, and 1.5 of its
    // heights down puts it below the home button.
    add(records, Vec2{screen().width, home->y()} - records->size().at(0.5, 1.5), 1);
}

void Luckdraw::updateValue() {
    coinHeader_->updateValue();
    rainHeader_->updateValue();
    grid_->showFu(UserDefaultUtil::getLuckDrawFuValue());

    const int left = freeDrawsLeft();
    watch_->setVisible(nextFreeDrawNeedsVideo());
    // Deriving this from the other button ensures that exactly one of the two is visible.
    free_->setVisible(!watch_->isVisible());
    freeLeft_->setText(left > 0 ? fmt::format("剩余{}次", left) : kNoFreeDraws);
}

void Luckdraw::freeTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    if (isDrawing()) return;
    if (freeDrawsLeft() <= 0) return ToastUtil::showToast(kNoFreeDraws);
    doFreeDraw(LuckType::Free);
}

void Luckdraw::watchTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    // Nothing is used up yet: the free turn is taken when the video's success callback runs.
    if (!isDrawing()) video_->show("Watch_thevideo_to_luckdraw");
}

void Luckdraw::spendTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    if (isDrawing()) return;
    if (UserDefaultUtil::getUserGoldCoin() < kDrawPrice) return ToastUtil::showToast("金币不足!");
    // The price is a negative grant and is taken before the spin. A balance of exactly 100 is
    // enough, and 99 is refused above.
    coins::grant({.goldcoin = -kDrawPrice, .event_id = kPaidDrawEvent, .event_name = "花费金币抽奖"});
    doLuckDraw(LuckType::Paid);
}

void Luckdraw::fuTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    const int points = UserDefaultUtil::getLuckDrawFuValue();
    if (points < kFuForAward) {
        add(LuckdrawFuTipLayer::create(), kPopupZ);
        return;
    }
    // Only the price of the award is taken off, so points beyond it count towards the next one: 3
    // above the threshold leaves 3.
    UserDefaultUtil::setLuckDrawFuValue(points - kFuForAward);
    offerPrize(kFuAward);
}

void Luckdraw::getRainTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    add(JLRainLayer::create(*this), kPopupZ)->updateTitle(JLRainLayer::kAskedForTitle);
}

void Luckdraw::touchToPrizeWin() {
    GameSoundUtil::playSound(Sound::Click);
    add(LuckdrawRecordLayer::create(), kPopupZ);
}

void Luckdraw::doFreeDraw(LuckType type) {
    // Draws after a video use up a free turn as well. Counting it first lets the refresh in
    // doLuckDraw show the new number.
    useFreeDraw();
    doLuckDraw(type);
}

void Luckdraw::doLuckDraw(LuckType type) {
    // The result is settled before the spin, which merely leads the eye to it.
    const std::size_t cell = drawCell();
    grid_->spinTo(cell, [this, cell, type] { doLuckDrawFinish(kPrizeCells.at(cell), type); });
    // This runs while the grid still spins, so the player sees the cost at once. The callback
    // refreshes again at the end.
    updateValue();
}

void Luckdraw::doLuckDrawFinish(const PrizeCell& cell, LuckType type) {
    // The value is read afresh because it may have changed during the spin. Blank cells earn the
    // point too, and the sum stops at the integer limit instead of overflowing.
    UserDefaultUtil::setLuckDrawFuValue(saturatingAdd(UserDefaultUtil::getLuckDrawFuValue(), 1));
    // The amount is drawn once and travels inside the prize, so the popup and the payment use the
    // same number.
    if (!cell.isBlank()) offerPrize({type, cell.awardType, cell.drawAmount()});
    updateValue();
}

void Luckdraw::offerPrize(const LuckdrawPrize& prize) {
    add(LuckdrawAwardLayer::create(*this, prize), kPopupZ);
}

void Luckdraw::luckdrawAwardLayerRain(const LuckdrawPrize& prize) {
    // At 29 tokens a prize of 5 is still paid in full and makes 34. A refused prize is not
    // reported either.
    if (UserDefaultUtil::getUserRainNum() >= kRainLimit) return ToastUtil::showToast("雨露值已达上限");
    gainRain(prize.amount);
    reportPrize(prize);
}

void Luckdraw::luckdrawAwardLayerGoldCoin(const LuckdrawPrize& prize) {
    // Both kinds of prize share one event number, and the name tells them apart.
    const char* name = prize.luckType == LuckType::Fu ? "福气大奖奖励金币" : "抽奖奖励金币";
    coins::grant({.goldcoin = prize.amount, .event_id = kPrizeEvent, .event_name = name});
    reportPrize(prize);
    updateValue();
}

void Luckdraw::gainRain(int tokens) {
    UserDefaultUtil::addUserRainNum(tokens);
    // The tokens are stored already; this borrows the refill's animation, which refreshes the
    // displays when it is done.
    jlRainScheduleRecoveryNum(tokens);
}

void Luckdraw::jlRainScheduleRecoveryTimer(const std::string& countdown) {
    rainHeader_->setCountdown(countdown);
    updateValue();
}

void Luckdraw::jlRainScheduleRecoveryNum(int added) {
    // Only the flight happens here and the balance is untouched, so whoever calls this must have
    // stored the tokens before.
    flyRainDrops(*this, added, RainHeader::refillSource(), rainHeader_->iconPosition(), [this] { updateValue(); });
}

}  // namespace cizora

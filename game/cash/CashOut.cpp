#include "game/cash/CashOut.h"

#include <utility>

#include <fmt/core.h>

#include "engine/http/Http.h"
#include "game/app/GameConstants.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/MessageBoxUtil.h"
#include "game/app/Saturating.h"
#include "game/app/UserDefaultUtil.h"
#include "game/cash/CashLook.h"
#include "game/cash/CashRecord.h"
#include "game/cash/Tiers.h"
#include "game/data/DBDataAccess.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/Fitting.h"
#include "game/ui/HeadPicture.h"
#include "game/ui/Outcome.h"

namespace cizora {
namespace {

enum Tag { kHeadFrameTag = 8, kHeadTag, kNameTag, kBindLinkTag, kBalanceTag = 13, kFirstTierTag = 100 };

// Pending while a withdrawal awaits its reply.
constexpr auto kReplyTimer = "reply";

constexpr float kFenPerYuan = 100;
constexpr auto kBindInvitation = "立即绑定微信 >";
// createCashDescr() fills the two placeholders in this order: the lowest price in yuan, then the
// app's name.
constexpr auto kRules =
    "1、微信支付需要实名制，请务必将提现的微信号进行实名认证\n"
    "2、单笔提现最低{:g}元，新人专享只可享受一次\n"
    "3、提现申请将在1-3个工作日内审核到帐，请耐心等待\n"
    "4、禁止金币作弊，存在作弊的，{}有权清除用户金币";

constexpr std::size_t kTiersPerRow = 3;
constexpr std::size_t kTierRows = 2;
constexpr double kTierPitch = 1.05;

/// The page has room for two rows of three. More tiers than that are drawn smaller, in longer rows.
std::size_t tiersPerRow(std::size_t count) {
    // Rows grow along with columns, because smaller boxes leave height for more of them. For 7
    // tiers, 3 columns hold 3 * 2 = 6, so 4 are taken, which hold 4 * 2 = 8. For 9 tiers it takes
    // 5 columns, with room for 3 rows.
    std::size_t columns = kTiersPerRow;
    while (columns * (columns * kTierRows / kTiersPerRow) < count) ++columns;
    return columns;
}

std::shared_ptr<Label> heading(const char* words) {
    return boldText(words, 36, kBrown);
}

void toCashRecord() {
    GameSoundUtil::playSound(Sound::Click);
    stage().push(CashRecord::createScene());
}

}  // namespace

// The order matters: the tiers have to be loaded before the boxes and the rules text are made from
// them, and the rules are placed below the notice. The page registers for replies before it sends
// its request.
void CashOut::init() {
    initParams();
    menuCreate();
    createCashItem();
    createCashNotice();
    createCashDescr();
    replies_ = HttpRequestUtil::getInstance()->setDelegate(*this);
    HttpRequestUtil::getInstance()->requestData("getCashNotice");
}

// onExit() gives up the replies, so one that was due then can no longer end the wait. Cancelling
// it here keeps the withdraw button from staying blocked on return. The balance is read afresh
// too, as it may have changed elsewhere.
void CashOut::onEnter() {
    timers().cancel(kReplyTimer);
    updateValue();
}

void CashOut::onExit() {
    AccountPage::onExit();
    replies_.reset();
}

void CashOut::initParams() {
    tiers_ = DBDataAccess::getInstance()->getCashList();
    selected_ = firstOpenTier(tiers_);
}

void CashOut::menuCreate() {
    add(pageBackground("cash_out_bg.png"));
    const auto title = addTitle("提现", 1.7);
    createBalance();
    createAccount();
    addBackButton();
    createLinks(*title);
    createUserHeadImage();
    createUserInfo();
}

void CashOut::createBalance() {
    const auto title = add(heading("我的金币"), screen().at(0.2, 0.88));
    const auto icon = picture("public_coin_samll.png");
    // Half the icon's width is added so that its left edge, not its centre, lies at a tenth of the
    // screen.
    add(icon, Vec2{0.1 * screen().width, title->y()} + icon->size().at(0.5, -1.7));

    const Vec2 start = icon->at(0.8, 0);
    // The room runs from the icon to 94% of the screen's width, whatever the icon's size.
    balance_ = add(tagged(kBalanceTag, std::make_shared<WealthLine>(42, 0.94 * screen().width - start.x)), start);
}

void CashOut::createAccount() {
    add(heading("提现帐号"), screen().at(0.2, 0.75));
    headFrame_ = tagged(kHeadFrameTag, picture(kHeadFrame));
    add(headFrame_, screen().at(0.1, 0.7) + headFrame_->size().at(0.5, 0));
    name_ = add(tagged(kNameTag, boldText("", 28, kBrown)));
}

// Needs headFrame_ in its place, since the bind link takes its height from it; createAccount()
// therefore runs first.
void CashOut::createLinks(const Node& title) {
    const auto history = std::make_shared<MenuItem>(text("提现记录", 30, kBrown), toCashRecord);
    add(history, {screen().width - 0.9 * history->width(), title.y()});

    // The longer of the link's two texts gives it its size.
    bindLink_ = text(kBindInvitation, 30, kBrown);
    const auto bind = tagged(kBindLinkTag, std::make_shared<MenuItem>(bindLink_, [this] { toBindWx(); }));
    add(bind, {0.9 * screen().width - 0.8 * history->width(), headFrame_->y()});
}

void CashOut::createCashItem() {
    add(heading("提现金额"), screen().at(0.2, 0.62));

    const Size box = pictureSize(TierBox::kPlainPicture);
    const std::size_t columns = tiersPerRow(tiers_.size());
    // The grid's origin is the top left corner of the first box. Scaling the grid then shrinks the
    // boxes towards that corner and leaves the left edge where it is.
    const auto grid = add(std::make_shared<Node>(), screen().at(0.08, 0.54) + box.at(0, 0.5));
    // With 5 columns the scale is 3 / 5 = 0.6, so that five boxes take the width of three.
    grid->setScale(static_cast<double>(kTiersPerRow) / static_cast<double>(columns));

    for (std::size_t index = 0; index < tiers_.size(); ++index) {
        const std::size_t row = index / columns;
        // With 3 columns, index 4 falls in row 1, column 1: 1.05 box widths to the right and 1.05
        // box heights down. The extra 0.05 is the gap.
        const Vec2 place = box.at(static_cast<double>(index % columns), -static_cast<double>(row)) * kTierPitch;
        const auto tier = std::make_shared<TierBox>(tiers_[index], [this, index] { toItemSelected(index); });
        tier->setTag(kFirstTierTag + static_cast<int>(index));
        boxes_.push_back(grid->add(tier, place + box.at(0.5, -0.5)));
    }
    updateItemStatus();
}

void CashOut::createCashNotice() {
    const auto title = add(heading("提现公告"), screen().at(0.2, 0.325));

    const Vec2 centre = screen().at(0.55, 0.325);
    // The ticker is centred, so its room is twice the distance from its centre to a point just
    // right of the heading. A wider room would run into the heading.
    const double room = 2 * (centre.x - title->at(0.6, 0).x);
    notice_ = add(withdrawalTicker(kRed, room), centre);

    add(picture("cash_record_line.png"), {screen().width / 2, title->at(0, -1.1).y});
}

void CashOut::createCashDescr() {
    const auto title = heading("提现说明");
    add(title, {0.2 * screen().width, notice_->y() - 2.2 * title->height()});

    // Prices are in fen. The division is done in floating point, so 30 becomes 0.3 rather than 0.
    const float lowest = static_cast<float>(lowestPrice(tiers_)) / kFenPerYuan;
    const auto rules =
        text(fmt::format(kRules, lowest, GameConstants::APP_CNAME), 26, kBrown, paragraph(0.84 * screen().width));
    add(rules, {screen().width / 2, title->y() - 0.65 * rules->height()});

    const auto withdraw = button(kWithdrawButton, [this] { toDoCash(); });
    add(withdraw, {screen().width / 2, 0.8 * withdraw->height()});
}

void CashOut::createUserHeadImage() {
    showPlayerHead(*headFrame_, kHeadTag);
}

void CashOut::createUserInfo() {
    setFittedText(*name_, playerName(), 0.36 * screen().width);
    // The label is placed by its centre, so this has to follow each change of text. A name 200
    // wide is centred 120 from the frame's edge, which leaves a gap of 20.
    name_->setPosition(headFrame_->at(0.5, 0) + Vec2{0.6 * name_->bounds().width, 0});
    bindLink_->setText(isWeChatBound() ? "微信已绑定 >" : kBindInvitation);
}

void CashOut::updateItemStatus() {
    for (std::size_t index = 0; index < boxes_.size(); ++index) boxes_[index]->repaint(index == selected_);
}

void CashOut::toItemSelected(std::size_t index) {
    GameSoundUtil::playSound(Sound::Click);
    selected_ = index;
    updateItemStatus();
}

void CashOut::toBindWx() {
    GameSoundUtil::playSound(Sound::Click);
    if (!isWeChatBound()) logIn();
}

void CashOut::toDoCash() {
    GameSoundUtil::playSound(Sound::Click);
    // A second tap during the wait stops here, before the player can be asked about WeChat again.
    // The check for an empty list protects the index below.
    if (timers().isPending(kReplyTimer) || !requireWeChat() || tiers_.empty()) return;

    const CashInfo& tier = tiers_[selected_];
    if (isUsedUp(tier)) return showMessage(*this, "新人专享只可享受一次！");
    // A balance equal to the tier's coins is enough.
    if (UserDefaultUtil::getUserGoldCoin() < tier.goldcoin) return showMessage(*this, "金币没有到达可以提现的金额！");
    send(tier);
}

void CashOut::send(const CashInfo& tier) {
    // Kept as a copy, because the player may select another tier before the reply comes, and
    // book() must charge the one that was sent.
    sent_ = tier;
    // A failed transfer brings no reply, so the wait has to end by itself.
    timers().after(kReplyTimer, engine::kHttpTimeout, [] {});
    // Registers again, since onExit() dropped the earlier registration if the player has left the
    // page and come back.
    replies_ = HttpRequestUtil::getInstance()->setDelegate(*this);
    HttpRequestUtil::getInstance()->applyCash(tier);
}

void CashOut::dataRequestCompleted(const std::string& tag, const std::string& code, const std::string& errMsg) {
    // Replies to other requests, such as the one for the notices, must not end the wait or use up
    // sent_.
    if (tag != "applyCash") return;
    timers().cancel(kReplyTimer);
    // Emptied before the result is looked at: a failure forgets the tier without charging it, and
    // a repeated reply finds nothing to book.
    const auto tier = std::exchange(sent_, std::nullopt);
    if (code != kSuccess) return showMessage(*this, failureText(code, errMsg, "提交提现失败"));

    // Without a tier, this answers an earlier visit's request; the server's next balance will account for it.
    if (tier) book(*tier);
    showMessage(*this, tier && isNewUserTier(*tier) ? "提交提现成功" : "提交提现成功，请等待审核");
}

// The server has taken the coins already, so no coin event is reported.
void CashOut::book(const CashInfo& tier) {
    UserDefaultUtil::setUserGoldCoin(saturatingSubtract(UserDefaultUtil::getUserGoldCoin(), tier.goldcoin));
    // Stored before the boxes are repainted, so that the repaint can take the used tier into
    // account. The mark is kept by price.
    if (isNewUserTier(tier)) UserDefaultUtil::setHaveCashNewWithPrice(tier.price, true);
    updateValue();
    updateItemStatus();
}

}  // namespace cizora

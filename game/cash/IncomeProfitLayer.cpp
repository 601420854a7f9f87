/*
 * Lays out the income panel with the invitation strip beneath it, and writes the income figures
 * into the panel's labels. profitUICreate has to run first, because updateValueUI writes to labels
 * that it makes and setFigure measures the panel. Positions are chained: captions hang from
 * figures, and the strip's buttons and warning hang from the invitation code. The two buttons lead
 * on to the share poster and to the scan page.
 */
#include "game/cash/IncomeProfitLayer.h"

#include "game/app/Doors.h"
#include "game/app/GameConstants.h"
#include "game/app/GameSoundUtil.h"
#include "game/cash/CashLook.h"
#include "game/cash/IncomeScancodeLayer.h"
#include "game/ui/Coins.h"
#include "game/ui/Fitting.h"
#include "game/ui/Page.h"

namespace cizora {
namespace {

// The invitations' figure comes first, and the tribute's has the next tag.
enum Tag { kTodayTag = 20, kSubtotalTag = 22, kTotalTag = 24 };

constexpr auto kDefaultRules = "1、每邀请一个好友，奖励0.5元。2、好友提现，奖励5%分成（如：好友提现20元，你可得到1元）";

// Above this share of its height the strip is clear sky.
constexpr double kStripSkyline = 0.8;

std::shared_ptr<Label> emptyFigure(int tag) {
    return tagged(tag, boldText("", 42, kRed));
}

}  // namespace

void IncomeProfitLayer::profitUICreate(double top, const std::string& rulesText) {
    panel_ = picture("income/income_profit_bg.png");
    // Positions are centres, so going down by half the height puts the panel's upper edge exactly
    // at `top`.
    add(panel_, {screen().width / 2, top - panel_->height() / 2});

    add(boldText("今日收益", 36, kBrown), panel_->at(-0.35, 0.4));
    add(boldText("累计收益", 36, kBrown), panel_->at(-0.35, 0.01));
    total_ = add(emptyFigure(kTotalTag), panel_->at(0.3, 0.01));
    invitations_ = addColumn(0, "邀请收益");
    tribute_ = addColumn(1, "好友进贡");
    // Fills in the figures of an empty record until a reply comes. It needs all five labels, so it
    // follows both columns.
    updateValueUI({});

    const auto rules =
        text(rulesText.empty() ? kDefaultRules : rulesText, 28, kBrown, paragraph(0.9 * panel_->width()));
    // The height limit keeps a long text from running up into the figures.
    add(withinHeight(rules, 0.2 * panel_->height()), panel_->at(0, -0.4));
    // Comes last, because the strip's background and its warning are measured against the placed
    // panel.
    createInvitation();
}

IncomeProfitLayer::Column IncomeProfitLayer::addColumn(int column, const char* caption) {
    const double x = column == 0 ? -0.25 : 0.25;
    // Column 1 gets tags 21 and 23, between column 0's 20 and 22 and the total's 24, so no two
    // figures share a tag.
    const auto today = add(emptyFigure(kTodayTag + column), panel_->at(x, 0.25));
    add(text(caption, 32, kWarmBrown), today->at(0, -1.5));
    return {today, add(emptyFigure(kSubtotalTag + column), panel_->at(x, -0.13))};
}

void IncomeProfitLayer::createInvitation() {
    const auto strip = picture("income/income_bttom_bg.png");
    add(strip, {screen().width / 2, strip->height() / 2});
    // The lanterns start inside the strip's clear part and end at the panel's lower edge. With a
    // strip 500 high they start at 400.
    fillGap(*this, kLanterns, kStripSkyline * strip->height(), panel_->bounds().y);

    const auto code = add(invitationCodeFrame(), {screen().width / 2, 0.38 * strip->height()});
    addInvitationCode(*this, *code);

    const auto share =
        button({"income/income_share_friend_btn.png", "income/income_share_friend_on_btn.png"}, [this] { toShare(); });
    // Placed from the code, as the warning is from this button, so moving the code moves all
    // three.
    add(share, code->position() - share->size().at(0, 1.2));

    const auto warning = text(std::string(GameConstants::APP_CNAME) + "保留对作弊帐号扣除金币、封停的权利", 26, kBrown,
                              paragraph(0.96 * panel_->width()));
    add(warning, share->at(0, -0.6) - warning->size().at(0, 1));

    const auto scan =
        button({"income/income_scancode_btn.png", "income/income_scancode_on_btn.png"}, [this] { toScanCode(); });
    // The centre lies one button width in from the screen's right edge, which leaves half a width
    // free beside it.
    add(scan, Vec2{screen().width, strip->y()} + scan->size().at(-1, 0.5));
}

void IncomeProfitLayer::updateValueUI(const FriendIncome& income) {
    setFigure(*invitations_.today, std::to_string(income.totayActiveGoldCoin) + "金币");
    setFigure(*tribute_.today, std::to_string(income.totayContributionGoldCoin) + "金币");
    setFigure(*invitations_.total, coins::yuanText(income.totalActiveGoldCoin));
    setFigure(*tribute_.total, coins::yuanText(income.totalContributionGoldCoin));
    // Widening the first operand makes the sum 64-bit: two totals of 1,500,000,000 give
    // 3,000,000,000, which a 32-bit int cannot hold.
    setFigure(*total_, coins::yuanText(std::int64_t{income.totalActiveGoldCoin} + income.totalContributionGoldCoin));
}

void IncomeProfitLayer::setFigure(Label& figure, const std::string& words) const {
    // The columns' centres are 0.5 of the panel's width apart, so 0.36 leaves a gap of 0.14. The
    // total, centred at 0.3, then ends at 0.48, just inside the edge at 0.5.
    setFittedText(figure, words, 0.36 * panel_->width());
}

void IncomeProfitLayer::toShare() {
    GameSoundUtil::playSound(Sound::Click);
    doors::openSharePoster(*this, "");
}

void IncomeProfitLayer::toScanCode() {
    GameSoundUtil::playSound(Sound::Click);
    add(IncomeScancodeLayer::create(), kPopupZ);
}

}  // namespace cizora

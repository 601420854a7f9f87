/*
 * Builds a full page around a QR code picture and fills its ticker with withdrawal notices from
 * the server. init draws everything first and then asks for the notices, whose reply goes straight
 * to the ticker. The rules are laid out from the bottom of the screen upwards and the envelope
 * hangs above them, with a picture filling the space that is left between.
 */
#include "game/cash/IncomeScancodeLayer.h"

#include <fmt/core.h>

#include "game/app/GameConstants.h"
#include "game/cash/CashLook.h"
#include "game/data/DBDataAccess.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/Fitting.h"
#include "game/ui/Page.h"
#include "game/ui/Panel.h"

namespace cizora {
namespace {

constexpr Colour kGround{186, 44, 41};
constexpr Colour kStepWhite{255, 254, 254};
constexpr Colour kRulesYellow{255, 239, 157};

constexpr auto kDefaultRules =
    "1、邀请好友扫描您的二维码，成功邀请好友加入{}后，你获得0.5元单次邀请奖励，同时你还可以获得好友提现5%分成奖励。\n"
    "2、被邀人填入你的邀请码并完成一笔提现，邀请奖励方可生效。\n"
    "3、好友的邀请次数不设上限。";

// Six lines: any more would push the heading into the envelope on a short screen.
constexpr double kTallestRules = 264;

}  // namespace

IncomeScancodeLayer::IncomeScancodeLayer() : Modal(kGround) {}

void IncomeScancodeLayer::init() {
    // The ticker must exist before listening starts, since the reply handler uses notice_
    // unchecked. Listening in turn starts before the request, so that the reply finds a receiver.
    menuCreate();
    replies_ = HttpRequestUtil::getInstance()->setDelegate(*this);
    HttpRequestUtil::getInstance()->requestData("getCashNotice");
}

void IncomeScancodeLayer::menuCreate() {
    add(ground("income/income_scancode_ground.png"));
    add(backButton([this] { closeSoon(); }));

    letter_ = add(hangingPanel("income/income_scancode_bg.png", 0.6));
    notice_ = add(withdrawalTicker(kBrown, 0.61 * letter_->width()), letter_->at(0, 0.26));
    add(boldText("微信扫一扫", 40, kBrown), letter_->at(0, 0.2));

    const auto code = picture(GameConstants::INCOME_CODE_IMAGE);
    add(code, letter_->position() + code->size().at(0.03, -0.03));

    createSteps();
    // With no terms in force the record is a default one, and its empty text selects the built-in
    // rules.
    shareDecrUICreate(DBDataAccess::getInstance()->getFriendConfigInfo().scancode_desc);
}

void IncomeScancodeLayer::createSteps() {
    add(boldText("仅需三步，现金到手", 32, kStepWhite), letter_->at(0, -0.28));
    int place = 0;
    for (const char* step : {"好友微信", "扫描二维码", "好友提现", "你获得现金"}) {
        // The four steps are centred at -0.25, -0.08, 0.09 and 0.26 of the envelope's width.
        add(boldText(step, 28, kStepWhite), letter_->at(-0.25 + 0.17 * place++, -0.42));
    }
}

void IncomeScancodeLayer::shareDecrUICreate(const std::string& rulesText) {
    // Only the built-in text is a format string. A supplied text is shown as it is, so braces in
    // it do no harm.
    const std::string words = rulesText.empty() ? fmt::format(kDefaultRules, GameConstants::APP_CNAME) : rulesText;
    const auto rules = withinHeight(text(words, 26, kRulesYellow, paragraph(0.8 * screen().width, 15)), kTallestRules);
    // Leaves 0.3 of the text's height free below it: a text 200 high is centred at 160 and ends at
    // 60.
    add(rules, {screen().width / 2, 0.8 * rules->height()});

    const auto title = boldText("活动规则", 38, kRulesYellow);
    add(title, rules->at(0, 0.6) + title->size().at(0, 0.8));
    // Both the title and the envelope must be in place by now, as their edges bound the gap.
    fillGap(*this, "income/income_scancode_treasure.png", title->bounds().top(), letter_->bounds().y);
}

}  // namespace cizora

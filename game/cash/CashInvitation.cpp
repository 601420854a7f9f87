#include "game/cash/CashInvitation.h"

#include "game/app/GameCommentUtil.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/MessageBoxUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/cash/CashLook.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/Outcome.h"

namespace cizora {
namespace {

enum Tag { kFieldTag = 9, kFrameTag };

constexpr int kInvitationCoins = 2000;
constexpr double kFieldFontSize = 36;

}  // namespace

void CashInvitation::menuCreate() {
    addScenery();
    addTitle("填写邀请码", 2);
    createField();

    const auto submit = button({"public_submit_btn.png", "public_submit_on_btn.png"}, [this] { toDoInvitation(); });
    add(submit, frame_->at(0, -0.5) - submit->size().at(0, 1));
    createHelp(*submit);
    addBackButton();
}

void CashInvitation::createField() {
    frame_ = add(tagged(kFrameTag, picture("cash_invitation_bg.png")), screen().at(0.5, 0.82));
    const TextOptions oneLine{.width = 0.9 * frame_->width(),
                              .height = engine::TextLayout::kLineHeight * kFieldFontSize};
    field_ = std::make_shared<engine::TextField>("输入邀请码（向您的邀请人索要）",
                                                 textStyle(kFieldFontSize, kBrown, oneLine));
    add(tagged(kFieldTag, field_), frame_->position(), 2);
}

void CashInvitation::createHelp(const Node& submit) {
    const auto heading = boldText("说明", 36, kBrown);
    add(heading, {0.12 * screen().width, submit.at(0, -1).y - heading->height()});

    const auto help = text("1、邀请人可以在提现页面查看邀请码\n2、邀请成功可获得2000金币", 30, kBrown,
                           paragraph(0.84 * screen().width));
    add(help, {screen().width / 2, heading->y() - help->height()});
}

engine::TouchClaim CashInvitation::onTouchBegan(Vec2 point) {
    if (frame_->screenBounds().contains(point)) field_->openKeyboard();
    return engine::TouchClaim::Follow;
}

void CashInvitation::toDoInvitation() {
    GameSoundUtil::playSound(Sound::Click);
    const std::string code = field_->text();
    if (code.empty()) return showMessage(*this, "请输入邀请码！");
    if (!GameCommentUtil::isNumber(code)) {
        field_->setText("");
        return showMessage(*this, "请输入有效的邀请码！");
    }
    field_->closeKeyboard();
    replies_ = HttpRequestUtil::getInstance()->setDelegate(*this);
    HttpRequestUtil::getInstance()->saveInvitation(code);
}

void CashInvitation::dataRequestCompleted(const std::string& tag, const std::string& code, const std::string& errMsg) {
    if (tag != "saveInvitation") return;
    if (code != kSuccess) return showMessage(*this, failureText(code, errMsg, "提交失败"));
    showMessage(*this, "提交邀请码成功，获得2000金币");
    // The server has booked these itself, so no coin event is reported.
    UserDefaultUtil::addUserGoldCoin(kInvitationCoins);
}

}  // namespace cizora

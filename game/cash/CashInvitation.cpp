#include "game/cash/CashInvitation.h"

#include "game/app/GameCommentUtil.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/MessageBoxUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/Outcome.h"

namespace cizora {
namespace {

enum Tag { kFieldTag = 9, kFrameTag };

// The help text and the success message spell this amount out, so all three must change together.
constexpr int kInvitationCoins = 2000;
constexpr double kFieldFontSize = 36;
constexpr auto kPlaceholder = "输入邀请码（向您的邀请人索要）";

}  // namespace

void CashInvitation::menuCreate() {
    const auto frame = tagged(kFrameTag, picture("cash_invitation_bg.png"));
    frame->setPosition(screen().at(0.5, 0.82));
    const TextOptions oneLine{.width = 0.9 * frame->width(),
                              .height = engine::TextLayout::kLineHeight * kFieldFontSize};
    const auto style = textStyle(kFieldFontSize, kBrown, oneLine);
    createForm({.title = "填写邀请码",
                .frame = frame,
                .field = tagged(kFieldTag, std::make_shared<engine::TextField>(kPlaceholder, style)),
                .submit = [this] { toDoInvitation(); },
                .help = "1、邀请人可以在提现页面查看邀请码\n2、邀请成功可获得2000金币"});
}

void CashInvitation::toDoInvitation() {
    GameSoundUtil::playSound(Sound::Click);
    const std::string code = field().text();
    if (code.empty()) return showMessage(*this, "请输入邀请码！");
    // An empty field has been dealt with above, with a message of its own. Other text that is no
    // number is cleared, so the player starts afresh.
    if (!GameCommentUtil::isNumber(code)) {
        field().setText("");
        return showMessage(*this, "请输入有效的邀请码！");
    }
    beginRequest().saveInvitation(code);
}

void CashInvitation::dataRequestCompleted(const std::string& tag, const std::string& code, const std::string& errMsg) {
    // The tag must match the name of the request sent above; answers to others are ignored.
    if (tag != "saveInvitation") return;
    if (code != kSuccess) return showMessage(*this, failureText(code, errMsg, "提交失败"));
    showMessage(*this, "提交邀请码成功，获得2000金币");
    // The server has booked these itself, so no coin event is reported.
    UserDefaultUtil::addUserGoldCoin(kInvitationCoins);
}

}  // namespace cizora

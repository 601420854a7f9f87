/*
 * Shows the notice with a confirm and a refuse button, and runs the cancellation. Confirming
 * subscribes to replies and sends the request; dataRequestCompleted() then either toasts the
 * failure, leaving the popup open, or hands over to startOver(). That resets the account's stored
 * values, blocks touches and goes to the welcome screen after a delay. Leaving the scene ends the
 * subscription.
 */
#include "game/home/CancelAccountLayer.h"

#include <fmt/format.h>

#include "engine/widgets/RichText.h"
#include "game/app/Doors.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/Modal.h"
#include "game/app/ToastUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/Outcome.h"
#include "game/ui/ScrollingText.h"

namespace cizora {
namespace {

constexpr auto kOperation = "cancelAccount";
// Time to read the toast.
constexpr Seconds kRestartDelay = 3s;

constexpr auto kClosingMarkup =
    "<font face='{}' size='34' color='#9a5e00' line-height='50'>"
    "为了保护您的合法权益，请您在注销前审慎阅读并充分理解以上内容。</font>";
constexpr auto kNotice =
    "1、请您注意注销帐户一经操作，将不可恢复；\n\n"
    "2、注销成功后，你的个人资料、历史消息等无法找回；\n\n"
    "3、注销成功后，你帐号中的数据和消息都将依据《隐私政策》删除或匿名化处理，"
    "即您使用相同的手机再次使用本产品，仍无法查询和找回相关记录。";

/// Rain, tips and the daily counters belong to the device, and stay.
void forgetAccount() {
    UserDefaultUtil::setUserGoldCoin(0);
    UserDefaultUtil::setUserID(0);
    // Level numbers start over at 1, whereas the coins, the user id and the all-passed flags go
    // back to 0.
    UserDefaultUtil::setUserJLLevelID(1);
    UserDefaultUtil::setUserCaiLevelID(1);
    UserDefaultUtil::setUserJLIsAllpass(0);
    UserDefaultUtil::setUserCaiIsAllpass(0);
    UserDefaultUtil::setUserWxOpenid("");
    UserDefaultUtil::setUserWxUnionid("");
    UserDefaultUtil::setUserWxAvatarurl("");
    UserDefaultUtil::setUserWxNickName("");
}

}  // namespace

void CancelAccountLayer::init() {
    const auto panel = add(picture("cancelaccount_bg.png"), screen().at(0.5, 0.55));
    const Size size = panel->size();
    panel->add(boldText("注销帐号提醒", 40, kBrown), size.at(0.5, 0.95), 1);
    panel->add(std::make_shared<engine::RichText>(fmt::format(kClosingMarkup, kGameFont), size.part(0.8, 0.3), 10),
               size.at(0.5, 0.23), 1);

    const Vec2 row = panel->at(0, -0.42);
    const auto confirm = menuItem({"cancelaccount_ok_btn.png", "cancelaccount_ok_on_btn.png"}, [this] { toOK(); });
    const auto refuse =
        menuItem({"cancelaccount_refuse_btn.png", "cancelaccount_refuse_on_btn.png"}, [this] { toCancel(); });
    // Each button stands 0.6 of its width from the middle of the row, which leaves a gap of 0.2
    // widths when both are equally wide.
    add(confirm, row - confirm->size().at(0.6, 0), 1);
    add(refuse, row + refuse->size().at(0.6, 0), 1);

    add(scrollingText(kNotice, size.part(0.9, 0.55), 32), panel->at(-0.45, -0.15), 1);
}

void CancelAccountLayer::toOK() {
    GameSoundUtil::playSound(Sound::Click);
    // The subscription comes before the request, so that a reply finds this layer listening;
    // listening_ holds it until onExit().
    listening_ = HttpRequestUtil::getInstance()->setDelegate(*this);
    HttpRequestUtil::getInstance()->requestData(kOperation);
}

void CancelAccountLayer::toCancel() {
    GameSoundUtil::playSound(Sound::Click);
    removeFromParent();
}

void CancelAccountLayer::dataRequestCompleted(const std::string& tag, const std::string& code,
                                              const std::string& errMsg) {
    if (tag != kOperation) return;
    if (code == kSuccess) return startOver();
    // An empty server message is passed on as empty and not as a bare prefix; the last argument is
    // the plain failure text.
    ToastUtil::showToast(failureText(code, errMsg.empty() ? "" : "账号注销失败：" + errMsg, "账号注销失败"));
}

void CancelAccountLayer::startOver() {
    ToastUtil::showToast("账号注销成功!");
    forgetAccount();
    // The account is gone, so no touch may call the restart off, not even one that has already begun.
    stage().cancelTouch();
    // Goes in beside this layer, at the same z, because the list beneath takes touches too and
    // must not open anything during the three seconds.
    parent()->add(std::make_shared<Modal>(0), z());
    timers().after("toGameWelcome", kRestartDelay, doors::goToWelcome);
}

}  // namespace cizora

/*
 * Builds the pieces that several cash and referral screens share: the stretched backdrop, the
 * withdrawal ticker, the invitation code with its copy button, and the left half of a history row.
 * The functions keep no state of their own. Those that add to a parent measure against a frame or
 * row the caller has already sized and, for the frame, placed.
 */
#include "game/cash/CashLook.h"

#include "game/app/GameCommentUtil.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/ToastUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/ui/Fitting.h"

namespace cizora {
namespace {

enum Tag { kNoticeTag = 15, kWhatTag = 101, kWhenTag };

void toCopy() {
    GameSoundUtil::playSound(Sound::Click);
    GameCommentUtil::copyToClipboard(UserDefaultUtil::getUserInvitationCode());
    ToastUtil::showToast("复制成功");
}

}  // namespace

std::shared_ptr<Sprite> pageBackground(std::string_view name) {
    auto sprite = picture(name);
    sprite->setPosition(screen().centre());
    // Each axis gets its own factor, so the picture fills the screen even if its proportions
    // change. Without a picture there is no size to divide by.
    if (sprite->hasPicture()) sprite->setScale({screen().width / sprite->width(), screen().height / sprite->height()});
    return sprite;
}

std::shared_ptr<NoticeTicker> withdrawalTicker(Colour colour, double room) {
    engine::LabelStyle style = textStyle(30, colour);
    style.font.bold = true;
    return tagged(kNoticeTag, std::make_shared<NoticeTicker>(style, room));
}

std::shared_ptr<Sprite> invitationCodeFrame() {
    return picture("cash_home_invite_code_bg.png");
}

void addInvitationCode(Node& parent, const Node& frame) {
    const auto copy = button({"cash_home_copy_btn.png", "cash_home_copy_on_btn.png"}, toCopy);
    const auto code = text("邀请码：" + UserDefaultUtil::getUserInvitationCode(), 26, kBrown);
    // The button sits astride the frame's right edge. With a frame 500 wide and a button 100 wide,
    // the centred code gets 380 and ends 10 short of the button.
    parent.add(fitted(code, frame.width() - 1.2 * copy->width()), frame.position());
    parent.add(copy, frame.at(0.5, 0));
}

void addHistoryEntry(Node& row, const std::string& what, const std::string& when) {
    const double room = 0.55 * row.width();
    row.add(tagged(kWhatTag, fitted(text(what, 34, kWarmBrown), room)), row.size().at(0.05, 0.55))->setAnchor({0, 0});
    row.add(tagged(kWhenTag, fitted(text(when, 32, kFadedBrown), room)), row.size().at(0.05, 0.15))->setAnchor({0, 0});
}

}  // namespace cizora

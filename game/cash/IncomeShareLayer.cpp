/*
 * Builds a popup that invites the player to share and reports the answer to its delegate. init
 * makes the panel by which shareDecrUICreate wraps and places the words, so it has to run first.
 * The delegate is held by reference and must outlive the popup.
 */
#include "game/cash/IncomeShareLayer.h"

#include "game/app/GameSoundUtil.h"
#include "game/cash/CashLook.h"
#include "game/ui/Fitting.h"
#include "game/ui/Panel.h"

namespace cizora {
namespace {

constexpr auto kDefaultWords =
    "分享到朋友圈邀请几个好友一起玩，你每天都会获得几十块钱，好友们产生的收益，你同样可以获得分成收入，"
    "快快点击分享吧！";

}  // namespace

void IncomeShareLayer::init() {
    panel_ = add(picture("income/income_share_bg.png"), screen().at(0.5, 0.6));
    const auto title = add(boldText("邀请收益", 40, kBrown), panel_->at(0, 0.42));

    const auto card = picture("income/income_share_card.png");
    add(card, title->position() - card->size().at(0, 0.65));

    const Pair sharePictures{"income/income_share_btn.png", "income/income_share_on_btn.png"};
    add(button(sharePictures, [this] { shareTouchDown(); }), panel_->at(0, -0.4));
    add(cornerButton(*panel_, [this] { closeTouchDown(); }));
}

void IncomeShareLayer::shareDecrUICreate(const std::string& words) {
    const auto label = text(words.empty() ? kDefaultWords : words, 28, kBrown, paragraph(0.9 * panel_->width()));
    // Limited to a quarter of the panel's height, so that a long text stays clear of the share
    // button below.
    add(withinHeight(label, 0.25 * panel_->height()), panel_->at(0, -0.2));
}

void IncomeShareLayer::shareTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    // The delegate is told before the popup starts to close.
    delegate_.incomeShareLayerShare();
    closeSoon();
}

}  // namespace cizora

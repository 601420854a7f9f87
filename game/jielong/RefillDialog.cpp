#include "game/jielong/RefillDialog.h"

#include "game/app/GameSoundUtil.h"
#include "game/app/MessageBoxUtil.h"
#include "game/ui/Coins.h"
#include "game/ui/Panel.h"
#include "game/ui/VideoOffer.h"

namespace cizora {
namespace {

constexpr int kPrice = 300;

}  // namespace

RefillDialog::RefillDialog(std::string videoEvent, std::string spendEvent)
    : Modal(100),
      videoEvent_(std::move(videoEvent)),
      spendEvent_(std::move(spendEvent)),
      payOffered_(RewardVideoUtil::getInstance()->isOpenSpendCoin()) {
    video_ = add(
        std::make_shared<VideoOffer>([this] { grantAndClose(); }, [this] { showMessage(*this, kVideoUnfinished); }));
}

void RefillDialog::addPanel(std::string_view background, std::string_view closePicture) {
    panel_ = add(picture(background), screen().at(0.5, 0.65));
    add(cornerButton(
        *panel_, [this] { closeTouchDown(); }, closePicture));
}

void RefillDialog::addVideoButton(Pair pictures, Vec2 position) {
    add(button(pictures, [this] { gainTouchDown(); }), position);
}

void RefillDialog::addPayButton(Vec2 position) {
    add(button({"public_spendcoin_btn.png", "public_spendcoin_on_btn.png"}, [this] { spendCoinTouchDown(); }),
        position);
}

void RefillDialog::gainTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    video_->show(videoEvent_);
}

void RefillDialog::spendCoinTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    if (video_->isUnderWay()) return;  // The video is about to pay for it.
    if (!coins::spend(kPrice, spendEvent_)) return showMessage(*this, "金币不足！");
    grantAndClose();
}

void RefillDialog::grantAndClose() {
    closeSoon();
    refillEarned();
}

}  // namespace cizora

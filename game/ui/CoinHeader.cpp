/*
 * Builds the head, the coin panel and the cash button as a chain of positions, each taken from the
 * one before, and fills in the head and the balance again whenever the screen is entered. The head
 * and the cash button share one touch handler.
 */
#include "game/ui/CoinHeader.h"

#include "game/app/Doors.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/ui/Fitting.h"
#include "game/ui/HeadPicture.h"

namespace cizora {
namespace {

enum Tag { kAmountTag = 10, kHeadTag = 22, kHeadPictureTag = 23, kCashTag = 24, kPanelTag = 27 };

constexpr double kIconScale = 0.66;
// Between the coin and the cash button, in widths of the panel.
constexpr double kAmountRoom = 0.46;

void doCashTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    doors::openAccountHub();
}

}  // namespace

CoinHeader::CoinHeader() : CoinHeader(RewardVideoUtil::getInstance()->isOpenCashBtn()) {}

CoinHeader::CoinHeader(bool showsCashButton) {
    // This hides the whole header, but everything below is still built and placed, because other
    // screens read panel() regardless.
    setVisible(RewardVideoUtil::getInstance()->isOpenCash());

    head_ = tagged(kHeadTag, button({kHeadFrame}, doCashTouchDown));
    add(head_, {0.7 * head_->width(), screen().height - 0.8 * head_->height()});

    panel_ = tagged(kPanelTag, picture("main_coin_bg.png"));
    // The panel hangs on the head's position, so the head must have been placed by now.
    add(panel_, head_->position() + panel_->size().at(0.8, 0));

    const auto icon = picture("main_coin.png");
    panel_->add(icon, icon->size().at(0.2, 0.28))->setScale(kIconScale);

    const auto cash = tagged(kCashTag, button({"main_cash_btn.png", "main_cash_on_btn.png"}, doCashTouchDown));
    panel_->add(cash, {panel_->width(), 0.41 * cash->height()});
    cash->setVisible(showsCashButton);

    // A child of the header and not of the panel, so that amountPosition() is in screen
    // coordinates while the header lies at the origin.
    amount_ = add(tagged(kAmountTag, boldText("", 32, kBrown)), panel_->at(0, 0.05));
    updateValue();
}

void CoinHeader::updateValue() {
    amount_->setText(std::to_string(UserDefaultUtil::getUserGoldCoin()));
    // Measured after the new text is set. On a panel 300 wide the room is 138, so a number 184
    // wide is drawn at 0.75.
    shrinkToWidth(*amount_, kAmountRoom * panel_->width());
}

void CoinHeader::createUserHeadImage() {
    showPlayerHead(*head_, kHeadPictureTag);
}

void CoinHeader::onEnter() {
    // The binding and the balance may have changed since the header was built.
    createUserHeadImage();
    updateValue();
}

}  // namespace cizora

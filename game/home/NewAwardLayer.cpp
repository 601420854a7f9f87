/*
 * Lays out a card with an amount of coins, a button to receive them and one to close. Either
 * button closes the popup through Modal and then tells the delegate which way it went.
 */
#include "game/home/NewAwardLayer.h"

#include "game/bridge/RewardVideoUtil.h"
#include "game/ui/Fitting.h"

namespace cizora {

void NewAwardLayer::menuCreate() {
    const auto card = add(picture("public_award_bg.png"), screen().at(0.5, 0.6));
    add(boldText("新手奖励", 48, kRed), card->at(0, 0.15));
    const auto amount = boldText(std::to_string(RewardVideoUtil::getInstance()->getNewUserGoldCoin()), 88, kRed);
    shrinkToWidth(*add(amount, card->at(0, -0.009)), 0.5 * card->width());
    add(button({"public_receive_btn.png", "public_receive_on_btn.png"}, [this] { gainTouchDown(); }),
        card->at(0, -0.32));
    const auto close = button({"public_close_btn.png"}, [this] { closeTouchDown(); });
    add(close, card->at(0.35, 0.35) - close->size().at(0.8, 0.8));
}

void NewAwardLayer::gainTouchDown() {
    Modal::closeTouchDown();
    delegate_.newAwardLayerGainSuccess();
}

void NewAwardLayer::closeTouchDown() {
    // The base class has to be named here, or the method would call itself.
    Modal::closeTouchDown();
    delegate_.newAwardLayerGainClose();
}

}  // namespace cizora

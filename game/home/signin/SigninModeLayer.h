#pragma once

#include "game/app/Created.h"
#include "game/app/Look.h"
#include "game/app/Modal.h"
#include "game/ui/VideoOffer.h"

namespace cizora {

class SigninModeLayerDelegate {
public:
    virtual ~SigninModeLayerDelegate() = default;

    /// The video was watched, and these coins are paid.
    virtual void signinModeLayerHigh(int coins) = 0;
    /// The general sign-in was chosen; nothing is paid yet.
    virtual void signinModeLayerGeneral() = 0;
    virtual void signinModeLayerClose() = 0;
};

/// The choice between the day's coins at once and a multiple of them for a video. It leaves with the board.
class SigninModeLayer final : public Modal, public Created<SigninModeLayer> {
public:
    SigninModeLayer(SigninModeLayerDelegate& delegate, int coins) : Modal(0), delegate_(delegate), coins_(coins) {}
    void init();

private:
    void menuCreate();
    void modeItemCreate();
    void addCard(int column, const std::shared_ptr<Sprite>& card, const std::shared_ptr<Button>& choose);

    void generalTouchDown();
    void highTouchDown();
    void grantHighSignin();

    SigninModeLayerDelegate& delegate_;
    int coins_;
    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<VideoOffer> video_;
};

}  // namespace cizora

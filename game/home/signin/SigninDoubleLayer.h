#pragma once

#include "game/app/Created.h"
#include "game/app/Look.h"
#include "game/app/Modal.h"
#include "game/home/signin/SigninRules.h"
#include "game/ui/BalanceLine.h"
#include "game/ui/VideoOffer.h"

namespace cizora {

/// The result of a sign-in, which may offer a multiple of its coins on top for a video.
class SigninDoubleLayer final : public Modal, public Created<SigninDoubleLayer> {
public:
    /// `paid` runs when the video has changed the balance.
    explicit SigninDoubleLayer(std::function<void()> paid);
    void init();

    /// Call it once; nothing shows before.
    void createReceiveUI(int coins, bool offerDouble);

private:
    void spriteCreate(bool offerDouble);
    void createDoubleOffer();

    void changeNum();
    void setDoubleNumRand();
    void receiveTouchDown();
    void grantDouble();

    std::function<void()> paid_;
    int coins_ = 0;
    int multiplier_ = kLeastMultiplier;
    bool received_ = false;
    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<Label> multiplierLabel_;
    std::shared_ptr<BalanceLine> balance_;
    std::shared_ptr<VideoOffer> video_;
};

}  // namespace cizora

#pragma once

#include "game/app/Created.h"
#include "game/app/Look.h"
#include "game/app/Modal.h"
#include "game/ui/VideoOffer.h"

namespace cizora {

/// The end of the rain: a video turns what was caught into coins. Closing it pops the rain's scene.
class RedpaperOpenLayer final : public Modal, public Created<RedpaperOpenLayer> {
public:
    /// `total` is the worth of the envelopes caught.
    explicit RedpaperOpenLayer(int total);
    void init();

private:
    void menuCreate();
    void receiveGoldShow(int amount);

    void openTouchDown();
    void closeTouchDown();
    void grantReward();
    void doLuckyCoinAnimi();
    void toCloseLayerTimer() override;

    int total_;
    std::shared_ptr<Node> offer_;
    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<Button> receive_;
    std::shared_ptr<VideoOffer> video_;
};

}  // namespace cizora

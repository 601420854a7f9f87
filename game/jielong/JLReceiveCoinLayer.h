#pragma once

#include "game/app/Modal.h"

namespace cizora {

class BalanceLine;
class VideoOffer;

/// Confirms the coins of a bubble, which the opener has granted already, and offers a few more for a video.
class JLReceiveCoinLayer final : public Modal, public Created<JLReceiveCoinLayer> {
public:
    enum class Mode { JieLong, Cai };

    /// The video's coins are reported for that level of that mode.
    JLReceiveCoinLayer(int coins, Mode mode, int level) : Modal(200), coins_(coins), mode_(mode), level_(level) {}
    void init();

private:
    void menuCreate();
    void createReceiveUI();
    void receiveTouchDown();
    void grantBonus();

    void onEnter() override;
    void onExit() override;

    int coins_;
    Mode mode_;
    int level_;
    bool doubled_ = false;
    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<BalanceLine> balance_;
    std::shared_ptr<VideoOffer> video_;
};

}  // namespace cizora

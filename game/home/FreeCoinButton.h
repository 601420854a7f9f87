#pragma once

#include "game/home/CooldownButton.h"

namespace cizora {

class VideoOffer;

/// Coins for a video, at the foot of the money tree.
class FreeCoinButton final : public CooldownButton {
public:
    /// `paid` runs when the balance has changed.
    FreeCoinButton(const Node& tree, std::function<void()> paid);

private:
    Cooldown cooldown() const override;
    void showAvailable(bool available) override;

    void getGoldCoinTouchDown();
    void doShowRewardVideoAd();
    void pay();

    std::function<void()> paid_;
    std::shared_ptr<Button> button_;
    std::shared_ptr<Sprite> tip_;
    std::shared_ptr<VideoOffer> video_;
};

}  // namespace cizora

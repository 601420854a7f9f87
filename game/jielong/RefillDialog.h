#pragma once

#include "game/app/Modal.h"

namespace cizora {

class VideoOffer;

/// Offers more of something that has run out, for a video or, where the switch allows it, for coins.
class RefillDialog : public Modal {
protected:
    /// What the two ways of paying are reported as.
    RefillDialog(std::string videoEvent, std::string spendEvent);

    /// The player has paid, one way or the other. It comes once.
    virtual void refillEarned() = 0;

    void addPanel(std::string_view background, std::string_view closePicture);
    void addVideoButton(Pair pictures, Vec2 position);
    void addPayButton(Vec2 position);

    const Node& panel() const { return *panel_; }
    bool isPayOffered() const { return payOffered_; }
    /// How far the contents move up to make room for the pay button.
    Vec2 lift() const { return {0, payOffered_ ? 20.0 : 0.0}; }

private:
    void gainTouchDown();
    void spendCoinTouchDown();
    void grantAndClose();

    std::string videoEvent_;
    std::string spendEvent_;
    bool payOffered_;
    std::shared_ptr<VideoOffer> video_;
    std::shared_ptr<Sprite> panel_;
};

}  // namespace cizora

#pragma once

#include "game/jielong/ClearingPrize.h"

namespace cizora {

class VideoOffer;

class JLRedPaperLayerDelegate {
public:
    virtual ~JLRedPaperLayerDelegate() = default;
    /// The coins are in the balance already.
    virtual void jlredPaperLayerReceive() = 0;
};

/// The big red envelope of the current level: its coins for a video.
class JLRedPaperLayer final : public ClearingPrize, public Created<JLRedPaperLayer> {
public:
    JLRedPaperLayer(JLRedPaperLayerDelegate& delegate, Vec2 toPos);
    void init();

private:
    std::shared_ptr<Sprite> envelope() const;
    void menuCreate(const Node& glow, const Node& panel);
    void receiveTouchDown();
    void cancelTouchDown() { closeTouchDown(); }
    void grantCoins();

    JLRedPaperLayerDelegate& delegate_;
    int level_;
    int coins_;
    std::shared_ptr<Button> receive_;
    std::shared_ptr<VideoOffer> video_;
};

}  // namespace cizora

#pragma once

#include "game/app/Created.h"
#include "game/jielong/ClearingPrize.h"

namespace cizora {

class VideoOffer;

class CaiSuccessCoinLayerDelegate {
public:
    virtual ~CaiSuccessCoinLayerDelegate() = default;
    /// The coins are in the balance already.
    virtual void caiSuccessCoinLayerReceive() = 0;
};

/// Pays for a cleared picture level, once: a few coins or, on some levels, many for a video.
class CaiSuccessCoinLayer final : public ClearingPrize, public Created<CaiSuccessCoinLayer> {
public:
    CaiSuccessCoinLayer(CaiSuccessCoinLayerDelegate& delegate, Vec2 toPos);
    void init();

private:
    void offerVideo(int videoCoins);
    void offerPlainCoins();
    /// The glow, the panel, the amount and the main button.
    void addPrize(int amount, bool aboveFeedAd, std::shared_ptr<Button> receive);

    void receiveVideoTouchDown();
    void receiveTouchDown();
    void receiveCoin();
    void receiveVideoCoin(int videoCoins);
    void pay(int amount, int event, const std::string& eventName);

    CaiSuccessCoinLayerDelegate& delegate_;
    int level_;
    std::shared_ptr<Button> receive_;
    std::shared_ptr<VideoOffer> video_;  ///< Null when no video is on offer.
};

}  // namespace cizora

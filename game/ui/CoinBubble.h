#pragma once

#include "game/app/Look.h"

namespace cizora {

/// The hopping coin that some levels offer, once each, while the cash features are on. Add it at the origin of its
/// screen, at `kZ`.
class CoinBubble final : public Node {
public:
    static constexpr int kZ = 1;

    /// A touch reports the analytics event `event`, and `pay` gets the coins a moment later.
    CoinBubble(std::string event, std::function<void(int coins)> pay);

    /// Clears the last level's coin away. `hasBubble` says whether the new level is one that offers it.
    void startLevel(bool hasBubble);
    /// Shows the coin there, if this level still has it to offer.
    void createReceiveCoinUI(Vec2 position);
    /// Takes the coin away; the level does not offer another.
    void withdraw() { removeAllChildren(); }

private:
    void receiveCoinTouchDown();

    std::string event_;
    std::function<void(int coins)> pay_;
    bool isOnOffer_ = false;
};

}  // namespace cizora

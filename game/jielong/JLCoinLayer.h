#pragma once

#include "game/jielong/ClearingPrize.h"

namespace cizora {

/// The lucky bag that announces a cleared level's coins, which are in the balance already. Beside a feed ad it waits
/// for the player; otherwise its coins fly at once.
class JLCoinLayer final : public ClearingPrize, public Created<JLCoinLayer> {
public:
    JLCoinLayer(int coins, Vec2 toPos) : ClearingPrize(toPos), coins_(coins) {}
    void init();

private:
    void receiveTouchDown();
    void doLuckyCoinAnimi();

    int coins_;
    std::shared_ptr<Sprite> bag_;
};

}  // namespace cizora

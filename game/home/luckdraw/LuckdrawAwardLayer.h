#pragma once

#include "game/app/Created.h"
#include "game/app/Look.h"
#include "game/app/Modal.h"
#include "game/home/luckdraw/LuckdrawRules.h"

namespace cizora {

/// Hears that the player has collected a prize, and grants it.
class LuckdrawAwardLayerDelegate {
public:
    virtual ~LuckdrawAwardLayerDelegate() = default;

    virtual void luckdrawAwardLayerRain(const LuckdrawPrize& prize) = 0;
    virtual void luckdrawAwardLayerGoldCoin(const LuckdrawPrize& prize) = 0;
};

/// Offers one prize of the lucky draw. Collecting it is the only way out.
class LuckdrawAwardLayer final : public Modal, public Created<LuckdrawAwardLayer> {
public:
    LuckdrawAwardLayer(LuckdrawAwardLayerDelegate& delegate, const LuckdrawPrize& prize);
    void init();

private:
    void receiveGoldCoinShow(Vec2 centre);
    void receiveRainShow(Vec2 centre);

    void doLuckyCoinAnimi();
    void receiveRainTouchDown();

    LuckdrawAwardLayerDelegate& delegate_;
    LuckdrawPrize prize_;
    std::shared_ptr<Button> receive_;
};

}  // namespace cizora

#pragma once

#include "game/cai/CaiSuccessCoinLayer.h"
#include "game/ui/ClearedScreen.h"

namespace cizora {

class CaiGameManager;

class CaiSuccessLayerDelegate {
public:
    virtual ~CaiSuccessLayerDelegate() = default;
    /// Comes after the screen has removed itself.
    virtual void caiSuccessLayerNextLevel() = 0;
};

/// Explains the idiom of the picture level that has just been solved, and opens what the level brings.
class CaiSuccessLayer final : public ClearedScreen,
                              public Created<CaiSuccessLayer>,
                              public CaiSuccessCoinLayerDelegate {
public:
    explicit CaiSuccessLayer(CaiSuccessLayerDelegate& delegate);
    void init();

private:
    void chengyuInfoCreate();
    void showCoinReward();
    void toCoinTimer();
    void askForRatingSoon(bool isEnjoy);
    void caiSuccessCoinLayerReceive() override;

    void touchToHome() override;
    void toNextLevel() override;

    CaiSuccessLayerDelegate& delegate_;
    const CaiGameManager& levels_;
};

}  // namespace cizora

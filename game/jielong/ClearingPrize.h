#pragma once

#include "game/app/Modal.h"

namespace cizora {

/// A popup over the level-cleared screen that ends in a flight of coins. It gives the banner ad back as it closes.
class ClearingPrize : public Modal {
protected:
    /// `toPos` is where the coins fly to.
    explicit ClearingPrize(Vec2 toPos) : Modal(200), toPos_(toPos) {}

    /// Takes no more touches, and closes a little after the last coin has landed.
    void flyCoinsAndClose(const Node& source, std::function<void()> eachLeaves = {});

private:
    void toCloseLayerTimer() override;

    Vec2 toPos_;
};

}  // namespace cizora

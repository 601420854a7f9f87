#pragma once

#include "game/app/Created.h"
#include "game/app/Look.h"

namespace cizora {

/// Long enough for the pressed look to be seen.
inline constexpr Seconds kCloseDelay = 0.2s;

/// A layer that covers the screen and lets no touch through to what lies beneath.
class Modal : public engine::ColourLayer {
public:
    /// Dims the screen with black of that alpha.
    explicit Modal(std::uint8_t dim) : ColourLayer(engine::kBlack.withAlpha(dim)) {}
    explicit Modal(Colour ground) : ColourLayer(ground) {}

protected:
    /// From now on every touch is swallowed, those on its own buttons too: one offer pays once.
    void lock();
    bool isLocked() const { return locked_; }

    /// Locks, and closes after the delay, however often it is called.
    void closeSoon(Seconds delay = kCloseDelay);
    /// What a plain close button does: the click, then `closeSoon`.
    void closeTouchDown();
    /// Ends the popup when the delay is over.
    virtual void toCloseLayerTimer() { removeFromParent(); }

    engine::TouchClaim onTouchBegan(Vec2) override { return engine::TouchClaim::Swallow; }
    bool onWheel(Vec2, double) override { return true; }

private:
    bool locked_ = false;
};

}  // namespace cizora

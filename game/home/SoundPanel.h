#pragma once

#include "game/app/Look.h"

namespace cizora {

/// The switches of the music and the sound effects.
class SoundPanel final : public Sprite {
public:
    SoundPanel();

private:
    void musicTouchDown();
    void soundTouchDown();

    /// The panel covers the settings button, which a near miss of a switch must not press.
    engine::TouchClaim onTouchBegan(Vec2 point) override;

    std::shared_ptr<Button> music_;
    std::shared_ptr<Button> sound_;
};

}  // namespace cizora

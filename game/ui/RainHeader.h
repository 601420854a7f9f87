#pragma once

#include "game/app/Look.h"

namespace cizora {

/// The rain tokens and their refill countdown, to the right of the coin panel. Add it at the origin of its screen.
class RainHeader final : public Node {
public:
    /// `addRain` answers the "+" button, which shows if the remote switch offers it.
    RainHeader(const Node& coinPanel, Button::Handler addRain);

    /// Shows the tokens as they are now.
    void updateValue();
    /// The refill's text; "0" means a full store, and hides the countdown.
    void setCountdown(const std::string& countdown);

    /// Where drops fly to and from.
    Vec2 iconPosition() const { return icon_->position(); }
    /// Where drops come from when time has refilled them.
    static Vec2 refillSource() { return screen().at(0.5, 0.1); }

private:
    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<Sprite> icon_;
    std::shared_ptr<Label> countdown_;
    std::shared_ptr<Label> count_;
};

}  // namespace cizora

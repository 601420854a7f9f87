#pragma once

#include "game/home/CooldownButton.h"

namespace cizora {

/// The door to the red-envelope rain, which falls at most every five minutes.
class RedPaperRainButton final : public CooldownButton {
public:
    RedPaperRainButton();

private:
    Cooldown cooldown() const override;
    void showAvailable(bool available) override;

    void touchRedpRain();

    std::shared_ptr<MenuItem> item_;
};

}  // namespace cizora

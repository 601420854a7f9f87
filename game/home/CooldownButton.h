#pragma once

#include "game/app/Look.h"
#include "game/home/Cooldown.h"

namespace cizora {

/// A reward's button that rests after each use, and counts the rest down. Add it at the origin of its screen.
class CooldownButton : public Node {
public:
    /// Takes up the stored cooldown. Entering the screen does so too.
    void update();

protected:
    /// `caption` stands before the time in the countdown.
    CooldownButton(int countdownTag, std::string caption);

    virtual Cooldown cooldown() const = 0;
    virtual void showAvailable(bool available) = 0;

    void placeCountdown(Vec2 position) { countdown_->setPosition(position); }

private:
    void tick();
    void onEnter() override { update(); }

    std::string caption_;
    std::shared_ptr<Label> countdown_;
};

}  // namespace cizora

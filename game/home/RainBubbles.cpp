/*
 * Places the bubbles that the player has not burst yet and lets them drift around their homes. A
 * bubble's number is also its node tag, which leads from a tap back to the stored record of that
 * bubble. A tap adds a token, marks the bubble as taken, reports its position and removes it.
 */
#include "game/home/RainBubbles.h"

#include <array>

#include "game/app/GameSoundUtil.h"
#include "game/app/UserDefaultUtil.h"

namespace cizora {
namespace {

struct Bubble {
    int number;
    Vec2 home;     ///< In sizes of the screen.
    Vec2 heading;  ///< The way it drifts first.
};

constexpr std::array<Bubble, 3> kBubbles{{
    {0, {0.18, 0.52}, {0, -1}},
    {1, {0.5, 0.63}, {-1, 0}},
    {2, {0.82, 0.56}, {0, 1}},
}};
constexpr double kScale = 1.2;
constexpr double kReach = 0.15;  ///< In widths of the screen.
constexpr Seconds kLeg = 5s;

engine::Action drift(Vec2 heading) {
    const Vec2 offset = heading * (kReach * screen().width);
    const auto out = act::moveBy(kLeg, offset);
    const auto back = act::moveBy(kLeg, offset * -1);
    // The legs lead out, home, out on the other side and home again, so the loop takes 20 s and
    // ends where it began.
    return act::forever(act::sequence({out, back, back, out}));
}

}  // namespace

RainBubbles::RainBubbles(Burst burst) : burst_(std::move(burst)) {
    for (const auto& [number, home, heading] : kBubbles) {
        if (UserDefaultUtil::isHavaGetBubbleRrain(number)) continue;
        Button* bubble = add(tagged(number, button({"main_bubble_rain.png"}, {})), screen().at(home.x, home.y)).get();
        // The handler is set after creation because it needs the bubble's own address.
        bubble->setHandler([this, bubble] { bubbleRainTouchDown(*bubble); });
        bubble->setScale(kScale);
        bubble->run(drift(heading));
    }
}

void RainBubbles::bubbleRainTouchDown(Node& bubble) {
    GameSoundUtil::playSound(Sound::Click);
    UserDefaultUtil::addUserRainNum(1);
    UserDefaultUtil::setIsHavaGetBubbleRrain(bubble.tag(), true);
    burst_(bubble.position());
    // Removal comes last, since the tag and the position are still read from the bubble above.
    bubble.removeFromParent();
}

}  // namespace cizora

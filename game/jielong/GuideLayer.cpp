/*
 * Shades the screen except for a hole, sets a moving hand beside it and filters touches until one
 * falls in the hole.
 */
#include "game/jielong/GuideLayer.h"

#include "game/app/UserDefaultUtil.h"

namespace cizora {
namespace {

constexpr Colour kShade = engine::kBlack.withAlpha(50);
constexpr Seconds kHandFrame = 1s;

}  // namespace

bool GuideLayer::isFirstTime(int step) {
    if (UserDefaultUtil::isHavaShowGuiderTip(step)) return false;
    // Stored on asking, not on showing: a caller that gets true and shows no guide has used the
    // step up.
    UserDefaultUtil::setIsHavaShowGuiderTip(step, true);
    return true;
}

void GuideLayer::init() {
    setTag(kTag);
    drawRect();
    haldClickTip({hole_.right(), hole_.y});
}

void GuideLayer::drawRect() {
    const auto mask = add(std::make_shared<engine::HoleClip>(), 1);
    mask->setHole(hole_);
    mask->add(std::make_shared<engine::ColourLayer>(kShade));
}

void GuideLayer::haldClickTip(Vec2 point) {
    const auto hand = add(picture("main_hand_1.png"), point, 2);
    hand->run(act::forever(act::frames({"main_hand_1.png", "main_hand_2.png"}, kHandFrame)));
}

engine::TouchClaim GuideLayer::onTouchBegan(Vec2 point) {
    // Touches outside the hole are swallowed and the guide stays. One inside removes the guide and
    // is left unclaimed, so that it reaches the control below.
    if (!hole_.contains(point)) return engine::TouchClaim::Swallow;
    removeFromParent();
    return engine::TouchClaim::Ignore;
}

}  // namespace cizora

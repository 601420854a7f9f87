#pragma once

#include "game/app/Created.h"
#include "game/app/Look.h"

namespace cizora {

/// Points a newcomer at one control. Only a touch in the hole gets through, and that touch ends the guide.
class GuideLayer final : public engine::Layer, public Created<GuideLayer> {
public:
    static constexpr int kTag = 8;

    /// For the steps that are shown once ever: true the first time it is asked of that step.
    static bool isFirstTime(int step);

    /// The hole is in the screen's points.
    explicit GuideLayer(Rect hole) : hole_(hole) {}
    void init();

    Rect hole() const { return hole_; }

private:
    void drawRect();
    void haldClickTip(Vec2 point);

    engine::TouchClaim onTouchBegan(Vec2 point) override;

    Rect hole_;
};

}  // namespace cizora

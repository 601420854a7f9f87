#pragma once

#include "engine/scene/Layer.h"
#include "game/app/Created.h"
#include "game/app/Look.h"

namespace cizora {

/// Ten seconds of falling red envelopes to catch. It is pushed over the home scene, and its result popup pops it.
class Redpaper final : public engine::Layer, public Created<Redpaper> {
public:
    void init();

private:
    engine::TouchClaim onTouchBegan(Vec2 point) override;

    void createRedPaper();
    void redPaperTouchDown(Node& envelope);
    void gameOver();

    std::shared_ptr<Label> hint_;
    bool started_ = false;
    int total_ = 0;
};

}  // namespace cizora

#pragma once

#include "game/app/Created.h"

namespace cizora {

class JLPlayGridLayer;

/// The scene of the crossword mode. It opens at the stored level.
class GameJLPlay final : public engine::Layer, public Created<GameJLPlay> {
public:
    void init();

private:
    void onEnter() override;
    void onExit() override;

    std::shared_ptr<JLPlayGridLayer> grid_;
};

}  // namespace cizora

#pragma once

#include "engine/Application.h"

namespace cizora {

/// What a host hands to the engine's runtime to run the game.
class GameApplication final : public engine::Application {
public:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

}  // namespace cizora

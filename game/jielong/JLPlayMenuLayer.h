#pragma once

#include "game/app/Created.h"
#include "game/app/Look.h"

namespace cizora {

/// The scenery behind the crossword.
class JLPlayMenuLayer final : public engine::Layer, public Created<JLPlayMenuLayer> {
public:
    void init() { add(backdrop("jlplay_bg.png")); }
};

}  // namespace cizora

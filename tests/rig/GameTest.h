#pragma once

#include "tests/rig/EngineTest.h"
#include "tests/rig/GameRig.h"

namespace rig {

using GameTest = TestOn<GameRig>;

}  // namespace rig

#pragma once

#include <functional>
#include <string>

#include "tests/rig/GameRig.h"

namespace bench {

/// One way onto the screen. Both steps start from a booted game, and can be taken again and again.
struct Screen {
    using Step = std::function<void(rig::GameRig&)>;

    std::string name;
    Step arrive;  ///< Shows what the player sees just before.
    Step open;    ///< What is timed, together with the frame that follows.
};

/// Every scene and every popup. The game must have been booted.
std::vector<Screen> allScreens();

}  // namespace bench

#pragma once

#include "hosts/desktop/CommandLine.h"

namespace cizora::desktop {

/// Runs the game in a window until the player leaves. Throws `std::runtime_error` if it cannot start.
void play(const CommandLine& commandLine);

}  // namespace cizora::desktop

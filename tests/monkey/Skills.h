#pragma once

#include "tests/monkey/World.h"

// What the monkey does on purpose, by touches alone.
namespace monkey {

/// Makes one right move on the puzzle that shows. False if none shows, or nothing is left to do on it.
bool makeRightMove(World& world);

/// Presses the button that leads to the next puzzle. False if none shows.
bool pressOn(World& world);

/// Backs out of whatever shows until the home scene lies bare. Throws a `Fault` if there is no way.
void findWayHome(World& world);

}  // namespace monkey

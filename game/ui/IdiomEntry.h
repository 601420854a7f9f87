#pragma once

#include "game/app/Look.h"

namespace cizora {

/// Adds a row of tiles around `middle`, one for each piece of a text such as "画|蛇|添|足".
void addCharacterTiles(Node& layer, const std::string& split, Vec2 middle);

/// What the dictionary says of an idiom, under four headings; "" if it has no such entry.
std::string dictionaryEntry(const std::string& idiom);

}  // namespace cizora

#pragma once

#include <string>

#include "tests/monkey/Dice.h"

// What a careless or hostile outside world sends.
namespace monkey {

int awkwardNumber(Dice& dice);
/// Empty, endless, markup, format strings, broken UTF-8 and the like.
std::string awkwardText(Dice& dice);
/// The reply with some values swapped for awkward ones, or cut short, or something else altogether.
std::string garbled(const std::string& reply, Dice& dice);

}  // namespace monkey

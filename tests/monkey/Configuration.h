#pragma once

#include <filesystem>

#include "tests/monkey/Dice.h"

namespace monkey {

enum class Configuration {
    Packaged,
    Busy,     ///< Ads and offers at every turn, as an eager operator would set them.
    Hostile,  ///< Well-formed, but with numbers and texts that make no sense.
};

/// Makes a content database from which a stand-in serves such a configuration.
void writeConfiguration(Configuration kind, const std::filesystem::path& file, Dice& dice);

}  // namespace monkey

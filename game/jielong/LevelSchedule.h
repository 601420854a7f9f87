#pragma once

#include <optional>
#include <string_view>

#include "game/data/ConfigRecords.h"

namespace cizora {

/// Every `step`th level from `start` on, but for the multiples of `skip`.
struct LevelSchedule {
    int start = 0;
    int step = 0;
    int skip = 0;

    bool selects(int level) const;
};

/// False also when there is no such row, or the server has switched it off with a -1.
bool ruleSelects(const AppConfigInfo& rule, int level);

/// The gold of the first coin rule that selects the level and pays something. The rules are joined by "#", and each
/// reads like "startnum=3&addnum=5&removenum=0&gold=300".
std::optional<int> coinsByRules(std::string_view coinRules, int level);

}  // namespace cizora

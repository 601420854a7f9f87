#include "game/jielong/LevelSchedule.h"

#include "game/app/CustomStringUtil.h"
#include "game/app/GameCommentUtil.h"
#include "game/app/Saturating.h"

namespace cizora {
namespace {

constexpr int kSwitchedOff = -1;

int numberIn(std::string_view coinRule, std::string_view key) {
    const std::string value = GameCommentUtil::getConfigParamWithKey(key, coinRule);
    return GameCommentUtil::isNumber(value) ? leadingInt(value) : 0;
}

}  // namespace

bool LevelSchedule::selects(int level) const {
    if (level == start) return true;
    const std::int64_t wideLevel = level;
    if (level < start || step <= 0 || (wideLevel - start) % step != 0) return false;
    return skip == 0 || wideLevel % skip != 0;
}

bool ruleSelects(const AppConfigInfo& rule, int level) {
    if (rule.id == 0) return false;
    if (rule.startnum == kSwitchedOff || rule.addnum == kSwitchedOff || rule.removenum == kSwitchedOff) return false;
    return LevelSchedule{rule.startnum, rule.addnum, rule.removenum}.selects(level);
}

std::optional<int> coinsByRules(std::string_view coinRules, int level) {
    for (const std::string& rule : CustomStringUtil::splitStr(coinRules, "#")) {
        const LevelSchedule schedule{numberIn(rule, "startnum"), numberIn(rule, "addnum"), numberIn(rule, "removenum")};
        const int gold = numberIn(rule, "gold");
        if (gold > 0 && schedule.selects(level)) return gold;
    }
    return std::nullopt;
}

}  // namespace cizora

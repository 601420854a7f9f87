/*
 * Takes the text of one row out of the content database and looks keys up in that copy, so a later
 * change in the database shows only after another load().
 */
#include "game/bridge/RemoteSwitches.h"

#include <algorithm>

#include "game/app/GameCommentUtil.h"
#include "game/app/GameConstants.h"
#include "game/app/Saturating.h"
#include "game/data/DBDataAccess.h"

namespace cizora {

RemoteSwitches RemoteSwitches::load() {
    AppConfigInfo last;
    for (const auto& row : DBDataAccess::getInstance()->getAppConfigList(AppConfigInfo::kSwitches)) {
        // The loop runs to the end: of several matching rows the last prevails.
        if (row.name == GameConstants::CONFIG_PARAMS) last = row;
    }
    RemoteSwitches switches;
    // Without a usable row text_ stays unset, which exist() reports and which turns every lookup
    // into an empty string.
    if (last.id > 0) switches.text_ = last.config_params;
    return switches;
}

std::string RemoteSwitches::getValueFromConfig(std::string_view key) const {
    return text_ ? GameCommentUtil::getConfigParamWithKey(key, *text_) : std::string();
}

int RemoteSwitches::countOn(std::initializer_list<std::string_view> keys) const {
    return static_cast<int>(std::ranges::count_if(keys, [this](auto key) { return isOn(key); }));
}

std::optional<int> RemoteSwitches::number(std::string_view key) const {
    const std::string text = getValueFromConfig(key);
    if (!GameCommentUtil::isNumber(text)) return std::nullopt;
    return leadingInt(text);
}

}  // namespace cizora

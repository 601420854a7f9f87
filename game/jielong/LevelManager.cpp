#include "game/jielong/LevelManager.h"

#include <algorithm>

#include "game/app/Saturating.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/data/DBDataAccess.h"
#include "game/jielong/LevelSchedule.h"
#include "game/net/HttpRequestUtil.h"

namespace cizora {

void LevelManager::initGameData() {
    maxLevel_ = countLevels();
    rules_ = loadRules();
}

void LevelManager::initCurrLevelData(int level) {
    currLevel_ = level;
    loadLevel(std::min(level, maxLevel_));
}

void LevelManager::initNextLevelData() {
    storeProgress();
    initCurrLevelData(saturatingAdd(currLevel_, 1));
}

void LevelManager::storeProgress() const {
    if (currLevel_ < mode_.getLevel()) return;
    mode_.setLevel(saturatingAdd(currLevel_, 1));
    HttpRequestUtil::getInstance()->saveUserLevel();
}

void LevelManager::startOver() {
    HttpRequestUtil::getInstance()->saveUserAllPass(mode_.type, maxLevel_);
    mode_.setAllpass(1);
    mode_.setLevelMax(maxLevel_);
    mode_.setLevel(1);
    initCurrLevelData(1);
}

AppConfigInfo LevelManager::getAppConfigInfo(std::string_view name) const {
    const auto found = std::ranges::find(rules_, name, &AppConfigInfo::name);
    return found == rules_.end() ? AppConfigInfo{} : *found;
}

bool LevelManager::isShowWithConfig(std::string_view name, int level) const {
    return ruleSelects(getAppConfigInfo(name), level);
}

int LevelManager::getCoinWithConfig(std::string_view name, int level) const {
    if (!RewardVideoUtil::getInstance()->isOpenCash() || mode_.getAllpass() != 0) return mode_.defaultCoins;
    return coinsByRules(getAppConfigInfo(name).config_params, level).value_or(mode_.defaultCoins);
}

AppConfigList LevelManager::loadRules() const {
    return DBDataAccess::getInstance()->getAppConfigList(mode_.type);
}

}  // namespace cizora

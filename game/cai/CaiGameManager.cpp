/*
 * Supplies the picture mode's data and saved-progress functions to the shared LevelManager. The
 * constructor hands over kPictureMode, and the overrides count the levels, load one from the
 * database and order the rules. The loaded record stays in info_, from which getAnswer splits the
 * idiom anew on each call.
 */
#include "game/cai/CaiGameManager.h"

#include <algorithm>

#include "game/app/CustomStringUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/data/DBDataAccess.h"

namespace cizora {
namespace {

constexpr PlayMode kPictureMode{.type = AppConfigInfo::kCaiRule,
                                .defaultCoins = 100,
                                .getLevel = UserDefaultUtil::getUserCaiLevelID,
                                .setLevel = UserDefaultUtil::setUserCaiLevelID,
                                .getAllpass = UserDefaultUtil::getUserCaiIsAllpass,
                                .setAllpass = UserDefaultUtil::setUserCaiIsAllpass,
                                .setLevelMax = UserDefaultUtil::setUserCaiLevelIDMax};

}  // namespace

CaiGameManager::CaiGameManager() : LevelManager(kPictureMode) {}

std::vector<std::string> CaiGameManager::getAnswer() const {
    return CustomStringUtil::splitStr(info_.resulttext_split, "|");
}

int CaiGameManager::countLevels() const {
    return DBDataAccess::getInstance()->getCaiMaxLevelNum();
}

void CaiGameManager::loadLevel(int level) {
    info_ = DBDataAccess::getInstance()->getChengyucaiLevelInfo(level);
    // Needs the new info_ first, because getAnswer() reads it; the other way round the candidates
    // would belong to the previous level.
    candidates_ = DBDataAccess::getInstance()->getCaiWordList(getAnswer());
}

/// In this mode the last of several rules with one name prevails.
AppConfigList CaiGameManager::loadRules() const {
    AppConfigList rules = LevelManager::loadRules();
    std::ranges::reverse(rules);
    return rules;
}

}  // namespace cizora

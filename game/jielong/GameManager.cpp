/*
 * Ties the shared level logic to the crossword mode: which stored progress it uses, how many
 * levels there are and how one is loaded. Loading replaces the records and the puzzle together,
 * while the grade waits for its own call.
 */
#include "game/jielong/GameManager.h"

#include <algorithm>

#include "game/app/UserDefaultUtil.h"
#include "game/data/DBDataAccess.h"

namespace cizora {
namespace {

constexpr PlayMode kCrosswordMode{.type = AppConfigInfo::kJieLongRule,
                                  .defaultCoins = 90,
                                  .getLevel = UserDefaultUtil::getUserJLLevelID,
                                  .setLevel = UserDefaultUtil::setUserJLLevelID,
                                  .getAllpass = UserDefaultUtil::getUserJLIsAllpass,
                                  .setAllpass = UserDefaultUtil::setUserJLIsAllpass,
                                  .setLevelMax = UserDefaultUtil::setUserJLLevelIDMax};

}  // namespace

GameManager::GameManager() : LevelManager(kCrosswordMode) {}

void GameManager::setJLGradeInfo() {
    // Goes by the level number at the time of the call, so the current level has to be set first.
    grade_ = DBDataAccess::getInstance()->getGradeInfo(getCurrLevelNum());
}

int GameManager::countLevels() const {
    return DBDataAccess::getInstance()->getJieLongMaxLevelNum();
}

void GameManager::loadLevel(int level) {
    items_ = DBDataAccess::getInstance()->getChengyuLevelItemList(level);
    puzzle_ = CrosswordPuzzle::from(items_);
    // Only the candidates may be shuffled. The idioms hold indices into `cells`, which would point
    // at the wrong characters if those moved.
    std::ranges::shuffle(puzzle_.candidates, shuffler_);
}

}  // namespace cizora

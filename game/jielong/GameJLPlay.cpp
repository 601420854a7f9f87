#include "game/jielong/GameJLPlay.h"

#include "game/app/UserDefaultUtil.h"
#include "game/bridge/BannerSmallAdapter.h"
#include "game/jielong/GameManager.h"
#include "game/jielong/JLPlayGridLayer.h"
#include "game/jielong/JLPlayMenuLayer.h"

namespace cizora {

void GameJLPlay::init() {
    GameManager& levels = *GameManager::getInstance();
    levels.initGameData();
    levels.initCurrLevelData(UserDefaultUtil::getUserJLLevelID());
    levels.setJLGradeInfo();
    add(JLPlayMenuLayer::create());
    grid_ = add(JLPlayGridLayer::create());
}

void GameJLPlay::onEnter() {
    // Back from the account hub, the level-cleared screen is still up and wants the banner out of its way.
    if (!grid_->showsClearedScreen()) BannerSmallAdapter::getInstance()->requestSmallBanner();
}

void GameJLPlay::onExit() {
    BannerSmallAdapter::getInstance()->removeSmallBanner();
}

}  // namespace cizora

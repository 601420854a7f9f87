#include "game/jielong/LevelInterstitial.h"

#include "game/app/GameConstants.h"

namespace cizora {

void LevelInterstitial::prepare() const {
    if (isDue()) InterstitialUtil::getInstance()->initInterstitial();
}

void LevelInterstitial::show() {
    if (!isDue()) return;
    // The ad's events change nothing here, but the music pauses only for an ad that somebody listens to.
    listening_ = InterstitialUtil::getInstance()->setDelegate(*this);
    InterstitialUtil::getInstance()->showInterstitial();
}

bool LevelInterstitial::isDue() const {
    return levels_.isShowWithConfig(GameConstants::CONFIG_INTERSTITIAL, levels_.getCurrLevelNum());
}

}  // namespace cizora

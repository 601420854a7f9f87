/*
 * Lays out the shared parts of a level-cleared screen and swaps the banners as it comes and goes.
 * The constructor places the panel and the coin header first, because the next button lines up
 * with the one and the home button with the other. The derived screen decides what both buttons
 * do, and its overrides are called only on a touch, never during construction.
 */
#include "game/ui/ClearedScreen.h"

#include "game/app/GameSoundUtil.h"
#include "game/bridge/BannerAdapter.h"
#include "game/bridge/BannerSmallAdapter.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/ui/CoinHeader.h"
#include "game/ui/HomeButton.h"
#include "game/ui/LevelText.h"

namespace cizora {
namespace {

constexpr Colour kGround{222, 217, 202};

}  // namespace

ClearedScreen::ClearedScreen(std::string_view panelPicture, Pair nextPictures) : Modal(kGround) {
    addScenery();
    panel_ = add(picture(panelPicture), screen().at(0.5, 0.72));
    coinHeader_ = add(std::make_shared<CoinHeader>());
    addHomeButton();
    addNextButton(nextPictures);
}

void ClearedScreen::addScenery() {
    const auto scenery = add(picture("cleared_scenery.png"));
    scenery->setAnchor({0, 0});
    // Without a picture there may be no width to divide by.
    if (scenery->hasPicture()) scenery->setScale(screen().width / scenery->width());
}

void ClearedScreen::addHomeButton() {
    const auto home = homeButton([this] { touchToHome(); });
    // The coin header takes the left corner if it shows.
    const double margin = 0.8 * home->width();
    // With a button 100 wide on a screen of 640, x is 560 with the cash features on and 80 with
    // them off.
    const double x = RewardVideoUtil::getInstance()->isOpenCash() ? screen().width - margin : margin;
    add(home, {x, coinHeader_->panel().y()}, 1);
}

void ClearedScreen::addNextButton(Pair pictures) {
    next_ = menuItem(pictures, [this] {
        GameSoundUtil::playSound(Sound::Click);
        toNextLevel();
    });
    // For a panel 400 high and a button 100 high, this is 180 + 60 = 240 below the panel's centre.
    add(next_, panel_->at(0, -0.45) - next_->size().at(0, 0.6), 1);
}

void ClearedScreen::addLevelTitle(int level, double rise) {
    add(boldText(levelText(level), 34, kBrown), panel_->at(0, rise));
}

void ClearedScreen::onEnter() {
    BannerSmallAdapter::getInstance()->hiddenSmallBanner();
}

void ClearedScreen::onExit() {
    // A derived screen that overrides onEnter or onExit must still call these, or the small banner
    // is not hidden and asked for again in pairs.
    BannerAdapter::getInstance()->hiddenBanner();
    BannerSmallAdapter::getInstance()->requestSmallBanner();
}

}  // namespace cizora

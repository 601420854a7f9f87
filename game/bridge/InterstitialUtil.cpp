/*
 * Preloads and shows interstitials of two networks by turns, and pauses the music around them. A
 * network serves when its flag is on and the stored position matches its mod number. The adapters
 * report back through adWillShow and adFinished.
 */
#include "game/bridge/InterstitialUtil.h"

#include "game/app/UserDefaultUtil.h"

namespace cizora {
namespace {

constexpr auto kBudFlag = "open_bud_interstitial";
constexpr auto kGdtFlag = "open_gdt_interstitial";

}  // namespace

void InterstitialUtil::initInterstitial() {
    setMaxMod();
    if (isShowBu()) BudScreenVideoAdapter::getInstance()->request(*this);
    if (isShowGDT()) GDTInterstitialAdapter::getInstance()->request(*this);
}

void InterstitialUtil::showInterstitial() {
    // The flags can have changed since the preload, so the open networks are counted again before
    // turn() uses the number.
    if (remote_.exist()) setMaxMod();
    if (isShowBu()) {
        BudScreenVideoAdapter::getInstance()->show(*this);
    } else {
        // Whatever its own switches say, since it needs no preload.
        GDTInterstitialAdapter::getInstance()->show(*this);
    }
    // Moved on only after the choice, because isShowBu reads the same stored position.
    UserDefaultUtil::setInterstitialShowCount(turn().nextPosition());
}

void InterstitialUtil::adWillShow() {
    auto* screen = getDelegate();
    if (!screen) return;
    musicPause_.begin();
    screen->interstitialWillShow();
}

void InterstitialUtil::adFinished(bool /*rewarded*/) {
    // Ends the pause even if the screen has gone meanwhile, or the music would stay silent.
    musicPause_.end();
    if (auto* screen = getDelegate()) screen->interstitialFinished();
}

void InterstitialUtil::setMaxMod() {
    maxMod_ = remote_.countOn({kBudFlag, kGdtFlag});
}

NetworkTurn InterstitialUtil::turn() const {
    return {UserDefaultUtil::getInterstitialShowCount(), maxMod_};
}

bool InterstitialUtil::isShowBu() const {
    return remote_.isOn(kBudFlag) && turn().isAt(remote_.number("bud_mod_interstitial"));
}

bool InterstitialUtil::isShowGDT() const {
    return remote_.isOn(kGdtFlag) && turn().isAt(remote_.number("gdt_mod_interstitial"));
}

}  // namespace cizora

#include "game/app/Doors.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/InterstitialUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "hosts/desktop/DesktopActivity.h"
#include "tests/rig/CrosswordPlayer.h"
#include "tests/tour/Tour.h"

namespace tour {
namespace {

using namespace cizora;

// A level-cleared screen that shows its guide asks for no banner.
constexpr int kIdiomGuide = 3;
constexpr int kCrowdedLevel = 901;

void showCards(Tour& tour) {
    doors::goHome();
    RewardVideoUtil::getInstance()->showVideoReward();
    tour.wait(0.5s);
    tour.snap("ad-video");
    tour.wait(3s);
    InterstitialUtil::getInstance()->showInterstitial();
    tour.snap("ad-interstitial");
    tour.tapText("关闭");
}

void showStrips(Tour& tour) {
    tour.setRemoteSwitches("open_bud_banner=1&open_gdt_small_banner=1&open_bud_flow=1&open_jllevel_flow=1");
    rig::CrosswordPlayer player(tour);
    UserDefaultUtil::setIsHavaShowGuiderTip(kIdiomGuide, true);
    player.open(kCrowdedLevel);
    tour.wait(0.5s);
    tour.snap("ad-small-banner");
    player.clearLevel();
    tour.wait(1.5s);
    tour.snap(tour.cash == Cash::On ? "ad-feed" : "ad-banner");
}

void walk(Tour& tour) {
    desktop::DesktopActivity activity(desktop::DeviceIds::of(tour.folder()), {});
    tour.boot(tour.cash);
    tour.java.forwardTo = &activity;
    showCards(tour);
    showStrips(tour);
    tour.java.forwardTo = nullptr;
}

const Route kAds{"ads", Route::Switches::Both, walk};

}  // namespace
}  // namespace tour

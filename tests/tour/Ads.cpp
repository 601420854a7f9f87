/*
 * Takes pictures of the ads in the game: first the video and the interstitial, then the banners
 * and feed ads on the screens that make room for them. walk lets a desktop activity answer the
 * Java calls meanwhile, and remote switches decide which strips are asked for. With cash off, the
 * cleared levels are pictured with banners, and the sign-in and account screens are left out.
 */
#include "game/app/Doors.h"
#include "game/app/GameCommentUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/InterstitialUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "hosts/desktop/DesktopActivity.h"
#include "tests/rig/Activities.h"
#include "tests/rig/CrosswordPlayer.h"
#include "tests/rig/PicturePlayer.h"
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
    // Marks the guide as seen before the level is played, so that it does not come up on the
    // cleared screen and keep the banner away.
    UserDefaultUtil::setIsHavaShowGuiderTip(kIdiomGuide, true);
    player.open(kCrowdedLevel);
    tour.wait(0.5s);
    tour.snap("ad-small-banner");
    player.clearLevel();
    tour.wait(1.5s);
    tour.snap(tour.cash == Cash::On ? "ad-feed" : "ad-banner");
}

// Where the other screens that ask for a banner or a feed ad put their controls.
void showMoreStrips(Tour& tour) {
    tour.setRemoteSwitches("open_bud_banner=1&open_bud_flow=1&open_cailevel_flow=1");
    rig::PicturePlayer picture(tour);
    picture.open(2);
    picture.clearLevel();
    tour.wait(1.5s);
    tour.snap(tour.cash == Cash::On ? "ad-feed-picture" : "ad-banner-picture");
    if (tour.cash == Cash::Off) return;
    tour.setRemoteSwitches("open_gdt_banner=1&open_gdt_flow=1&open_sign_flow=1");
    // Makes today's sign-in due, so that it opens on the return home.
    UserDefaultUtil::setLastSigninDate(GameCommentUtil::getYesterdayDate());
    rig::returnHome(tour);
    tour.wait(0.5s);
    tour.snap("ad-feed-signin");
    doors::openAccountHub();
    tour.settle();
    tour.wait(0.5s);
    tour.snap("ad-banner-account");
}

void walk(Tour& tour) {
    desktop::DesktopActivity activity(desktop::DeviceIds::of(tour.folder()), {});
    tour.boot(tour.cash);
    // Only a pointer to the local activity is kept, so it is taken back at the end of the walk,
    // before the activity goes. Booting comes first and does not reach the activity.
    tour.java.forwardTo = &activity;
    showCards(tour);
    showStrips(tour);
    showMoreStrips(tour);
    tour.java.forwardTo = nullptr;
}

const Route kAds{"ads", Route::Switches::Both, walk};

}  // namespace
}  // namespace tour

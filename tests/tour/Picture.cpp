/*
 * Plays the picture puzzle through a PicturePlayer. One route shows the board in play, after a
 * wrong answer, out of filters and cleared; the other shows the prizes after a cleared level and
 * is walked with cash on only.
 */
#include "game/app/UserDefaultUtil.h"
#include "game/cai/PictureBoard.h"
#include "tests/rig/PicturePlayer.h"
#include "tests/tour/Tour.h"

namespace tour {
namespace {

using namespace cizora;

void walkBoard(Tour& tour) {
    rig::PicturePlayer player(tour);
    tour.boot(tour.cash);
    UserDefaultUtil::setUserGoldCoin(12860);
    player.open(1);
    tour.snap("picture-first-level");

    player.open(3);
    tour.tapPicture("caiplay_tip_btn.png");
    tour.tapPicture("caiplay_filter_btn.png");
    player.placeRight();
    tour.wait(1.2s);
    tour.snap("picture-under-way");

    player.tapCandidates("琴弹");
    tour.snap("picture-wrong-answer");

    player.open(151);
    // Adds the count's own negative, for example -5 to 5, so that none are left when the filter
    // button is tapped.
    UserDefaultUtil::addUserCaiFilterNum(-UserDefaultUtil::getUserCaiFilterNum());
    tour.tapPicture("caiplay_filter_btn.png");
    tour.snap("picture-filters-used-up");

    player.open(151);
    player.clearLevel();
    tour.wait(3s);
    tour.snap("picture-cleared");
}

void walkPrizes(Tour& tour) {
    rig::PicturePlayer player(tour);
    tour.boot(tour.cash);
    const auto snapPrize = [&](int level, const std::string& name) {
        player.open(level);
        player.clearLevel();
        tour.wait(0.9s);
        tour.snap(name);
    };
    snapPrize(2, "picture-coins");
    snapPrize(25, "picture-coins-for-video");
    // Set after the first two prizes, so that level 2 is pictured once before the switch and once
    // with it.
    tour.setRemoteSwitches("open_cailevel_flow=1");
    snapPrize(2, "picture-coins-above-feed-ad");
}

const Route kBoard{"picture", Route::Switches::Both, walkBoard};
const Route kPrizes{"picture-prizes", Route::Switches::CashOnly, walkPrizes};

}  // namespace
}  // namespace tour

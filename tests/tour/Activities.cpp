/*
 * Walks through the lucky draw, the sign-in, the red packet rain and the ranking, and takes a
 * named picture of each state. A visit boots the game, sets the player's stored values, opens a
 * scene, and then taps, waits and hands over server replies in the order the screen needs them.
 * The routes at the end offer the visits to the tour, and the ranking alone is also walked with
 * cash off.
 */
#include "tests/rig/Activities.h"

#include "engine/storage/Files.h"
#include "game/app/UserDefaultUtil.h"
#include "game/home/luckdraw/Luckdraw.h"
#include "game/home/ranking/RankingLayer.h"
#include "game/home/redpaper/Redpaper.h"
#include "tests/tour/Tour.h"

namespace tour {
namespace {

using namespace cizora;

void closePopup(Tour& tour) {
    tour.tapPicture("public_close2_btn.png");
    tour.wait(0.2s);
}

void drawAndCollect(Tour& tour, std::uint64_t roll, const std::string& name) {
    // The roll must be arranged before the tap, which starts the draw. The result is pictured
    // before it is collected, as collecting closes it.
    rig::arrangeRoll(tour, roll);
    tour.tapPicture("luckdraw/luckdraw_free_btn.png");
    tour.wait(0.3s);
    tour.snap("luckdraw-running");
    tour.wait(6s);
    tour.snap(name);
    tour.tapPicture("luckdraw/luckdraw_award_receive_btn.png");
    tour.wait(4.5s);
}

void visitLuckdraw(Tour& tour) {
    tour.boot(tour.cash);
    tour.bindWeChat();
    tour.setRemoteSwitches("open_rainadd=1");
    UserDefaultUtil::setUserGoldCoin(2680);
    UserDefaultUtil::addUserRainNum(-9);
    UserDefaultUtil::setUserRainLastTime(GameCommentUtil::getCurrentTime());
    // Starts high enough for the two draws below to lead up to the picture "luckdraw-fu-full".
    UserDefaultUtil::setLuckDrawFuValue(48);
    tour.showScene(Luckdraw::createScene());
    tour.http.answer("getLuckDrawNotice", R"({"luckdrawlist":[{"notice_text":"春风十里 抽中888金币"}]})");
    tour.wait(3.2s);
    tour.snap("luckdraw");

    tour.tapPicture("luckdraw/luckdraw_good_award_disable.png");
    tour.snap("luckdraw-fu-tip");
    closePopup(tour);

    drawAndCollect(tour, 81, "luckdraw-coins");
    drawAndCollect(tour, 71, "luckdraw-rain");
    tour.snap("luckdraw-fu-full");

    tour.tapPicture("luckdraw/luckdraw_prize_win_btn.png");
    // Taken before the reply is handed over, so it shows the list without records; the next
    // picture has 8.
    tour.snap("luckdraw-records-empty");
    tour.http.answer("getLuckDrawRecord", rig::drawRecordsReply(8));
    tour.snap("luckdraw-records");
}

void openSignin(Tour& tour) {
    // With yesterday as the last date and a count of 4, today's sign-in is due and is the fifth.
    // Setting both again lets visitSignin sign in twice, first the plain way and then with a
    // video.
    UserDefaultUtil::setLastSigninDate(GameCommentUtil::getYesterdayDate());
    UserDefaultUtil::setSigninCount(4);
    rig::returnHome(tour);
    tour.snap("signin");
    tour.tapPicture("signin/signin_btn.png");
    tour.snap("signin-modes");
}

void visitSignin(Tour& tour) {
    tour.boot(tour.cash);
    UserDefaultUtil::setUserGoldCoin(12680);
    openSignin(tour);
    tour.tapPicture("signin/signin_general_btn.png");
    tour.wait(0.3s);
    tour.snap("signin-double");

    openSignin(tour);
    tour.tapPicture("signin/signin_high_btn.png");
    tour.finishVideo();
    tour.wait(0.3s);
    tour.snap("signin-result");
}

void visitRain(Tour& tour) {
    tour.boot(tour.cash);
    tour.showScene(Redpaper::createScene());
    tour.snap("redpaper");
    tour.tap(screen().centre());
    tour.wait(2.25s);
    tour.snap("redpaper-falling");
    tour.wait(9s);
    // By now 11.25 seconds have passed since the tap, and the rain has given way to the offer.
    tour.snap("redpaper-offer");
    tour.tapPicture("redpaperrain/redpaper_get_open_btn.png");
    tour.finishVideo();
    tour.tapPicture("redpaperrain/redpaper_over_receive_btn.png");
    tour.wait(0.7s);
    tour.snap("redpaper-received");
}

void visitRanking(Tour& tour) {
    tour.boot(tour.cash);
    tour.bindWeChat();
    UserDefaultUtil::setUserIsNew(0);
    tour.showScene(GameMain::createScene());
    stage().runningScene()->add(RankingLayer::create());
    tour.snap("ranking-empty");

    const auto reply =
        rig::rankingReply(20, {"春风十里", "阿福", "名字特别特别长的一位成语爱好者", "Lily", "小荷", "山间明月"});
    // The files are there before the reply names the players. Ids 3 and 6 are left out, so the
    // list also has to cope with a missing picture.
    for (const int id : {1, 2, 4, 5, 7, 8}) {
        engine::writeFile(tour.folder() / fmt::format("{}.jpg", id), Tour::headJpeg(id));
    }
    tour.http.answer("getRanking", reply);
    tour.snap("ranking");
    // With cash off the visit ends here, before the tap on the wealth ranking.
    if (tour.cash == Cash::Off) return;

    tour.tapText("财富排行");
    tour.http.answer("getRanking", reply);
    tour.snap("ranking-wealth");
}

const Route kLuckdraw{"luckdraw", Route::Switches::CashOnly, visitLuckdraw};
const Route kSignin{"signin", Route::Switches::CashOnly, visitSignin};
const Route kRain{"redpaper", Route::Switches::CashOnly, visitRain};
const Route kRanking{"ranking", Route::Switches::Both, visitRanking};

}  // namespace
}  // namespace tour

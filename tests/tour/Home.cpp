/*
 * Pictures the home screen for a new and for a regular player, the share poster, and the settings
 * with the pages reached from them. Each route boots the game first and then writes any player
 * data it needs, so that the next screen opens on that state. The home and share routes get the
 * same regular player from becomeARegular().
 */
#include "game/app/Doors.h"
#include "game/app/GameCommentUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/home/GameMain.h"
#include "game/home/GameSetting.h"
#include "tests/tour/Tour.h"

namespace tour {
namespace {

using namespace cizora;
using Player = UserDefaultUtil;

const Route kNewcomer{"home-newcomer", Route::Switches::Both, [](Tour& tour) {
                          tour.boot(tour.cash);
                          tour.showScene(GameMain::createScene());
                          tour.snap("home-first-visit");
                          // With cash off the walk ends here, so the close button and the guide
                          // behind it are visited only with cash on.
                          if (tour.cash == Cash::Off) return;
                          tour.tapPicture("public_close_btn.png");
                          tour.wait(1s);
                          tour.snap("home-guide");
                      }};

void becomeARegular(Tour& tour) {
    Player::setUserIsNew(0);
    Player::setUserJLLevelID(128);
    Player::setUserGoldCoin(12860);
    Player::setUserInvitationCode("482913");
    tour.bindWeChat();
}

const Route kRegular{"home", Route::Switches::Both, [](Tour& tour) {
                         tour.boot(tour.cash);
                         becomeARegular(tour);
                         tour.setRemoteSwitches("open_rainadd=1");
                         // The time is in milliseconds, so 60'000 is one minute. All three stamps
                         // below take this one value and are equally old when the scene is
                         // created.
                         const auto aMinuteAgo = GameCommentUtil::getCurrentTime() - 60'000;
                         // A negative amount takes rain away, here three.
                         Player::addUserRainNum(-3);
                         Player::setUserRainLastTime(aMinuteAgo);
                         Player::setMainGoldCoinLastTime(aMinuteAgo);
                         Player::setRedPaperRainLastTime(aMinuteAgo);
                         tour.showScene(GameMain::createScene());
                         tour.wait(1s);
                         tour.snap("home-waiting");

                         tour.clock.shiftWallTime(1h);
                         // The answer is set before the wait, so it is ready for a request made
                         // during those four seconds. Its 1234567 coins are easy to tell from the
                         // 12860 stored at the start.
                         tour.http.answer("saveUserInfo", R"({"userinfo":{"goldcoin":1234567}})");
                         tour.wait(4s);
                         tour.tapPicture("main_sound_btn.png");
                         tour.tapPicture("main_sound_on.png");
                         tour.snap("home-sound");
                     }};

const Route kShare{"share", Route::Switches::Both, [](Tour& tour) {
                       tour.boot(tour.cash);
                       Player::setUserIsNew(0);
                       // The node is kept because both posters are opened on it.
                       const auto home = tour.show(GameMain::create());
                       doors::openSharePoster(*home, "");
                       tour.snap("share");

                       tour.tapPicture("public_close_btn.png");
                       becomeARegular(tour);
                       // becomeARegular() has already bound WeChat without an argument, so this
                       // longer text has to come after it.
                       tour.bindWeChat("春江潮水连海平海上明月共潮生");
                       doors::openSharePoster(*home, "我晋级为【翰林学士】\n跟我一起玩vud吧");
                       tour.snap("share-promotion");
                   }};

const Route kSettings{"settings", Route::Switches::Both, [](Tour& tour) {
                          tour.boot(tour.cash);
                          tour.showScene(GameSetting::createScene());
                          tour.snap("settings");

                          tour.tapText("反馈投诉");
                          tour.snap("feedback-empty");
                          tour.tapPicture("feedback_context_bg.png");
                          tour.type("第十二关的提示用完以后，视频一直加载不出来。我的QQ是123456。");
                          tour.snap("feedback");

                          // Leaves the feedback page first, since the next entry is tapped on the
                          // settings page.
                          tour.tapPicture("public_back_btn.png");
                          tour.tapText("注销帐号");
                          tour.snap("cancel-account");
                      }};

}  // namespace
}  // namespace tour

/*
 * Pictures what appears after a cleared crossword level, and a series of popups one by one. No
 * level is played: clearLevel() puts the level into GameManager and shows the success layer
 * directly. Both routes go further with cash on, the first through visitFollowUps() and the second
 * past its early return.
 */
#include "game/app/GameCommentUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/data/DBDataAccess.h"
#include "game/jielong/GameManager.h"
#include "game/jielong/JLReceiveCoinLayer.h"
#include "tests/game/jielong/Opener.h"
#include "tests/tour/Tour.h"

namespace tour {
namespace {

using namespace cizora;

// The success layer is given no level number, so GameManager must hold the level before the layer
// is created.
void clearLevel(Tour& tour, Opener& opener, int level) {
    GameManager::getInstance()->initGameData();
    GameManager::getInstance()->initCurrLevelData(level);
    tour.show(JLSuccessLayer::create(opener));
}

void visitFollowUps(Tour& tour, Opener& opener) {
    clearLevel(tour, opener, 2);
    tour.wait(0.9s);
    tour.snap("cleared-coins-flying");
    // Set only after the flying coins are pictured, so the switches apply to the four levels below
    // and not to that picture.
    tour.setRemoteSwitches("open_rainadd=1&open_jllevel_flow=1");
    // The first pair spells out its type and the bare braces after it take the same one. Level 50,
    // for example, is saved as "cleared-red-envelope".
    for (const auto& [level, name] : {std::pair{3, "coins"}, {50, "red-envelope"}, {36, "rating"}, {12, "enjoy"}}) {
        clearLevel(tour, opener, level);
        tour.wait(0.2s);
        tour.snap(std::string("cleared-") + name);
    }
}

const Route kCleared{"cleared", Route::Switches::Both, [](Tour& tour) {
                         Opener opener;
                         tour.boot(tour.cash);
                         UserDefaultUtil::setUserGoldCoin(12680);
                         clearLevel(tour, opener, 1);
                         tour.snap("cleared-guide");
                         tour.wait(3s);
                         // The name is read from the current level's list, so the tap does not
                         // depend on which items level 1 holds.
                         tour.tapText(GameManager::getInstance()->getCurrLevelItemList().front().name);
                         tour.snap("cleared-explanation");

                         // Takes four rain away and stamps the present time, before the later
                         // levels and the "more rain" picture.
                         UserDefaultUtil::addUserRainNum(-4);
                         UserDefaultUtil::setUserRainLastTime(GameCommentUtil::getCurrentTime());
                         for (const int level : {408, 984}) {
                             clearLevel(tour, opener, level);
                             tour.wait(3s);
                             tour.snap("cleared-level-" + std::to_string(level));
                         }
                         tour.tapPicture("main_add_btn.png");
                         tour.snap("cleared-more-rain");
                         // Asks for the highest level instead of naming a number, so the picture
                         // follows the level data.
                         clearLevel(tour, opener, GameManager::getInstance()->getMaxLevelNum());
                         tour.wait(3s);
                         // The offer need not be on the screen, so it is looked for before it is
                         // tapped.
                         if (tour.showsText("放弃奖励")) tour.tapText("放弃奖励");
                         tour.wait(0.2s);
                         tour.snap("cleared-last-level");
                         if (tour.cash == Cash::On) visitFollowUps(tour, opener);
                     }};

const Route kPopups{"popups", Route::Switches::Both, [](Tour& tour) {
                        Opener opener;
                        tour.boot(tour.cash);
                        UserDefaultUtil::setUserGoldCoin(123456);
                        // Shows the popup alone on a new cream layer. The popup is an argument, so
                        // it is created before that layer is shown, and any switch it depends on
                        // must be set before the call to visit().
                        const auto visit = [&](const std::string& name, const std::shared_ptr<Node>& popup) {
                            tour.show(std::make_shared<engine::ColourLayer>(kCream))->add(popup);
                            tour.snap("popup-" + name);
                        };
                        const auto gradeAt = [](int level) { return DBDataAccess::getInstance()->getGradeInfo(level); };

                        visit("no-rain", JLRainLayer::create(opener));
                        visit("no-tips", AnswerTipLayer::create(opener, AnswerTipLayer::kTips));
                        visit("no-filters", AnswerTipLayer::create(opener, AnswerTipLayer::kFilters));
                        // The same layer is pictured twice, here with a grade and next without
                        // one.
                        visit("promotion", JLGradeLayer::create(opener, gradeAt(901)));
                        visit("all-pass", JLGradeLayer::create(opener));
                        if (tour.cash == Cash::Off) return;

                        visit("grade-award", GradeAwardLayer::create(opener, gradeAt(6)));
                        visit("grade-award-video", GradeAwardLayer::create(opener, gradeAt(721)));
                        visit("bubble-coins", JLReceiveCoinLayer::create(100, JLReceiveCoinLayer::Mode::Cai, 3));
                        // Comes between the two bubble popups, so the first is created before the
                        // switch is set to 0 and the second after.
                        tour.setRemoteSwitches("open_coindouble=0");
                        visit("bubble-coins-only", JLReceiveCoinLayer::create(90, JLReceiveCoinLayer::Mode::Cai, 3));
                    }};

}  // namespace
}  // namespace tour

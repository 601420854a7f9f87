/*
 * Lays out the titles, the home button and the three tools around a picture level. The tools are
 * placed from the board's answer row, so they move with the boxes. Nothing here refreshes by
 * itself: updateValue reads the stored counts and the current level, and has to be called whenever
 * one of them changes.
 */
#include "game/cai/PictureMenu.h"

#include "game/app/UserDefaultUtil.h"
#include "game/cai/CaiGameManager.h"
#include "game/cai/PictureBoard.h"
#include "game/ui/HomeButton.h"
#include "game/ui/LevelText.h"

namespace cizora {
namespace {

enum Tag { kTipBadgeTag = 10, kLevelTag = 11, kFilterBadgeTag = 12 };

// In sizes of a tool's button.
constexpr double kToolPitch = 2.5;
constexpr double kToolsBelowAnswer = 1.5;

std::string levelTitle() {
    return levelText(CaiGameManager::getInstance()->getCurrLevelNum());
}

}  // namespace

PictureMenu::PictureMenu(Tools tools) {
    addTitles();
    const auto home = homeButton();
    add(home, screen().at(0, 1) + home->size().at(0.8, -0.8));

    // The tip takes the middle column, with the filter on its left and the reset on its right. The
    // first two are kept in variables because their badges are placed on them.
    const auto filter = addTool(-1, {"caiplay_filter_btn.png", "caiplay_filter_on_btn.png"}, std::move(tools.filter));
    const auto tip = addTool(0, {"caiplay_tip_btn.png", "caiplay_tip_on_btn.png"}, std::move(tools.tip));
    addTool(1, {"caiplay_reset_btn.png", "caiplay_reset_on_btn.png"}, std::move(tools.reset));
    tipBadge_ = addBadge(kTipBadgeTag, *tip);
    filterBadge_ = addBadge(kFilterBadgeTag, *filter);
}

void PictureMenu::updateValue() {
    tipBadge_->setCount(UserDefaultUtil::getUserCaiAnswerNum());
    filterBadge_->setCount(UserDefaultUtil::getUserCaiFilterNum());
    level_->setText(levelTitle());
}

void PictureMenu::addTitles() {
    const auto title = boldText("rovir", 50, kBrown);
    add(title, screen().at(0.5, 1) - title->size().at(0, 1.2));
    level_ = tagged(kLevelTag, boldText(levelTitle(), 40, kBrown));
    add(level_, {screen().width - 0.8 * level_->width(), title->y()});
}

std::shared_ptr<MenuItem> PictureMenu::addTool(int column, Pair pictures, Button::Handler handler) {
    const auto tool = menuItem(pictures, std::move(handler));
    const Vec2 answer{screen().width / 2, PictureBoard::answerRow()};
    // The offsets are multiples of the button's own size: a filter button of 100 by 100 stands 250
    // left of the screen's middle and 150 below the answer row.
    return add(tool, answer + tool->size().at(column * kToolPitch, -kToolsBelowAnswer));
}

std::shared_ptr<CountBadge> PictureMenu::addBadge(int tag, const Node& tool) {
    return add(tagged(tag, std::make_shared<CountBadge>("caiplay_num_")), tool.at(0.8, -0.1));
}

}  // namespace cizora

/*
 * Shows the leaderboards on one panel whose ground, tabs and table are adjusted to the chosen
 * ranking. ranktype_ drives everything: a tab's handler passes the new type to select(), which
 * stores it, lays the panel out again and requests the data. The reply goes through showRanking(),
 * which fills both the table and the player's own row. init() must build the menu before the table
 * and the layout, since both are measured from panel_.
 */
#include "game/home/ranking/RankingLayer.h"

#include "game/app/GameSoundUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/home/Activity.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/Panel.h"

namespace cizora {
namespace {

enum Tag { kPanelTag = 49, kLevelTabTag, kWealthTabTag, kTabLineTag, kJieLongTabTag, kCaiTabTag };

/// What differs between the two main tabs. Heights are shares of the panel's.
struct BoardLayout {
    const char* ground;
    double myRowHeight;
    double viewHeight;
    int rowsInView;
};

constexpr BoardLayout kLevelBoard{"ranking/ranking_bg.png", 0.3, 0.72, 7};
constexpr BoardLayout kWealthBoard{"ranking/ranking_wealth_bg.png", 0.36, 0.78, 8};

// The two level rankings share one board; wealth has its own.
const BoardLayout& layoutOf(RankType type) {
    return type == RankType::Wealth ? kWealthBoard : kLevelBoard;
}

constexpr double kMainTabRow = 0.46;
constexpr double kSubTabRow = 0.387;
constexpr double kTabOffset = 0.2;
constexpr auto kTab = "ranking/ranking_tab.png";
constexpr auto kSelectedTab = "ranking/ranking_tab_sel.png";

std::shared_ptr<Label> heading(const char* words) {
    return boldText(words, 36, kBrown);
}

}  // namespace

RankingLayer::RankingLayer() : Modal(kActivityDim) {}

void RankingLayer::init() {
    menuCreate();

    const engine::TableSource source{
        .count = [this] { return players_.size(); },
        .fill = [this](Node& row, std::size_t index) { updateCellUI(row, index, players_[index], ranktype_); },
    };
    // Its size comes with the tab.
    table_ = add(std::make_shared<engine::TableView>(Size{}, 0, source), panel_->at(-0.5, -0.48), 1);
    // Gives the table its first size and row height, and the sub tabs their first pictures.
    updateLayout();
}

void RankingLayer::menuCreate() {
    panel_ = add(tagged(kPanelTag, picture(kLevelBoard.ground)), screen().at(0.5, 0.55));
    // Without the cash features there are no main tabs, so ranktype_ cannot become Wealth.
    if (RewardVideoUtil::getInstance()->isOpenCash()) {
        createMainTabs();
    } else {
        add(heading("排行榜"), panel_->at(0, kMainTabRow));
    }
    jieLongTab_ = tagged(kJieLongTabTag, addSubTab("成语接龙", -kTabOffset, RankType::JieLong));
    caiTab_ = tagged(kCaiTabTag, addSubTab("看图成语", kTabOffset, RankType::Cai));
    myRow_ = add(std::make_shared<MyRankingRow>(panel_->width()));
    add(cornerButton(*panel_, [this] { closeTouchDown(); }));
}

void RankingLayer::createMainTabs() {
    levelTab_ = tagged(kLevelTabTag, addMainTab("通关排行", -kTabOffset, RankType::JieLong));
    wealthTab_ = tagged(kWealthTabTag, addMainTab("财富排行", kTabOffset, RankType::Wealth));
    tabLine_ = add(tagged(kTabLineTag, picture("ranking/ranking_tab_line.png")));
}

std::shared_ptr<Label> RankingLayer::addMainTab(const char* name, double offset, RankType type) {
    auto label = add(heading(name), panel_->at(offset, kMainTabRow));
    // The label itself takes no touches. An area of its width and twice its height lies over it,
    // centred on the position the label has just been given.
    add(touchArea(label->size().part(1, 2), [this, type] { mainTabTouchDown(type); }), label->position(), 1);
    return label;
}

std::shared_ptr<Button> RankingLayer::addSubTab(const char* name, double offset, RankType type) {
    const auto tab = button({kSelectedTab}, [this, type] { subTabTouchDown(type); });
    tab->add(heading(name), tab->size().centre());
    return add(tab, panel_->at(offset, kSubTabRow));
}

void RankingLayer::mainTabTouchDown(RankType type) {
    // Compares boards, not types. The level tab carries JieLong, so touching it while Cai is shown
    // does nothing; coming back from wealth opens JieLong, whichever level ranking was shown
    // before.
    if ((type == RankType::Wealth) == isWealth()) return;
    GameSoundUtil::playSound(Sound::Click);
    select(type);
}

void RankingLayer::subTabTouchDown(RankType type) {
    GameSoundUtil::playSound(Sound::Click);
    // The click sounds even on the tab already chosen, but the data is not requested again.
    if (type != ranktype_) select(type);
}

void RankingLayer::select(RankType type) {
    ranktype_ = type;
    updateLayout();
    requestRankingData();
}

void RankingLayer::updateLayout() {
    // Goes first, because the steps after it measure against the panel, and a ground of another
    // size would leave them with stale positions.
    updateLayerBgUI();
    myRow_->setPosition(panel_->at(0, layoutOf(ranktype_).myRowHeight));
    updateTabLineUI();
    updateSubTabUI();
    updateTableViewUI();
}

void RankingLayer::updateLayerBgUI() {
    panel_->setPicture(layoutOf(ranktype_).ground);
}

void RankingLayer::updateTabLineUI() {
    // The line and both main tabs are created together, so this one check also covers the tab
    // pointers.
    if (tabLine_) tabLine_->setPosition((isWealth() ? wealthTab_ : levelTab_)->at(0, -0.8));
}

void RankingLayer::updateSubTabUI() {
    for (const auto& [tab, type] : {std::pair{jieLongTab_, RankType::JieLong}, {caiTab_, RankType::Cai}}) {
        tab->setVisible(!isWealth());
        // On the wealth board neither type matches; both tabs are hidden there anyway.
        tab->setPicture(type == ranktype_ ? kSelectedTab : kTab);
    }
}

void RankingLayer::updateTableViewUI() {
    const BoardLayout& layout = layoutOf(ranktype_);
    table_->setSize(panel_->size().part(1, layout.viewHeight));
    // Needs the size set just above. Seven rows share 0.72 of the panel's height on the level
    // board, eight share 0.78 on the wealth board.
    table_->setRowHeight(table_->height() / layout.rowsInView);
}

void RankingLayer::requestRankingData() {
    // Empties the table first, so that the previous ranking's players do not stand under the new
    // tab. The player's own row meanwhile falls back to the figures on this device.
    showRanking({});
    listening_ = HttpRequestUtil::getInstance()->setDelegate(*this);
    HttpRequestUtil::getInstance()->getRanking(static_cast<int>(ranktype_));
}

void RankingLayer::showRanking(const RankingList& list) {
    players_ = list.rankinglist;
    table_->reload();
    myRow_->updateMyRankingUI(list, ranktype_);
}

void RankingLayer::dataRequestCompletedForImageLoad(int index) {
    // A negative index stands for no row of the table, and the cast would turn it into a huge one.
    if (index >= 0) table_->refreshRow(static_cast<std::size_t>(index));
}

}  // namespace cizora

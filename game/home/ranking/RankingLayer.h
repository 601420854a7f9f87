/*
 * A popup that holds one ranking at a time and fetches it anew on entering and on a change of tab.
 * The update methods only rearrange existing nodes according to ranktype_, while the request and
 * reply methods replace players_ and refresh what is shown.
 */
#pragma once

#include "engine/widgets/TableView.h"
#include "game/app/Created.h"
#include "game/app/Listening.h"
#include "game/app/Modal.h"
#include "game/home/ranking/RankingRow.h"
#include "game/net/HttpRequestUtilDelegate.h"

namespace cizora {

/// The leaderboards: by level in either mode and, with the cash features on, by coins.
class RankingLayer final : public Modal, public Created<RankingLayer>, private HttpRequestUtilDelegate {
public:
    RankingLayer();
    void init();

private:
    // The request waits for entry, when init() has built the table and the row that it clears.
    void onEnter() override { requestRankingData(); }
    // Ends the registration that requestRankingData() makes.
    void onExit() override { listening_.reset(); }

    void menuCreate();
    void createMainTabs();
    std::shared_ptr<Label> addMainTab(const char* name, double offset, RankType type);
    std::shared_ptr<Button> addSubTab(const char* name, double offset, RankType type);

    void mainTabTouchDown(RankType type);
    void subTabTouchDown(RankType type);
    void select(RankType type);
    bool isWealth() const { return ranktype_ == RankType::Wealth; }

    void updateLayout();
    void updateLayerBgUI();
    void updateTabLineUI();
    void updateSubTabUI();
    void updateTableViewUI();

    void requestRankingData();
    void showRanking(const RankingList& list);
    void dataRequestCompletedForRankingRecord(const RankingList& list) override { showRanking(list); }
    void dataRequestCompletedForImageLoad(int index) override;

    // Decides the layout, the request and the figure shown in the rows, so change it through
    // select(), which keeps these together.
    RankType ranktype_ = RankType::JieLong;
    // The table reads this by index; reload it after a change.
    std::vector<RankingInfo> players_;
    Listening listening_;

    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<Label> levelTab_;
    std::shared_ptr<Label> wealthTab_;
    std::shared_ptr<Sprite> tabLine_;  ///< Null, like the main tabs, with the cash features off.
    std::shared_ptr<Button> jieLongTab_;
    std::shared_ptr<Button> caiTab_;
    std::shared_ptr<MyRankingRow> myRow_;
    std::shared_ptr<engine::TableView> table_;
};

}  // namespace cizora

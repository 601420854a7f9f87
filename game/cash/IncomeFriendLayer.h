#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"
#include "game/app/Look.h"
#include "game/net/ReplyRecords.h"

namespace cizora {

/// Hears which list the player has turned to.
class IncomeFriendLayerDelegate {
public:
    virtual ~IncomeFriendLayerDelegate() = default;
    virtual void incomeFriendLayerTab1Click() = 0;
    virtual void incomeFriendLayerTab2Click() = 0;
    virtual void incomeFriendLayerTab3Click() = 0;
};

/// The referral hub's second tab: one table for the friends, the coins earned through them, or those not yet active.
class IncomeFriendLayer final : public engine::Layer {
public:
    explicit IncomeFriendLayer(IncomeFriendLayerDelegate& delegate) : delegate_(delegate) {}

    /// Builds the panel below `top`. An empty text leaves it its own explanation.
    void friendUICreate(double top, const std::string& explanation);

    void updateValueUI(const FriendList& list);
    void updateGoldcoinDetailedUI(const FriendGoldcoinEventList& list);

    /// The head picture asked for by that row is on disk.
    void dataRequestCompletedForImageLoad(int index) { table_->refreshRow(static_cast<std::size_t>(index)); }

private:
    enum class SubTab { Friends = 1, Credits, NotActive };

    void createSubTabUI(double top);
    std::shared_ptr<Label> addSubTab(SubTab tab, const char* title, double top);
    double subTabX(SubTab tab) const;
    void updateTableViewUI();
    void updateCellUI(Node& row, std::size_t index) const;

    void subTabTouchDown(SubTab tab);

    IncomeFriendLayerDelegate& delegate_;
    SubTab subTab_ = SubTab::Friends;
    std::vector<FriendInfo> friends_;  ///< Serves both lists of friends.
    std::vector<FriendGoldcoinEventInfo> credits_;

    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<Sprite> arrow_;
    std::shared_ptr<engine::TableView> table_;
};

}  // namespace cizora

/*
 * Runs a page of two referral tabs on server data that arrives later. Requests go out by operation
 * name, and the answers come back through the dataRequestCompleted overrides, not as return
 * values. Clicks on the friend panel's inner tabs and the share popup's answer reach the page
 * through two more delegate interfaces. The handle that keeps the page listening is taken up on
 * entry and dropped on exit.
 */
#pragma once

#include <array>

#include "game/app/Listening.h"
#include "game/cash/IncomeFriendLayer.h"
#include "game/cash/IncomeProfitLayer.h"
#include "game/cash/IncomeShareLayer.h"
#include "game/data/ConfigRecords.h"
#include "game/net/HttpRequestUtilDelegate.h"
#include "game/ui/Page.h"

namespace cizora {

/// The referral hub: two tabs, whose panels it keeps supplied with the server's replies.
class IncomeHome final : public Page,
                         public Created<IncomeHome>,
                         private HttpRequestUtilDelegate,
                         private IncomeShareLayerDelegate,
                         private IncomeFriendLayerDelegate {
public:
    void init();

private:
    // The values 0 and 1 match the two places of tabs_, so a further tab needs a longer array.
    enum Tab { kProfitTab, kFriendTab };

    // onExit drops the handle, so a page that enters the scene again has to register again.
    void onEnter() override { listenToServer(); }
    void onExit() override { replies_.reset(); }

    void tabUICreate();
    std::shared_ptr<Label> addTab(Tab tab, const char* title);
    void showShareLayer();

    void mainTabTouchDown(Tab tab);
    void updateTabUI();
    void updateLayer();
    void showProfitPanel();
    void showFriendPanel();
    void udpateFriendCountUI(int count);

    void listenToServer();
    void request(const std::string& operation);
    void requestFriendIncome() { request("getFriendIncome"); }
    void requestFriendRecord() { request("getFriendRecord"); }
    void requestFriendRecordNotActive() { request("getFriendRecordNotActive"); }
    void requestFriendGoldCoinRecord() { request("getFriendGoldCoinRecord"); }

    void dataRequestCompletedForFriendIncome(const FriendIncome& income) override;
    void dataRequestCompletedForFriendList(const FriendList& list) override;
    void dataRequestCompletedForFriendGoldcoinEventList(const FriendGoldcoinEventList& list) override;
    void dataRequestCompletedForImageLoad(int index) override;

    void incomeShareLayerShare() override;
    // The tab numbers do not follow the order of the request methods: tab 2 asks for the coin
    // records and tab 3 for the inactive friends.
    void incomeFriendLayerTab1Click() override { requestFriendRecord(); }
    void incomeFriendLayerTab2Click() override { requestFriendGoldCoinRecord(); }
    void incomeFriendLayerTab3Click() override { requestFriendRecordNotActive(); }

    FriendConfigInfo terms_;
    Tab tab_ = kProfitTab;
    int contentTop_ = 0;

    std::array<std::shared_ptr<Sprite>, 2> tabs_;
    std::shared_ptr<Label> friendTitle_;
    std::shared_ptr<Label> friendCount_;
    // Each is made when its tab is first shown.
    std::shared_ptr<IncomeProfitLayer> profit_;
    // Null while the player has seen only the profit tab, so test it before use.
    std::shared_ptr<IncomeFriendLayer> friends_;
    Listening replies_;
};

}  // namespace cizora

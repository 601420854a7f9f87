/*
 * Declares the wallet page, which combines a balance kept on the device with a history from the
 * server. The labels are made in init(), and both updateValue() and the reply handler rely on them
 * being there.
 */
#pragma once

#include "engine/widgets/TableView.h"
#include "game/app/Listening.h"
#include "game/cash/VoucherLine.h"
#include "game/net/HttpRequestUtilDelegate.h"
#include "game/ui/Page.h"

namespace cizora {

/// The balance, and the server's history of the coins gained and spent.
class CashWallet final : public Page, public Created<CashWallet>, private HttpRequestUtilDelegate {
public:
    void init();

private:
    void onEnter() override { updateValue(); }
    void onExit() override { replies_.reset(); }

    void menuCreate();
    void createBalance();
    void createTotals();
    void createTableView();
    void updateValue();

    void dataRequestCompletedForGoldcoinRecord(const GoldcoinEventList& list) override;

    // The table reads this list through callbacks that capture the page, so a change to it must be
    // followed by a reload.
    std::vector<GoldcoinEventInfo> events_;
    std::shared_ptr<Label> count_;
    std::shared_ptr<VoucherLine> voucher_;
    std::shared_ptr<Label> today_;
    std::shared_ptr<Label> earlier_;
    std::shared_ptr<engine::TableView> table_;
    Listening replies_;
};

}  // namespace cizora

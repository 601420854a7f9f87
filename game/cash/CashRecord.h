#pragma once

#include "engine/widgets/TableView.h"
#include "game/app/Listening.h"
#include "game/net/HttpRequestUtilDelegate.h"
#include "game/ui/Page.h"

namespace cizora {

/// The player's withdrawals, and how far the server has got with each.
class CashRecord final : public Page, public Created<CashRecord>, private HttpRequestUtilDelegate {
public:
    void init();

private:
    void onEnter() override;
    void onExit() override { replies_.reset(); }

    void menuCreate();
    void createTableView();

    void dataRequestCompletedForCashEventRecord(const CashEventList& list) override;

    std::vector<CashEventInfo> events_;
    std::shared_ptr<engine::TableView> table_;
    std::shared_ptr<Label> emptyText_;
    Listening replies_;
};

}  // namespace cizora

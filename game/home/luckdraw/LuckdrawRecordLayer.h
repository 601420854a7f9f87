/*
 * A popup that is registered for server replies while it is on stage and keeps its own copy of the
 * list it receives.
 */
#pragma once

#include "engine/widgets/TableView.h"
#include "game/app/Created.h"
#include "game/app/Listening.h"
#include "game/app/Look.h"
#include "game/app/Modal.h"
#include "game/net/HttpRequestUtilDelegate.h"

namespace cizora {

/// The player's wins in the lucky draw, as the server keeps them.
class LuckdrawRecordLayer final : public Modal, public Created<LuckdrawRecordLayer>, private HttpRequestUtilDelegate {
public:
    LuckdrawRecordLayer();
    void init();

private:
    void onEnter() override;
    // Gives up the registration, so that it does not outlast the layer's time on stage.
    void onExit() override { listening_.reset(); }

    void menuCreate();
    void createTableView();
    void dataRequestCompletedForLuckDrawRecord(const LuckdrawEventList& list) override;

    // Read by the table's callbacks by index; reload the table after changing it.
    std::vector<LuckdrawEventInfo> records_;
    Listening listening_;
    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<Label> noRecords_;
    std::shared_ptr<engine::TableView> table_;
};

}  // namespace cizora

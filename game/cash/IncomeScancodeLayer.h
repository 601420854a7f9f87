#pragma once

#include "game/app/Created.h"
#include "game/app/Listening.h"
#include "game/app/Modal.h"
#include "game/net/HttpRequestUtilDelegate.h"
#include "game/ui/NoticeTicker.h"

namespace cizora {

/// The page that a player holds out to a friend: a QR code, how an invitation pays, and who has withdrawn lately.
class IncomeScancodeLayer final : public Modal, public Created<IncomeScancodeLayer>, private HttpRequestUtilDelegate {
public:
    IncomeScancodeLayer();
    void init();

private:
    void onExit() override { replies_.reset(); }

    void menuCreate();
    void createSteps();
    void shareDecrUICreate(const std::string& rulesText);

    void dataRequestCompletedForNoticeRecord(const NoticeList& list) override { notice_->setNotices(list); }

    std::shared_ptr<Sprite> letter_;
    std::shared_ptr<NoticeTicker> notice_;
    Listening replies_;
};

}  // namespace cizora

#pragma once

#include "game/app/Created.h"
#include "game/app/Listening.h"
#include "game/app/Look.h"
#include "game/net/HttpRequestUtilDelegate.h"

namespace cizora {

/// Says what cancelling the account means, and does it when the player insists. Unlike other popups, it lets touches
/// through to the list beneath.
class CancelAccountLayer final : public engine::ColourLayer,
                                 public Created<CancelAccountLayer>,
                                 private HttpRequestUtilDelegate {
public:
    CancelAccountLayer() : ColourLayer(engine::kBlack.withAlpha(128)) {}
    void init();

private:
    void toOK();
    void toCancel();
    void dataRequestCompleted(const std::string& tag, const std::string& code, const std::string& errMsg) override;
    void startOver();

    void onExit() override { listening_.reset(); }

    Listening listening_;
};

}  // namespace cizora

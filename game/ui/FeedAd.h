#pragma once

#include "engine/scene/Node.h"
#include "game/bridge/FlowAdapter.h"

namespace cizora {

/// Add it to a popup, and a feed ad is asked for a little after the popup enters and hidden when it leaves.
class FeedAd final : public engine::Node {
public:
    /// With `wanted` false the ad is only ever hidden.
    explicit FeedAd(engine::Seconds delay, bool wanted = true) : delay_(delay), wanted_(wanted) {}

private:
    void onEnter() override {
        if (wanted_) timers().after("requestFlow", delay_, [] { FlowAdapter::getInstance()->requestFlow(); });
    }
    void onExit() override { FlowAdapter::getInstance()->hiddenFlow(); }

    engine::Seconds delay_;
    bool wanted_;
};

}  // namespace cizora

#pragma once

#include "game/app/Modal.h"

namespace cizora::desktop {

/// The placeholder of a full-screen ad. It takes every touch, and removes itself when it ends.
class AdCard final : public Modal {
public:
    enum class Kind {
        RewardVideo,   ///< Ends by itself after a countdown, or earlier by its close button.
        Interstitial,  ///< Waits for its close button.
    };
    using EndHandler = std::function<void(bool seenOut)>;

    AdCard(Kind kind, EndHandler onEnd);

private:
    void addCountdown(Node& card);
    void countDown();
    void end(bool seenOut);

    static constexpr int kVideoSeconds = 3;

    EndHandler onEnd_;
    std::shared_ptr<Label> countdown_;
    int secondsLeft_ = kVideoSeconds;
};

}  // namespace cizora::desktop

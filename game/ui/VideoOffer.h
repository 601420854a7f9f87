#pragma once

#include "engine/scene/Node.h"
#include "game/bridge/RewardVideoUtil.h"

namespace cizora {

/// What a screen tells the player who left a video early.
inline constexpr auto kVideoUnfinished = "视频没有观看完成";

/// A reward for watching a video. It shows nothing; add it to the screen that makes the offer, and it stops
/// listening when that screen leaves.
class VideoOffer final : public engine::Node, private RewardVideoUtilDelegate {
public:
    using Outcome = std::function<void()>;

    /// Each video ends in exactly one of the two.
    VideoOffer(Outcome earned, Outcome unfinished) : earned_(std::move(earned)), unfinished_(std::move(unfinished)) {}

    /// Reports the analytics event, if one is named, and starts the video. Does nothing while one is under way.
    void show(const std::string& event = {});
    bool isUnderWay() const;

private:
    void rewardVideoFinished(bool watched, bool rewarded) override;
    void onExit() override { listening_.reset(); }

    Outcome earned_;
    Outcome unfinished_;
    Listening listening_;
};

}  // namespace cizora

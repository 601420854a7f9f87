/*
 * Holds the video util's delegate from show until the outcome, which marks the offer as under way.
 */
#include "game/ui/VideoOffer.h"

#include "game/ui/Report.h"

namespace cizora {

void VideoOffer::show(const std::string& event) {
    if (isUnderWay()) return;
    if (!event.empty()) reportEvent(event);
    listening_ = RewardVideoUtil::getInstance()->setDelegate(*this);
    RewardVideoUtil::getInstance()->showVideoReward();
}

bool VideoOffer::isUnderWay() const {
    return RewardVideoUtil::getInstance()->getDelegate() == this;
}

void VideoOffer::rewardVideoFinished(bool watched, bool rewarded) {
    // Reset before the handler runs, or it would drop the listening_ of a show called from there.
    listening_.reset();
    (watched && rewarded ? earned_ : unfinished_)();
}

}  // namespace cizora

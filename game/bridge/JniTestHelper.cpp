/*
 * Passes ad and login events from the Java side to the adapter singletons, keeping no state of its
 * own. An ad's will-show and finished calls go to the same adapter, and the reward text is turned
 * into a bool on the way.
 */
#include "game/bridge/JniTestHelper.h"

#include "game/bridge/FullScreenAdAdapter.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/bridge/WeiXinLoginAdapter.h"

namespace cizora::JniTestHelper {
namespace {

// Any other text, "" included, counts as not earned.
constexpr auto kEarned = "1";

}  // namespace

// Goes to RewardVideoUtil and not to one adapter, because the network to load from depends on the
// turn.
void requestNextRewardVideo() {
    RewardVideoUtil::getInstance()->requestVideoReward();
}

void gdtRewardVideoWillShow() {
    GDTRewardVideoAdapter::getInstance()->willShow();
}

void gdtRewardVideoFinished(const std::string& reward) {
    GDTRewardVideoAdapter::getInstance()->finished(reward == kEarned);
}

void budRewardVideoWillShow() {
    BudRewardVideoAdapter::getInstance()->willShow();
}

void budRewardVideoFinished(const std::string& reward) {
    BudRewardVideoAdapter::getInstance()->finished(reward == kEarned);
}

void gdtInterstitialWillShow() {
    GDTInterstitialAdapter::getInstance()->willShow();
}

void gdtInterstitialFinished() {
    GDTInterstitialAdapter::getInstance()->finished();
}

void budScreenVideoWillShow() {
    BudScreenVideoAdapter::getInstance()->willShow();
}

void budScreenVideoFinished() {
    BudScreenVideoAdapter::getInstance()->finished();
}

void winXinLoginOnResp(const std::string& code) {
    WeiXinLoginAdapter::getInstance()->managerDidRecvAuthResponse(code);
}

}  // namespace cizora::JniTestHelper

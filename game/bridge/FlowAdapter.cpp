/*
 * Requests and hides the feed ad, keeping the next network's number in the player's settings.
 */
#include "game/bridge/FlowAdapter.h"

#include "game/app/AppActivity.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/AdNetwork.h"
#include "game/bridge/RewardVideoUtil.h"

namespace cizora {
namespace {

// Values of the stored flow type.
constexpr int kBudIsNext = 1;
constexpr int kGdtIsNext = 2;

AdNetwork changeFlowType() {
    const bool budOpen = RewardVideoUtil::getInstance()->isOpenBuFlow();
    const bool gdtOpen = RewardVideoUtil::getInstance()->isOpenGDTFlow();
    const bool budIsNext = UserDefaultUtil::getFlowType() == kBudIsNext;
    // The turn moves only when both are open, so a network serving alone does not use up the
    // other's.
    if (budOpen && gdtOpen) UserDefaultUtil::setFlowTypet(budIsNext ? kGdtIsNext : kBudIsNext);
    // alternate expects the last network, so the next one is turned round: a stored 1 passes Gdt
    // and yields Bud.
    return alternate(budOpen, gdtOpen, budIsNext ? AdNetwork::Gdt : AdNetwork::Bud);
}

}  // namespace

void FlowAdapter::requestFlow() {
    requestAd("requestFlow", changeFlowType());
}

void FlowAdapter::hiddenFlow() {
    AppActivity::call("hiddenFlow");
}

}  // namespace cizora

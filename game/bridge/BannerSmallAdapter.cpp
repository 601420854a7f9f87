/*
 * Requests, hides and removes the small banner through the Java side, with a turn of its own,
 * apart from BannerAdapter's.
 */
#include "game/bridge/BannerSmallAdapter.h"

#include "game/app/AppActivity.h"
#include "game/bridge/RewardVideoUtil.h"

namespace cizora {

void BannerSmallAdapter::changeSmallBannerType() {
    const auto& switches = *RewardVideoUtil::getInstance();
    // The switches are read at each request, so a network closed meanwhile is passed over.
    type_ = alternate(switches.isOpenBuSmallBanner(), switches.isOpenGDTSmallBanner(), type_);
}

void BannerSmallAdapter::requestSmallBanner() {
    changeSmallBannerType();
    requestAd("requestSmallBanner", type_);
}

void BannerSmallAdapter::hiddenSmallBanner() {
    AppActivity::call("hiddenSmallBanner");
}

void BannerSmallAdapter::removeSmallBanner() {
    AppActivity::call("removeSmallBanner");
}

}  // namespace cizora

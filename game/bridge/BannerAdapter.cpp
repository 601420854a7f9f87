/*
 * Asks the Java side for a banner, letting the open networks take turns through type_.
 */
#include "game/bridge/BannerAdapter.h"

#include "game/app/AppActivity.h"
#include "game/bridge/RewardVideoUtil.h"

namespace cizora {

void BannerAdapter::changeBannerType() {
    const auto& switches = *RewardVideoUtil::getInstance();
    // With neither open, type_ becomes None: no request goes out, and "bud" leads again later.
    type_ = alternate(switches.isOpenBuBanner(), switches.isOpenGDTBanner(), type_);
}

void BannerAdapter::requestBanner() {
    changeBannerType();
    requestAd("requestBanner", type_);
}

void BannerAdapter::hiddenBanner() {
    AppActivity::call("hiddenBanner");
}

}  // namespace cizora

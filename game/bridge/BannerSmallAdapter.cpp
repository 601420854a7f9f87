#include "game/bridge/BannerSmallAdapter.h"

#include "game/app/AppActivity.h"
#include "game/bridge/RewardVideoUtil.h"

namespace cizora {

void BannerSmallAdapter::requestSmallBanner() {
    const auto& switches = *RewardVideoUtil::getInstance();
    last_ = alternate(switches.isOpenBuSmallBanner(), switches.isOpenGDTSmallBanner(), last_);
    requestAd("requestSmallBanner", last_);
}

void BannerSmallAdapter::hiddenSmallBanner() {
    AppActivity::call("hiddenSmallBanner");
}

void BannerSmallAdapter::removeSmallBanner() {
    AppActivity::call("removeSmallBanner");
}

}  // namespace cizora

#include "game/bridge/BannerAdapter.h"

#include "game/app/AppActivity.h"
#include "game/bridge/RewardVideoUtil.h"

namespace cizora {

void BannerAdapter::requestBanner() {
    const auto& switches = *RewardVideoUtil::getInstance();
    last_ = alternate(switches.isOpenBuBanner(), switches.isOpenGDTBanner(), last_);
    requestAd("requestBanner", last_);
}

void BannerAdapter::hiddenBanner() {
    AppActivity::call("hiddenBanner");
}

}  // namespace cizora

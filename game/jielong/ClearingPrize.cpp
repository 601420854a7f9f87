/*
 * Ends a prize popup: it locks input, flies the coins to toPos_, then closes and requests the
 * banner again.
 */
#include "game/jielong/ClearingPrize.h"

#include "game/bridge/BannerAdapter.h"
#include "game/ui/Flights.h"

namespace cizora {

void ClearingPrize::flyCoinsAndClose(const Node& source, std::function<void()> eachLeaves) {
    lock();
    flyCoins(*this, source, {toPos_, [this] { closeSoon(kCloseAfterCoins); }, std::move(eachLeaves)});
}

void ClearingPrize::toCloseLayerTimer() {
    removeFromParent();
    BannerAdapter::getInstance()->requestBanner();
}

}  // namespace cizora

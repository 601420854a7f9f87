#include "hosts/desktop/FullScreenAds.h"

namespace cizora::desktop {
namespace {

// Over the strip of the banners.
constexpr int kCardZ = 1;

}  // namespace

void FullScreenAds::show(Ad ad) {
    waiting_.push_back(std::move(ad));
    if (waiting_.size() == 1) showFirst();
}

void FullScreenAds::showFirst() {
    const Ad& ad = waiting_.front();
    // Timers fire in the order in which they were set, so even a card closed at once is announced first.
    engine::timers().after("adWillShow", 0s, ad.willShow);
    const auto onEnd = [this](bool seenOut) {
        engine::timers().after("adFinished", 0s, [this, seenOut] { finishFirst(seenOut); });
    };
    stage().overlay().add(std::make_shared<AdCard>(ad.kind, onEnd), kCardZ);
}

void FullScreenAds::finishFirst(bool seenOut) {
    const Ad ad = std::move(waiting_.front());
    waiting_.pop_front();
    if (!waiting_.empty()) showFirst();
    ad.finished(seenOut);
}

}  // namespace cizora::desktop

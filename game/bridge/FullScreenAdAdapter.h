#pragma once

#include "game/app/Singleton.h"

namespace cizora {

class FullScreenAdDelegate {
public:
    virtual ~FullScreenAdDelegate() = default;

    virtual void adWillShow() = 0;
    /// An interstitial is never rewarded.
    virtual void adFinished(bool rewarded) = 0;
};

/// One kind of full-screen ad of one network: two Java methods out, two events back.
class FullScreenAdAdapter {
public:
    FullScreenAdAdapter(const char* requestMethod, const char* showMethod)
        : requestMethod_(requestMethod), showMethod_(showMethod) {}

    // The delegate is one of the two ad utilities, which last as long as the adapter does.
    void request(FullScreenAdDelegate& delegate);
    void show(FullScreenAdDelegate& delegate);

    // From the Java side; dropped until an ad has been asked for.
    void willShow() const;
    void finished(bool rewarded = false) const;

private:
    const char* requestMethod_;
    const char* showMethod_;
    FullScreenAdDelegate* delegate_ = nullptr;
};

struct GDTRewardVideoAdapter : Singleton<GDTRewardVideoAdapter>, FullScreenAdAdapter {
    GDTRewardVideoAdapter() : FullScreenAdAdapter("requestGDTRewardVideo", "showGDTRewardVideo") {}
};

struct BudRewardVideoAdapter : Singleton<BudRewardVideoAdapter>, FullScreenAdAdapter {
    BudRewardVideoAdapter() : FullScreenAdAdapter("requestBudRewardVideo", "showBudRewardVideo") {}
};

struct GDTInterstitialAdapter : Singleton<GDTInterstitialAdapter>, FullScreenAdAdapter {
    GDTInterstitialAdapter() : FullScreenAdAdapter("requestGDTInterstitial", "showGDTInterstitial") {}
};

/// The "bud" network's interstitial is a full-screen video.
struct BudScreenVideoAdapter : Singleton<BudScreenVideoAdapter>, FullScreenAdAdapter {
    BudScreenVideoAdapter() : FullScreenAdAdapter("requestBudScreenVideo", "showBudScreenVideo") {}
};

}  // namespace cizora

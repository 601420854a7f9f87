#pragma once

#include "game/app/Singleton.h"
#include "game/bridge/AdNetwork.h"

namespace cizora {

/// The small banner of the two play scenes.
class BannerSmallAdapter : public Singleton<BannerSmallAdapter> {
public:
    void requestSmallBanner();
    void hiddenSmallBanner();
    void removeSmallBanner();

private:
    void changeSmallBannerType();

    AdNetwork type_ = AdNetwork::None;  ///< The network of the last request.
};

}  // namespace cizora

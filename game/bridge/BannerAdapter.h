#pragma once

#include "game/app/Singleton.h"
#include "game/bridge/AdNetwork.h"

namespace cizora {

/// The banner of the level-cleared screens and the account hub.
class BannerAdapter : public Singleton<BannerAdapter> {
public:
    void requestBanner();
    void hiddenBanner();

private:
    void changeBannerType();

    AdNetwork type_ = AdNetwork::None;  ///< The network of the last request.
};

}  // namespace cizora

#pragma once

#include "game/app/Singleton.h"

namespace cizora {

/// The feed ad of the reward popups. Unlike the banners, it remembers across restarts whose turn it is.
class FlowAdapter : public Singleton<FlowAdapter> {
public:
    void requestFlow();
    void hiddenFlow();
};

}  // namespace cizora

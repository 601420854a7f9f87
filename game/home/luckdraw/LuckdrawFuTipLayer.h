#pragma once

#include "game/app/Created.h"
#include "game/app/Modal.h"

namespace cizora {

/// Says that the fu points are not yet enough for the award. Both of its buttons only close it.
class LuckdrawFuTipLayer final : public Modal, public Created<LuckdrawFuTipLayer> {
public:
    LuckdrawFuTipLayer();
    void init();
};

}  // namespace cizora

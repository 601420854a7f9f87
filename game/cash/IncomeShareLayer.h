#pragma once

#include "game/app/Created.h"
#include "game/app/Modal.h"

namespace cizora {

class IncomeShareLayerDelegate {
public:
    virtual ~IncomeShareLayerDelegate() = default;
    virtual void incomeShareLayerShare() = 0;
};

/// Greets the player in the referral hub, and asks for a share.
class IncomeShareLayer final : public Modal, public Created<IncomeShareLayer> {
public:
    explicit IncomeShareLayer(IncomeShareLayerDelegate& delegate) : Modal(100), delegate_(delegate) {}
    void init();

    /// An empty text leaves the popup its own.
    void shareDecrUICreate(const std::string& words);

private:
    void shareTouchDown();

    IncomeShareLayerDelegate& delegate_;
    std::shared_ptr<Sprite> panel_;
};

}  // namespace cizora

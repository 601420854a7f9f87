#pragma once

#include "game/app/Created.h"
#include "game/app/Modal.h"

namespace cizora {

class NewAwardLayerDelegate {
public:
    virtual ~NewAwardLayerDelegate() = default;
    virtual void newAwardLayerGainSuccess() = 0;
    virtual void newAwardLayerGainClose() = 0;
};

/// The card that offers a new player's first coins. It only reports the choice: its opener pays.
class NewAwardLayer final : public Modal, public Created<NewAwardLayer> {
public:
    explicit NewAwardLayer(NewAwardLayerDelegate& delegate) : Modal(200), delegate_(delegate) {}
    void init() { menuCreate(); }

private:
    void menuCreate();
    void gainTouchDown();
    void closeTouchDown();

    NewAwardLayerDelegate& delegate_;
};

}  // namespace cizora

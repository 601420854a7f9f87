#pragma once

#include "game/app/Created.h"
#include "game/app/Look.h"

namespace cizora {

class AgreementLayerDelegate {
public:
    virtual ~AgreementLayerDelegate() = default;
    virtual void agreementLayerOK() = 0;
    virtual void agreementLayerCancel() = 0;
};

/// Asks for the privacy consent, tells its delegate the answer and removes itself.
class AgreementLayer final : public engine::ColourLayer, public Created<AgreementLayer> {
public:
    explicit AgreementLayer(AgreementLayerDelegate& delegate);
    void init();

private:
    void creatMenuUI();
    void createScrollView();
    void toOK();
    void toCancel();

    AgreementLayerDelegate& delegate_;
    std::shared_ptr<Sprite> panel_;
};

}  // namespace cizora

#pragma once

#include "game/launch/AgreementLayer.h"

namespace cizora {

/// The first scene. It readies the database and the player's state, and sends nothing before the consent.
class GameWelcome final : public engine::Layer, public Created<GameWelcome>, public AgreementLayerDelegate {
public:
    void init();

private:
    void spriteCreate();
    void showStartAgreemennt();
    void handOver();

    void agreementLayerOK() override;
    void agreementLayerCancel() override;

    std::shared_ptr<Label> refusalNotice_;
};

}  // namespace cizora

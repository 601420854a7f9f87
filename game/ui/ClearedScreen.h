#pragma once

#include "game/app/Modal.h"

namespace cizora {

class CoinHeader;

/// What the level-cleared screens of both play modes have in common. While one shows, the play screen's small banner
/// makes way.
class ClearedScreen : public Modal {
protected:
    /// Builds the ground, the panel, the coin header and the home and next buttons.
    ClearedScreen(std::string_view panelPicture, Pair nextPictures);

    // The click has been played.
    virtual void touchToHome() = 0;
    virtual void toNextLevel() = 0;

    /// `rise` is in heights of the panel from its centre.
    void addLevelTitle(int level, double rise);

    const Node& panel() const { return *panel_; }
    const Node& nextButton() const { return *next_; }
    CoinHeader& coinHeader() { return *coinHeader_; }

    void onEnter() override;
    void onExit() override;

private:
    void addScenery();
    void addHomeButton();
    void addNextButton(Pair pictures);

    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<CoinHeader> coinHeader_;
    std::shared_ptr<MenuItem> next_;
};

}  // namespace cizora

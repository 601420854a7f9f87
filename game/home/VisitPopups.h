#pragma once

#include "game/home/NewAwardLayer.h"
#include "game/home/signin/SigninLayer.h"

namespace cizora {

/// What greets the player at home: in the first run the award and then the guide, in later ones the day's sign-in.
class VisitPopups final : public NewAwardLayerDelegate, public SigninLayerDelegate {
public:
    /// The popups are added to `home`. `paid` runs when the balance has changed.
    VisitPopups(Node& home, const Node& startButton, std::function<void()> paid)
        : home_(home), startButton_(startButton), paid_(std::move(paid)) {}

    void show();

private:
    void showNewAward();
    void showStartGameGuide();
    void showSignin();
    void showSigninResult(int coins, bool toDouble);

    void newAwardLayerGainSuccess() override;
    void newAwardLayerGainClose() override { showStartGameGuide(); }
    void signinLayerToDouble(int coins) override { showSigninResult(coins, true); }
    void signinLayerToNormal(int coins) override { showSigninResult(coins, false); }

    Node& home_;
    const Node& startButton_;
    std::function<void()> paid_;
};

}  // namespace cizora

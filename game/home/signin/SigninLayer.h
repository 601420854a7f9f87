#pragma once

#include "game/home/signin/SigninModeLayer.h"
#include "game/home/signin/SigninRules.h"

namespace cizora {

/// Hears of a sign-in once it is stored and its coins are paid.
class SigninLayerDelegate {
public:
    virtual ~SigninLayerDelegate() = default;

    /// A general sign-in, which a video may still multiply.
    virtual void signinLayerToDouble(int coins) = 0;
    /// A high sign-in, which has had its video.
    virtual void signinLayerToNormal(int coins) = 0;
};

/// The seven-day board. Its sign button gives way to the choice of how to sign in.
class SigninLayer final : public Modal, public Created<SigninLayer>, private SigninModeLayerDelegate {
public:
    explicit SigninLayer(SigninLayerDelegate& delegate);
    void init();

private:
    void menuCreate();
    void dayItemCreate();
    std::shared_ptr<Sprite> dayTile(int day) const;

    void signTouchDown();
    void recordSignin() const;

    void signinModeLayerHigh(int coins) override;
    void signinModeLayerGeneral() override;
    void signinModeLayerClose() override { closeSoon(); }

    SigninLayerDelegate& delegate_;
    const SigninStreak streak_ = SigninStreak::today();
    std::shared_ptr<Node> board_;
    std::shared_ptr<Sprite> panel_;
};

}  // namespace cizora

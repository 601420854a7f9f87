#pragma once

#include "game/bridge/WeiXinLoginAdapter.h"
#include "game/ui/Page.h"

namespace cizora {

/// A page that shows who the player is, and on which WeChat can be bound.
class AccountPage : public Page, private WeiXinLoginAdapterDelegate {
protected:
    /// The WeChat nickname, or else a name made of the invitation code.
    static std::string playerName();

    // Each shows the account as it is now.
    virtual void createUserHeadImage() = 0;
    virtual void createUserInfo() = 0;

    void logIn();

    /// False, and the player is told so, while WeChat is not bound.
    bool requireWeChat();

    void onExit() override { login_.reset(); }

private:
    void weiXinLoginFinished(bool ok) override;
    void weiXinUserHeadImageFinished() override { createUserHeadImage(); }

    Listening login_;
};

}  // namespace cizora

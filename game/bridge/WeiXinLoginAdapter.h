#pragma once

#include <string>

#include "game/app/Listening.h"
#include "game/app/Singleton.h"
#include "game/net/HttpRequestUtilDelegate.h"

namespace cizora {

class WeiXinLoginAdapterDelegate {
public:
    virtual ~WeiXinLoginAdapterDelegate() = default;

    /// Never called when a transfer fails on the way.
    virtual void weiXinLoginFinished(bool ok) = 0;
    /// The player's head picture is on disk. It comes after the login, if the account has a picture.
    virtual void weiXinUserHeadImageFinished() {}
};

/// Both ends of the WeChat login: the Java side gets the player's consent, and the server client binds the account.
class WeiXinLoginAdapter : public Singleton<WeiXinLoginAdapter>,
                           public ListenerSlot<WeiXinLoginAdapterDelegate>,
                           private WeiXinBindingDelegate {
public:
    WeiXinLoginAdapter();

    void weiXinlogin();
    /// The Java side's answer: the authorisation code, or "" when the player refused.
    void managerDidRecvAuthResponse(const std::string& code);

private:
    void managerDidRecvUserInfoResponse(bool bound) override;
    void managerDidRecvUserImageResponse() override;

    Listening binding_;
};

}  // namespace cizora

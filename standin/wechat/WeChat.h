#pragma once

#include "standin/Form.h"
#include "standin/Reply.h"

namespace standin {

/// The two steps of a WeChat login. It stores nothing: any code is a user, and the same code the same user.
class WeChat {
public:
    WeChat(std::string appId, std::string appSecret, std::string origin);

    Reply accessToken(const Form& query) const;
    Reply userInfo(const Form& query) const;

private:
    std::string tokenFor(const std::string& openid) const;

    std::string appId_;
    std::string appSecret_;
    std::string origin_;
};

}  // namespace standin

#pragma once

#include <string>

namespace cizora {

/// The code with which the server grants a request.
inline constexpr auto kSuccess = "success";

/// What the player is told of a request that was not granted. `fallback` stands in for a refusal without a reason.
inline std::string failureText(const std::string& code, const std::string& errMsg, const std::string& fallback) {
    if (code != "fail") return "服务器繁忙，请稍后再试";
    return errMsg.empty() ? fallback : errMsg;
}

}  // namespace cizora

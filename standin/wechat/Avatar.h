#pragma once

#include <string>

namespace standin {

/// An avatar's address is the origin, this and the openid.
inline constexpr auto kAvatarPath = "/avatar/";

/// A PNG file of misty hills under the sun, in colours and shapes that follow from the openid.
std::string paintAvatar(const std::string& openid);

}  // namespace standin

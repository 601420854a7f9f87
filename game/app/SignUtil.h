#pragma once

#include <map>
#include <string>

namespace cizora {

/// The signature by which the game server knows that a request is the game's.
class SignUtil {
public:
    using Parameters = std::map<std::string, std::string>;

    /// The MD5 of the sorted, unencoded parameters, followed by "&" and the MD5 of the key.
    static std::string getSign(const Parameters& parameters, const std::string& key);
};

}  // namespace cizora

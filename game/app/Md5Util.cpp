/*
 * Hashes bytes into hexadecimal text, copied out of a local buffer before that buffer dies.
 */
#include "game/app/Md5Util.h"

#include <array>
#include <cstdint>

#include <md5.h>

namespace cizora {

std::string md5(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
}

}  // namespace cizora

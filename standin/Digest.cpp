/*
 * Turns bytes into MD5 digits, and the first eight of these, 32 bits' worth, into a number:
 * "000000ff" at the front gives 255.
 */
#include "standin/Digest.h"

#include <array>

#include <md5.h>

namespace standin {

std::string md5(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
}

std::uint32_t seedFrom(std::string_view text) {
    constexpr int kHexadecimal = 16;
    return std::stoul(md5(text).substr(0, 2 * sizeof(std::uint32_t)), nullptr, kHexadecimal);
}

}  // namespace standin

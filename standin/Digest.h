#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace standin {

/// 32 lower-case hexadecimal digits.
std::string md5(std::string_view bytes);

/// A number that looks random, and is the same for the same text on every machine.
std::uint32_t seedFrom(std::string_view text);

}  // namespace standin

/*
 * Reads both identifiers from one file in the data folder, as 48 hexadecimal digits in a row: the
 * first 32 make the one, the last 16 the other.
 */
#include "hosts/desktop/DeviceIds.h"

#include <algorithm>
#include <random>

#include "engine/storage/Files.h"

namespace cizora::desktop {
namespace {

constexpr auto kFile = "device-id";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::size_t kUuidLength = 32;
constexpr std::size_t kAndroidIdLength = 16;
constexpr std::size_t kLength = kUuidLength + kAndroidIdLength;

std::string randomDigits() {
    std::random_device random;
    std::string digits(kLength, '0');
    std::ranges::generate(digits, [&] { return kHexDigits[random() % kHexDigits.size()]; });
    return digits;
}

}  // namespace

DeviceIds DeviceIds::of(const std::filesystem::path& dataFolder) {
    std::string digits = engine::readFile(dataFolder / kFile).value_or("").substr(0, kLength);
    // Fewer than 48 digits, or a character outside 0-9 and a-f, such as a capital letter, replaces
    // both identifiers at once.
    if (digits.size() != kLength || digits.find_first_not_of(kHexDigits) != std::string::npos) {
        digits = randomDigits();
        engine::writeFile(dataFolder / kFile, digits + "\n");
    }
    return {digits.substr(0, kUuidLength), digits.substr(kUuidLength)};
}

}  // namespace cizora::desktop

/*
 * Turns the program's arguments into a CommandLine, or throws std::invalid_argument with a line
 * for the player. The flags are described, parsed by cxxopts, and then read one by one, with the
 * size and the origin checked by parsers of their own. Help and version are answered before any
 * value is checked.
 */
#include "hosts/desktop/CommandLine.h"

#include <charconv>
#include <cstdlib>

#include <cxxopts.hpp>
#include <fmt/core.h>

#include "game/app/GameConstants.h"

namespace cizora::desktop {
namespace {

constexpr int kShortestSide = 180;
constexpr int kLongestSide = 8192;
constexpr int kLongestShape = 4;  // Times the shorter side.
constexpr int kHighestPort = 65535;
constexpr int kHelpWidth = 100;

cxxopts::Options describeFlags() {
    cxxopts::Options flags("cizora", "Cizora, a puzzle game of Chinese idioms (成语).");
    flags.set_width(kHelpWidth).custom_help("[FLAG...]");
    auto add = flags.add_options();
    const auto text = [] { return cxxopts::value<std::string>(); };
    add("data-dir", "Keep the player's files here (default: $XDG_DATA_HOME/cizora)", text(), "DIR");
    add("size", "The window's size, such as 540x960 (default: 9:16, fitted to the screen)", text(), "WxH");
    add("cash", "Turn on the coin and cash features; no money is paid");
    add("server", "Send the game's and WeChat's requests to http://HOST:PORT", text(), "ORIGIN");
    add("version", "Print the version");
    add("h,help", "Print this help");
    return flags;
}

/// 0 unless the whole text is a number within the bounds.
int numberWithin(std::string_view text, int lowest, int highest) {
    // 0 also stands for failure, so the lowest bound must be above 0. "12x" stops short of the end
    // and fails; a number too big for an int leaves this 0 and fails as well.
    int number = 0;
    const char* end = text.data() + text.size();
    const bool isWhole = std::from_chars(text.data(), end, number).ptr == end;
    return isWhole && number >= lowest && number <= highest ? number : 0;
}

engine::PixelSize parseSize(std::string_view text) {
    // Without an "x", cross + 1 wraps round to 0 and both halves are the whole text. "540" would
    // then pass as 540x540, so npos is tested below.
    const std::size_t cross = text.find('x');
    const int width = numberWithin(text.substr(0, cross), kShortestSide, kLongestSide);
    const int height = numberWithin(text.substr(cross + 1), kShortestSide, kLongestSide);
    if (cross == std::string_view::npos || width == 0 || height == 0) {
        throw std::invalid_argument(
            fmt::format("--size takes WxH, each from {} to {}, such as 540x960", kShortestSide, kLongestSide));
    }
    // 540x2160 is exactly 4 times as long and passes; 540x2161 does not.
    if (std::max(width, height) > kLongestShape * std::min(width, height)) {
        throw std::invalid_argument(fmt::format("--size takes no side over {} times the other", kLongestShape));
    }
    return {width, height};
}

bool isHostAndPort(std::string_view text) {
    // A text that ends in "]" is a bracketed IPv6 address without a port, whose colons must not be
    // taken for the port's. "[::1]:8080" is split at its last colon.
    const std::size_t colon = text.ends_with(']') ? std::string_view::npos : text.rfind(':');
    const bool portIsGood = colon == std::string_view::npos || numberWithin(text.substr(colon + 1), 1, kHighestPort);
    return portIsGood && colon != 0 && !text.empty() && text.find_first_of("/?#@ ") == std::string_view::npos;
}

std::string parseOrigin(std::string text) {
    // One closing slash is forgiven, and dropped so that the origin is kept without it.
    if (text.ends_with('/')) text.pop_back();
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (text.starts_with(scheme) && isHostAndPort(text.substr(scheme.size()))) return text;
    }
    throw std::invalid_argument("--server takes http://HOST:PORT, without a path");
}

// Throws if neither variable serves, so it is called only when --data-dir is not given.
std::filesystem::path defaultDataFolder() {
    namespace fs = std::filesystem;
    // The XDG rules have a relative path ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "cizora";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/cizora";
    throw std::invalid_argument("HOME is not set: name a folder for the player's files with --data-dir");
}

CommandLine read(const cxxopts::ParseResult& given) {
    // Stray words end up here; an unknown flag has already made parse throw.
    if (!given.unmatched().empty()) {
        throw std::invalid_argument(fmt::format("unexpected argument '{}'; try --help", given.unmatched().front()));
    }
    const auto valueOf = [&](const char* flag) { return given[flag].as<std::string>(); };
    CommandLine line{.cash = given["cash"].as<bool>()};
    // A flag that takes text has no default, and as() throws if it was not given, so count is
    // asked first. The bool above reads as false instead.
    if (given.count("size")) line.windowSize = parseSize(valueOf("size"));
    if (given.count("server")) line.server = parseOrigin(valueOf("server"));
    line.dataFolder = given.count("data-dir") ? std::filesystem::path(valueOf("data-dir")) : defaultDataFolder();
    return line;
}

}  // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments) {
    cxxopts::Options flags = describeFlags();
    try {
        const auto given = flags.parse(static_cast<int>(arguments.size()), arguments.data());
        // This comes before read, so help works even without HOME or beside a bad --size.
        if (given.count("help")) return {.answer = flags.help()};
        if (given.count("version")) return {.answer = fmt::format("Cizora {}\n", GameConstants::APP_VERSION)};
        return read(given);
    } catch (const cxxopts::exceptions::exception& error) {
        // The exceptions of read are not of the cxxopts type, so they pass by with their own
        // words.
        throw std::invalid_argument(fmt::format("{}; try --help", error.what()));
    }
}

}  // namespace cizora::desktop

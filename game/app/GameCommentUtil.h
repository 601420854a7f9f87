#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Action.h"

namespace engine {
class Sprite;
}

namespace cizora {

/// The small helpers that every part of the game calls.
class GameCommentUtil {
public:
    /// Wall-clock milliseconds since the Unix epoch.
    static std::int64_t getCurrentTime();
    /// The same clock in whole seconds.
    static std::int64_t getCurrentSeconds() { return getCurrentTime() / 1000; }
    /// The local date, as in "20240131".
    static std::string getCurrentDate();
    static std::string getYesterdayDate();

    /// From `lo` to `hi` - 1. It is seeded from the clock at each call, so it changes only once a second.
    static std::uint64_t getRandNum(std::uint64_t lo, std::uint64_t hi);

    /// Form encoding: a space becomes "+".
    static std::string UrlEncode(std::string_view text);
    /// The first value of `key` in a text such as "a=1&b=2"; "" when it has none.
    static std::string getConfigParamWithKey(std::string_view key, std::string_view params);
    /// True for a decimal number, whole or not, with nothing but blanks around it.
    static bool isNumber(const std::string& text);

    /// A curved flight to `to`, for a node that stands at `from`. The angle is in degrees.
    static engine::Action createParabola(engine::Seconds duration, engine::Vec2 from, engine::Vec2 to, double height,
                                         double angle);
    /// The picture in the file `image` cut to the shape of a packaged one; the default head if it cannot be decoded.
    static std::shared_ptr<engine::Sprite> setCircleImg(const std::string& image, std::string_view mask);

    static std::string getOpenUUIDValue();
    static std::string getAndroidIDValue();
    /// Whole query parameters, each beginning with "&".
    static std::string getDeviceInfo();
    static void copyToClipboard(const std::string& text);
    /// The server's code for this platform.
    static int getMobileModel() { return 2; }
};

}  // namespace cizora

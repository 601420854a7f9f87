#include "game/app/GameCommentUtil.h"

#include <ctime>
#include <numbers>
#include <random>
#include <sstream>

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/clock/Clock.h"
#include "engine/graphics/Pictures.h"
#include "engine/widgets/Sprite.h"
#include "game/app/AppActivity.h"
#include "game/app/CustomStringUtil.h"
#include "game/app/GameConstants.h"

namespace cizora {
namespace {

constexpr std::time_t kSecondsPerDay = 86400;

std::string localDate(std::time_t moment) {
    std::tm date{};
    localtime_r(&moment, &date);
    return fmt::format("{}{:02}{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::int64_t GameCommentUtil::getCurrentTime() {
    return std::chrono::floor<std::chrono::milliseconds>(engine::clock().wallTime().time_since_epoch()).count();
}

std::string GameCommentUtil::getCurrentDate() {
    return localDate(getCurrentSeconds());
}

std::string GameCommentUtil::getYesterdayDate() {
    return localDate(getCurrentSeconds() - kSecondsPerDay);
}

std::uint64_t GameCommentUtil::getRandNum(std::uint64_t lo, std::uint64_t hi) {
    if (hi == 0) return 0;
    if (hi == lo) return lo;
    std::mt19937 generator(static_cast<std::uint32_t>(getCurrentSeconds()));
    return lo + generator() % (hi - lo);
}

std::string GameCommentUtil::UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            encoded += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string GameCommentUtil::getConfigParamWithKey(std::string_view key, std::string_view params) {
    for (const auto& entry : CustomStringUtil::splitStr(params, "&")) {
        const auto sides = CustomStringUtil::splitStr(entry, "=");
        if (sides.size() == 2 && sides[0] == key) return sides[1];
    }
    return {};
}

bool GameCommentUtil::isNumber(const std::string& text) {
    std::istringstream stream(text);
    double number = 0;
    char extra = 0;
    return stream >> number && !(stream >> extra);
}

engine::Action GameCommentUtil::createParabola(engine::Seconds duration, engine::Vec2 from, engine::Vec2 to,
                                               double height, double angle) {
    constexpr double kEasingRate = 0.7;
    const auto controlPoint = [&](double share) {
        const double x = std::lerp(from.x, to.x, share);
        return engine::Vec2{x, from.y + height + std::cos(angle * std::numbers::pi / 180) * x};
    };
    return engine::act::curveTo(duration, controlPoint(0.25), controlPoint(0.5), to,
                                engine::act::easeInOut(kEasingRate));
}

std::shared_ptr<engine::Sprite> GameCommentUtil::setCircleImg(const std::string& image, std::string_view mask) {
    auto& pictures = engine::pictures();
    const auto cut = pictures.masked(image, mask);
    return std::make_shared<engine::Sprite>(cut ? cut : pictures.find(GameConstants::DEFAULT_HEAD_IMAGE));
}

std::string GameCommentUtil::getOpenUUIDValue() {
    return AppActivity::ask("getOpenUUIDValue");
}

std::string GameCommentUtil::getAndroidIDValue() {
    return AppActivity::ask("getAndroidIDValue");
}

std::string GameCommentUtil::getDeviceInfo() {
    return AppActivity::ask("getDeviceInfo");
}

void GameCommentUtil::copyToClipboard(const std::string& text) {
    AppActivity::call("copyToClipboard", text);
}

}  // namespace cizora

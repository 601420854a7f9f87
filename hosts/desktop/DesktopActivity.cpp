/*
 * Answers the game's calls to Java methods on the desktop. The constructor fills two tables keyed
 * by method name: fixed answers, and actions that take one string and return nothing. callStatic
 * looks in the first, then in the second. Full-screen ads and the login give their results later,
 * through JniTestHelper's functions, not through the returned string.
 */
#include "hosts/desktop/DesktopActivity.h"

#include <fmt/core.h>

#include "engine/display/Display.h"
#include "game/app/AppActivity.h"
#include "game/bridge/JniTestHelper.h"
#include "hosts/desktop/AdStrip.h"

namespace cizora::desktop {
namespace {

std::string fileUrl(const std::string& path) {
    constexpr std::string_view kPlainMarks = "/-._~";
    std::string url = "file://";
    // The byte must be unsigned, because std::isalnum is undefined for negative values, which the
    // bytes of Chinese text can have as plain char.
    for (const unsigned char byte : path) {
        const char character = static_cast<char>(byte);
        const bool isPlain = std::isalnum(byte) || kPlainMarks.find(character) != std::string_view::npos;
        url += isPlain ? std::string(1, character) : fmt::format("%{:02X}", byte);
    }
    return url;
}

FullScreenAds::Ad rewardVideo(void (&willShow)(), void (&finished)(const std::string&)) {
    return {AdCard::Kind::RewardVideo, &willShow, [finished = &finished](bool seenOut) {
                finished(AppActivity::flag(seenOut));
                // The next video is asked for after the game has heard the result of this one.
                JniTestHelper::requestNextRewardVideo();
            }};
}

FullScreenAds::Ad interstitial(void (&willShow)(), void (&finished)()) {
    // An interstitial earns nothing, so how it ended is dropped.
    return {AdCard::Kind::Interstitial, &willShow, [finished = &finished](bool) { finished(); }};
}

}  // namespace

DesktopActivity::DesktopActivity(DeviceIds ids, DesktopServices services) : ids_(std::move(ids)) {
    // Read from ids_, since the parameter has been moved from.
    answers_ = {{"getOpenUUIDValue", ids_.openUuid}, {"getAndroidIDValue", ids_.androidId}};

    methods_["copyToClipboard"] = std::move(services.copyToClipboard);
    methods_["shareTo"] = [](const std::string& poster) { engine::display().openUrl(fileUrl(poster)); };
    methods_["weiXinLogin"] = [this](const std::string&) { logInToWeChat(); };
    methods_["setHaveAgreeSecre"] = [quit = std::move(services.quit)](const std::string& agreed) {
        // A refusal quits the game; for any other value there is nothing to do.
        if (agreed == AppActivity::flag(false)) quit();
    };
    defineFullScreenAds();
    defineStripAds();
}

void DesktopActivity::defineFullScreenAds() {
    using namespace JniTestHelper;
    const auto define = [this](const char* method, const FullScreenAds::Ad& ad) {
        // The ad is captured by copy, because the one passed in is a temporary that ends with the
        // define call.
        methods_[method] = [this, ad](const std::string&) { ads_.show(ad); };
    };
    define("showGDTRewardVideo", rewardVideo(gdtRewardVideoWillShow, gdtRewardVideoFinished));
    define("showBudRewardVideo", rewardVideo(budRewardVideoWillShow, budRewardVideoFinished));
    define("showGDTInterstitial", interstitial(gdtInterstitialWillShow, gdtInterstitialFinished));
    define("showBudScreenVideo", interstitial(budScreenVideoWillShow, budScreenVideoFinished));
}

void DesktopActivity::defineStripAds() {
    const auto define = [this](AdStrip::Kind kind, const char* request, const char* hide) {
        // The strip is looked up at each call, so building the activity does not touch the stage.
        methods_[request] = [kind](const std::string& network) { AdStrip::shared().show(kind, network); };
        methods_[hide] = [kind](const std::string&) { AdStrip::shared().hide(kind); };
    };
    define(AdStrip::Kind::Banner, "requestBanner", "hiddenBanner");
    define(AdStrip::Kind::SmallBanner, "requestSmallBanner", "hiddenSmallBanner");
    define(AdStrip::Kind::Feed, "requestFlow", "hiddenFlow");
    // Copied after the define calls, as the entry would still be empty before them.
    methods_["removeSmallBanner"] = methods_["hiddenSmallBanner"];
}

// The reply comes by a timer, not from within the game's call. It captures the code and not this
// object, and each login has a timer name of its own: weChatLogin1, then weChatLogin2.
void DesktopActivity::logInToWeChat() {
    // The stand-in derives the WeChat user from the code, so a data folder always logs in as the same one.
    engine::timers().after(fmt::format("weChatLogin{}", ++loginCount_), 0s,
                           [code = "desktop" + ids_.androidId] { JniTestHelper::winXinLoginOnResp(code); });
}

std::string DesktopActivity::callStatic(const engine::JavaCall& call) {
    if (const auto answer = answers_.find(call.method); answer != answers_.end()) return answer->second;
    if (const auto method = methods_.find(call.method); method != methods_.end()) {
        // A first argument that is missing or not a string reaches the action as "". An unknown
        // method is ignored, and returns "" like the actions do.
        const auto* text = call.arguments.empty() ? nullptr : std::get_if<std::string>(&call.arguments.front());
        method->second(text ? *text : "");
    }
    return "";
}

}  // namespace cizora::desktop

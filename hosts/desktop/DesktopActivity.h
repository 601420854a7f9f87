#pragma once

#include <map>

#include "engine/java/Java.h"
#include "hosts/desktop/DeviceIds.h"
#include "hosts/desktop/FullScreenAds.h"

namespace cizora::desktop {

/// What the activity needs of the desktop, beyond the display.
struct DesktopServices {
    std::function<void(const std::string&)> copyToClipboard;
    std::function<void()> quit;
};

/// Answers the game's Java calls as the phone's `AppActivity` would. Calls that ask for nothing a desktop has, such
/// as loading an ad ahead, are skipped like any missing method.
class DesktopActivity final : public engine::Java {
public:
    DesktopActivity(DeviceIds ids, DesktopServices services);
    DesktopActivity(const DesktopActivity&) = delete;
    DesktopActivity& operator=(const DesktopActivity&) = delete;

    std::string callStatic(const engine::JavaCall& call) override;

private:
    /// Takes the call's first argument, or "".
    using Method = std::function<void(const std::string&)>;

    void defineFullScreenAds();
    void defineStripAds();
    void logInToWeChat();

    DeviceIds ids_;
    std::map<std::string, std::string> answers_;
    std::map<std::string, Method> methods_;
    FullScreenAds ads_;
    int loginCount_ = 0;
};

}  // namespace cizora::desktop

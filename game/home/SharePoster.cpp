/*
 * Composes a poster from a large picture and a strip at its foot, which holds a title, the
 * player's head picture and a greeting. Server switches decide whether the poster speaks of coins
 * and whether the title may carry an invitation code.
 */
#include "game/home/SharePoster.h"

#include "game/app/GameConstants.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/ui/Fitting.h"
#include "game/ui/HeadPicture.h"

namespace cizora {
namespace {

constexpr auto kLogo = "share_app_logo.png";
constexpr Colour kGreetingColour{154, 84, 0};
constexpr double kGreetingSize = 22;

// In sizes of the strip.
constexpr double kTitleWidth = 0.62;
constexpr double kGreetingWidth = 0.42;
constexpr double kGreetingHeight = 0.62;

// The poster's picture and the built-in invitation both ask this, so they agree about the coins.
bool speaksOfCoins() {
    return RewardVideoUtil::getInstance()->isOpenShareCoin();
}

std::string title() {
    const std::string code = UserDefaultUtil::getUserInvitationCode();
    // The code needs both the cash switch and a stored code; otherwise the title is the game's
    // name.
    if (RewardVideoUtil::getInstance()->isOpenCash() && !code.empty()) return "我的邀请码：" + code;
    return std::string("《") + GameConstants::APP_SERVER_CNAME + "》";
}

std::string invitation() {
    return speaksOfCoins() ? "跟我一起玩vud吧\n还有很多金币送给你哦" : "跟我一起玩vud吧\n老少皆宜的益智应用";
}

std::string greeting(const std::string& words, double width) {
    std::string message = words.empty() ? invitation() : words;
    if (!isWeChatBound()) return message;
    // This label is never shown: it serves to measure the line and cut it, so that a long nickname
    // cannot wrap into the message's lines.
    const auto hello = text("Hi,我是" + UserDefaultUtil::getUserWxNickName(), kGreetingSize, kGreetingColour);
    return fitted(hello, width, Fit::Cut)->text() + "\n" + message;
}

std::shared_ptr<Sprite> strip(const std::string& words) {
    auto strip = picture(GameConstants::SHARE_BOTTOM_IMAGE);
    const Size size = strip->size();

    const auto heading = fitted(boldText(title(), 26, kRed), kTitleWidth * size.width, Fit::Cut);
    // A centre at 0.55 of the heading's own width leaves a left margin of 0.05 of that width,
    // whatever the title's length.
    strip->add(heading, {0.55 * heading->width(), 0.8 * size.height});

    const auto head = playerHead(kLogo, kLogo);
    strip->add(head, {0.65 * head->width(), 0.4 * size.height});

    // For example, a strip of 600 by 200 leaves the greeting 252 by 124.
    const Size room = size.part(kGreetingWidth, kGreetingHeight);
    const auto label =
        text(greeting(words, room.width), kGreetingSize, kGreetingColour, {engine::Align::Left, 10, room.width});
    // The text already wraps at the room's width, so shrinking mainly answers for too many lines.
    shrinkToFit(*strip->add(label, size.at(0.42, 0.4)), room);
    return strip;
}

}  // namespace

std::shared_ptr<Sprite> sharePoster(const std::string& words) {
    auto poster = picture(speaksOfCoins() ? "share_pic_coin.png" : "share_pic.png");
    const auto foot = strip(words);
    poster->add(foot, {0.5 * poster->width(), 0.55 * foot->height()});
    return poster;
}

}  // namespace cizora

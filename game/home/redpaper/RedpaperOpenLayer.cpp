/*
 * Offers the coins caught in the rain in return for watching a video. Opening the envelope shows
 * the video, and its completion leads to grantReward(), which credits the coins, updates the
 * counters and swaps the offer for the prize. The collect button then plays the flight of coins
 * and closes the popup. Giving up closes it without a reward, and either way toCloseLayerTimer()
 * also pops the scene beneath.
 */
#include "game/home/redpaper/RedpaperOpenLayer.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/app/GameCommentUtil.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/home/Activity.h"
#include "game/ui/Coins.h"
#include "game/ui/FeedAd.h"
#include "game/ui/Flights.h"
#include "game/ui/Panel.h"

namespace cizora {
namespace {

enum Tag { kEnvelopeTag = 10, kOpenTag = 11 };

constexpr int kLeastReward = 30;
constexpr int kMostReward = 150;
constexpr int kRainEvent = 7;
constexpr Seconds kGiveUpDelay = 0.5s;

}  // namespace

RedpaperOpenLayer::RedpaperOpenLayer(int total) : Modal(kActivityDim), total_(total) {}

void RedpaperOpenLayer::init() {
    add(std::make_shared<FeedAd>(0.2s));
    // The first callback pays the reward, the second tells the player that the video was not
    // finished.
    video_ = add(std::make_shared<VideoOffer>([this] { grantReward(); }, toastUnfinishedVideo));
    menuCreate();
}

void RedpaperOpenLayer::menuCreate() {
    // One plain node holds the panel and the buttons, so that receiveGoldShow() can clear them
    // together.
    offer_ = add(std::make_shared<Node>());
    panel_ = offer_->add(hangingPanel("redpaperrain/redpaper_over_bg.png", 0.6));
    const auto envelope = tagged(kEnvelopeTag, picture("redpaperrain/redpaper_get_bg.png"));
    offer_->add(envelope, panel_->position());

    const Pair pictures{"redpaperrain/redpaper_get_open_btn.png", "redpaperrain/redpaper_get_open_on_btn.png"};
    const auto open = tagged(kOpenTag, button(pictures, [this] { openTouchDown(); }));
    const Vec2 step = open->size().at(0, 1);
    // Opening sits one button height above the envelope's bottom edge, giving up the same distance
    // below it.
    offer_->add(open, envelope->at(0, -0.5) + step);

    const auto giveUp = touchArea(open->size(), [this] { closeTouchDown(); });
    giveUp->add(boldText("放弃奖励", 42, kWhite), giveUp->size().centre());
    offer_->add(giveUp, envelope->at(0, -0.5) - step);
}

void RedpaperOpenLayer::receiveGoldShow(int amount) {
    offer_->removeFromParent();
    const PrizeLook look{
        .picture = "redpaperrain/redpaper_over_coin.png",
        .words = fmt::format("获得{}金币", amount),
        .button = {"redpaperrain/redpaper_over_receive_btn.png", "redpaperrain/redpaper_over_receive_on_btn.png"},
    };
    // The panel has left the scene with the offer, but panel_ still keeps it alive, so its
    // position can be read.
    receive_ = addPrize(*this, panel_->position(), look, [this] { doLuckyCoinAnimi(); });
}

void RedpaperOpenLayer::openTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    video_->show("Watch_thevideo_to_get_redpraingold");
}

void RedpaperOpenLayer::closeTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    closeSoon(kGiveUpDelay);
}

void RedpaperOpenLayer::grantReward() {
    // A poor catch is raised and a rich one capped: 0 gives 30, 87 stays 87 and 400 gives 150.
    const int amount = std::clamp(total_, kLeastReward, kMostReward);
    // The coins are credited before the prize is shown, so the collect button has nothing left to
    // grant.
    coins::grant({.goldcoin = amount, .event_id = kRainEvent, .event_name = "红包雨视频奖励"});
    UserDefaultUtil::addRedPaperRainVideoOneCount();
    // The time is stored with the reward; giving up leaves it and the counters as they were.
    UserDefaultUtil::setRedPaperRainLastTime(GameCommentUtil::getCurrentTime());
    UserDefaultUtil::addWitchVideoCount();
    receiveGoldShow(amount);
}

void RedpaperOpenLayer::doLuckyCoinAnimi() {
    GameSoundUtil::playSound(Sound::Click);
    // Precedes the flight, so that the button is not free to start a second one while the coins
    // are in the air.
    lock();
    flyCoinsToBalance(*this, *receive_, [this] { closeSoon(kCloseAfterCoins); });
}

void RedpaperOpenLayer::toCloseLayerTimer() {
    removeFromParent();
    stage().pop();
}

}  // namespace cizora

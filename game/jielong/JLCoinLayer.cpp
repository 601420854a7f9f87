/*
 * Announces the coins of a cleared level with a bag and flies them off. Whether a feed ad is on
 * decides both the height of the panel and what starts the flight: a button, or init() itself.
 */
#include "game/jielong/JLCoinLayer.h"

#include "game/app/GameSoundUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/ui/FeedAd.h"
#include "game/ui/Flights.h"
#include "game/ui/Panel.h"

namespace cizora {
namespace {

enum Tag { kBagTag = 15, kReceiveTag = 17 };

constexpr Seconds kFeedAdDelay = 0.1s;

}  // namespace

void JLCoinLayer::init() {
    const bool hasFeedAd = RewardVideoUtil::getInstance()->isOpenJlLevelFlow();
    add(std::make_shared<FeedAd>(kFeedAdDelay, hasFeedAd));

    const auto glow = add(hangingPanel("jlcoin_lucky_bg.png", hasFeedAd ? 0.68 : 0.8));
    bag_ = add(tagged(kBagTag, picture("public_lucky_bag.png")), glow->position());
    add(boldText("+" + std::to_string(coins_) + "金币", 96, kWhite), bag_->at(0, 0.8), 4);

    // The bag has to be in place by now, since the flight starts from it. Without an ad the
    // function ends here and no receive button is built.
    if (!hasFeedAd) return doLuckyCoinAnimi();
    const auto receive =
        button({"public_receive_btn.png", "public_receive_on_btn.png"}, [this] { receiveTouchDown(); });
    add(tagged(kReceiveTag, receive), bag_->at(0, -0.8));
}

void JLCoinLayer::receiveTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    doLuckyCoinAnimi();
}

void JLCoinLayer::doLuckyCoinAnimi() {
    // The callback makes the bag swell; closing is left to the inherited flight.
    flyCoinsAndClose(*bag_, [this] { pulse(*bag_); });
}

}  // namespace cizora

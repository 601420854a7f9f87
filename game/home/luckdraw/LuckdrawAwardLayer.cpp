/*
 * Shows one prize with a button to collect it and tells the delegate when the player takes it.
 * init() picks the coin or the rain look from the prize's award type, and either look binds its
 * button to its own handler. Nothing is credited here: both handlers pass prize_ to the delegate,
 * the coin one after the flight of coins, the rain one at once.
 */
#include "game/home/luckdraw/LuckdrawAwardLayer.h"

#include <fmt/core.h>

#include "game/app/GameSoundUtil.h"
#include "game/home/Activity.h"
#include "game/ui/FeedAd.h"
#include "game/ui/Flights.h"
#include "game/ui/Panel.h"

namespace cizora {
namespace {

constexpr Pair kReceive{"luckdraw/luckdraw_award_receive_btn.png", "luckdraw/luckdraw_award_receive_on_btn.png"};

}  // namespace

// The delegate is kept by reference and must outlive the layer, while the prize is copied.
LuckdrawAwardLayer::LuckdrawAwardLayer(LuckdrawAwardLayerDelegate& delegate, const LuckdrawPrize& prize)
    : Modal(kActivityDim), delegate_(delegate), prize_(prize) {}

void LuckdrawAwardLayer::init() {
    add(std::make_shared<FeedAd>(0.2s));
    const auto panel = add(hangingPanel("luckdraw/luckdraw_award_small_bg.png", 1));
    if (prize_.awardType == AwardType::Coins) {
        receiveGoldCoinShow(panel->position());
    } else {
        receiveRainShow(panel->position());
    }
}

void LuckdrawAwardLayer::receiveGoldCoinShow(Vec2 centre) {
    const PrizeLook look{"luckdraw/luckdraw_award_coin.png", fmt::format("获得{}金币", prize_.amount), kReceive};
    receive_ = addPrize(*this, centre, look, [this] { doLuckyCoinAnimi(); });
}

void LuckdrawAwardLayer::receiveRainShow(Vec2 centre) {
    const PrizeLook look{.picture = "luckdraw/luckdraw_award_rain.png",
                         .words = fmt::format("获得{}雨露", prize_.amount),
                         .button = kReceive,
                         .wordsDrop = 1};
    receive_ = addPrize(*this, centre, look, [this] { receiveRainTouchDown(); });
}

void LuckdrawAwardLayer::doLuckyCoinAnimi() {
    GameSoundUtil::playSound(Sound::Click);
    // Comes before the flight, as the delegate hears of the prize only in the flight's callback; a
    // second run of this handler meanwhile would report the prize twice.
    lock();
    flyCoinsToBalance(*this, *receive_, [this] {
        delegate_.luckdrawAwardLayerGoldCoin(prize_);
        closeSoon(kCloseAfterCoins);
    });
}

void LuckdrawAwardLayer::receiveRainTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    delegate_.luckdrawAwardLayerRain(prize_);
    closeSoon();
}

}  // namespace cizora

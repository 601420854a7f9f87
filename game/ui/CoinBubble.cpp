/*
 * Runs one coin offer per level: startLevel arms it, createReceiveCoinUI uses it up by showing the
 * coin, and a touch removes the coin and pays after a short delay.
 */
#include "game/ui/CoinBubble.h"

#include "game/app/GameSoundUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/ui/Report.h"

namespace cizora {
namespace {

constexpr int kReward = 25;
constexpr int kHops = 2;
constexpr Seconds kPayDelay = 0.3s;

}  // namespace

CoinBubble::CoinBubble(std::string event, std::function<void(int coins)> pay)
    : event_(std::move(event)), pay_(std::move(pay)) {}

void CoinBubble::startLevel(bool hasBubble) {
    // The last level's coin may still be hopping, untouched.
    withdraw();
    isOnOffer_ = hasBubble;
}

void CoinBubble::createReceiveCoinUI(Vec2 position) {
    if (!isOnOffer_ || !RewardVideoUtil::getInstance()->isOpenCash()) return;
    // Cleared as the coin appears, so a second call in the same level adds no other. While the
    // cash features are off the offer stays open.
    isOnOffer_ = false;
    const auto coin = add(button({"jlplay_coin.png"}, [this] { receiveCoinTouchDown(); }), position);
    // The jump ends where it began, so the coin hops in place for one second and rests for three.
    coin->run(act::forever(act::sequence({act::jumpTo(1s, position, 3 * coin->height(), kHops), act::wait(3s)})));
}

void CoinBubble::receiveCoinTouchDown() {
    GameSoundUtil::playSound(Sound::Coin);
    reportEvent(event_);
    withdraw();
    timers().after("showReceiveCoin", kPayDelay, [this] { pay_(kReward); });
}

}  // namespace cizora

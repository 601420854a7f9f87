/*
 * Changes the player's balance and words it as money; spending is a grant of a negative amount, so
 * both take the same path through storage and server.
 */
#include "game/ui/Coins.h"

#include <fmt/core.h>

#include "game/app/UserDefaultUtil.h"
#include "game/net/HttpRequestUtil.h"

namespace cizora::coins {
namespace {

constexpr int kSpendEvent = 3;
constexpr float kCoinsPerYuan = 10000;

float inYuan(std::int64_t coins) {
    return static_cast<float>(coins) / kCoinsPerYuan;
}

}  // namespace

void grant(const GoldcoinEventInfo& event) {
    UserDefaultUtil::addUserGoldCoin(event.goldcoin);
    HttpRequestUtil::getInstance()->saveGoldCoin(event);
}

bool spend(int price, const std::string& eventName) {
    // A balance equal to the price is enough and leaves 0.
    if (UserDefaultUtil::getUserGoldCoin() < price) return false;
    grant({.goldcoin = -price, .event_id = kSpendEvent, .event_name = eventName});
    return true;
}

std::string moneyText(int coins) {
    // Six significant digits without trailing zeros: 5000 coins give "0.5" and 1234567 give
    // "123.457".
    return fmt::format("{:g}", inYuan(coins));
}

std::string yuanText(std::int64_t coins) {
    return fmt::format("￥{:.2f}", inYuan(coins));
}

}  // namespace cizora::coins

/*
 * Derives today's place in the sign-in cycle from the stored date and day, and sets what a sign-in
 * pays. A stored day is checked against the cycle before it is used.
 */
#include "game/home/signin/SigninRules.h"

#include <array>

#include "game/app/GameCommentUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/ui/Coins.h"

namespace cizora {
namespace {

constexpr std::array<int, kSigninCycle> kDayCoins{30, 40, 50, 70, 90, 100, 120};
constexpr int kSigninEvent = 6;

bool isCycleDay(int day) {
    return day >= 1 && day <= kSigninCycle;
}

}  // namespace

SigninStreak SigninStreak::today() {
    const std::string lastDate = UserDefaultUtil::getLastSigninDate();
    const int lastDay = UserDefaultUtil::getSigninCount();
    if (lastDate == GameCommentUtil::getCurrentDate()) return {isCycleDay(lastDay) ? lastDay : 1, true};

    const bool goesOn = lastDate == GameCommentUtil::getYesterdayDate() && isCycleDay(lastDay);
    // Day 3 signed yesterday gives 3 % 7 + 1 = 4, and day 7 gives 1.
    return {goesOn ? lastDay % kSigninCycle + 1 : 1, false};
}

int getGeneralCoin(int day) {
    return isCycleDay(day) ? kDayCoins[static_cast<std::size_t>(day - 1)] : kDayCoins.front();
}

int getDoubleNumRand() {
    const auto roll = GameCommentUtil::getRandNum(1, 100);
    // Rolls up to 90 double the coins, 91 to 97 triple them, and higher ones quadruple them.
    if (roll <= 90) return 2;
    return roll <= 97 ? 3 : 4;
}

void grantSigninCoins(int amount, const char* eventName) {
    coins::grant({.goldcoin = amount, .event_id = kSigninEvent, .event_name = eventName});
}

}  // namespace cizora

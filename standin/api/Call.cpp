/*
 * Writes a call's time as the local text that the ledger stores and compares, and books coins on
 * behalf of its player.
 */
#include "standin/api/Call.h"

#include <array>

namespace standin {
namespace {

std::string localTime(std::time_t time, const char* format) {
    std::tm local{};
    localtime_r(&time, &local);
    std::array<char, 32> text{};
    // `strftime` returns the length it wrote, 16 for a minute, so the string ends there and not at
    // the buffer's end.
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

}  // namespace

std::string Call::minute() const {
    return localTime(now, "%Y-%m-%d %H:%M");
}

std::string Call::today() const {
    return localTime(now, "%Y-%m-%d");
}

void Call::book(std::int64_t receiver, std::int64_t coins, const std::string& name, Income income) const {
    // `friend` stays null when players earn for themselves. If player 7 earns coins for player 3,
    // the row belongs to 3 and names 7 as the friend.
    ledger.run(R"(insert into coins (player, goldcoin, event_name, income, friend, created_at)
                  values (?1, ?2, ?3, ?4, nullif(?5, ?1), ?6))",
               {receiver, coins, name, static_cast<int>(income), player, minute()});
}

}  // namespace standin

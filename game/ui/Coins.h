#pragma once

#include <cstdint>
#include <string>

#include "game/net/ReplyRecords.h"

namespace cizora::coins {

// Values of an event's `leveltype`.
inline constexpr int kJieLongLevel = 1;
inline constexpr int kCaiLevel = 2;

// Values of an event's `event_id` that both play modes use.
inline constexpr int kLevelEvent = 0;
inline constexpr int kVideoEvent = 1;

/// Changes the balance, then reports the event to the server.
void grant(const GoldcoinEventInfo& event);
/// False, and nothing happens, when the balance is below the price.
[[nodiscard]] bool spend(int price, const std::string& eventName);

/// What the coins are worth, as in "0.5" or "123.457".
std::string moneyText(int coins);
/// The same with a sign and two decimals, as in "￥0.50".
std::string yuanText(std::int64_t coins);

}  // namespace cizora::coins

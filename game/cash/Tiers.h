#pragma once

#include <cstddef>

#include "game/data/ConfigRecords.h"

namespace cizora {

/// Each player may use such a tier once.
inline bool isNewUserTier(const CashInfo& tier) {
    return tier.is_new == 1;
}

/// A new-user tier whose price the player has withdrawn already.
bool isUsedUp(const CashInfo& tier);

/// The first tier that is still on offer; 0 when there is none.
std::size_t firstOpenTier(const CashList& tiers);

/// The smallest price above 0, in fen; 0 when there is none.
int lowestPrice(const CashList& tiers);

}  // namespace cizora

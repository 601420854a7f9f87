/*
 * Picks tiers out of a list by price and by whether the player may still use them, which it reads
 * from the player's stored withdrawals.
 */
#include "game/cash/Tiers.h"

#include "game/app/UserDefaultUtil.h"

namespace cizora {

bool isUsedUp(const CashInfo& tier) {
    return isNewUserTier(tier) && UserDefaultUtil::isHaveCashNewWithPrice(tier.price);
}

std::size_t firstOpenTier(const CashList& tiers) {
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        const CashInfo& tier = tiers[index];
        // A tier whose is_new is neither 0 nor 1 is passed over.
        if (tier.is_new == 0 || (isNewUserTier(tier) && !isUsedUp(tier))) return index;
    }
    return 0;
}

int lowestPrice(const CashList& tiers) {
    int lowest = 0;
    for (const CashInfo& tier : tiers) {
        // Here 0 stands for "none yet": prices 0, 50 and 30 give 0, 50 and then 30.
        if (tier.price > 0 && (lowest == 0 || tier.price < lowest)) lowest = tier.price;
    }
    return lowest;
}

}  // namespace cizora

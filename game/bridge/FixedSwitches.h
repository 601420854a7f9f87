#pragma once

namespace cizora {

/// What the host decides before the game starts. All are off as shipped, and the server can change none.
struct FixedSwitches {
    bool cash = false;       ///< The coin features, and every door to the account hub.
    bool cashBtn = false;    ///< The cash buttons of the home scene and the level-cleared screens.
    bool spendCoin = false;  ///< Paying coins for tips and rain.
    bool shareCoin = false;  ///< The share poster that speaks of coins.

    static constexpr FixedSwitches allOn() { return {true, true, true, true}; }
};

}  // namespace cizora

#pragma once

namespace cizora {

inline constexpr int kSigninCycle = 7;

inline constexpr int kLeastMultiplier = 2;
inline constexpr int kMostMultiplier = 4;

/// Where the player stands in the cycle today.
struct SigninStreak {
    int day = 1;
    bool isSigned = false;

    /// From what is stored. A missed day, like a finished cycle, starts again at the first.
    static SigninStreak today();

    bool hasReceived(int someDay) const { return someDay < day || (someDay == day && isSigned); }
};

/// The coins for signing in on that day of the cycle.
int getGeneralCoin(int day);

/// How many times the day's coins a video pays.
int getDoubleNumRand();

/// Pays coins for a sign-in, and reports them under that name.
void grantSigninCoins(int amount, const char* eventName);

/// The analytics event of both videos.
inline constexpr auto kSigninVideoEvent = "Watch_thevideo_to_get_signingold";

}  // namespace cizora

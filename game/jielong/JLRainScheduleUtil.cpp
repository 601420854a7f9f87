/*
 * Turns elapsed time into rain tokens. The token count and the time of the last refill are both
 * kept in `UserDefaultUtil`, so the time between two runs counts as well. A tick each second
 * either reports the time left or adds what is due, and it ends itself when the store is full.
 */
#include "game/jielong/JLRainScheduleUtil.h"

#include <algorithm>

#include "engine/core/Timers.h"
#include "game/app/GameCommentUtil.h"
#include "game/app/Saturating.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/ui/Countdown.h"

namespace cizora {
namespace {

constexpr auto kTickTimer = "rainRefill";
constexpr engine::Seconds kTickInterval{1};

// Zero or negative when the store is full or over-full, so callers compare with zero and not for
// equality.
int missingTokens() {
    return saturatingSubtract(kFullRainStore, UserDefaultUtil::getUserRainNum());
}

int refillSeconds() {
    return RewardVideoUtil::getInstance()->getRainnumRecoveryTimer();
}

/// A clock that was set back counts as standing still.
std::int64_t secondsSinceRefill() {
    const std::int64_t now = GameCommentUtil::getCurrentTime();
    // A negative stamp is raised to 0, which also keeps the subtraction below from overflowing.
    const std::int64_t stamp = std::max<std::int64_t>(UserDefaultUtil::getUserRainLastTime(), 0);
    return stamp < now ? (now - stamp) / 1000 : 0;
}

void stampRefill() {
    UserDefaultUtil::setUserRainLastTime(GameCommentUtil::getCurrentTime());
}

}  // namespace

Listening JLRainScheduleUtil::initSchedule(JLRainScheduleUtilDelegate& delegate) {
    Listening listening = setDelegate(delegate);
    if (missingTokens() > 0) {
        addDueTokens();
    } else {
        // With nothing missing, the time before this call must not count towards a token that is
        // spent later.
        stampRefill();
    }
    return listening;
}

void JLRainScheduleUtil::checkSchedule() {
    if (missingTokens() <= 0) return reportCountdown(kStoreIsFull);
    engine::timers().every(kTickTimer, kTickInterval, [this] { startSchedule(); });
}

void JLRainScheduleUtil::stopSchedule() {
    engine::timers().cancel(kTickTimer);
}

void JLRainScheduleUtil::startSchedule() {
    // With an interval of 300 seconds and 175 gone, 125 are left and the listener is told "2:05".
    // At zero or below, tokens are added instead.
    if (const std::int64_t left = refillSeconds() - secondsSinceRefill(); left > 0) {
        reportCountdown(countdownText(left));
    } else {
        addDueTokens();
    }
    if (missingTokens() > 0) return;
    stopSchedule();
    reportCountdown(kStoreIsFull);
}

void JLRainScheduleUtil::addDueTokens() {
    const int interval = refillSeconds();
    // Guards the division below; without a positive interval no tokens are added.
    if (interval < 1) return;
    // With an interval of 300, 950 seconds make 3 tokens, but only 2 are added if only 2 are
    // missing.
    const int due = std::min(saturate(secondsSinceRefill() / interval), missingTokens());
    if (due < 1) return;
    UserDefaultUtil::addUserRainNum(due);
    if (auto* delegate = getDelegate()) delegate->jlRainScheduleRecoveryNum(due);
    // Without a new stamp the next tick would pay for the same time again.
    stampRefill();
}

void JLRainScheduleUtil::reportCountdown(const std::string& countdown) const {
    if (auto* delegate = getDelegate()) delegate->jlRainScheduleRecoveryTimer(countdown);
}

}  // namespace cizora

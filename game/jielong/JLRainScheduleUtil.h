#pragma once

#include <string>

#include "game/app/Listening.h"
#include "game/app/Singleton.h"

namespace cizora {

class JLRainScheduleUtilDelegate {
public:
    virtual ~JLRainScheduleUtilDelegate() = default;
    /// The time to the next token, as in "2:05", or "0" when the store is full.
    virtual void jlRainScheduleRecoveryTimer(const std::string& countdown) = 0;
    /// That many tokens have just been added.
    virtual void jlRainScheduleRecoveryNum(int added) = 0;
};

/// Refills the rain tokens as time passes, whether anybody listens or not.
class JLRainScheduleUtil : public Singleton<JLRainScheduleUtil>, public ListenerSlot<JLRainScheduleUtilDelegate> {
public:
    /// Registers the listener, then adds the tokens that fell due while no tick ran.
    Listening initSchedule(JLRainScheduleUtilDelegate& delegate);
    /// Reports a full store, or else makes sure that the tick runs.
    void checkSchedule();
    void stopSchedule();

private:
    /// The tick.
    void startSchedule();
    void addDueTokens();
    void reportCountdown(const std::string& countdown) const;
};

}  // namespace cizora

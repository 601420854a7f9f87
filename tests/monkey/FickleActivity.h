#pragma once

#include "tests/monkey/Dice.h"
#include "tests/rig/Rig.h"

namespace monkey {

/// A Java side whose ads and logins end early, late, twice or never, and which covers nothing meanwhile.
class FickleActivity final : private engine::Java {
public:
    FickleActivity(rig::Rig& rig, Dice& dice);
    ~FickleActivity() override { rig_.java.forwardTo = nullptr; }

    /// Makes the native calls that are due, whether the game is in front or not.
    void callBack();
    /// Makes a native call that nothing asked for.
    void callOutOfTurn();

    bool wasAskedToQuit() const { return askedToQuit_; }
    /// What the end of the game's process does.
    void forgetAll();

private:
    using Call = std::function<void()>;

    std::string callStatic(const engine::JavaCall& call) override;
    /// Does nothing for a method that has no answer.
    void planAnswerTo(std::string_view method);
    void plan(const Call& willShow, const Call& finished);

    rig::Rig& rig_;
    Dice& dice_;
    std::multimap<engine::Seconds, Call> calls_;  ///< By when they are due.
    bool askedToQuit_ = false;
};

}  // namespace monkey

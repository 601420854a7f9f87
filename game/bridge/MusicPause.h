#pragma once

#include <utility>

#include "game/app/GameSoundUtil.h"

namespace cizora {

/// Holds the music while an ad plays, and lets it go even when the screen that asked for the ad has left.
class MusicPause {
public:
    void begin() {
        GameSoundUtil::pauseMusic();
        isHeld_ = true;
    }

    void end() {
        if (std::exchange(isHeld_, false)) GameSoundUtil::resumeMusic();
    }

private:
    bool isHeld_ = false;
};

}  // namespace cizora

#pragma once

namespace cizora {

enum class Sound { GradeUp = 1, Pass, Coin, Error, Click };

/// The music and the sound effects, each under the player's switch.
class GameSoundUtil {
public:
    static void preloadSound();
    static void playSound(Sound sound);

    static void playMusic();
    static void pauseMusic();
    static void resumeMusic();
    static void stopMusic();
};

}  // namespace cizora

#include "game/app/GameSoundUtil.h"

#include <array>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "game/app/UserDefaultUtil.h"

namespace cizora {
namespace {

constexpr auto kMusicFile = "sound/background.mp3";
// In the order of `Sound`.
constexpr std::array kSoundFiles{
    "sound/gradeup.mp3", "sound/pass.mp3", "sound/coin.mp3", "sound/onError.mp3", "sound/onclick.mp3",
};

constexpr double kMusicVolume = 0.5;
constexpr double kSoundVolume = 0.6;

}  // namespace

void GameSoundUtil::preloadSound() {
    engine::audio().preloadMusic(engine::files().asset(kMusicFile));
    for (const char* file : kSoundFiles) engine::audio().preloadSound(engine::files().asset(file));
    engine::audio().setSoundVolume(kSoundVolume);
}

void GameSoundUtil::playSound(Sound sound) {
    if (!UserDefaultUtil::isOpenSound()) return;
    engine::audio().playSound(engine::files().asset(kSoundFiles.at(static_cast<std::size_t>(sound) - 1)));
}

void GameSoundUtil::playMusic() {
    if (!UserDefaultUtil::isOpenMusic()) return;
    engine::audio().setMusicVolume(kMusicVolume);
    engine::audio().loopMusic(engine::files().asset(kMusicFile));
}

void GameSoundUtil::pauseMusic() {
    engine::audio().pauseMusic();
}

void GameSoundUtil::resumeMusic() {
    if (UserDefaultUtil::isOpenMusic()) engine::audio().resumeMusic();
}

void GameSoundUtil::stopMusic() {
    engine::audio().stopMusic();
}

}  // namespace cizora

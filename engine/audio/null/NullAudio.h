/*
 * Accepts every audio call and does nothing, so a game runs unchanged without sound; a subclass
 * can override just the calls it wants to observe.
 */
#pragma once

#include "engine/audio/Audio.h"

namespace engine {

class NullAudio : public Audio {
public:
    void preloadMusic(const std::filesystem::path&) override {}
    void loopMusic(const std::filesystem::path&) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void stopMusic() override {}
    void setMusicVolume(double) override {}
    void preloadSound(const std::filesystem::path&) override {}
    void playSound(const std::filesystem::path&) override {}
    void setSoundVolume(double) override {}
};

}  // namespace engine

#pragma once

#include <filesystem>

namespace engine {

/// One piece of music and any number of short effects. A file that cannot be played is silent. Volumes run 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadMusic(const std::filesystem::path& file) = 0;
    virtual void loopMusic(const std::filesystem::path& file) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(double volume) = 0;

    virtual void preloadSound(const std::filesystem::path& file) = 0;
    virtual void playSound(const std::filesystem::path& file) = 0;
    virtual void setSoundVolume(double volume) = 0;
};

}  // namespace engine

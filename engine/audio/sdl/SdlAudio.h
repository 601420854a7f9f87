#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>

#include "engine/audio/Audio.h"

namespace engine {

class Mixer;

/// The sound card, or silence where there is none. Every call returns at once: a thread of its own opens the device
/// at the first call, decodes, and plays. Make it after the display, as SDL's start and end must not overlap.
class SdlAudio final : public Audio {
public:
    SdlAudio();

    void preloadMusic(const std::filesystem::path& file) override;
    void loopMusic(const std::filesystem::path& file) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(double volume) override;

    void preloadSound(const std::filesystem::path& file) override;
    void playSound(const std::filesystem::path& file) override;
    void setSoundVolume(double volume) override;

    /// Holds the music while the game is in the background. Music that the game paused stays paused afterwards.
    void setSuspended(bool suspended);

private:
    using Command = std::function<void(Mixer&)>;

    void post(Command command);
    /// Waits for one; empty when the thread is to stop.
    Command nextCommand(const std::stop_token& stop);
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<Command> commands_;
    std::jthread thread_;
};

}  // namespace engine

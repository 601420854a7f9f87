/*
 * Turns each audio call into a command on a queue, which one thread takes in order and runs
 * against a mixer that it alone owns. Callers hold the lock only while queueing, so slow decoding
 * never holds them up. Paths and volumes are captured by value because the command outlives the
 * call.
 */
#include "engine/audio/sdl/SdlAudio.h"

#include <algorithm>
#include <optional>

#include "engine/audio/sdl/Mixer.h"

namespace engine {
namespace {

constexpr int kAllChannels = -1;

int mixerVolume(double volume) {
    return static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

}  // namespace

// `thread_` is declared last, so the queue exists before the thread starts and outlives it when
// the destructor stops and joins it.
SdlAudio::SdlAudio() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

void SdlAudio::preloadMusic(const std::filesystem::path& file) {
    post([file](Mixer& mixer) { mixer.music(file); });
}

void SdlAudio::loopMusic(const std::filesystem::path& file) {
    post([file](Mixer& mixer) { mixer.loopMusic(file); });
}

void SdlAudio::pauseMusic() {
    post([](Mixer& mixer) { mixer.setMusicPaused(true); });
}

void SdlAudio::resumeMusic() {
    post([](Mixer& mixer) { mixer.setMusicPaused(false); });
}

void SdlAudio::stopMusic() {
    post([](Mixer&) { Mix_HaltMusic(); });
}

void SdlAudio::setMusicVolume(double volume) {
    post([volume](Mixer&) { Mix_VolumeMusic(mixerVolume(volume)); });
}

void SdlAudio::preloadSound(const std::filesystem::path& file) {
    post([file](Mixer& mixer) { mixer.sound(file); });
}

void SdlAudio::playSound(const std::filesystem::path& file) {
    post([file](Mixer& mixer) { mixer.playSound(file); });
}

void SdlAudio::setSoundVolume(double volume) {
    post([volume](Mixer&) { Mix_Volume(kAllChannels, mixerVolume(volume)); });
}

void SdlAudio::setSuspended(bool suspended) {
    post([suspended](Mixer& mixer) { mixer.setSuspended(suspended); });
}

void SdlAudio::post(Command command) {
    const std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
    posted_.notify_one();
}

SdlAudio::Command SdlAudio::nextCommand(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, stop, [this] { return !commands_.empty(); });
    // A stop wins over commands still queued, which are dropped; the empty command ends the loop
    // in `run`.
    if (stop.stop_requested()) return {};
    Command command = std::move(commands_.front());
    commands_.pop_front();
    return command;
}

void SdlAudio::run(const std::stop_token& stop) {
    std::optional<Mixer> mixer;
    while (const Command command = nextCommand(stop)) {
        if (!mixer) mixer.emplace();
        // Without a device, commands are still taken off, so the queue cannot grow.
        if (mixer->isOpen()) command(*mixer);
    }
}

}  // namespace engine

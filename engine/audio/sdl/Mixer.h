#pragma once

#include <filesystem>
#include <map>

#include <SDL_mixer.h>

#include "engine/core/Handle.h"

namespace engine {

/// The open sound device and the files decoded for it. Its calls may block.
class Mixer {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// False without a sound card; nothing else may then be called.
    bool isOpen() const { return open_; }

    /// Both load a file once, and answer null for one that cannot be played.
    Mix_Music* music(const std::filesystem::path& file);
    Mix_Chunk* sound(const std::filesystem::path& file);

    void loopMusic(const std::filesystem::path& file);
    void setMusicPaused(bool paused);
    void setSuspended(bool suspended);
    void playSound(const std::filesystem::path& file);

private:
    void applyPause() const;

    bool open_ = false;
    bool musicPaused_ = false;
    bool suspended_ = false;
    std::map<std::filesystem::path, Handle<Mix_Music, Mix_FreeMusic>> music_;
    std::map<std::filesystem::path, Handle<Mix_Chunk, Mix_FreeChunk>> sounds_;
};

}  // namespace engine

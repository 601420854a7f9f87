#include "engine/audio/sdl/Mixer.h"

#include <SDL.h>
#include <dlfcn.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// 46 ms: a click still feels immediate, and the device wakes us only some twenty times a second.
constexpr int kBufferFrames = 2048;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine with no sound card ALSA writes a dozen lines about it, where one of ours is enough.
void hushAlsa() {
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    if (void* setHandler = ::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<SetHandler>(setHandler)(&ignoreAlsaError);
    }
}

template <class Cache, class Load>
auto* loadOnce(Cache& cache, const std::filesystem::path& file, Load load) {
    const auto [entry, isNew] = cache.try_emplace(file);
    if (isNew) {
        entry->second.reset(load(file.c_str()));
        if (!entry->second) log("cannot play {}: {}", file.string(), Mix_GetError());
    }
    return entry->second.get();
}

}  // namespace

Mixer::Mixer() {
    hushAlsa();
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0;
    if (!open_) log("playing without sound: {}", SDL_GetError());
}

Mixer::~Mixer() {
    music_.clear();
    sounds_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL frees what it keeps for a thread only on threads of its own making.
    SDL_TLSCleanup();
}

Mix_Music* Mixer::music(const std::filesystem::path& file) {
    return loadOnce(music_, file, Mix_LoadMUS);
}

Mix_Chunk* Mixer::sound(const std::filesystem::path& file) {
    return loadOnce(sounds_, file, Mix_LoadWAV);
}

void Mixer::loopMusic(const std::filesystem::path& file) {
    if (Mix_Music* piece = music(file)) Mix_PlayMusic(piece, kForever);
    setMusicPaused(false);
}

void Mixer::setMusicPaused(bool paused) {
    musicPaused_ = paused;
    applyPause();
}

void Mixer::setSuspended(bool suspended) {
    suspended_ = suspended;
    applyPause();
}

void Mixer::applyPause() const {
    if (musicPaused_ || suspended_) return Mix_PauseMusic();
    Mix_ResumeMusic();
}

void Mixer::playSound(const std::filesystem::path& file) {
    if (Mix_Chunk* chunk = sound(file)) Mix_PlayChannel(kAnyChannel, chunk, 0);
}

}  // namespace engine

#include "engine/audio/Mixer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

Mixer::Mixer() : open_(Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
    if (open_) {
        Mix_AllocateChannels(kChannels);
    } else {
        logInfo("No sound: %s", Mix_GetError());
    }
}

Mixer::~Mixer() {
    music_.reset();
    chunks_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::playMusic(const SoundFile& file, bool loop) {
    stopMusic();
    music_.reset(Mix_LoadMUS(file.fullPath.c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), loop ? kForever : 1) != 0) {
        logError("Cannot play %s: %s", file.name.c_str(), Mix_GetError());
    }
}

void Mixer::stopMusic() {
    Mix_HaltMusic();
    music_.reset();
}

void Mixer::setMusicPaused(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

void Mixer::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

void Mixer::playEffect(EffectId id, const SoundFile& file, bool loop) {
    Mix_Chunk* chunk = decoded(file);
    if (!chunk) return;
    // When every channel is busy the oldest sound gives way: the newest is the one that answers the player.
    int channel = Mix_GroupAvailable(kAllChannels);
    if (channel < 0) channel = Mix_GroupOldest(kAllChannels);
    channel = Mix_PlayChannel(channel, chunk, loop ? kForever : 0);
    if (channel >= 0) effectOnChannel_[channel] = id;
}

void Mixer::stopEffect(EffectId id) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (effectOnChannel_[channel] == id) Mix_HaltChannel(channel);
    }
}

void Mixer::stopAllEffects() { Mix_HaltChannel(kAllChannels); }

void Mixer::setEffectsPaused(bool paused) { paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels); }

void Mixer::setEffectsVolume(float volume) { Mix_Volume(kAllChannels, mixerVolume(volume)); }

Mix_Chunk* Mixer::decoded(const SoundFile& file) {
    const auto [entry, isNew] = chunks_.try_emplace(file.fullPath, nullptr, Mix_FreeChunk);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(file.fullPath.c_str()));
        if (!entry->second) logError("Cannot play %s: %s", file.name.c_str(), Mix_GetError());
    }
    return entry->second.get();
}

}  // namespace engine

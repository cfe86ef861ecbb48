/*
 * Plays sound through the function table in mix_. The constructor loads the library and opens the
 * device; if either fails, open_ is false and the playing methods, which use mix_ unchecked, must
 * not be called. Decoded effects stay in chunks_ until the destructor, so a channel can go on
 * playing one.
 */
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

// Half volume, 0.5, becomes 64 of SDL2_mixer's 128.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

const MixerLibrary* loadMixer() {
    std::string problem;
    const MixerLibrary* mix = MixerLibrary::load(problem);
    if (!mix) logInfo("No sound: %s", problem.c_str());
    return mix;
}

}  // namespace

Mixer::Mixer()
    : mix_(loadMixer()), open_(mix_ && mix_->openAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
    if (open_) {
        mix_->allocateChannels(kChannels);
    } else if (mix_) {
        logInfo("No sound: %s", Mix_GetError());
    }
}

Mixer::~Mixer() {
    // Music and chunks are freed while the device is still open, as SDL2_mixer requires.
    music_.reset();
    chunks_.clear();
    if (!mix_) return;
    if (open_) mix_->closeAudio();
    mix_->quit();
}

void Mixer::playMusic(const SoundFile& file, bool loop) {
    stopMusic();
    // The whole pointer is replaced, as its deleter is known only once the library is loaded.
    music_ = decltype(music_)(mix_->loadMus(file.fullPath.c_str()), mix_->freeMusic);
    // For music the library counts plays, so 1 means once; for an effect it counts repeats, so
    // there 0 means once.
    if (!music_ || mix_->playMusic(music_.get(), loop ? kForever : 1) != 0) {
        logError("Cannot play %s: %s", file.name.c_str(), Mix_GetError());
    }
}

void Mixer::stopMusic() {
    mix_->haltMusic();
    music_.reset();
}

void Mixer::setMusicPaused(bool paused) { paused ? mix_->pauseMusic() : mix_->resumeMusic(); }

void Mixer::setMusicVolume(float volume) { mix_->volumeMusic(mixerVolume(volume)); }

void Mixer::playEffect(EffectId id, const SoundFile& file, bool loop) {
    Mix_Chunk* chunk = decoded(file);
    if (!chunk) return;
    // When every channel is busy the oldest sound gives way: the newest is the one that answers the player.
    int channel = mix_->groupAvailable(kAllChannels);
    if (channel < 0) channel = mix_->groupOldest(kAllChannels);
    channel = mix_->playChannel(channel, chunk, loop ? kForever : 0);
    // The new id overwrites the old, so stopping the effect that gave way does not silence this
    // one.
    if (channel >= 0) effectOnChannel_[channel] = id;
}

void Mixer::stopEffect(EffectId id) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (effectOnChannel_[channel] == id) mix_->haltChannel(channel);
    }
}

void Mixer::stopAllEffects() { mix_->haltChannel(kAllChannels); }

void Mixer::setEffectsPaused(bool paused) { paused ? mix_->pause(kAllChannels) : mix_->resume(kAllChannels); }

void Mixer::setEffectsVolume(float volume) { mix_->volume(kAllChannels, mixerVolume(volume)); }

Mix_Chunk* Mixer::decoded(const SoundFile& file) {
    // A failed load leaves a null entry, so a bad file is tried and logged once and is silent from
    // then on.
    const auto [entry, isNew] = chunks_.try_emplace(file.fullPath, nullptr, mix_->freeChunk);
    if (isNew) {
        entry->second.reset(mix_->loadWav(file.fullPath.c_str()));
        if (!entry->second) logError("Cannot play %s: %s", file.name.c_str(), Mix_GetError());
    }
    return entry->second.get();
}

}  // namespace engine

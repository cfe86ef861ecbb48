#pragma once

#include <string>

namespace engine {

/// Names one playing of an effect. No effect has the id 0.
using EffectId = unsigned;

/// A sound file that exists.
struct SoundFile {
    /// As the game asked for it.
    std::string name;
    std::string fullPath;
};

/// What makes the sound: one piece of music and any number of effects. Volumes run from 0 to 1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void playMusic(const SoundFile& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void playEffect(EffectId id, const SoundFile& file, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    /// Concerns the effects now playing, not later ones.
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/audio/SilentAudio.h"

namespace engine {

/// Plays music and effects from asset files; a missing file logs an error. Silent until `useDevice` is called.
class Audio {
public:
    static Audio& get();

    /// Plays through the machine's sound device from now on, or silently when it has none.
    void useDevice();
    /// Lets go of the device and is silent again.
    void closeDevice() { device_.reset(); }
    /// What was played while there was no device.
    SilentAudio& silent() { return silent_; }

    /// Replaces the music that is playing.
    void playMusic(const std::string& name, bool loop);
    void stopMusic() { backend().stopMusic(); }
    void pauseMusic() { backend().setMusicPaused(true); }
    void resumeMusic() { backend().setMusicPaused(false); }
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    /// 0 when the file is missing.
    EffectId playEffect(const std::string& name, bool loop = false);
    void stopEffect(EffectId id) { backend().stopEffect(id); }
    void stopAllEffects() { backend().stopAllEffects(); }
    void pauseAllEffects() { backend().setEffectsPaused(true); }
    void resumeAllEffects() { backend().setEffectsPaused(false); }
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

private:
    AudioBackend& backend() { return device_ ? *device_ : silent_; }

    SilentAudio silent_;
    std::unique_ptr<AudioBackend> device_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    EffectId lastEffect_ = 0;
};

}  // namespace engine

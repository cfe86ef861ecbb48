#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerLibrary.h"

namespace engine {

/// SDL2_mixer on the default device. Music is streamed; an effect is decoded once and kept.
class Mixer final : public AudioBackend {
public:
    Mixer();
    ~Mixer() override;

    /// Nothing else may be called when this is false.
    bool isOpen() const { return open_; }

    void playMusic(const SoundFile& file, bool loop) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;
    void setMusicVolume(float volume) override;

    void playEffect(EffectId id, const SoundFile& file, bool loop) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void setEffectsPaused(bool paused) override;
    void setEffectsVolume(float volume) override;

private:
    static constexpr int kChannels = 24;
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* decoded(const SoundFile& file);

    /// Null when the library could not be loaded.
    const MixerLibrary* mix_;
    bool open_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, nullptr};
    std::map<std::string, Chunk> chunks_;
    std::array<EffectId, kChannels> effectOnChannel_{};
};

}  // namespace engine

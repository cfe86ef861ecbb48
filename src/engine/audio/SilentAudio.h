#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Makes no sound, and remembers what would have been heard.
class SilentAudio final : public AudioBackend {
public:
    struct Music {
        /// Empty when no music is playing or paused.
        std::string name;
        bool loop = false;
        bool paused = false;
    };

    struct Effect {
        EffectId id = 0;
        std::string name;
        bool loop = false;
        bool paused = false;
        bool stopped = false;
    };

    const Music& music() const { return music_; }
    /// The latest effects, oldest first.
    const std::deque<Effect>& effects() const { return effects_; }
    /// How many of them have `text` in their file name.
    std::size_t timesPlayed(std::string_view text) const;
    void forgetEffects() { effects_.clear(); }

    void playMusic(const SoundFile& file, bool loop) override;
    void stopMusic() override { music_ = {}; }
    void setMusicPaused(bool paused) override { music_.paused = paused; }
    void setMusicVolume(float) override {}

    void playEffect(EffectId id, const SoundFile& file, bool loop) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void setEffectsPaused(bool paused) override;
    void setEffectsVolume(float) override {}

private:
    Music music_;
    std::deque<Effect> effects_;
};

}  // namespace engine

/*
 * Records calls instead of playing them. An effect does not end by itself here: stopping or
 * pausing only marks its entry, which stays until it is forgotten or pushed out.
 */
#include "engine/audio/SilentAudio.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kEffectsRemembered = 256;

}  // namespace

std::size_t SilentAudio::timesPlayed(std::string_view text) const {
    return std::ranges::count_if(effects_, [&](const Effect& effect) { return effect.name.find(text) != text.npos; });
}

void SilentAudio::playMusic(const SoundFile& file, bool loop) { music_ = {file.name, loop}; }

void SilentAudio::playEffect(EffectId id, const SoundFile& file, bool loop) {
    // The 257th effect pushes out the first, so a long silent run does not fill memory.
    if (effects_.size() == kEffectsRemembered) effects_.pop_front();
    effects_.push_back({id, file.name, loop});
}

void SilentAudio::stopEffect(EffectId id) {
    // The |= keeps effects that were stopped earlier marked.
    for (auto& effect : effects_) effect.stopped |= effect.id == id;
}

void SilentAudio::stopAllEffects() {
    for (auto& effect : effects_) effect.stopped = true;
}

void SilentAudio::setEffectsPaused(bool paused) {
    for (auto& effect : effects_) effect.paused = paused;
}

}  // namespace engine

/*
 * Turns asset names into files and passes requests to the current backend: the device when there
 * is one, otherwise the silent one. The volumes are kept here, clamped, so that a device opened
 * later can be given them.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <optional>

#include "engine/audio/DeviceAudio.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

std::optional<SoundFile> findSound(const std::string& name) {
    SoundFile file{name, Files::get().fullPath(name)};
    if (file.fullPath.empty()) {
        logError("Missing sound %s", name.c_str());
        return std::nullopt;
    }
    logDebug("Playing %s", name.c_str());
    return file;
}

}  // namespace

Audio& Audio::get() {
    static Forever<Audio> instance;
    return *instance;
}

void Audio::useDevice() {
    // The old device goes first, as assigning alone would open the new one while the old still
    // ran.
    closeDevice();
    device_ = openAudioDevice();
    backend().setMusicVolume(musicVolume_);
    backend().setEffectsVolume(effectsVolume_);
}

void Audio::playMusic(const std::string& name, bool loop) {
    if (const auto file = findSound(name)) {
        backend().playMusic(*file, loop);
    } else {
        // A missing file still ends the piece before it.
        stopMusic();
    }
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend().setMusicVolume(musicVolume_);
}

EffectId Audio::playEffect(const std::string& name, bool loop) {
    const auto file = findSound(name);
    if (!file) return 0;
    // Counted up before use, so the first id is 1.
    backend().playEffect(++lastEffect_, *file, loop);
    return lastEffect_;
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend().setEffectsVolume(effectsVolume_);
}

}  // namespace engine

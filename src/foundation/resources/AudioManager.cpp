#include "foundation/resources/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Forever.h"
#include "foundation/platform/PlatformInteropBase.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"

namespace QmApp::Services {
namespace {

using engine::Audio;

constexpr char kMusicKey[] = "music_enabled";
constexpr char kSoundKey[] = "sound_enabled";
constexpr float kEffectsVolume = 1;

bool isOn(const char* key) {
    const std::string value = AppManager::userSettings().getKey(key);
    return value.empty() || value == "true";
}

void storeSwitch(const char* key, bool on) { AppManager::userSettings().setKey(key, on ? "true" : "false"); }

void setMusicPlaying(bool playing, float volume = AudioManager::kMusicVolume) {
    Audio::get().setMusicVolume(playing ? volume : 0);
    playing ? Audio::get().resumeMusic() : Audio::get().pauseMusic();
}

void setEffectsPlaying(bool playing) {
    Audio::get().setEffectsVolume(playing ? kEffectsVolume : 0);
    playing ? Audio::get().resumeAllEffects() : Audio::get().pauseAllEffects();
}

std::string fileOf(const std::string& id) { return Common::ResourceLoader::getInstance().getAudio(id); }

}  // namespace

AudioManager& AudioManager::getInstance() {
    static engine::Forever<AudioManager> instance;
    return *instance;
}

AudioManager::AudioManager() : audioFolder_(AppManager::platform().getAudioResourceDir()) {}

bool AudioManager::isMusicEnabled() const { return isOn(kMusicKey); }

bool AudioManager::isSoundEnabled() const { return isOn(kSoundKey); }

void AudioManager::toggleMusic(bool on) {
    setMusicPlaying(on);
    storeSwitch(kMusicKey, on);
}

void AudioManager::toggleMusic() { toggleMusic(!isMusicEnabled()); }

void AudioManager::toggleSound(bool on) {
    setEffectsPlaying(on);
    storeSwitch(kSoundKey, on);
}

void AudioManager::toggleSound() { toggleSound(!isSoundEnabled()); }

void AudioManager::initMusicSettings() {
    setMusicPlaying(isMusicEnabled());
    setEffectsPlaying(isSoundEnabled());
}

void AudioManager::playAudioFromId(const std::string& id) {
    if (!id.empty()) playEffect(fileOf(id));
}

void AudioManager::playSolutionAudio(const std::string& text) { playAudioFromId(text); }

void AudioManager::playBackgroundMusicFromId(const std::string& id, float volume) {
    if (!id.empty()) playBackgroundMusicFromFile(fileOf(id), volume);
}

void AudioManager::playBackgroundMusicFromFile(const std::string& file, float volume) {
    playBackgroundMusic(pathOf(file), volume);
}

void AudioManager::playBackgroundMusic(const std::string& path, float volume) {
    Audio::get().playMusic(path, true);
    setMusicPlaying(isMusicEnabled(), volume);
}

void AudioManager::playEffect(const std::string& file, bool loop) {
    Audio::get().stopEffect(questionEffect_);
    Audio::get().setEffectsVolume(isSoundEnabled() ? kEffectsVolume : 0);
    Audio::get().playEffect(pathOf(file), loop);
}

void AudioManager::playEffect(const std::string& file, unsigned& effectId) {
    effectId = Audio::get().playEffect(pathOf(file));
}

void AudioManager::playQuestionEffect(const std::string& file) {
    Audio::get().stopEffect(questionEffect_);
    playEffect(file, questionEffect_);
}

void AudioManager::resumeAllBackgroundAudio() { setMusicPlaying(true); }

void AudioManager::pauseAllBackgroundAudio() { setMusicPlaying(false); }

void AudioManager::stopAllBackgroundAudio() { Audio::get().stopMusic(); }

void AudioManager::resumeAllSoundEffects() { setEffectsPlaying(true); }

void AudioManager::pauseAllSoundEffects() { setEffectsPlaying(false); }

void AudioManager::stopAllSoundEffects() { Audio::get().stopAllEffects(); }

void AudioManager::resumeAllAudio() {
    resumeAllBackgroundAudio();
    resumeAllSoundEffects();
}

void AudioManager::pauseAllAudio() {
    pauseAllBackgroundAudio();
    pauseAllSoundEffects();
}

void AudioManager::stopAllAudio() {
    stopAllBackgroundAudio();
    stopAllSoundEffects();
}

std::string AudioManager::pathOf(const std::string& file) const { return audioFolder_ + "/" + file; }

}  // namespace QmApp::Services

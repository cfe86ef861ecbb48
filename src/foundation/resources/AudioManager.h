#pragma once

#include <string>

namespace QmApp::Services {

/// Plays music and effects by id or by file name, and keeps the player's music and sound switches.
class AudioManager {
public:
    static constexpr float kMusicVolume = 0.3f;

    static AudioManager& getInstance();
    AudioManager();

    /// Both are on until the player switches them off.
    bool isMusicEnabled() const;
    bool isSoundEnabled() const;
    /// Each applies the switch and stores it; without an argument it flips it.
    void toggleMusic(bool on);
    void toggleMusic();
    void toggleSound(bool on);
    void toggleSound();
    /// Applies both stored switches.
    void initMusicSettings();

    /// Plays the effect that the audio tables give for the id. An empty id plays nothing.
    void playAudioFromId(const std::string& id);
    void playSolutionAudio(const std::string& text);
    /// Loops the music of the id. With music off it is loaded and paused, so that switching on resumes it.
    void playBackgroundMusicFromId(const std::string& id, float volume = kMusicVolume);

    /// A `file` lies in the audio folder; a `path` names the folder itself.
    void playBackgroundMusicFromFile(const std::string& file, float volume = kMusicVolume);
    void playBackgroundMusic(const std::string& path, float volume = kMusicVolume);
    /// Stops the question effect first.
    void playEffect(const std::string& file, bool loop = false);
    /// Plays once, leaving the question effect and the volume alone.
    void playEffect(const std::string& file, unsigned& effectId);
    /// Plays once, in place of the previous question effect.
    void playQuestionEffect(const std::string& file);

    void resumeAllBackgroundAudio();
    void pauseAllBackgroundAudio();
    void stopAllBackgroundAudio();
    void resumeAllSoundEffects();
    void pauseAllSoundEffects();
    void stopAllSoundEffects();
    void resumeAllAudio();
    void pauseAllAudio();
    void stopAllAudio();

    static std::string ConvertMp3FilePathToPlatformAudioFilePath(const std::string& path) { return path; }

private:
    std::string pathOf(const std::string& file) const;

    std::string audioFolder_;
    unsigned questionEffect_ = 0;
};

}  // namespace QmApp::Services

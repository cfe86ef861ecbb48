#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine {

/// The functions of SDL2_mixer that the mixer calls. The library is loaded when the sound device opens, which is
/// after the first frame.
struct MixerLibrary {
    decltype(&::Mix_OpenAudio) openAudio;
    decltype(&::Mix_CloseAudio) closeAudio;
    decltype(&::Mix_Quit) quit;
    decltype(&::Mix_AllocateChannels) allocateChannels;
    decltype(&::Mix_LoadMUS) loadMus;
    decltype(&::Mix_FreeMusic) freeMusic;
    decltype(&::Mix_PlayMusic) playMusic;
    decltype(&::Mix_HaltMusic) haltMusic;
    decltype(&::Mix_PauseMusic) pauseMusic;
    decltype(&::Mix_ResumeMusic) resumeMusic;
    decltype(&::Mix_VolumeMusic) volumeMusic;
    decltype(&::Mix_LoadWAV) loadWav;
    decltype(&::Mix_FreeChunk) freeChunk;
    decltype(&::Mix_GroupAvailable) groupAvailable;
    decltype(&::Mix_GroupOldest) groupOldest;
    decltype(&::Mix_PlayChannel) playChannel;
    decltype(&::Mix_HaltChannel) haltChannel;
    decltype(&::Mix_Pause) pause;
    decltype(&::Mix_Resume) resume;
    decltype(&::Mix_Volume) volume;

    /// Loads the library once, and then returns the same answer: null, with `problem` set, when it is not there.
    static const MixerLibrary* load(std::string& problem);
};

}  // namespace engine

/*
 * Fills a table of SDL2_mixer functions from a library loaded at run time, through which the mixer
 * then makes its calls.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

// The pointer types come from the header but the addresses are found by name, so the compiler
// cannot notice a name that does not match its field. A function added to the struct needs a line
// here too.
void bindAll(SharedLibrary& library, MixerLibrary& functions) {
    library.bind(functions.openAudio, "Mix_OpenAudio");
    library.bind(functions.closeAudio, "Mix_CloseAudio");
    library.bind(functions.quit, "Mix_Quit");
    library.bind(functions.allocateChannels, "Mix_AllocateChannels");
    library.bind(functions.loadMus, "Mix_LoadMUS");
    library.bind(functions.freeMusic, "Mix_FreeMusic");
    library.bind(functions.playMusic, "Mix_PlayMusic");
    library.bind(functions.haltMusic, "Mix_HaltMusic");
    library.bind(functions.pauseMusic, "Mix_PauseMusic");
    library.bind(functions.resumeMusic, "Mix_ResumeMusic");
    library.bind(functions.volumeMusic, "Mix_VolumeMusic");
    library.bind(functions.loadWav, "Mix_LoadWAV");
    library.bind(functions.freeChunk, "Mix_FreeChunk");
    library.bind(functions.groupAvailable, "Mix_GroupAvailable");
    library.bind(functions.groupOldest, "Mix_GroupOldest");
    library.bind(functions.playChannel, "Mix_PlayChannel");
    library.bind(functions.haltChannel, "Mix_HaltChannel");
    library.bind(functions.pause, "Mix_Pause");
    library.bind(functions.resume, "Mix_Resume");
    library.bind(functions.volume, "Mix_Volume");
}

}  // namespace

const MixerLibrary* MixerLibrary::load(std::string& problem) {
    // The name with .so.0 is the one that run-time packages install; the plain .so usually comes
    // with the development files.
    return loadOnce<MixerLibrary, bindAll>("libSDL2_mixer-2.0.so.0", problem);
}

}  // namespace engine

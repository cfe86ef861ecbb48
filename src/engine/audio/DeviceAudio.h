#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// The machine's sound device, or null when it has none. The device is opened and sounds are decoded on a thread of
/// their own, so neither holds up a frame.
std::unique_ptr<AudioBackend> openAudioDevice();

}  // namespace engine

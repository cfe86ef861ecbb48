#pragma once

#include <string>
#include <vector>

namespace QmApp::Storage {

/// The settings of the older storage scheme, which kept each in a row under its bare name.
enum class KeyType {
    AppName = 100,
    AppVersion = 101,
    StickerboardDisplayThreshold = 102,
    CollectedStickerCount = 103,
    AppStars = 104,
    TotalAppStars = 105,
    StickerSets = 106,
    PrevEarnedSticker = 107,
    MusicEnabled = 110,
    SoundEnabled = 111,
    /// From here on, three keys for each game.
    FirstGameKey = 112,
    LastGameKey = 144,
};

/// Names the rows of the older storage scheme.
namespace KeyMapper {

/// "" for a value that names no key.
std::string GetStringFromKeyType(KeyType type);
/// Every key, in the order of the values.
std::vector<std::string> GetPersistenceKeys();

}  // namespace KeyMapper
}  // namespace QmApp::Storage

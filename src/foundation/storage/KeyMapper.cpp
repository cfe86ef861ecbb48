/*
 * Builds the table of old row names afresh on each call and answers both lookups from it. The
 * fixed settings are listed by hand, and the game keys are numbered by a loop.
 */
#include "foundation/storage/KeyMapper.h"

#include <map>

namespace QmApp::Storage::KeyMapper {
namespace {

std::map<KeyType, std::string> allKeys() {
    std::map<KeyType, std::string> keys{
        {KeyType::AppName, "appname"},
        {KeyType::AppVersion, "appVersion"},
        {KeyType::StickerboardDisplayThreshold, "stickerboardDisplayThreshold"},
        {KeyType::CollectedStickerCount, "collectedStickerCount"},
        {KeyType::AppStars, "AppStars"},
        {KeyType::TotalAppStars, "TotalAppStars"},
        {KeyType::StickerSets, "json/scoreboard/stickersets.json"},
        {KeyType::PrevEarnedSticker, "prevEarnedSticker"},
        {KeyType::MusicEnabled, "music_enabled"},
        {KeyType::SoundEnabled, "sound_enabled"},
    };
    // Eleven games with three figures each fill 112 to 144: "jigsaw" has 112 to 114, "balloon" 115
    // to 117. The order of both lists therefore fixes the numbers, and a game put in the middle
    // would shift those after it.
    int next = static_cast<int>(KeyType::FirstGameKey);
    for (const char* game : {"jigsaw", "balloon", "shadow", "findOddItems", "spotDifferences", "memory", "maze",
                             "counting", "paint", "oddOneOut", "sameVsDifferent"}) {
        for (const char* figure : {"AvgGameStars", "GameStars", "TotalGameStars"}) {
            keys[static_cast<KeyType>(next++)] = std::string{game} + figure;
        }
    }
    // The last game never had a total of its own.
    keys[KeyType::LastGameKey] = "sameVsDifferentGameStars";
    return keys;
}

}  // namespace

// For an unlisted value, operator[] adds "" to the temporary map, which is then dropped.
std::string GetStringFromKeyType(KeyType type) { return allKeys()[type]; }

std::vector<std::string> GetPersistenceKeys() {
    std::vector<std::string> names;
    for (const auto& [type, name] : allKeys()) names.push_back(name);
    return names;
}

}  // namespace QmApp::Storage::KeyMapper

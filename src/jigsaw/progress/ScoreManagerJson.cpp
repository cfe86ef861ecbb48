// The progress record as JSON: on disk, in the cloud and in a leaderboard.

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "foundation/json/CSJsonDictionary.h"
#include "foundation/json/JsonWriter.h"
#include "jigsaw/progress/ScoreManager.h"

namespace QmApp::JigsawCommon {
namespace {

using Schema::LevelScoreSchema;
using Schema::MasterLevelScoreSchema;
using Services::CSJsonDictionary;
using Services::JsonWriter;
using Record = ScoreManager::Record;

// Ties a JSON name to a member of the record. Writing, reading and salvaging all walk the same
// table, so a plain field added there is handled by all three.
struct TextField {
    const char* name;
    std::string Record::*member;
    /// Some fields are the server's, or this build's, and are only read.
    bool written = true;
};

// The same for numbers, with the rule for values that are missing or out of range.
struct NumberField {
    const char* name;
    int Record::*member;
    // Read when the number is missing, and also when it is negative and may not be.
    int defaultValue = 0;
    bool mayBeNegative = true;
};

// Both in the order of writing.
constexpr TextField kTextFields[] = {
    {"userId", &Record::userId},           {"userName", &Record::userName},
    {"accountType", &Record::accountType}, {"version", &Record::version},
    {"lastLoginId", &Record::lastLoginId}, {"lastServerUpdateAt", &Record::lastServerUpdateAt},
    {"dataKey", &Record::dataKey},         {"objectId", &Record::objectId, false},
    {"appName", &Record::appName, false},  {"updatedAt", &Record::updatedAt, false},
};

// Diamonds may be negative because the balance can go below zero, while lives and hints may not: a
// stored nDiamonds of -40 stays -40, but a stored nLivesRemaining of -3 reads as 64.
constexpr NumberField kNumberFields[] = {
    {"totalScore", &Record::totalScore},
    {"currMasterLevel", &Record::currMasterLevel},
    {"currSubLevel", &Record::currSubLevel},
    {"totalStars", &Record::totalStars},
    {"nDiamonds", &Record::nDiamonds, ScoreManager::MaxDefaultDiamonds},
    {"nLivesRemaining", &Record::nLivesRemaining, ScoreManager::MaxDefaultLives, false},
    {"nHintsRemaining", &Record::nHintsRemaining, ScoreManager::MaxDefaultHints, false},
    {"nLivesUsed", &Record::nLivesUsed},
    {"nHintsUsed", &Record::nHintsUsed},
};

// What every record that the game has written carries: whose it is, how far it has got and the wallet. Anything else
// may be missing from an older one, and reads as its default.
/// The numbers that follow from the levels.
constexpr const char* kAggregateNumbers[] = {"totalScore", "currMasterLevel", "currSubLevel", "totalStars"};
// A name added to this list or the next makes isWholeRecord refuse every text without it,
// including records already in the cloud, so a newly introduced field does not belong here.
constexpr const char* kWholeRecordTexts[] = {"userId", "userName", "accountType"};
constexpr const char* kWholeRecordNumbers[] = {"totalScore", "currMasterLevel", "currSubLevel",   "totalStars",
                                               "nDiamonds",  "nLivesRemaining", "nHintsRemaining"};

// The names have to match those in readLevel. salvageState also finds levels by "levelId",
// "jigsawType" and "nLivesConsumed", so renaming one of these affects it too.
void writeLevel(JsonWriter& json, const LevelScoreSchema& level) {
    json.addString("levelId", level.levelId);
    json.addString("mLevelId", level.mLevelId);
    json.addString("jigsawType", level.jigsawType);
    json.addInt("stars", level.stars);
    json.addInt("time", level.time);
    // Scores pass through as unsigned 32-bit values: -1 is handed on as 4294967295, and readLevel
    // takes 64 bits and narrows them to 32 again, which gives back -1.
    json.addInt("totalScore", static_cast<std::uint32_t>(level.totalScore));
    json.addInt("bonusScore", static_cast<std::uint32_t>(level.bonusScore));
    json.addInt("moves", level.moves);
    json.addInt("nLivesConsumed", level.nLivesConsumed);
    json.addInt("nHintsConsumed", level.nHintsConsumed);
    json.addInt("nDiamondsEarned", level.nDiamondsEarned);
    json.addBool("isComplete", level.isComplete);
}

// A level without "isComplete" counts as complete.
LevelScoreSchema readLevel(const CSJsonDictionary& json) {
    // Designated initializers must follow the order in which the struct declares its members, so
    // this order differs from that of writeLevel.
    return {
        .levelId = json.getItemStringValue("levelId"),
        .mLevelId = json.getItemStringValue("mLevelId"),
        .totalScore = static_cast<std::int32_t>(json.getItemInt64Value("totalScore")),
        .bonusScore = static_cast<std::int32_t>(json.getItemInt64Value("bonusScore")),
        .time = json.getItemInt64Value("time"),
        .moves = json.getItemIntValue("moves"),
        .stars = json.getItemIntValue("stars"),
        .nLivesConsumed = json.getItemIntValue("nLivesConsumed"),
        .nDiamondsEarned = json.getItemIntValue("nDiamondsEarned"),
        .isComplete = json.getItemBoolvalue("isComplete", true),
        .jigsawType = json.getItemStringValue("jigsawType"),
        .nHintsConsumed = json.getItemIntValue("nHintsConsumed"),
    };
}

MasterLevelScoreSchema readMasterLevel(const CSJsonDictionary& json) {
    MasterLevelScoreSchema master{.mLevelId = json.getItemStringValue("mLevelId")};
    for (const auto& item : json.getSubItems("levelsScore")) {
        const LevelScoreSchema level = readLevel(item);
        // Of two levels with the same id the first one is kept.
        master.levelsScore.try_emplace(level.levelId, level);
    }
    return master;
}

}  // namespace

std::string ScoreManager::serializeState(const Record& record) {
    return JsonWriter::writeCompact([&](JsonWriter& json) {
        for (const TextField& field : kTextFields) {
            // Skips the fields that are only read, so objectId, appName and updatedAt do not
            // survive being written and read back.
            if (field.written) json.addString(field.name, record.*field.member);
        }
        for (const NumberField& field : kNumberFields) json.addInt(field.name, record.*field.member);
        // The land's id is taken from the map key, and readMasterLevel turns it into the key
        // again. Each level also writes its own mLevelId, which salvageState can fall back on.
        json.addObjects("mLevelsScore", record.mLevelsScore, [&](const auto& master) {
            json.addString("mLevelId", master.first);
            json.addObjects("levelsScore", master.second.levelsScore,
                            [&](const auto& level) { writeLevel(json, level.second); });
        });
        json.addObjects("storyState", record.storyState, [&](const auto& story) {
            json.addString("storyId", story.first);
            json.addBool("isComplete", story.second);
        });
        json.addObjects("diamondPackState", record.diamondPackState, [&](const auto& pack) {
            json.addString("packId", pack.first);
            json.addInt("packCount", pack.second);
        });
    });
}

// Overwrites every field in the two tables, including those the JSON lacks, and leaves the maps as
// they are. To keep existing values for missing fields, test for each member as salvageState does.
void ScoreManager::parseGameScoreSchemaWrapper(const CSJsonDictionary& json, Record& record) {
    for (const TextField& field : kTextFields) record.*field.member = json.getItemStringValue(field.name);
    for (const NumberField& field : kNumberFields) {
        const int value = json.getItemIntValue(field.name, field.defaultValue);
        record.*field.member = value >= 0 || field.mayBeNegative ? value : field.defaultValue;
    }
}

// Does not judge the text. Whether it is a whole record is for isWholeRecord to say, which
// onAccountDataPulled asks before it adopts a server's copy.
Record ScoreManager::deserializeState(const std::string& text) {
    if (text.empty()) return createDefaultGameScore();
    CSJsonDictionary json;
    json.initWithDescription(text);

    Record record;
    parseGameScoreSchemaWrapper(json, record);
    for (const auto& item : json.getSubItems("mLevelsScore")) {
        const MasterLevelScoreSchema master = readMasterLevel(item);
        // The first land of a given id wins here, whereas for the stories and packs below a later
        // entry replaces an earlier one.
        record.mLevelsScore.try_emplace(master.mLevelId, master);
    }
    for (const auto& story : json.getSubItems("storyState")) {
        record.storyState[story.getItemStringValue("storyId")] = story.getItemBoolvalue("isComplete");
    }
    for (const auto& pack : json.getSubItems("diamondPackState")) {
        record.diamondPackState[pack.getItemStringValue("packId")] = pack.getItemIntValue("packCount");
    }
    return record;
}

// Works on text that no longer parses, by looking for names and braces instead of structure. It
// starts from a new player's record and replaces only what can still be read, so each lost field
// keeps its default.
Record ScoreManager::salvageState(const std::string& text) {
    Record record = createDefaultGameScore();
    // The record's own fields come before its lists.
    const CSJsonDictionary fields = CSJsonDictionary::looseMembers(std::string_view{text}.substr(0, text.find('[')));
    for (const TextField& field : kTextFields) {
        // Without this test a lost text field would overwrite the default already in the record.
        if (fields.hasMember(field.name)) record.*field.member = fields.getItemStringValue(field.name);
    }
    for (const NumberField& field : kNumberFields) {
        // The value already in the record is the fallback for a lost number, and below also for a
        // negative one that may not be.
        const int value = fields.getItemIntValue(field.name, record.*field.member);
        record.*field.member = value >= 0 || field.mayBeNegative ? value : record.*field.member;
    }
    // Levels, stories and packs are flat objects, each read member by member.
    // Each object is found by any of its members' names, in the order of the text.
    const auto eachObject = [&](std::initializer_list<std::string_view> members, const auto& take) {
        // Maps the start of each object to its end. The key makes an object found through several
        // of its names count once, and the ordered map gives them in the order of the text.
        std::map<std::size_t, std::size_t> objects;
        for (const std::string_view member : members) {
            for (auto at = text.find(member); at != std::string::npos; at = text.find(member, at + 1)) {
                // From the object's opening brace, or the end of the one before where that brace is damaged.
                const auto opening = text.rfind('{', at);
                // A closing brace nearer than the opening one means that this object's own opening
                // brace is gone. In {"levelId":"level1"},"levelId":"level2"} the second name is at
                // 21, the nearest opening brace at 0 and the nearest closing one at 19, so the
                // object is taken from 20.
                const auto before = text.rfind('}', at);
                auto from = opening == std::string::npos ? 0 : opening;
                if (before != std::string::npos && (opening == std::string::npos || before > opening))
                    from = before + 1;
                // Without a closing brace find gives npos, and the minimum turns that into the end
                // of the text. The end itself is not part of the slice.
                objects.emplace(from, std::min(text.find('}', at), text.size()));
            }
        }
        for (const auto& [from, end] : objects) {
            take(CSJsonDictionary::looseMembers(std::string_view{text}.substr(from, end - from)), from);
        }
    };
    // A level names its land, and so does the list that holds it.
    // A land's list opens after its name, with no other object's end between.
    std::map<std::size_t, std::string> lands;
    // Notes where each land's level list opens. The first list of a record follows the record's
    // own brace, where no mLevelId stands, so it adds nothing; the bracket after
    // {"mLevelId":"mlevel1","levelsScore": adds its position with mlevel1.
    for (auto list = text.find('['); list != std::string::npos; list = text.find('[', list + 1)) {
        const auto opening = text.rfind('{', list);
        // An object that closed before the bracket does not hold the list, as with the last level
        // before "storyState".
        if (opening == std::string::npos || text.find('}', opening) < list) continue;
        const CSJsonDictionary land =
            CSJsonDictionary::looseMembers(std::string_view{text}.substr(opening, list - opening));
        if (land.hasString("mLevelId")) lands.emplace(list, land.getItemStringValue("mLevelId"));
    }
    // Counts the levels met so far in each list, by the position of its bracket.
    std::map<std::size_t, int> levelsInLand;
    // Three names are searched so that a level is found even when one of them is damaged. The
    // opening quote keeps "levelId" from matching inside "mLevelId", and the colon must follow
    // directly, as in compact text.
    eachObject({R"("levelId":)", R"("jigsawType":)", R"("nLivesConsumed":)"},
               [&](const CSJsonDictionary& json, std::size_t at) {
                   LevelScoreSchema level = readLevel(json);
                   // As in a record that reads whole, a level belongs to the land of the list that holds it; and its
                   // name is its place in that list, where the damage took it.
                   const auto land = lands.lower_bound(at);
                   // lower_bound gives the first list at or after the level, so the one before it
                   // is the last list opened ahead of the level. Levels that still have their
                   // names are counted too: if the third in a list has lost its name, its place is
                   // 2.
                   const int place = land == lands.begin() ? 0 : levelsInLand[std::prev(land)->first]++;
                   if (land != lands.begin()) level.mLevelId = std::prev(land)->second;
                   if (level.levelId.empty()) level.levelId = getIdFromSubLevelIdx(place);
                   // Drops a level that has no land, or whose id names no level, such as the
                   // "invalid" that a place beyond the range gives.
                   if (level.mLevelId.empty() || getIdxFromSubLevelId(level.levelId) < 0) return;
                   const auto master =
                       record.mLevelsScore.try_emplace(level.mLevelId, MasterLevelScoreSchema{level.mLevelId}).first;
                   // The first copy of a level wins, as in readMasterLevel.
                   master->second.levelsScore.try_emplace(level.levelId, level);
               });
    eachObject({R"("storyId":)"}, [&](const CSJsonDictionary& json, std::size_t) {
        // A story whose state was lost is left out instead of being entered with a guessed one;
        // packs without a count are treated alike.
        if (json.hasMember("isComplete")) {
            record.storyState.try_emplace(json.getItemStringValue("storyId"), json.getItemBoolvalue("isComplete"));
        }
    });
    eachObject({R"("packId":)"}, [&](const CSJsonDictionary& json, std::size_t) {
        if (json.hasMember("packCount")) {
            record.diamondPackState.try_emplace(json.getItemStringValue("packId"), json.getItemIntValue("packCount"));
        }
    });
    return record;
}

// Compares ids only, so a level held with another score still counts as held. If found has level1
// and level2 of a land and record has just level1, the answer is false; an empty found gives true.
bool ScoreManager::holdsAllOf(const Record& record, const Record& found) {
    const auto holds = [](const auto& map, const auto& entry) { return map.contains(entry.first); };
    return std::ranges::all_of(found.mLevelsScore,
                               [&](const auto& master) {
                                   const auto kept = record.mLevelsScore.find(master.first);
                                   // A land has to be present even when found holds no levels in
                                   // it.
                                   return kept != record.mLevelsScore.end() &&
                                          std::ranges::all_of(master.second.levelsScore, [&](const auto& level) {
                                              return holds(kept->second.levelsScore, level);
                                          });
                               }) &&
           std::ranges::all_of(found.storyState, [&](const auto& story) { return holds(record.storyState, story); }) &&
           std::ranges::all_of(found.diamondPackState,
                               [&](const auto& pack) { return holds(record.diamondPackState, pack); });
}

// Asks for presence and type, not for sensible values. A text with only userId and nDiamonds would
// otherwise read as a record with a new player's lives and hints, and fails here for want of
// userName.
bool ScoreManager::isWholeRecord(const std::string& text) {
    CSJsonDictionary json;
    if (!json.initWithDescription(text) || !json.isObject()) return false;
    return std::ranges::all_of(kWholeRecordTexts, [&](const char* name) { return json.hasString(name); }) &&
           std::ranges::all_of(kWholeRecordNumbers, [&](const char* name) { return json.hasInt(name); });
}

// Also works on text that does not parse, unlike isWholeRecord. The cut at the first bracket
// matters: each level has a totalScore of its own, which could otherwise pass for the record's.
bool ScoreManager::holdsItsAggregates(const std::string& text) {
    // The record's own fields come before its lists.
    const CSJsonDictionary json = CSJsonDictionary::looseMembers(std::string_view{text}.substr(0, text.find('[')));
    return std::ranges::all_of(kAggregateNumbers, [&](const char* name) { return json.hasInt(name); });
}

// Keeps the order of the response and fills no maps, so a leader has totals and a position but no
// levels.
ScoreManager::Leaders ScoreManager::parseLeadersResponse(const std::string& text) {
    CSJsonDictionary json;
    json.initWithDescription(text);

    Leaders leaders;
    std::set<std::string> userIds;
    for (const auto& item : json.getSubItems("results")) {
        Record leader;
        parseGameScoreSchemaWrapper(item, leader);
        // Leaderboard entries are not asked for diamonds, and the parse above gives a missing
        // balance the new player's 800, so it is read again without that default.
        leader.nDiamonds = item.getItemIntValue("nDiamonds");
        // Only the first entry of a user is kept. The set holds its own copy of the id, so the
        // leader can be moved afterwards.
        if (userIds.insert(leader.userId).second) leaders.push_back(std::move(leader));
    }
    return leaders;
}

}  // namespace QmApp::JigsawCommon

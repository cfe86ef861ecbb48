/*
 * Ties each activity's type code to a function that turns its JSON into a shared record. Most
 * codes use one template that leaves the work to the record's own key declaration; the handwritten
 * parsers serve files where a key name varies, a default depends on the list, or the query filters
 * the result. registerActivityParsers hands the table to the controller, which
 * getAvailableQuizTypes then relies on for its own request.
 */
#include "templates/activities/ActivityParsers.h"

#include "foundation/data/DataController.h"
#include "foundation/util/Text.h"
#include "templates/activities/DrawingSchemas.h"
#include "templates/activities/GameSchemas.h"
#include "templates/activities/QuizSchemas.h"

namespace QmApp::Services {
namespace {

using namespace Schema;
using Common::SharedObject;
using Parser = SharedObject (*)(const CSJsonDictionary&, const Query&);

// The type given here is the one a requester has to name, so changing what a parser passes in
// means changing its callers as well.
template <class Record>
SharedObject shared(Record record) {
    return std::make_shared<Record>(std::move(record));
}

// Ignores the query and exists to fit the Parser signature. A record with a `declare` of its own
// needs just a constant made from this and a row in kParsers.
template <class Record>
SharedObject declared(const CSJsonDictionary& json, const Query&) {
    return shared(Keys{json}.as<Record>());
}

constexpr Parser ProcessRealWorldObjectMetaInfo = declared<RealWorldObjectMetaInfoSchema>;
constexpr Parser ProcessRealWorldObjectMetaInfoSet = declared<RealWorldTypeSchema>;
constexpr Parser ProcessRealWorldSceneStore = declared<RealWorldSceneStoreSchema>;
constexpr Parser ProcessQuizDataSchema = declared<QuizDataSchema>;
// The same function as ProcessQuizDataSchema under another name: a change to how QuizDataSchema is
// read reaches this activity too.
constexpr Parser ProcessMatchTheShadowData = declared<QuizDataSchema>;
constexpr Parser ProcessWhatIsWhatQuizData = declared<QuizDataSchema>;
constexpr Parser ProcessScratchPadData = declared<ScratchPadDataSchema>;
constexpr Parser ProcessFindFourDifferencesData = declared<FFDDataSchema>;
constexpr Parser ProcessJigsawPuzzle1Data = declared<JigsawPuzzle1DataSchema>;
constexpr Parser ProcessSortItOutData = declared<SortItOutDataSchema>;
constexpr Parser ProcessQMMemoryChallengeData = declared<MemoryChallengeDataSchema>;
constexpr Parser ProcessLearnToTraceData = declared<LearnToTraceDataSchema>;
constexpr Parser ProcessColorTheObjectData = declared<ColorTheObjectDataSchema>;

// The files differ in one key, which `kind` names. With "long", an entry {"long": "snake",
// "short": "worm"} gives tallOrLong "snake" and shortOne "worm".
SharedObject ProcessShortData(const CSJsonDictionary& json, std::string_view kind) {
    const Keys keys{json};
    TallShortDataSchema data;
    keys("directory", data.directory)("titleBGColor", data.titleBGColor);
    for (const Keys& setKeys : keys.each("sets")) {
        auto& set = data.sets.emplace_back();
        setKeys(kind, set.tallOrLong)("short", set.shortOne);
    }
    return shared(std::move(data));
}

SharedObject ProcessTallShortData(const CSJsonDictionary& json, const Query&) { return ProcessShortData(json, "tall"); }

SharedObject ProcessLongShortData(const CSJsonDictionary& json, const Query&) { return ProcessShortData(json, "long"); }

std::vector<StickerSchema> readStickers(const Keys& set, std::string_view key, bool earnedUnlessSaid) {
    std::vector<StickerSchema> stickers;
    for (const Keys& keys : set.each(key)) {
        // The default goes in before the keys are read, because a flag keeps its value when its
        // key is absent. An entry of "earnedstickers" without "isearned" thus counts as earned,
        // while an explicit false still wins.
        auto& r = stickers.emplace_back(StickerSchema{.isearned = earnedUnlessSaid});
        keys("bg", r.bg)("sticker", r.sticker)("isearned", r.isearned);
    }
    return stickers;
}

SharedObject processStickerDataSchema(const CSJsonDictionary& json, const Query&) {
    std::vector<StickerSetSchema> sets;
    for (const Keys& keys : Keys{json}.each("sets")) {
        auto& set = sets.emplace_back(StickerSetSchema{.stickers = readStickers(keys, "stickers", false),
                                                       .earnedstickers = readStickers(keys, "earnedstickers", true)});
        keys("category", set.category)("completeness", set.completeness);
    }
    return shared(std::move(sets));
}

SharedObject availableQuizTypesData(const CSJsonDictionary& json, const Query& query) {
    // A copy, since the query is const and looking up an absent name with [] inserts it. A
    // parameter that was not given reads as empty.
    auto args = query.args;
    const std::string type = args["type"];
    const std::string subtype = args["subtype"];
    AvailableQuizTypeDataSchema data;
    Keys{json}("availableQuizTypes", data.sets);
    // Says which sets to drop. Without a subtype, "play" drops none and another type keeps its own
    // sets. With a subtype both must match, and "play" loses its special meaning: it then matches
    // only sets whose type is literally "play".
    std::erase_if(data.sets, [&](const AvailableQuizTypeSetSchema& set) {
        return subtype.empty() ? type != "play" && set.type != type : set.type != type || set.subtype != subtype;
    });
    return shared(std::move(data.sets));
}

constexpr std::pair<QueryType, Parser> kParsers[] = {
    {QueryType::RealWorldObjectMetaInfo, ProcessRealWorldObjectMetaInfo},
    {QueryType::RealWorldObjectMetaInfoSet, ProcessRealWorldObjectMetaInfoSet},
    {QueryType::RealWorldSceneStore, ProcessRealWorldSceneStore},
    {QueryType::QuizData, ProcessQuizDataSchema},
    {QueryType::FindFourDifferences, ProcessFindFourDifferencesData},
    {QueryType::JigsawPuzzle1, ProcessJigsawPuzzle1Data},
    {QueryType::MatchTheShadow, ProcessMatchTheShadowData},
    {QueryType::SortItOut, ProcessSortItOutData},
    {QueryType::MemoryChallenge, ProcessQMMemoryChallengeData},
    {QueryType::TallShort, ProcessTallShortData},
    {QueryType::LongShort, ProcessLongShortData},
    {QueryType::AvailableQuizTypes, availableQuizTypesData},
    {QueryType::WhatIsWhatQuiz, ProcessWhatIsWhatQuizData},
    {QueryType::StickerData, processStickerDataSchema},
    {QueryType::ScratchPad, ProcessScratchPadData},
    {QueryType::LearnToTrace, ProcessLearnToTraceData},
    {QueryType::ColorTheObject, ProcessColorTheObjectData},
};

/// Further activities whose files are plain quizzes.
constexpr int kOtherQuizCodes[] = {2002, 2010, 2018, 2022, 2025, 2029};

}  // namespace

void registerActivityParsers(DataController& controller) {
    for (const auto& [type, parser] : kParsers) controller.registerParser(type, parser);
    // These codes are cast from bare numbers, so a requester has to cast the same number to reach
    // the quiz parser.
    for (const int code : kOtherQuizCodes)
        controller.registerParser(static_cast<QueryType>(code), ProcessQuizDataSchema);
}

std::vector<AvailableQuizTypeSetSchema> getAvailableQuizTypes(const std::string& uri) {
    using Sets = std::vector<AvailableQuizTypeSetSchema>;
    // The URI serves twice: as the file to load and as the source of the arguments that
    // availableQuizTypesData filters by.
    const auto sets = DataController::getInstance().Request<Sets>(
        {.uri = uri, .type = QueryType::AvailableQuizTypes, .args = Common::Utilities::getArgMap(uri)});
    // Returns a copy the caller may change. A request without a result gives an empty list, just
    // like a filter that matches nothing.
    return sets ? *sets : Sets{};
}

}  // namespace QmApp::Services

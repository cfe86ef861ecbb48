/*
 * Checks how the JSON of each activity becomes records. parse stores a sample under the number of
 * its query code and requests it back through DataController, where the code and the record type
 * decide how it is read. The tests then compare the nested records field by field. FieldsAre goes
 * by position and must name every field, so adding or moving a schema field means changing the
 * expectations here.
 */
#include "foundation/data/DataController.h"
#include "templates/SampleFiles.h"
#include "templates/activities/ActivityParsers.h"
#include "templates/activities/DrawingSchemas.h"
#include "templates/activities/GameSchemas.h"
#include "templates/activities/QuizSchemas.h"

using namespace QmApp::Schema;
using namespace QmApp::Services;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

class ActivityDataTest : public support::SampleFilesTest {
protected:
    // A missing record fails the test with its code, but an empty one is returned so that there is
    // no null to follow. Callers that index into it must check sizes or use at.
    template <class Record>
    Record parse(int code, const std::string& json) {
        const std::string path = "json/" + std::to_string(code) + ".json";
        addFile(path, json);
        const auto record = DataController::getInstance().Request<Record>({.uri = path, .type = QueryType{code}});
        EXPECT_TRUE(record) << code;
        return record ? *record : Record{};
    }
};

// The first set leaves out bgMusic and the second brings its own, while neither has customKey4, so
// both inheriting and overriding are seen. Only the source objectsList keeps the objects written
// in the set; with farm as the source they are dropped.
TEST_F(ActivityDataTest, EveryQuizCodeReadsSetsThatInheritFromTheQuiz) {
    const std::string json = R"({"id": "q", "bgMusic": "a.mp3", "customKey4": "k", "sets": [
        {"objectSrc": "objectsList", "objects": [{"objectId": "o", "imgSrc": "o.png", "x": 1, "w": 3, "zIndex": 5}]},
        {"bgMusic": "b.mp3", "objectSrc": "farm", "objects": [{}], "sceneExclusionList": [{"objectId": "cow", "y": 2}]}]})";
    // The scratch pad's record is stored as a plain quiz, so it runs through the same checks as
    // the other codes.
    std::vector<QuizDataSchema> quizzes{parse<ScratchPadDataSchema>(2023, json)};
    for (const int code : {2000, 2002, 2007, 2010, 2016, 2018, 2022, 2025, 2029}) {
        quizzes.push_back(parse<QuizDataSchema>(code, json));
    }
    for (const QuizDataSchema& quiz : quizzes) {
        // Stops here on a wrong count, because the next line indexes both sets.
        ASSERT_EQ(quiz.sets.size(), 2u);
        const auto &own = quiz.sets[0], &scene = quiz.sets[1];
        // Three checks in one string: a.mp3 comes from the quiz, b.mp3 from the set itself and k
        // from the quiz again.
        EXPECT_EQ(own.bgMusic + scene.bgMusic + scene.customKey4, "a.mp3b.mp3k");
        // The numbers at the end hold x 1, w 3 and zIndex 5; what the JSON leaves out stays 0 or
        // empty.
        EXPECT_THAT(own.objects, ElementsAre(FieldsAre("o", "", "", "", "", "o.png", "", "", "", "", 1, 0, 0, 3, 5)));
        EXPECT_THAT(scene.objects, IsEmpty());
        EXPECT_EQ(scene.sceneExclusionList.at(0).y, 2);
    }
    // The code selects the parser, not the content: the same text yields nothing under 2003.
    EXPECT_FALSE(DataController::getInstance().ResponseDeserializer(json, {.type = QueryType{2003}}));
}

// The set's source name ends in the name of the catalogue file, fruits. The four sets cover no
// filter, both filters, only an exclusion and a catalogue that does not exist.
TEST_F(ActivityDataTest, AQuizSetDrawsItsObjectsFromTheCatalogue) {
    addFile("json/objectMeta/fruits.json", R"({"name": "fruits", "objectList": [
        {"objectId": "a", "imageUri": "a.png", "w": 10.9, "h": 5}, {"objectId": "b", "w": 1, "h": 1}]})");
    const auto quiz = parse<QuizDataSchema>(2000, R"({"sets": [{"objectSrc": "realworld_set_fruits"},
        {"objectSrc": "realworld_set_fruits", "includeObjectIds": ["b", "a", "a"], "excludeObjectIds": ["a"]},
        {"objectSrc": "realworld_set_fruits", "excludeObjectIds": ["a"]}, {"objectSrc": "realworld_set_none"}]})");
    std::vector<std::string> ids;
    for (const auto& set : quiz.sets) {
        // Adds a string even for a set without objects, so the unknown catalogue shows up as an
        // empty entry.
        ids.emplace_back();
        for (const auto& object : set.objects) ids.back() += object.objectId;
    }
    // The second set asks for b, a, a and also excludes a. It gets aab: catalogue order counts,
    // repeats are kept, and the inclusion list wins over the exclusion.
    EXPECT_THAT(ids, ElementsAre("ab", "aab", "b", ""));
    EXPECT_EQ(quiz.sets[0].objects[0].imgSrc, "a.png");
    // 10.9 is cut to 10, not rounded to 11.
    EXPECT_EQ(quiz.sets[0].objects[0].w, 10);
}

// Each sample fills a few fields at the deepest level, so the empty strings and zeros expected
// around them are the defaults of the fields left out.
TEST_F(ActivityDataTest, GameFilesReadDownToTheirInnermostRecords) {
    EXPECT_THAT(
        parse<FFDDataSchema>(2001, R"({"sets": [{"objects": [{"name": "n", "x": 1, "y": 2, "order": 3}]}]})").sets,
        ElementsAre(FieldsAre("", "", ElementsAre(FieldsAre("n", 1, 2, 3)))));
    EXPECT_THAT(parse<JigsawPuzzle1DataSchema>(2005, R"({"directory": "d", "images": [{"titleBGColor": "c"}]})"),
                FieldsAre("d", ElementsAre(FieldsAre("", "c"))));
    EXPECT_THAT(parse<MemoryChallengeDataSchema>(2009, R"({"objects": [{"path": "p", "itemTitle": "t"}]})").objects,
                ElementsAre(FieldsAre("", "p", "t")));

    const auto sorting = parse<SortItOutDataSchema>(
        2008,
        R"({"sets": [{"subtypes": [{"bgTextureRectMeta": {"verticalProportion": 50}, "objects": [{"path": "p"}]}]}]})");
    // The given 50 arrives in the last place, while the value before it is 100 although the JSON
    // does not mention it: that default is not 0.
    EXPECT_THAT(sorting.sets.at(0).subtypes,
                ElementsAre(FieldsAre("", "", "", FieldsAre(0, 0, 100, 50), ElementsAre(FieldsAre("p", "")))));

    const std::string comparison = R"({"sets": [{"tall": "t", "short": "s"}]})";
    EXPECT_THAT(parse<TallShortDataSchema>(2011, comparison).sets, ElementsAre(FieldsAre("t", "s")));
    // Under 2012 the same text loses its tall value, so the two codes do not share one reading.
    EXPECT_THAT(parse<TallShortDataSchema>(2012, comparison).sets, ElementsAre(FieldsAre("", "s")));

    // The JSON has no flag for the last field. It is false for an entry of stickers and true for
    // one of earnedstickers, so it follows from the list an entry came from.
    EXPECT_THAT(
        parse<std::vector<StickerSetSchema>>(
            2021,
            R"({"sets": [{"completeness": 4, "stickers": [{"bg": "b"}], "earnedstickers": [{"sticker": "s"}]}]})"),
        ElementsAre(FieldsAre("", 4, ElementsAre(FieldsAre("b", "", false)), ElementsAre(FieldsAre("", "s", true)))));
}

// One text serves both codes: tracing is checked through imageSet, colouring through imgSet and
// colorSets, whose names differ by a few letters.
TEST_F(ActivityDataTest, DrawingFilesReadTheirImagesAndColourBoards) {
    const std::string json = R"({"colorSets": [{"colorCode": 2, "src_img": "s"}],
        "sets": [{"objects": [{"imageSet": [{"img": "t", "sx": 3}], "imgSet": [{"img": "c", "g": 9}]}]}]})";
    const auto tracing = parse<LearnToTraceDataSchema>(2024, json);
    const auto colouring = parse<ColorTheObjectDataSchema>(2026, json);
    EXPECT_THAT(tracing.sets.at(0).objects.at(0).imageSet, ElementsAre(FieldsAre("t", "", 0, 0, 3, 0, 0)));
    // The third value is 1 without being given, unlike the tracing image above, where it is 0. The
    // colour set below has such a default of 1 as well.
    EXPECT_THAT(colouring.sets.at(0).objects.at(0).imgSet, ElementsAre(FieldsAre("c", "", 1, 0, 0, 0, 0, 9, 0)));
    EXPECT_THAT(colouring.colorSets, ElementsAre(FieldsAre(2, "s", 0, 0, 0, 1, "")));
}

// Taken alone, play stands for every quiz, those of type maths included. Together with a subtype
// it is matched like any other type, so quiz 2 drops out although its subtype is a. Without
// parameters nothing is returned.
TEST_F(ActivityDataTest, AvailableQuizzesAreFilteredByTheParametersOfTheUri) {
    addFile("json/quizzes.json", R"({"availableQuizTypes": [{"quiz": "1", "type": "play", "subtype": "a"},
        {"quiz": "2", "type": "maths", "subtype": "a"}, {"quiz": "3", "type": "maths", "subtype": "b"}]})");
    // The first entry must spell out std::pair, because the list's element type is deduced from
    // it.
    for (const auto& [parameters, expected] : {std::pair{"?type=play", "123"},
                                               {"?type=play&subtype=a", "1"},
                                               {"?type=maths", "23"},
                                               {"?type=maths&subtype=b", "3"},
                                               {"", ""}}) {
        std::string found;
        for (const auto& set : getAvailableQuizTypes(std::string("json/quizzes.json") + parameters)) found += set.quiz;
        EXPECT_EQ(found, expected) << parameters;
    }
}

}  // namespace

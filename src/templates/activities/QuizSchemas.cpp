/*
 * Reads a quiz file into its record and filters the sprites of attribute quizzes. The quiz's own
 * presentation comes first, because each set takes from it whatever the set leaves blank. The
 * set's objectSrc then decides where its content comes from: objects listed in the file, a type of
 * the real-world catalogue, or two scene lists.
 */
#include "templates/activities/QuizSchemas.h"

#include <algorithm>

#include "foundation/util/Text.h"
#include "templates/catalogues/RealWorldObjectMetaInfoStore.h"

namespace QmApp::Schema {
namespace {

constexpr char kOwnObjects[] = "objectsList";
constexpr char kCataloguePrefix[] = "realworld_set_";

// Drives both reading and inheriting, so a presentation field without a row here gets neither.
constexpr std::pair<const char*, std::string QuizPresentation::*> kPresentationKeys[] = {
    {"bgImg", &QuizPresentation::bgImg},           {"bgColor1", &QuizPresentation::bgColor1},
    {"bgColor2", &QuizPresentation::bgColor2},     {"bgMusic", &QuizPresentation::bgMusic},
    {"question", &QuizPresentation::question},     {"complexity", &QuizPresentation::complexity},
    {"qsBgColor", &QuizPresentation::qsBgColor},   {"customKey1", &QuizPresentation::customKey1},
    {"customKey2", &QuizPresentation::customKey2}, {"customKey3", &QuizPresentation::customKey3},
    {"customKey4", &QuizPresentation::customKey4},
};

void readPresentation(const Keys& keys, QuizPresentation& own, const QuizPresentation& inherited) {
    for (const auto& [key, field] : kPresentationKeys) {
        keys(key, own.*field);
        // Blank counts as absent: a set without "bgMusic" gets the quiz's, and so does one that
        // states "", so a set cannot use an empty string to switch the quiz's value off.
        if ((own.*field).empty()) own.*field = inherited.*field;
    }
}

void readOwnObjects(const Keys& keys, QuizSetDataSchema& set) {
    for (const Keys& object : keys.each("objects")) {
        // Listed objects bring a position and a size but no name or text; those from the catalogue
        // are the other way round as to position.
        auto& r = set.objects.emplace_back();
        object("objectId", r.objectId)("imgSrc", r.imgSrc)("x", r.x)("y", r.y)("w", r.w)("h", r.h)("zIndex", r.zIndex);
    }
}

// Converting a float beyond the range of int is undefined, hence the clamp to a bound that int can
// hold. 12.9 becomes 12, -12.9 becomes -12 and 5e12 becomes 1000000000.
int truncated(float size) {
    constexpr float kLargest = 1e9;
    return static_cast<int>(std::clamp(size, -kLargest, kLargest));
}

void drawFromCatalogue(const Keys& keys, QuizSetDataSchema& set) {
    keys("includeObjectIds", set.includeObjectIds)("excludeObjectIds", set.excludeObjectIds);
    auto& store = RealWorld::RealWorldObjectMetaInfoStore::getInstance();
    // "realworld_set_animals" asks the store for "animals".
    const std::string typeName = Common::Utilities::replaceFirst(set.objectSrc, kCataloguePrefix, "");
    // A list of ids to include wins: if the set gives both lists, the exclusions are not used.
    const auto type = set.includeObjectIds.empty() ? store.getSetWithoutObjectIds(typeName, set.excludeObjectIds)
                                                   : store.getSetWithObjectIds(typeName, set.includeObjectIds);
    // Without a result from the store, the set stays in the quiz but has no objects.
    if (!type) return;
    for (const RealWorldObjectSchema& o : type->objects) {
        set.objects.push_back({.objectId = o.objectId,
                               .name = o.name,
                               .text = o.text,
                               .shape = o.shape,
                               .color = o.color,
                               .imgSrc = o.imageUri,
                               .alphabet = o.alphabet,
                               .endalphabet = o.endalphabet,
                               .phonic = o.phonic,
                               .rhyme = o.rhyme,
                               .h = truncated(o.h),
                               .w = truncated(o.w)});
    }
}

void readSceneLists(const Keys& keys, QuizSetDataSchema& set) {
    for (const Keys& object : keys.each("sceneInclusionList"))
        declarePlacement(object, set.sceneInclusionList.emplace_back());
    for (const Keys& object : keys.each("sceneExclusionList"))
        declarePlacement(object, set.sceneExclusionList.emplace_back());
}

// Works on its own copy, so the schema keeps all its sprites, and those returned stay in their
// original order.
AttributeQuizSchema::Sprites spritesWith(AttributeQuizSchema::Sprites sprites, bool AttributeSpriteSchema::*flag,
                                         bool value) {
    std::erase_if(sprites, [&](const AttributeSpriteSchema& sprite) { return sprite.*flag != value; });
    return sprites;
}

}  // namespace

void ParseQuizDataSchema(const Keys& keys, QuizDataSchema& quiz) {
    keys("id", quiz.id);
    // The quiz is the top level, so it inherits from a blank presentation.
    readPresentation(keys, quiz, {});
    for (const Keys& setKeys : keys.each("sets")) {
        QuizSetDataSchema& set = quiz.sets.emplace_back();
        setKeys("id", set.id)("type", set.type)("objectSrc", set.objectSrc);
        // Relies on the quiz's presentation being complete by now.
        readPresentation(setKeys, set, quiz);
        if (set.objectSrc.empty() || set.objectSrc == kOwnObjects) {
            readOwnObjects(setKeys, set);
        } else if (Common::Utilities::contains(set.objectSrc, kCataloguePrefix)) {
            drawFromCatalogue(setKeys, set);
        } else {
            // Any other objectSrc ends up here, a misspelt one included, and fills the scene lists
            // instead of the objects.
            readSceneLists(setKeys, set);
        }
    }
}

AttributeQuizSchema::Sprites AttributeQuizSchema::getReferenceData(const AttributeQuizSchema& schema) {
    return spritesWith(schema.sprites, &AttributeSpriteSchema::isReference, true);
}

AttributeQuizSchema::Sprites AttributeQuizSchema::getNonReferenceData(const AttributeQuizSchema& schema) {
    return spritesWith(schema.sprites, &AttributeSpriteSchema::isReference, false);
}

// Looks at isDecorative alone, so a decorative sprite also turns up in one of the two lists above,
// depending on its isReference.
AttributeQuizSchema::Sprites AttributeQuizSchema::getDecorativeData(const AttributeQuizSchema& schema) {
    return spritesWith(schema.sprites, &AttributeSpriteSchema::isDecorative, true);
}

}  // namespace QmApp::Schema

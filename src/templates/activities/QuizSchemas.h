#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "templates/catalogues/RealWorldSchemas.h"

namespace QmApp::Schema {

/// What a quiz says for all its sets, and a set may say for itself.
struct QuizPresentation {
    std::string bgImg;
    std::string bgColor1;
    std::string bgColor2;
    std::string bgMusic;
    std::string question;
    std::string complexity;
    std::string qsBgColor;
    std::string customKey1;
    std::string customKey2;
    std::string customKey3;
    std::string customKey4;
};

struct QuizSetObjectDataSchema {
    std::string objectId;
    std::string name;
    std::string text;
    std::string shape;
    std::string color;
    std::string imgSrc;
    std::string alphabet;
    std::string endalphabet;
    std::string phonic;
    std::string rhyme;
    int x = 0;
    int y = 0;
    int h = 0;
    int w = 0;
    int zIndex = 0;
};

/// One round of a quiz. `objectSrc` says where its objects come from: its own list, a catalogue type or a scene.
struct QuizSetDataSchema : QuizPresentation {
    std::string id;
    std::string type;
    std::string objectSrc;
    std::vector<RealWorldSceneObjectSchema> sceneInclusionList;
    std::vector<RealWorldSceneObjectSchema> sceneExclusionList;
    std::vector<std::string> includeObjectIds;
    std::vector<std::string> excludeObjectIds;
    std::vector<QuizSetObjectDataSchema> objects;
};

struct QuizDataSchema : QuizPresentation {
    std::string id;
    std::vector<QuizSetDataSchema> sets;
};
void ParseQuizDataSchema(const Keys& keys, QuizDataSchema& quiz);
inline void declare(const Keys& keys, QuizDataSchema& quiz) { ParseQuizDataSchema(keys, quiz); }

struct ScratchPadDataSchema : QuizDataSchema {};

/// A quiz that an app offers.
struct AvailableQuizTypeSetSchema {
    std::string quiz;
    std::string type;
    std::string subtype;
    std::string complexity;
};
inline void declare(const Keys& keys, AvailableQuizTypeSetSchema& r) {
    keys("quiz", r.quiz)("type", r.type)("subtype", r.subtype)("complexity", r.complexity);
}

struct AvailableQuizTypeDataSchema {
    std::vector<AvailableQuizTypeSetSchema> sets;
};

/// A picture in a quiz about attributes: the one to match, an answer, or mere decoration.
struct AttributeSpriteSchema {
    AttributeSpriteSchema clone() const { return *this; }

    bool isReference = false;
    bool isDecorative = false;
    engine::Color color;
    engine::Size size;
    std::map<std::string, std::string> attributes;
};

struct AttributeQuizSchema {
    using Sprites = std::vector<AttributeSpriteSchema>;

    static Sprites getReferenceData(const AttributeQuizSchema& schema);
    static Sprites getNonReferenceData(const AttributeQuizSchema& schema);
    static Sprites getDecorativeData(const AttributeQuizSchema& schema);

    Sprites sprites;
};

}  // namespace QmApp::Schema

/*
 * Holds the records of the tracing and colouring activities, each next to the function that binds
 * its fields to JSON keys. Reading starts at a top-level record and works down through sets and
 * objects to single images, as Keys calls the `declare` of every list element. Both activities
 * share the colour board record.
 */
#pragma once

#include "controls/ColorPicker.h"
#include "templates/activities/Keys.h"

namespace QmApp::Schema {

// Keys finds this by argument-dependent lookup, so it must stay in the namespace of Keys or of the
// record. A field whose key is missing from the binding is silently never read.
inline void declare(const Keys& keys, ColorBoardSchema& r) {
    keys("colorCode", r.colorCode)("src_img", r.src_img)("x", r.x)("y", r.y)("rotation", r.rotation)("scale", r.scale)(
        "action", r.action);
}

struct LearnToTraceImageSetSchema {
    std::string img;
    std::string type;
    int x = 0;
    int y = 0;
    int sx = 0;
    int sy = 0;
    int zIndex = 0;
};
inline void declare(const Keys& keys, LearnToTraceImageSetSchema& r) {
    keys("img", r.img)("type", r.type)("x", r.x)("y", r.y)("sx", r.sx)("sy", r.sy)("zIndex", r.zIndex);
}

// The background belongs to each object here, so it can change from one to the next within a set.
struct LearnToTraceQuizSetSchema {
    std::string background;
    std::string sound;
    std::vector<LearnToTraceImageSetSchema> imageSet;
};
inline void declare(const Keys& keys, LearnToTraceQuizSetSchema& r) {
    keys("background", r.background)("sound", r.sound)("imageSet", r.imageSet);
}

struct LearnToTraceDataSetSchema {
    std::string quizType;
    std::string question;
    std::string bgMusic;
    std::vector<LearnToTraceQuizSetSchema> objects;
};
inline void declare(const Keys& keys, LearnToTraceDataSetSchema& r) {
    keys("quizType", r.quizType)("question", r.question)("bgMusic", r.bgMusic)("objects", r.objects);
}

/// Tracing letters and shapes.
struct LearnToTraceDataSchema {
    std::string directory;
    std::string titleBGColor;
    std::vector<LearnToTraceDataSetSchema> sets;
    std::vector<ColorBoardSchema> colorSets;
};
inline void declare(const Keys& keys, LearnToTraceDataSchema& r) {
    keys("directory", r.directory)("titleBGColor", r.titleBGColor)("sets", r.sets)("colorSets", r.colorSets);
}

struct ColorTheObjectImageSetSchema {
    std::string img;
    std::string type;
    // Starts at 1 so that an image without a scale keeps its size rather than shrinking to
    // nothing.
    double scale = 1;
    int zIndex = 0;
    int x = 0;
    int y = 0;
    // An image without these three keys reads as 0, 0, 0, which cannot be told from a black that
    // the file states.
    int r = 0;
    int g = 0;
    int b = 0;
};
inline void declare(const Keys& keys, ColorTheObjectImageSetSchema& r) {
    keys("img", r.img)("type", r.type)("scale", r.scale)("zIndex", r.zIndex)("x", r.x)("y", r.y)("r", r.r)("g", r.g)(
        "b", r.b);
}

struct ColorTheObjectQuizSetSchema {
    std::string sound;
    std::vector<ColorTheObjectImageSetSchema> imgSet;
};
// The key is "imgSet" here but "imageSet" in the tracing files; the two are not interchangeable.
inline void declare(const Keys& keys, ColorTheObjectQuizSetSchema& r) { keys("sound", r.sound)("imgSet", r.imgSet); }

struct ColorTheObjectSetSchema {
    std::string quizType;
    std::string question;
    std::string bgMusic;
    // One background for all objects of the set, unlike in tracing.
    std::string background;
    std::vector<ColorTheObjectQuizSetSchema> objects;
};
inline void declare(const Keys& keys, ColorTheObjectSetSchema& r) {
    keys("quizType", r.quizType)("question", r.question)("bgMusic", r.bgMusic)("background", r.background)("objects",
                                                                                                           r.objects);
}

/// Colouring pictures in.
struct ColorTheObjectDataSchema {
    std::string directory;
    std::string titleBGColor;
    std::vector<ColorTheObjectSetSchema> sets;
    std::vector<ColorBoardSchema> colorSets;
};
// Binds the same four keys as the tracing record; the difference lies in the element type of
// `sets`.
inline void declare(const Keys& keys, ColorTheObjectDataSchema& r) {
    keys("directory", r.directory)("titleBGColor", r.titleBGColor)("sets", r.sets)("colorSets", r.colorSets);
}

}  // namespace QmApp::Schema

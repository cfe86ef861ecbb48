/*
 * Holds the records of the difference, jigsaw, sorting, memory, tall-or-short and sticker files.
 * Most have a `declare` that binds fields to keys and lets Keys descend into nested lists. The
 * tall-or-short and sticker records have none, because reading them depends on more than the
 * record itself, and the activity parsers fill them by hand.
 */
#pragma once

#include "templates/activities/Keys.h"

namespace QmApp::Schema {

// Numbers keep their initial value when a key is absent: {"name": "cup", "x": 40} gives x 40, y 0
// and order 0.
struct FFDDataSetObjectSchema {
    std::string name;
    int x = 0;
    int y = 0;
    int order = 0;
};
inline void declare(const Keys& keys, FFDDataSetObjectSchema& r) {
    keys("name", r.name)("x", r.x)("y", r.y)("order", r.order);
}

struct FFDDataSetSchema {
    std::string name;
    std::string background;
    // Takes as many objects as the file lists; nothing here holds the count to four.
    std::vector<FFDDataSetObjectSchema> objects;
};
inline void declare(const Keys& keys, FFDDataSetSchema& r) {
    keys("name", r.name)("background", r.background)("objects", r.objects);
}

/// Find four differences.
struct FFDDataSchema {
    std::string directory;
    std::string titleBGColor;
    std::string question;
    std::string bgMusic;
    std::vector<FFDDataSetSchema> sets;
};
inline void declare(const Keys& keys, FFDDataSchema& r) {
    keys("directory", r.directory)("titleBGColor", r.titleBGColor)("question", r.question)("bgMusic", r.bgMusic)(
        "sets", r.sets);
}

struct JigsawPuzzle1ImageSchema {
    std::string name;
    // The title colour is set per picture, where the difference and memory-style files would have
    // at most one for the whole file.
    std::string titleBGColor;
};
inline void declare(const Keys& keys, JigsawPuzzle1ImageSchema& r) {
    keys("name", r.name)("titleBGColor", r.titleBGColor);
}

/// The pictures of a simple jigsaw.
struct JigsawPuzzle1DataSchema {
    std::string directory;
    std::vector<JigsawPuzzle1ImageSchema> images;
};
inline void declare(const Keys& keys, JigsawPuzzle1DataSchema& r) {
    keys("directory", r.directory)("images", r.images);
}

/// The part of a background that is shown, in percent.
struct BgTextureRectMetaSchema {
    // The defaults show the whole background. A file that gives only a horizontalProportion of 50
    // gets 0, 0, 50, 100: half the width at full height.
    int xAxisProportion = 0;
    int yAxisProportion = 0;
    int horizontalProportion = 100;
    int verticalProportion = 100;
};
inline void declare(const Keys& keys, BgTextureRectMetaSchema& r) {
    keys("xAxisProportion", r.xAxisProportion)("yAxisProportion", r.yAxisProportion)(
        "horizontalProportion", r.horizontalProportion)("verticalProportion", r.verticalProportion);
}

struct SortItOutDataSetObjectSchema {
    std::string path;
    std::string name;
};
inline void declare(const Keys& keys, SortItOutDataSetObjectSchema& r) { keys("path", r.path)("name", r.name); }

struct SortItOutDataSetSubtypeSchema {
    std::string type;
    std::string background;
    std::string extraObject;
    // A single nested object, read by its own `declare`, so it may state some of its numbers and
    // leave the rest at their defaults.
    BgTextureRectMetaSchema bgTextureRectMeta;
    std::vector<SortItOutDataSetObjectSchema> objects;
};
inline void declare(const Keys& keys, SortItOutDataSetSubtypeSchema& r) {
    keys("type", r.type)("background", r.background)("extraObject", r.extraObject)(
        "bgTextureRectMeta", r.bgTextureRectMeta)("objects", r.objects);
}

// The middle of three levels: a set holds subtypes, and a subtype holds the objects that belong to
// it. The keys are "qValue" and "bgMusicValue", not the "question" and "bgMusic" of the difference
// files.
struct SortItOutDataSetSchema {
    std::string type;
    std::string qValue;
    std::string bgMusicValue;
    std::string customKey1;
    std::string customKey2;
    std::vector<SortItOutDataSetSubtypeSchema> subtypes;
};
inline void declare(const Keys& keys, SortItOutDataSetSchema& r) {
    keys("type", r.type)("qValue", r.qValue)("bgMusicValue", r.bgMusicValue)("customKey1", r.customKey1)(
        "customKey2", r.customKey2)("subtypes", r.subtypes);
}

/// Sorting things into groups.
struct SortItOutDataSchema {
    // There is no directory beside this, unlike in the jigsaw and memory records; each object
    // brings a path of its own.
    std::string titleBGColor;
    std::vector<SortItOutDataSetSchema> sets;
};
inline void declare(const Keys& keys, SortItOutDataSchema& r) { keys("titleBGColor", r.titleBGColor)("sets", r.sets); }

struct QMMemoryChallengeDataObjectSchema {
    std::string name;
    std::string path;
    std::string itemTitle;
};
inline void declare(const Keys& keys, QMMemoryChallengeDataObjectSchema& r) {
    keys("name", r.name)("path", r.path)("itemTitle", r.itemTitle);
}

/// The cards of a memory game.
struct MemoryChallengeDataSchema {
    std::string directory;
    std::vector<QMMemoryChallengeDataObjectSchema> objects;
};
inline void declare(const Keys& keys, MemoryChallengeDataSchema& r) {
    keys("directory", r.directory)("objects", r.objects);
}

// Has no `declare`, since the key of the first field is "tall" in one activity and "long" in the
// other. ProcessShortData picks it.
struct TallShortDataSetSchema {
    std::string tallOrLong;
    std::string shortOne;
};

/// Telling the tall, or the long, from the short.
struct TallShortDataSchema {
    std::string directory;
    std::string titleBGColor;
    std::vector<TallShortDataSetSchema> sets;
};

struct StickerSchema {
    std::string bg;
    std::string sticker;
    // This default rarely decides: readStickers sets the flag by list before reading, to false for
    // "stickers" and true for "earnedstickers".
    bool isearned = false;
};

/// One category of a sticker board.
struct StickerSetSchema {
    std::string category;
    // Taken from the file as it stands; it is not worked out from the two lists, so they need not
    // agree.
    int completeness = 0;
    std::vector<StickerSchema> stickers;
    std::vector<StickerSchema> earnedstickers;
};

}  // namespace QmApp::Schema

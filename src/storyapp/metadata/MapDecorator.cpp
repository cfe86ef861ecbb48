/*
 * Loads the decorations of the map from JSON into plain records when the singleton is constructed.
 * The file's parser calls one for each decoration, which in turn calls one for each animation
 * frame. Nothing here checks the values or acts on them; the records are handed out by const
 * reference.
 */
#include "storyapp/metadata/MapDecorator.h"

#include "engine/core/Forever.h"
#include "engine/core/Geometry.h"
#include "storyapp/metadata/MetadataFile.h"

namespace QmApp::StoryAppCommon {
namespace {

using Services::CSJsonDictionary;

// A frame is an object in the JSON, but only its image path is kept, so the frame set becomes a
// plain list of strings in playing order.
std::string parseFrame(const CSJsonDictionary& json) { return json.getItemStringValue("imgSrc"); }

// The anchor falls back to the centre of the picture, while the other float fields fall back to 0.
// `mLevelId` is a number here, unlike the string of the same name in `LevelInfo`.
MapDecorativeMeta parseDecoration(const CSJsonDictionary& json) {
    return {
        .id = json.getItemStringValue("id"),
        .mLevelId = json.getItemIntValue("mLevelId"),
        .imgUri = json.getItemStringValue("imgUri"),
        .x = json.getItemIntValue("x"),
        .y = json.getItemIntValue("y"),
        .zIndex = json.getItemIntValue("zIndex"),
        .anchorPointX = readFloat(json, "anchorPointX", engine::kAnchorCentre.x),
        .anchorPointY = readFloat(json, "anchorPointY", engine::kAnchorCentre.y),
        .hasAnimation = json.getItemBoolvalue("hasAnimation"),
        .animationType = json.getItemStringValue("animationType"),
        .isRepetitive = json.getItemBoolvalue("isRepetitive"),
        .transitionInterval = readFloat(json, "transitionInterval"),
        .hDisp = readFloat(json, "hDisp"),
        .vDisp = readFloat(json, "vDisp"),
        .angularRotation = readFloat(json, "angularRotation"),
        .hasAnimationFrameSet = json.getItemBoolvalue("hasAnimationFrameSet"),
        .animationFrameSet = parseEach(json, "animationFrameSet", parseFrame),
    };
}

MapDecorativeMetaInfo parseDecorations(const CSJsonDictionary& json) {
    return {json.getItemStringValue("id"), parseEach(json, "decorativeList", parseDecoration)};
}

}  // namespace

MapDecorator& MapDecorator::getInstance() {
    static engine::Forever<MapDecorator> instance;
    return *instance;
}

void MapDecorator::Initialize() {
    decoratives_ = loadMetadata("DecorativeMeta/MapDecorativeMeta.json", parseDecorations);
}

}  // namespace QmApp::StoryAppCommon

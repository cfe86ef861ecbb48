/*
 * Loads the stories and the story pages from two JSON files and finds either by id. A story holds
 * only the ids of its pages, so a reader goes from the story to a page id and from there to the
 * page in the second list. Both lists are filled at construction and do not change afterwards,
 * which keeps the returned pointers valid.
 */
#include "storyapp/metadata/StoryGenerator.h"

#include "engine/core/Forever.h"
#include "foundation/resources/ResourceLoader.h"
#include "storyapp/metadata/MetadataFile.h"

namespace QmApp::StoryAppCommon {
namespace {

using Services::CSJsonDictionary;

// The sequence is an array of objects; each is reduced to the id that `getStorySequenceMetaInfo`
// takes.
std::string parsePageId(const CSJsonDictionary& json) { return json.getItemStringValue("storySequenceId"); }

StoryMetaInfo parseStory(const CSJsonDictionary& json) {
    return {json.getItemStringValue("id"), parseEach(json, "storySequence", parsePageId)};
}

std::vector<StoryMetaInfo> parseStories(const CSJsonDictionary& json) {
    return parseEach(json, "storyList", parseStory);
}

SequenceDecorativeElement parseDecoration(const CSJsonDictionary& json) {
    return {
        .imgUri = json.getItemStringValue("imgUri"),
        .x = json.getItemIntValue("x"),
        .y = json.getItemIntValue("y"),
        .zIndex = json.getItemIntValue("zIndex"),
    };
}

// The dialogue is looked up in the player's language here, while parsing. As the file is parsed
// once, the record keeps the wording it got at load time.
SequenceNarrativeElement parseNarrative(const CSJsonDictionary& json) {
    return {
        .isImageNarrative = json.getItemBoolvalue("isImageNarrative"),
        .isTextNarrative = json.getItemBoolvalue("isTextNarrative"),
        .imgUri = json.getItemStringValue("imgUri"),
        .dialogue = Common::Utilities::localized(json.getItemStringValue("dialogue")),
        .x = json.getItemIntValue("x"),
        .y = json.getItemIntValue("y"),
        .height = readFloat(json, "height"),
        .width = readFloat(json, "width"),
        .zIndex = json.getItemIntValue("zIndex"),
        .delay = readFloat(json, "delay"),
        .transitionType = json.getItemStringValue("transitionType"),
    };
}

StorySequenceMetaInfo parsePage(const CSJsonDictionary& json) {
    return {
        .id = json.getItemStringValue("id"),
        .bgImgUri = json.getItemStringValue("bgImgUri"),
        .decoratives = parseEach(json, "decoratives", parseDecoration),
        .narratives = parseEach(json, "narratives", parseNarrative),
    };
}

std::vector<StorySequenceMetaInfo> parsePages(const CSJsonDictionary& json) {
    return parseEach(json, "storySequenceList", parsePage);
}

}  // namespace

StoryGenerator& StoryGenerator::getInstance() {
    static engine::Forever<StoryGenerator> instance;
    return *instance;
}

// The two loads don't depend on each other: if one file fails, its list stays empty and the other
// is still filled. Page ids are not checked against the page list here.
void StoryGenerator::Initialize() {
    storyList_ = loadMetadata("story/StoryMetaInfo.json", parseStories);
    storySequenceList_ = loadMetadata("story/StorySequenceMetaInfo.json", parsePages);
}

const StoryMetaInfo* StoryGenerator::getStoryMetaInfo(const std::string& storyId) const {
    return findBy(storyList_, &StoryMetaInfo::id, storyId);
}

// Searches from the front, so the first of two pages with the same id wins. `StoryFlyout::create`
// passes the null for an unknown id on to its caller.
const StorySequenceMetaInfo* StoryGenerator::getStorySequenceMetaInfo(const std::string& pageId) const {
    return findBy(storySequenceList_, &StorySequenceMetaInfo::id, pageId);
}

}  // namespace QmApp::StoryAppCommon

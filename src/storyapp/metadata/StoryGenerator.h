#pragma once

#include <string>
#include <vector>

namespace QmApp::StoryAppCommon {

/// A story. Its id is the `levelId` of the map node that opens it.
struct StoryMetaInfo {
    std::string id;
    /// The ids of its pages, in order.
    std::vector<std::string> storySequence;
};

/// A picture that is on a story page from the start.
struct SequenceDecorativeElement {
    std::string imgUri;
    int x = 0;
    int y = 0;
    int zIndex = 0;
};

/// A picture or a text that comes onto a story page in its turn.
struct SequenceNarrativeElement {
    bool isImageNarrative = false;
    bool isTextNarrative = false;
    std::string imgUri;
    /// Already in the player's language.
    std::string dialogue;
    int x = 0;
    int y = 0;
    float height = 0;
    float width = 0;
    int zIndex = 0;
    /// Seconds until the next narrative.
    float delay = 0;
    std::string transitionType;
};

/// A page of a story.
struct StorySequenceMetaInfo {
    std::string id;
    std::string bgImgUri;
    std::vector<SequenceDecorativeElement> decoratives;
    std::vector<SequenceNarrativeElement> narratives;
};

/// The stories and their pages. Its records last for the process.
class StoryGenerator {
public:
    static StoryGenerator& getInstance();
    StoryGenerator() { Initialize(); }

    /// Null for an unknown id.
    const StoryMetaInfo* getStoryMetaInfo(const std::string& storyId) const;
    const StorySequenceMetaInfo* getStorySequenceMetaInfo(const std::string& pageId) const;

private:
    void Initialize();

    std::vector<StoryMetaInfo> storyList_;
    std::vector<StorySequenceMetaInfo> storySequenceList_;
};

}  // namespace QmApp::StoryAppCommon

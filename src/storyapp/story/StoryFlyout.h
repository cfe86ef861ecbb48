#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ui/TouchEventType.h"
#include "foundation/scenes/TransitionUtils.h"
#include "storyapp/FlyoutBase.h"

namespace engine {
class Sprite;
}

namespace QmApp::StoryAppCommon {

struct SequenceNarrativeElement;
struct StorySequenceMetaInfo;

/// One page of a story: its picture, the pictures and words that come onto it in turn, and two buttons to leaf with.
class StoryFlyout : public FlyoutBase {
public:
    /// By button name.
    using Callbacks = std::map<std::string, engine::ui::TouchCallback>;

    static constexpr char kNext[] = "Next";
    static constexpr char kPrevious[] = "Previous";

    /// Null for an unknown page.
    static StoryFlyout* create(const std::string& pageId);
    explicit StoryFlyout(const StorySequenceMetaInfo& page);

    bool initWithCallback(Callbacks callbacks);

    void nextStorySequence(Node* sender) { callBack(kNext, sender); }
    void previousStorySequence(Node* sender) { callBack(kPrevious, sender); }

    /// Nothing for a name that is not known.
    static std::optional<Common::SpriteTransitionEffect> getTransitionType(const std::string& name);

private:
    void setBoundingBox();
    void loadLayout();
    void addBackground();
    void addChromeElements();
    void addDecoratives();
    void scheduleNarrative(Node* host, float delay);
    void showNextNarrative();
    void callBack(const std::string& button, Node* sender);

    const StorySequenceMetaInfo& page_;
    Callbacks callbacks_;
    std::size_t narrativeIndex_ = 0;
    engine::Ref<engine::Sprite> background_;
    /// Where the picture goes: a 16:9 box, which on a narrower screen is partly cropped and partly shrunk.
    engine::Rect box_;
    float widthExcess_ = 0;
    engine::Rect layoutRect_;
};

}  // namespace QmApp::StoryAppCommon

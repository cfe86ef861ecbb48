#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Layer.h"
#include "storyapp/story/StoryFlyout.h"

namespace QmApp::StoryAppCommon {

/// Plays one story, page by page. Leafing past the last page completes it; leafing back from the first page, the back
/// key and a tap beside the page abandon it. Either way the layer then removes itself.
class StorySequenceLayer : public engine::Layer {
public:
    using TouchEventType = engine::ui::TouchEventType;

    /// A story without pages completes on its first frame.
    static StorySequenceLayer* create(const std::string& storyId) { return engine::make<StorySequenceLayer>(storyId); }
    explicit StorySequenceLayer(std::string storyId);
    /// A layer without a story, which shows nothing.
    StorySequenceLayer() = default;

    bool init();
    void setOnCompleteCallback(std::function<void()> callback) { onCompleteCallback_ = std::move(callback); }
    /// Completed or abandoned.
    bool hasEnded() const { return ended_; }

    /// These two act on the end of a touch only.
    void loadNextStory(Node* sender, TouchEventType type);
    void loadPreviousStory(Node* sender, TouchEventType type);
    /// No page has the buttons of these two.
    void exitToParent(Node* /*sender*/, TouchEventType /*type*/) {}
    void exitStorySequenceWithComplete(Node* /*sender*/, TouchEventType /*type*/) {}
    void onBackKeyHandler() { removeAllLayerWithCleanup(); }

private:
    void registerCallbacks();
    void loadNextStorySequence();
    void loadPreviousStorySequence();
    void showPage(Common::LayerTransitionEffect effect);
    void fadeOutCurrentPage();
    void markCurrentStoryAsComplete();
    void removeAllLayerWithCleanup();

    std::string storyId_;
    std::vector<std::string> pageIds_;
    std::size_t pageIndex_ = 0;
    bool ended_ = false;
    StoryFlyout::Callbacks callbacks_;
    std::function<void()> onCompleteCallback_;
    engine::Weak<StoryFlyout> currentPage_;
    engine::Subscription backKeyListener_;
};

}  // namespace QmApp::StoryAppCommon

/*
 * Runs a story with one current page at a time. The constructor resolves the page ids, builds the
 * button callbacks and shows the first page; from then on touches move pageIndex_, and showPage
 * swaps the page on screen for the one at that index. Completing and abandoning both set ended_,
 * which makes later touches do nothing. They differ in that completion stores a mark and waits for
 * the fade before removing the layer, while abandoning removes it at once.
 */
#include "storyapp/story/StorySequenceLayer.h"

#include "controls/effects/NodeBuilders.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "foundation/scenes/DomUtils.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Input.h"
#include "storyapp/metadata/LevelHelper.h"
#include "storyapp/metadata/StoryGenerator.h"

namespace QmApp::StoryAppCommon {

using namespace engine;
using Common::LayerTransitionEffect;
namespace Utilities = Common::Utilities;

namespace {

constexpr char kBackdropSelector[] = "whiteBgSprite";
constexpr int kBackKeyPriority = 1;
constexpr float kPageFadeSeconds = 0.5f;

/// The story's pages, without any that has no record.
std::vector<std::string> pagesOf(const std::string& storyId) {
    const StoryGenerator& stories = StoryGenerator::getInstance();
    const StoryMetaInfo* story = stories.getStoryMetaInfo(storyId);
    if (!story) {
        logError("There is no story '%s'", storyId.c_str());
        return {};
    }
    std::vector<std::string> pageIds;
    for (const std::string& pageId : story->storySequence) {
        if (stories.getStorySequenceMetaInfo(pageId)) {
            // showPage dereferences what StoryFlyout::create returns, which is null for an unknown
            // page, so only ids with a record may enter the list.
            pageIds.push_back(pageId);
        } else {
            logError("The story '%s' has no page '%s'", storyId.c_str(), pageId.c_str());
        }
    }
    return pageIds;
}

}  // namespace

// The parameter has been moved from by the time pagesOf runs, so it reads the member; storyId_
// must therefore stay declared before pageIds_.
StorySequenceLayer::StorySequenceLayer(std::string storyId)
    : storyId_(std::move(storyId)), pageIds_(pagesOf(storyId_)) {
    // Has to precede init, whose first page is handed callbacks_.
    registerCallbacks();
    backKeyListener_ = Utilities::addBackKeyListeners(
        this, [this] { onBackKeyHandler(); }, kBackKeyPriority);
    init();
    // The zero delay puts completion off until the creator has had the chance to set its
    // completion callback.
    if (pageIds_.empty()) runAfter(0, [this] { markCurrentStoryAsComplete(); });
}

void StorySequenceLayer::registerCallbacks() {
    callbacks_ = {
        {"Home", std::bind_front(&StorySequenceLayer::exitToParent, this)},
        {"Complete", std::bind_front(&StorySequenceLayer::exitStorySequenceWithComplete, this)},
        {StoryFlyout::kNext, std::bind_front(&StorySequenceLayer::loadNextStory, this)},
        {StoryFlyout::kPrevious, std::bind_front(&StorySequenceLayer::loadPreviousStory, this)},
    };
}

bool StorySequenceLayer::init() {
    if (pageIds_.empty()) return true;
    Sprite* backdrop = Utilities::createLine(Utilities::getWinSize(), kWhite);
    backdrop->setPosition(Utilities::getWinSize().centre());
    Common::DomUtils::setSelector(backdrop, kBackdropSelector);
    addChild(backdrop);
    showPage(LayerTransitionEffect::FadeIn);
    return true;
}

void StorySequenceLayer::loadNextStory(Node*, TouchEventType type) {
    if (type != TouchEventType::Ended || ended_) return;
    // With three pages, index 1 gives 2 < 3 and moves on; index 2 gives 3 and completes the story.
    if (pageIndex_ + 1 < pageIds_.size()) return loadNextStorySequence();
    // The white backdrop goes first, so that the last page fades out without it.
    Common::DomUtils::removeChildrenRecursive(this, kBackdropSelector);
    fadeOutCurrentPage();
    markCurrentStoryAsComplete();
}

void StorySequenceLayer::loadPreviousStory(Node*, TouchEventType type) {
    if (type != TouchEventType::Ended || ended_) return;
    // The index is unsigned, so this test also keeps the decrement from wrapping round at page 0.
    if (pageIndex_ > 0) return loadPreviousStorySequence();
    removeAllLayerWithCleanup();
}

void StorySequenceLayer::loadNextStorySequence() {
    ++pageIndex_;
    showPage(LayerTransitionEffect::FlyFadeInRight);
}

void StorySequenceLayer::loadPreviousStorySequence() {
    --pageIndex_;
    showPage(LayerTransitionEffect::FlyFadeInLeft);
}

// Expects pageIndex_ to be moved already. The old page is faded before currentPage_ is set, since
// fadeOutCurrentPage acts on whatever currentPage_ holds and then clears it.
void StorySequenceLayer::showPage(LayerTransitionEffect effect) {
    StoryFlyout* page = StoryFlyout::create(pageIds_[pageIndex_]);
    page->initWithCallback(callbacks_);
    page->setOnHideCallback([this] { removeAllLayerWithCleanup(); });
    Common::TransitionUtils::AddLayerWithTransitionEffect(this, page, effect, kTopZ);
    fadeOutCurrentPage();
    currentPage_ = page;
}

void StorySequenceLayer::fadeOutCurrentPage() {
    if (currentPage_)
        Common::TransitionUtils::RemoveLayerWithTransitionEffect(currentPage_, LayerTransitionEffect::FadeOut);
    currentPage_.reset();
}

void StorySequenceLayer::markCurrentStoryAsComplete() {
    // Set before the callback runs, so hasEnded() is already true there, although the layer stays
    // for another half second.
    ended_ = true;
    Services::AppManager::userSettings().setKey(storyId_, kCompleteMark);
    runAfter(kPageFadeSeconds, [this] { removeAllLayerWithCleanup(); });
    if (onCompleteCallback_) onCompleteCallback_();
}

void StorySequenceLayer::removeAllLayerWithCleanup() {
    ended_ = true;
    // Dropped before the nodes go, so that the back key cannot call into a layer that is being
    // taken apart.
    backKeyListener_.reset();
    removeAllChildren();
    removeFromParent();
}

}  // namespace QmApp::StoryAppCommon

/*
 * Builds a wide, draggable map from background tiles and places level nodes, decorations and a
 * traveller on it. All of these are children of backgroundContainer_, which hangs in
 * parallaxNode_, so scrolling means moving that one node. The picture moves kScrollRatio times as
 * far as the node, and the scrolling methods convert between the two. Drags come in through the
 * touch listener, and the steps of scrollBehavior_ through movePanoramaBy. Touch callbacks on
 * nodes lead to a URI, a refresh or a story, whose end moves the traveller on.
 */
#include "storyapp/map/StoryMapBaseLayer.h"

#include <cmath>
#include <optional>

#include "controls/buttons/TouchableSprite.h"
#include "controls/layout/div.h"
#include "engine/action/Actions.h"
#include "engine/scene/ParallaxNode.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "storyapp/map/StoryAppPageStateHandler.h"
#include "storyapp/metadata/LevelHelper.h"
#include "storyapp/metadata/MapDecorator.h"
#include "storyapp/story/StorySequenceLayer.h"

namespace QmApp::StoryAppCommon {

using namespace engine;
namespace Utilities = Common::Utilities;

namespace {

constexpr char kTileImage[] = "StoryApps/{0}/backgrounds/map/background_{1}.png";
constexpr char kTravellerImage[] = "StoryApps/{0}/chrome/decorative/corvane_ship.png";
constexpr char kStoryUri[] = "appprotocol://story/?id=StoryApp.StoryLayer&index={0}";
constexpr char kLevelCardUri[] =
    "appprotocol://layer/?id=StoryApp.MapScoreboard&transition=jumpInBottom&mLevelId={0}&levelId={1}";

// Picture distance per unit of the parallax node's movement: a node at x = -100 shows the picture
// shifted by -200.
constexpr int kScrollRatio = 2;
constexpr int kPanoramaZ = -2;
constexpr int kParallaxZ = 1000;
constexpr Vec2 kPanStart{20, 0};
constexpr Vec2 kNodeRoom{1.4f, 1.2f};
constexpr float kPageLoadedDelay = 0.2f;
constexpr float kFadeInSeconds = 0.01f;
constexpr float kSecondsPerFrame = 0.5f;

// Gives one half of a swing; the caller adds the way back. A vDisp of 10 over 2 seconds makes a
// cycle of 4 seconds. An unknown type gives no motion, and the sprite stands still.
std::optional<Action> motionOf(const MapDecorativeMeta& decoration) {
    const float seconds = decoration.transitionInterval;
    if (decoration.animationType == "UpDown") return act::moveBy(seconds, {0, decoration.vDisp});
    if (decoration.animationType == "LeftRight") return act::moveBy(seconds, {decoration.hDisp, 0});
    if (decoration.animationType == "Pendulam") return act::rotateBy(seconds, decoration.angularRotation);
    return std::nullopt;
}

}  // namespace

StoryMapBaseLayer::StoryMapBaseLayer(int backgroundTileCount)
    : scrollBehavior_(
          this, [this](float step) { movePanoramaBy(static_cast<int>(step)); },
          Controls::AcceleratedScrollDirection::Horizontal),
      backgroundTileCount_(backgroundTileCount) {}

void StoryMapBaseLayer::onEnter() {
    // Entering again, as after another scene, must not build the map a second time.
    if (parallaxNode_) return;
    // The panorama has to come first, since it creates the container that the next steps add to.
    // The traveller must exist before updatePanoramaOnLoad moves it.
    addPanorama();
    addChromeElements();
    addDecorativeElements();
    addNodesToPanorama();
    addTravellerToPanorama();
    updatePanoramaOnLoad();
    scheduleOnce("StoryMapBaseLayer::onPageLoaded", kPageLoadedDelay, [this] { onPageLoaded(); });
}

void StoryMapBaseLayer::onPageLoaded() { decoratePanoramaWithSocialInfo(); }

void StoryMapBaseLayer::loadBackgroundContainer() {
    if (fadeInNode_) fadeInNode_->run(act::fadeIn(kFadeInSeconds));
}

std::string StoryMapBaseLayer::backgroundTilePath(int tile) {
    return Utilities::format(kTileImage, Services::AppManager::get().appName(), Utilities::itos(tile));
}

void StoryMapBaseLayer::addPanorama() {
    auto* drag = listen<AllTouchesListener>();
    drag->onBegan = [this](Touches touches) { onPanoramaTouchesBegan(touches); };
    drag->onMoved = [this](Touches touches) { onPanoramaMoved(touches); };
    drag->onEnded = [this](Touches touches) { onPanoramaTouchesEnded(touches); };
    drag->onCancelled = [this](Touches touches) { onPanoramaTouchesCancelled(touches); };

    backgroundContainer_ = Sprite::create();
    backgroundContainer_->setAnchor({});
    for (int index = 0; index < backgroundTileCount_; ++index) {
        Sprite* tile = Sprite::create(backgroundTilePath(index));
        // The width so far is the new tile's left edge. Tiles 1000.5 wide get their centres at
        // 500.25 and 1500.25, so the second starts at 1000, half a unit inside the first.
        tile->setPosition(Vec2{panoramaSize_.width, 0} + tile->contentSize().centre());
        backgroundContainer_->addChild(tile);
        // Rounding down lets neighbouring tiles overlap rather than leave a crack.
        panoramaSize_ = {std::trunc(panoramaSize_.width + tile->width()), std::trunc(tile->height())};
    }

    parallaxNode_ = ParallaxNode::create();
    parallaxNode_->addLayer(backgroundContainer_, kPanoramaZ, {kScrollRatio, kScrollRatio});
    addChild(parallaxNode_, kParallaxZ);
}

void StoryMapBaseLayer::addNodesToPanorama() {
    for (const LevelInfo& level : LevelHelper::getInstance().getlevelInfo().levels) {
        auto* node = Controls::TouchableSprite::create(false, Controls::SpriteTouchEffect::Jelly);
        node->setTexture(level.inactiveSpriteUri);
        addLevelNode(node, level);

        // The container is larger than the picture, 140 by 120 for a node of 100 by 100, and it is
        // the container that takes the level's map position.
        auto* container = Controls::div::create({node->width() * kNodeRoom.x, node->height() * kNodeRoom.y});
        container->setPosition({level.x, level.y});
        container->addChildToTop(node);
        backgroundContainer_->addChild(container);
    }
}

void StoryMapBaseLayer::addLevelNode(Node* node, const LevelInfo& level) {
    // Stores a pointer, not a copy, so the level list must stay in place as long as the node is
    // used.
    node->attach(&level);
    levelNodes_.emplace_back(node);
}

// Only for nodes that went through addLevelNode: the attachment is dereferenced without a check.
const LevelInfo& StoryMapBaseLayer::levelOf(const Node* node) { return **node->attachment<const LevelInfo*>(); }

void StoryMapBaseLayer::addDecorativeElements() {
    for (const MapDecorativeMeta& decoration : MapDecorator::getInstance().getMapDecoratives().decorativeList) {
        Sprite* sprite = Sprite::create();
        // The attached pointer is what addFrameAnimationInInfiniteLoop reads back later, so the
        // decoration list has to stay in place too.
        sprite->attach(&decoration);
        sprite->setPosition({decoration.x, decoration.y});
        if (!decoration.imgUri.empty()) sprite->setTexture(decoration.imgUri);
        if (decoration.hasAnimation) addAnimationToDecorativeElements(sprite, decoration);
        backgroundContainer_->addChild(sprite);
    }
}

void StoryMapBaseLayer::addAnimationToDecorativeElements(Node* node, const MapDecorativeMeta& decoration) {
    // A pendulum turns about its anchor, so that is moved to the pivot before the rotation starts.
    if (decoration.animationType == "Pendulam") node->setAnchor({decoration.anchorPointX, decoration.anchorPointY});
    if (const auto motion = motionOf(decoration)) node->run(act::forever(act::sequence({*motion, motion->reversed()})));
}

void StoryMapBaseLayer::addFrameAnimationInInfiniteLoop(Node* node) {
    const auto* decoration = node->attachment<const MapDecorativeMeta*>();
    // Nodes without an attached decoration, or with no frames listed, are left as they are.
    if (!decoration || (*decoration)->animationFrameSet.empty()) return;
    std::vector<act::Frame> frames;
    for (const std::string& image : (*decoration)->animationFrameSet) frames.push_back({image, {}});
    node->run(act::forever(act::animate(std::move(frames), kSecondsPerFrame)));
}

void StoryMapBaseLayer::addTravellerToPanorama() {
    traveller_ = Sprite::create(Utilities::format(kTravellerImage, Services::AppManager::get().appName()));
    backgroundContainer_->addChild(traveller_, kTopZ);
}

void StoryMapBaseLayer::updatePanoramaOnLoad() {
    updatePanoramaNodes();
    moveTravellerToDestination();
}

void StoryMapBaseLayer::onPanoramaTouchesBegan(Touches touches) { scrollBehavior_.onTouchesBegan(touches); }

void StoryMapBaseLayer::onPanoramaTouchesEnded(Touches touches) { scrollBehavior_.onTouchesEnded(touches); }

void StoryMapBaseLayer::onPanoramaMoved(Touches touches) {
    scrollBehavior_.onTouchesMoved(touches);
    // The part of the picture that doesn't fit the window. For a map 4000 wide in a window of 1000
    // with its origin at 0 it is 3000, so the node may go from -1500 to 0.
    const float hidden = panoramaSize_.width - Utilities::getVisibleSize().width - Utilities::getVisibleOrigin().x;
    // Only the first touch drags. The node follows it one to one, so the picture moves twice as
    // far.
    const float x = parallaxNode_->position().x + touches.front().delta().x;
    parallaxNode_->setX(Utilities::saturateF(x, -hidden / kScrollRatio, 0));
    // This is the node's position, not the picture's, which is also what movePanoramaTo expects.
    StoryAppPageStateHandler::getInstance().setMapPageScrollPosition(parallaxNode_->position());
}

// Takes a distance in picture units and halves it for the node, dropping any fraction: -301 moves
// it by -150. The two ends differ. A step that would uncover the left edge is dropped whole: from
// x = -100, a distance of 300 would give 50, so the node stays at -100. A step past the right end
// is shortened to stop there.
void StoryMapBaseLayer::movePanoramaBy(int distance) {
    const float screenLeft = Utilities::getVisibleOrigin().x;
    const float x = parallaxNode_->position().x + static_cast<float>(distance / kScrollRatio);
    if (x * kScrollRatio > screenLeft) return;
    const float hidden = panoramaSize_.width - Utilities::getVisibleSize().width;
    parallaxNode_->setX(std::max(x, screenLeft - hidden / kScrollRatio));
}

// Sets the position without limits, so it must already be within the scroll range.
void StoryMapBaseLayer::movePanoramaTo(Vec2 position) { parallaxNode_->setPosition(position); }

// Scrolls so that a point of the map shows near kFocusShare of the window's width. If that share
// were 0.5, a point at 1500 in a window of 1000 would give a distance of -1000 and the node 20 -
// 500 = -480. The picture is then at -960 and the point at 540, the extra 40 coming from
// kPanStart.
void StoryMapBaseLayer::movePanoramaToNodePositionCallback(Vec2 position) {
    parallaxNode_->setPosition(kPanStart);
    movePanoramaBy(static_cast<int>(kFocusShare * Utilities::getVisibleSize().width - position.x));
    // The pan starts beyond the map's left edge, and would stay there for a point near that edge.
    parallaxNode_->setX(std::min(parallaxNode_->position().x, Utilities::getVisibleOrigin().x / kScrollRatio));
}

// A story is found by its levelId alone, while a level card needs the master level too: ids "3"
// and "12" end the URI with "mLevelId=3&levelId=12".
std::string StoryMapBaseLayer::getUriForNode(const LevelInfo& level) const {
    return level.isStoryType ? Utilities::format(kStoryUri, level.levelId)
                             : Utilities::format(kLevelCardUri, level.mLevelId, level.levelId);
}

void StoryMapBaseLayer::navigateToUriCallback(Node*, TouchEventType type, const std::string& uri) {
    if (type == TouchEventType::Ended) Services::Navigator::navigateToUri(uri);
}

void StoryMapBaseLayer::navigateToLevelCallback(Node*, TouchEventType type, const std::string&) {
    if (type == TouchEventType::Ended) updatePanoramaNodes();
}

void StoryMapBaseLayer::navigateToStoryCallback(Node*, TouchEventType type, const std::string& storyId) {
    // The player may have opened the story just before the traveller reached it.
    if (type != TouchEventType::Ended || (story_ && !story_->hasEnded())) return;
    // The completion callback carries no argument, so the id is kept here for
    // onStoryCompleteCallback.
    currentStoryId_ = storyId;
    auto* story = StorySequenceLayer::create(storyId);
    story->setOnCompleteCallback([this] { onStoryCompleteCallback(); });
    story_ = story;
    addChild(story, kTopZ);
}

void StoryMapBaseLayer::onStoryCompleteCallback() { updatePanoramaOnStoryComplete(currentStoryId_); }

void StoryMapBaseLayer::updatePanoramaOnStoryComplete(const std::string& storyId) {
    moveTravellerOnStoryComplete(storyId);
}

}  // namespace QmApp::StoryAppCommon

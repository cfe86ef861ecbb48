// The map's level nodes and their three states.
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/util/Geometry.h"
#include "jigsaw/pages/JigsawMapLayer.h"
#include "jigsaw/pages/LevelButton.h"
#include "jigsaw/progress/ScoreManager.h"
#include "storyapp/map/StoryAppPageStateHandler.h"
#include "storyapp/metadata/LevelHelper.h"

namespace QmApp::StoryAppCommon {

using namespace engine;
using JigsawCommon::ScoreManager;
namespace Utilities = Common::Utilities;

namespace {

constexpr char kGlowImage[] = "StoryApps/Tessivo/chrome/decorative/milestone_glow.png";
constexpr char kRingImage[] = "StoryApps/Tessivo/chrome/decorative/level_node_decorative_ring.png";
constexpr char kRingName[] = "ring";

// Leaves room around the node for its markers: a node of 100 by 80 stands in a container of 140 by
// 112, with 20 to spare at each side.
constexpr float kContainerScale = 1.4f;
constexpr float kPulseSeconds = 1;
constexpr float kGlowScale = 1.2f;
constexpr float kGlowEaseRate = 2;
constexpr int kRingDimOpacity = 40;
// A pulse lasts two seconds, so the ring glows for 32000 seconds, or almost nine hours, and then
// stops.
constexpr int kRingPulses = 16000;

}  // namespace

// The cast holds only for a node that addContainerFor has already placed, since nothing checks the
// parent's type.
Controls::div* JigsawMapLayer::containerOf(const Node* node) { return static_cast<Controls::div*>(node->parent()); }

bool JigsawMapLayer::isCurrentLevel(const LevelInfo& level) {
    const ScoreManager& scores = ScoreManager::getInstance();
    return level.levelId == scores.getCurrentSubLevelId() && level.mLevelId == scores.getCurrentMasterLevelId();
}

bool JigsawMapLayer::isWatchedStory(const LevelInfo& level) {
    return level.isStoryType && ScoreManager::getInstance().isStoryComplete(level.levelId);
}

void JigsawMapLayer::addNodesToPanorama() {
    // The nodes are made in the order of the level list, which is also the order in which
    // updatePanoramaNodes walks them.
    for (const LevelInfo& level : LevelHelper::getInstance().getlevelInfo().levels) {
        Controls::div* button = createLevelButtonDiv(level.inactiveSpriteUri);
        auto* node = Controls::div::create(button->contentSize());
        node->setCascadesOpacity(true);
        node->addChildInCenter(button);
        // A locked level shows its card too; a story stays shut until it is reached.
        if (!level.isStoryType) node->onClick([this, node] { onLevelNodeClicked(node); });
        // This comes before addContainerFor, which looks the level up from the node.
        addLevelNode(node, level);
        addContainerFor(node);
    }
}

// Also gives a node a fresh container in place of a marked one, as removeMarkerOnCompletion does.
// The milestone's glow comes last because it finds the container through the node's parent.
void JigsawMapLayer::addContainerFor(Node* node) {
    const LevelInfo& level = levelOf(node);
    auto* container = Controls::div::create(node->contentSize() * kContainerScale);
    container->setPosition({level.x, level.y});
    backgroundContainer_->addChild(container);
    container->addChildInCenter(node);
    if (level.isMilestoneType) decorateMilestoneNode(node);
}

void JigsawMapLayer::decorateMilestoneNode(Node* node) {
    const auto swellTo = [](float scale) { return act::easeInOut(act::scaleTo(kPulseSeconds, scale), kGlowEaseRate); };
    Sprite* glow = Sprite::create(kGlowImage);
    // One step below the node, so that the glow shows from behind the button.
    glow->setZ(node->z() - 1);
    glow->run(act::forever(act::sequence({swellTo(1), swellTo(kGlowScale)})));
    containerOf(node)->addChildInCenter(glow);
}

void JigsawMapLayer::onLevelNodeClicked(Node* node) {
    const LevelInfo& level = levelOf(node);
    if (level.isStoryType) return showStory(level.levelId);
    navigateToUriCallback(node, TouchEventType::Ended, getUriForNode(level));
}

// Completes every node before the current level and leaves the current one as it is. If the fourth
// node is current, the first three are completed and the fourth is the one scrolled to. If no node
// is current, all are completed and the last is scrolled to. Before the first win there is nothing
// to do.
void JigsawMapLayer::updatePanoramaNodes() {
    if (levelNodes_.empty() || ScoreManager::getInstance().getLastCompletedGameSubLevelIdx() < 0) return;
    const Node* reached = nullptr;
    for (Node* node : levelNodes_) {
        reached = node;
        if (isCurrentLevel(levelOf(node))) break;
        markLevelAsComplete(node);
    }

    const auto& pageState = StoryAppPageStateHandler::getInstance();
    // A scroll position kept from before wins over the level reached, so the player returns to the
    // same part of the map.
    if (pageState.isMapPageScrolled()) {
        movePanoramaTo(pageState.getMapPageScrollPosition());
    } else {
        scrollToNode(reached);
    }
}

void JigsawMapLayer::scrollToNode(const Node* node) {
    // From the screen's own edge, or a narrow screen would cut the traveller in half.
    const float focus = Utilities::getVisibleOrigin().x + kFocusShare * Utilities::getVisibleSize().width;
    // The panorama moves by the distance still missing: with the focus at 400 and the container at
    // 900 it shifts by -500.
    movePanoramaBy(static_cast<int>(focus - containerOf(node)->worldPosition().x));
}

// Empties the whole box, not just the old button, so a story's ring, which hangs inside the node,
// goes as well. Markers in the container stay.
void JigsawMapLayer::replaceButton(Node* node, const std::string& buttonUri) {
    auto* box = static_cast<Controls::div*>(node);
    box->removeAllChildren();
    box->addChildInCenter(createLevelButtonDiv(buttonUri));
    // Levels take taps from the start.
    if (levelOf(node).isStoryType) box->onClick([this, node] { onLevelNodeClicked(node); });
}

// Each call on a game level adds another row of stars to its container. A story has no score and
// gets none.
void JigsawMapLayer::markLevelAsComplete(Node* node) {
    const LevelInfo& level = levelOf(node);
    replaceButton(node, level.completedSpriteUri);
    if (!level.isStoryType) addStarsOnComplete(node);
}

void JigsawMapLayer::markLevelAsActive(Node* node) {
    const LevelInfo& level = levelOf(node);
    // A watched story is shown as completed and does not start again.
    if (isWatchedStory(level)) return markLevelAsComplete(node);
    // Watching the last story again leads back to a level that is marked already.
    if (containerOf(node)->childByName(kRingName)) return;
    replaceButton(node, level.activeSpriteUri);

    Sprite* ring = Sprite::create(kRingImage);
    ring->setName(kRingName);
    ring->setZ(node->z() - 1);
    glowEffect(ring);
    // A story's ring goes inside its node, where the next replaceButton clears it. A level's ring
    // goes into the container and stays until removeMarkerOnCompletion replaces that.
    if (level.isStoryType) {
        static_cast<Controls::div*>(node)->addChildInCenter(ring);
        showStory(level.levelId);
    } else {
        // The ring sits a quarter of the node's height lower than the node: 20 lower for a height
        // of 80.
        ring->setPosition(node->position() - Vec2{0, node->height() / 4});
        containerOf(node)->addChild(ring);
    }
}

void JigsawMapLayer::glowEffect(Node* sprite) {
    const Action pulse = act::sequence({act::fadeTo(kPulseSeconds, kRingDimOpacity), act::fadeIn(kPulseSeconds)});
    sprite->run(act::repeat(pulse, kRingPulses));
}

}  // namespace QmApp::StoryAppCommon

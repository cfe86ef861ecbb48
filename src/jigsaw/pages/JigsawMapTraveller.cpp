// Where the ship stands on the map, and how it sails on.
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Url.h"
#include "jigsaw/pages/JigsawMapLayer.h"
#include "jigsaw/progress/ScoreManager.h"
#include "storyapp/metadata/LevelHelper.h"

namespace QmApp::StoryAppCommon {

using namespace engine;
using JigsawCommon::ScoreManager;

namespace {

constexpr float kBesideNode = 55;
constexpr float kAboveNode = 65;
constexpr float kSecondsBeforeCelebration = 0.5f;
// Covers the second of sparkle and the start of all three stars; the last one is still popping
// when the ship leaves.
constexpr float kCelebrationSeconds = 2;
constexpr float kSailingSeconds = 0.5f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.2f;

Vec2 positionOf(const LevelInfo& level) { return {level.x, level.y}; }

const LevelInfo* entryAfter(const LevelInfo& level) {
    return LevelHelper::getInstance().getNextLevelInfo(level.levelId, level.mLevelId);
}

}  // namespace

Node* JigsawMapLayer::nodeOf(const std::string& levelId, const std::string& mLevelId) const {
    // Relies on levelNodes_ having the same order as the level list. The two IDs must name an
    // entry of that list.
    return levelNodes_[static_cast<std::size_t>(LevelHelper::getInstance().getLevelIndex(levelId, mLevelId))];
}

Node* JigsawMapLayer::nextStopAfter(const Node* node) const {
    // If a watched story and then level 5 follow the node, the stop is level 5. If the watched
    // story is the last entry, the stop is the story itself.
    const LevelInfo* next = entryAfter(levelOf(node));
    // The ship passes a story that has been watched, unless that is the end of the journey.
    while (next && isWatchedStory(*next) && entryAfter(*next)) next = entryAfter(*next);
    return next ? nodeOf(next->levelId, next->mLevelId) : nullptr;
}

void JigsawMapLayer::moveTravellerToDestination() {
    if (levelNodes_.empty()) return;
    const ScoreManager& scores = ScoreManager::getInstance();
    // Before the first win the ship waits at the first node, wherever the player comes from.
    if (scores.getLastCompletedGameSubLevelIdx() < 0) return arriveAt(levelNodes_.front());

    Node* lastWon = nodeOf(scores.getLastCompletedGameSubLevelId(), scores.getLastCompletedGameMasterLevelId());
    Node* next = nextStopAfter(lastWon);
    const Common::Url uri{uri_};
    const std::string sender = uri.getParam("sender");
    if (sender == "GamePage") {
        Node* played = nodeOf(uri.getParam("levelId"), uri.getParam("mLevelId"));
        // The level just played is the last one won, so this is fresh progress: the ship is put
        // beside it and then sails on. Having `next` matters, as the last entry leads nowhere.
        if (played == lastWon && next) {
            arriveAt(played);
            return celebrateAndSail(played, next);
        }
        // A replay of an older level, or of the last entry, gets only a pulse of its node. The
        // ship then goes straight to the next stop, if there is one.
        played->run(act::sequence({act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1)}));
    }
    if (next && (sender == "GamePage" || sender == "HomePage")) arriveAt(next);
}

void JigsawMapLayer::moveTravellerOnStoryComplete(const std::string& storyId) {
    if (!levelNodes_.empty()) {
        const int index = LevelHelper::getInstance().getLevelIndexFromStoryId(storyId);
        Node* story = levelNodes_[static_cast<std::size_t>(index)];
        Node* next = nextStopAfter(story);
        // The ship sails only if the story leads to the current level. An older story watched
        // again is just marked, and the ship stays put.
        if (next && isCurrentLevel(levelOf(next))) {
            celebrateAndSail(story, next);
        } else {
            markLevelAsComplete(story);
        }
    }
    // Recorded even when the map has no nodes yet.
    ScoreManager::getInstance().markStoryComplete(storyId);
}

// Places the ship at once, without sailing. If the node is a story that has not been watched,
// marking it active also starts the story.
void JigsawMapLayer::arriveAt(Node* node) {
    traveller_->setPosition(getTravellerDestination(positionOf(levelOf(node))));
    markLevelAsActive(node);
}

void JigsawMapLayer::celebrateAndSail(Node* finished, Node* next) {
    const Vec2 destination = positionOf(levelOf(next));
    movePanoramaToNodePositionCallback(destination);
    // The celebration starts at 0.5 seconds, the ship leaves at 2.5 and arrives at 3. The next
    // node is marked only then, because an unwatched story would open over the voyage.
    traveller_->run(act::sequence({
        act::delay(kSecondsBeforeCelebration),
        act::call([this, finished] { markCurrentLevelAsComplete(finished); }),
        act::delay(kCelebrationSeconds),
        act::moveTo(kSailingSeconds, getTravellerDestination(destination)),
        act::call([this, next] { markLevelAsActive(next); }),
    }));
}

// The first place with room for half the ship wins. On a screen from (0, 0) to (1000, 600), with a
// ship of 60 by 60 and a node at (70, 300), the left fails because 70 - 55 - 30 is below 0, and
// the ship goes below, to (70, 235).
Vec2 JigsawMapLayer::getTravellerDestination(Vec2 nodePosition) const {
    const auto [x, y] = nodePosition;
    const Vec2 half = traveller_->contentSize().centre();
    const Rect screen{Common::Utilities::getVisibleOrigin(), Common::Utilities::getVisibleSize()};
    const bool fitsBeside = y + half.y < screen.maxY();

    if (fitsBeside && x - kBesideNode - half.x > screen.minX()) return {x - kBesideNode, y};
    if (y - kAboveNode - half.y > screen.minY()) return {x, y - kAboveNode};
    if (fitsBeside && x + kBesideNode + half.x < screen.maxX()) return {x + kBesideNode, y};
    if (y + kAboveNode + half.y < screen.maxY()) return {x, y + kAboveNode};
    // With no room on any side the ship stands on the node itself.
    return nodePosition;
}

}  // namespace QmApp::StoryAppCommon

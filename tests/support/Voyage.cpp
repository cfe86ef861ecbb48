/*
 * Puts the player at a chosen point of the map: it stores wins and watched stories straight in
 * ScoreManager, opens the map page by its address and finds nodes by level or story number. Level
 * numbers start at 1 while the stored indices start at 0, so the conversions here must agree with
 * each other. The node lookups need the map to be showing, since entry uses mapPage unchecked.
 */
#include "support/Voyage.h"

#include "engine/app/View.h"
#include "jigsaw/progress/ScoreManager.h"
#include "support/EngineTest.h"
#include "support/Levels.h"

namespace support {

using QmApp::JigsawCommon::ScoreManager;

namespace {

constexpr double kClickSeconds = 0.3;

std::string landIdOf(int level) { return ScoreManager::getIdFromMasterLevelIdx((level - 1) / kLevelsPerLand); }
// Level 8 is sub-level 7 of land 0, and level 9 is sub-level 0 of land 1.
std::string levelIdOf(int level) { return ScoreManager::getIdFromSubLevelIdx((level - 1) % kLevelsPerLand); }

void showMap(const std::string& query) { openPage("appprotocol://scene/?id=StoryApp.MapPage&" + query); }

// at throws for an index past the last node, so a wrong number ends the test instead of reading
// beyond the list.
engine::Node* entry(int index) { return mapPage()->levelNodes().at(static_cast<std::size_t>(index)); }

}  // namespace

void winUpTo(int last) {
    ScoreManager& scores = ScoreManager::getInstance();
    for (int level = 1; level <= last; ++level) {
        auto& result = scores.registerLevelInGameScore(landIdOf(level), levelIdOf(level));
        result.totalScore = 100 * level;
        // Every fourth level is complete with no stars, so a win without stars occurs too.
        result.stars = level % 4;
        result.isComplete = true;
    }
    // Once after the loop is enough, as the totals are rebuilt from the stored results.
    scores.recalculateAggregates();
}

void watchStories(int count) {
    for (int story = 0; story < count; ++story) {
        ScoreManager::getInstance().markStoryComplete("story" + std::to_string(story));
    }
}

QmApp::StoryAppCommon::JigsawMapLayer* mapPage() { return find<QmApp::StoryAppCommon::JigsawMapLayer>(); }

void openMap() { showMap("sender=HomePage"); }

void openMapAfter(int level) {
    showMap("sender=GamePage&mLevelId=" + landIdOf(level) + "&levelId=" + levelIdOf(level));
}

// Each land fills nine entries, eight levels and then its story, so a level moves one further for
// each land before it: level 8 is entry 7, level 9 is entry 9.
engine::Node* levelNode(int level) { return entry(level - 1 + (level - 1) / kLevelsPerLand); }

// Story 0 is entry 8 and story 1 is entry 17.
engine::Node* storyNode(int story) { return entry(story * (kLevelsPerLand + 1) + kLevelsPerLand); }

// The search starts at the parent, so a ring that sits beside the node is found as well.
bool isMarkedNext(engine::Node* node) { return findImage("level_node_decorative_ring.png", node->parent()); }

bool isOnScreen(const engine::Node* node) {
    const engine::Rect screen = engine::View::get().visibleRect();
    const engine::Rect box = node->worldBoundingBox();
    // Two opposite corners must be inside, so a node that is partly cut off does not count.
    return screen.contains(box.origin) && screen.contains({box.maxX(), box.maxY()});
}

void tapButton(const std::string& imageEnd) {
    const engine::Node* button = findImage(imageEnd);
    ASSERT_TRUE(button) << imageEnd;
    tap(button);
    advance(kClickSeconds);
}

}  // namespace support

// The stars under a won level, and the little show that puts them there.
#include "controls/effects/NodeBuilders.h"
#include "controls/effects/ParticleEffects.h"
#include "engine/action/Actions.h"
#include "foundation/resources/AudioManager.h"
#include "jigsaw/pages/JigsawMapLayer.h"
#include "jigsaw/pages/LevelButton.h"
#include "jigsaw/progress/ScoreManager.h"
#include "storyapp/metadata/LevelHelper.h"

namespace QmApp::StoryAppCommon {

using namespace engine;
using Services::AudioManager;

namespace {

constexpr char kFilledStarImage[] = "StoryApps/Tessivo/chrome/decorative/star_2.png";
constexpr char kEmptyStarImage[] = "StoryApps/Tessivo/chrome/decorative/star_1.png";

constexpr int kStarCount = 3;
// At this scale three stars take 2.1 star widths, which fits into the 2.5 of the row.
constexpr float kStarScale = 0.7f;
constexpr float kPoppedStarScale = 1.4f;
constexpr float kRowWidthInStars = 2.5f;
constexpr float kRowPadding = 4;
constexpr float kSparkleSeconds = 1;
// Shorter than a star's whole pop of 0.6 seconds, so each star starts while the one before is
// still shrinking.
constexpr float kSecondsBetweenStars = 0.4f;
constexpr float kPopSeconds = 0.3f;

// A level without a recorded result counts as no stars, so its row is drawn empty.
int starsEarnedAt(const LevelInfo& level) {
    const auto* result = JigsawCommon::ScoreManager::getInstance().getLevelScoreById(level.mLevelId, level.levelId);
    return result ? result->stars : 0;
}

Controls::div* addStarRow(Controls::div* container) {
    const Size star = Common::Utilities::getSpriteDimensions(kFilledStarImage);
    auto* row = Controls::div::create({star.width * kRowWidthInStars, star.height});
    row->setPaddingLeft(kRowPadding);
    container->addChildToBottom(row);
    return row;
}

Sprite* addStar(Controls::div* row, bool filled) {
    Sprite* star = Sprite::create(filled ? kFilledStarImage : kEmptyStarImage);
    star->setScale(kStarScale);
    row->addChildToLeft(star);
    return star;
}

}  // namespace

void JigsawMapLayer::addStarsOnComplete(Node* node) {
    const int earned = starsEarnedAt(levelOf(node));
    Controls::div* row = addStarRow(containerOf(node));
    // Filled stars come first: with two earned, stars 0 and 1 are filled and star 2 is empty.
    for (int star = 0; star < kStarCount; ++star) addStar(row, star < earned);
}

// A game level sparkles for a second in its old container, and only then are the container, the
// button and the stars changed. A story has no such show and is completed at once.
void JigsawMapLayer::markCurrentLevelAsComplete(Node* node) {
    if (levelOf(node).isStoryType) return markLevelAsComplete(node);
    addLevelCompleteEffect(node);
    // Not an action of the node, whose actions a tap would stop.
    runAfter(kSparkleSeconds, [this, node] {
        // The container has to be replaced first. Stars added before that would hang in the old
        // one and vanish with it.
        removeMarkerOnCompletion(node);
        updateIconToComplete(node);
        addStarsOnCompleteWithAnimation(node);
    });
}

void JigsawMapLayer::addLevelCompleteEffect(Node* node) {
    Controls::div* container = containerOf(node);
    container->addChild(Common::Utilities::createSparkleAtPosition(container->contentSize().centre()));
}

void JigsawMapLayer::removeMarkerOnCompletion(Node* node) {
    // The old container is remembered before addContainerFor changes the node's parent. The node
    // moves out first and the old container goes after it, taking the ring and the sparkle along.
    // A milestone gets a new glow on the way.
    Node* marked = containerOf(node);
    addContainerFor(node);
    marked->removeFromParent();
}

void JigsawMapLayer::updateIconToComplete(Node* node) {
    // The new button is laid over the old one and the box is not emptied, so the friends' photos
    // in it survive.
    static_cast<Controls::div*>(node)->addChildInCenter(createLevelButtonDiv(levelOf(node).completedSpriteUri));
}

void JigsawMapLayer::addStarsOnCompleteWithAnimation(Node* node) {
    const LevelInfo& level = levelOf(node);
    if (level.isMilestoneType) AudioManager::getInstance().playAudioFromId("milestone_achived");
    const int earned = starsEarnedAt(level);
    Controls::div* row = addStarRow(containerOf(node));
    for (int star = 0; star < kStarCount; ++star) {
        // The stars start after 0, 0.4 and 0.8 seconds. The timers belong to the row, the same
        // node that the callback uses.
        row->runAfter(static_cast<float>(star) * kSecondsBetweenStars,
                      [row, filled = star < earned] { getStars(row, filled); });
    }
}

void JigsawMapLayer::getStars(Controls::div* row, bool filled) {
    if (filled) AudioManager::getInstance().playAudioFromId("button_release");
    // The star grows to twice its resting scale, from 0.7 to 1.4, and shrinks back in the same
    // time.
    addStar(row, filled)
        ->run(act::sequence({act::scaleTo(kPopSeconds, kPoppedStarScale), act::scaleTo(kPopSeconds, kStarScale)}));
}

}  // namespace QmApp::StoryAppCommon

/*
 * Shows the result of a won level in three bands on one panel, then pops in the stars that were
 * earned. createStarMenu lays out empty stars and notes in earnedStars_ which of them are to be
 * filled; starAnimation runs after a delay and puts a full star on each of those, so it relies on
 * the layout being done. The player leaves or replays through the callbacks given to the
 * constructor.
 */
#include "jigsaw/flyouts/ScoreBoardFlyout.h"

#include <array>

#include "controls/buttons/TouchableSprite.h"
#include "controls/effects/ParticleEffects.h"
#include "controls/layout/QmLabel.h"
#include "engine/action/Actions.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/util/Text.h"
#include "jigsaw/board/GameArt.h"
#include "storyapp/FlyoutParts.h"

namespace QmApp::JigsawCommon {

using namespace engine;
using namespace StoryAppCommon::FlyoutParts;
namespace Utilities = Common::Utilities;

namespace {

constexpr float kStarsDelaySeconds = 0.5f;
constexpr float kSecondsBetweenStars = 0.3f;
constexpr float kStarPopSeconds = 0.1f;
constexpr float kStatFontSize = 22;

enum class Bow { Up, Down };

/// Three nodes side by side on an arc: the middle one at one edge of the band, the outer two at the other.
Node* createArc(Size size, const std::array<Node*, 3>& nodes, Bow bow) {
    auto* band = createBox(size);
    for (Node* node : nodes) {
        auto* cell = createBox({size.width / 3, size.height});
        // True for the middle node of an upward bow and for the outer two of a downward one; these
        // go to the top. The middle is found by comparing pointers, so the three nodes must be
        // distinct.
        if ((node == nodes[1]) == (bow == Bow::Up)) {
            cell->addChildToTop(node);
        } else {
            cell->addChildToBottom(node);
        }
        band->addChildToLeft(cell);
    }
    return band;
}

Node* createStat(Size size, const std::string& image, const std::string& text) {
    Sprite* plank = Sprite::create(GameArt::scoreboard(image));
    addCentred(plank, Controls::QmLabel::createBoldTextLabel(text, kStatFontSize));
    return createBox(size, plank);
}

// Number 2 with "_empty.png" gives "scoreboard_star2_empty.png", and with ".png" the full star
// that covers it.
std::string starImage(int number, const std::string& ending) {
    return GameArt::scoreboard("scoreboard_star" + std::to_string(number) + ending);
}

void particalExplosion(Node* star, const std::string& audioId) {
    Services::AudioManager::getInstance().playAudioFromId(audioId);
    Utilities::particalExplosion(star, GameArt::decorative("scoreboard_star_partical.png"));
}

}  // namespace

ScoreBoardFlyout::ScoreBoardFlyout(Schema::JigsawLevelScoreSchema result, Controls::ClickCallback onExit,
                                   Controls::ClickCallback onReplay)
    : result_(std::move(result)), onExit_(std::move(onExit)), onReplay_(std::move(onReplay)) {
    setUp("StoryApp.ScoreBoardFlyout", GameArt::scoreboard("scoreboard_background.png"), StoryAppCommon::Veil::Dark);
    removeBackKeyListeners();
}

void ScoreBoardFlyout::loadUiControls() {
    auto* panel = createImageBox(GameArt::scoreboard("scoreboard_background.png"), 0.95f);
    addRootBox()->addChildInCenter(panel);
    // The shares used below, 0.35, 0.25 and 0.4, add up to the whole panel, so a band can grow
    // only at the cost of another.
    const auto band = [panel](float share) { return Size{panel->width(), panel->height() * share}; };
    panel->addChildToTop(createStarMenu(band(0.35f)));
    panel->addChildToBottom(createScoreBoardMenu(band(0.25f)));
    panel->addChildInCenter(createScoreStatMenu(band(0.4f)));
    runAfter(kStarsDelaySeconds, [this] { starAnimation(); });
}

Node* ScoreBoardFlyout::createStarMenu(Size size) {
    std::array<Node*, 3> stars{};
    for (int number = 1; Node * &star : stars) {
        star = Sprite::create(starImage(number, "_empty.png"));
        // Compares first and counts afterwards: with 2 stars, the first two nodes are noted and
        // the third stays empty. The order in earnedStars_ is the order in which they pop in.
        if (number++ <= result_.stars) earnedStars_.emplace_back(star);
    }
    return createArc(size, stars, Bow::Up);
}

Node* ScoreBoardFlyout::createScoreStatMenu(Size size) const {
    auto* stats = createBox({size.width, 0.8f * size.height});
    // Halves the width as well as the height: a band of 300 by 100 gives stats of 300 by 80 and
    // rows of 150 by 40.
    const Size row = stats->contentSize() / 2;
    stats->addChildToTop(createStat(row, "scoreboard_time.png", Utilities::FormatTimeDHMS(result_.time)));
    stats->addChildToBottom(createStat(row, "scoreboard_score_button.png", std::to_string(result_.totalScore)));
    return stats;
}

// Play leads to the map too, where the traveller walks on to the next level.
Node* ScoreBoardFlyout::createScoreBoardMenu(Size size) {
    return createArc(size,
                     {createPulsingButton(GameArt::scoreboard("scoreboard_menu_button.png"), onExit_),
                      createPulsingButton(GameArt::scoreboard("scoreboard_play_button.png"), onExit_),
                      createPulsingButton(GameArt::scoreboard("scoreboard_repeat_button.png"), onReplay_)},
                     Bow::Down);
}

void ScoreBoardFlyout::starAnimation() {
    int number = 0;
    for (Node* empty : earnedStars_) {
        // The wait uses the number from before the increment, and the sound and the picture the
        // one after it. So star 1 waits 0 seconds, star 2 waits 0.3 and star 3 waits 0.6. Moving
        // this line below the next two would shift their numbers.
        const float wait = static_cast<float>(number++) * kSecondsBetweenStars;
        const std::string audioId = Utilities::format("star_pop_out_{0}", std::to_string(number));
        Node* star = addCentred(empty, Sprite::create(starImage(number, ".png")));
        // Each full star is added at once, so it has to stay invisible at scale 0 until its wait
        // is over.
        star->setScale(0);
        star->run(act::sequence({act::delay(wait), act::scaleTo(kStarPopSeconds, 1),
                                 act::call([star, audioId] { particalExplosion(star, audioId); })}));
    }
}

bool ScoreBoardFlyout::onTouchBegan(const Touch& touch) {
    // A touch beside the panel counts as leaving and takes the same callback as the menu button.
    // The touch is claimed in either case.
    if (!isOnPanel(touch)) onExit_(this);
    return true;
}

}  // namespace QmApp::JigsawCommon

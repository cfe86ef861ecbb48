/*
 * Puts short-lived features on pending holes and settles what happens when a hole is filled or its
 * time runs out. Coins, diamonds, mines and time bombs share one path, driven by records with
 * callbacks, while the trident, magnet and lucky stars each have their own. Each attempt draws a
 * chance for each feature in turn and then looks for suitable holes. Results go out through the
 * stage, which collects icons, completes holes and fails the level. The object must stay at one
 * address, because its callbacks hold a pointer to it.
 */
#include "jigsaw/board/classic/TimedFeatures.h"

#include <algorithm>

#include "foundation/util/Random.h"
#include "jigsaw/board/GameArt.h"
#include "jigsaw/board/JigsawBaseLayer.h"
#include "jigsaw/board/rules/FeatureRules.h"

namespace QmApp::JigsawCommon {

namespace Utilities = Common::Utilities;
using Hole = JigsawPuzzlePieceHole;

namespace {

constexpr int kLuckyStarsInSet = 3;
// One more than the set takes, so at least one ordinary candidate is left beside the stars.
constexpr std::size_t kFreeHolesForLuckyStars = 4;
constexpr std::size_t kFreeHolesForPoseidon = 4;
constexpr std::size_t kFreeHolesForMagnet = 8;
/// A trident that is left to expire shrinks the whole puzzle to this.
constexpr float kPoseidonShrink = 0.9f;

JigsawFeatureMeta goldCoinMeta() {
    return {.name = "GoldCoin",
            .kind = FeatureKind::GoldCoin,
            .value = Points::goldCoinValue,
            .maxActive = 2,
            .iconPath = GameArt::decorative("game_element_coins.png"),
            .minLife = 15,
            .maxLife = 20,
            .successSound = "coin_sound",
            .minFreeHoles = 1};
}

JigsawFeatureMeta diamondMeta() {
    return {.name = "Diamond",
            .kind = FeatureKind::Diamond,
            .value = Points::diamondValue,
            .maxActive = 2,
            .iconPath = GameArt::decorative("game_element_diamonds.png"),
            .minLife = 6,
            .maxLife = 10,
            .successSound = "coin_sound",
            .minFreeHoles = 1};
}

JigsawFeatureMeta mineMeta() {
    return {.name = "Mine",
            .kind = FeatureKind::Mine,
            .value = Points::mineValue,
            .maxActive = 2,
            .iconPath = GameArt::decorative("game_element_mine.png"),
            .minLife = 10,
            .maxLife = 20,
            .successSound = "puzzle_piece_back",
            .failureSound = "mine_blast",
            .minFreeHoles = 1};
}

JigsawFeatureMeta timeBombMeta() {
    return {.name = "TimeBomb",
            .kind = FeatureKind::TimeBomb,
            .value = Points::timeBombValue,
            .maxActive = 1,
            .iconPath = GameArt::decorative("game_element_timebomb.png"),
            .minLife = 20,
            .maxLife = 30,
            .warning = 5,
            .successSound = "puzzle_piece_back",
            .failureSound = "time_bomb_blast",
            .minFreeHoles = 3,
            .showTimer = true};
}

}  // namespace

TimedFeatures::TimedFeatures(const Schema::JigsawLevelDataSchema& level, Board& board, FeatureStage& stage,
                             LiveCounterButton& scoreCounter, LiveCounterButton* diamondsCounter)
    : level_(level), board_(board), stage_(stage), scoreCounter_(scoreCounter) {
    addRecord(goldCoinMeta(), level.goldCoinHolesPercent, &scoreCounter);
    addRecord(mineMeta(), level.mineHolesPercent, &scoreCounter);
    addRecord(timeBombMeta(), level.timebombHolesPercent, &scoreCounter);
    // Without a diamonds counter addRecord drops this record, so no diamonds appear in that play.
    addRecord(diamondMeta(), level.diamondHolesPercent, diamondsCounter);
}

// A kind with no chance gets no record at all, so later attempts do not even draw for it.
void TimedFeatures::addRecord(JigsawFeatureMeta record, int chancePercent, LiveCounterButton* counter) {
    if (chancePercent <= 0 || !counter) return;
    record.chancePercent = chancePercent;
    record.counter = counter;
    record.onMatch = [this](Hole& hole) { onFeatureHoleSuccess(hole); };
    record.onExpire = [this](Hole& hole) { onFeatureHoleFailure(hole); };
    // A mine is the one thing that is won by leaving it alone.
    if (record.kind == FeatureKind::Mine) std::swap(record.onMatch, record.onExpire);
    // The record is shared, so holes can hold it without a copy and it lives on here after a hole
    // lets go of it.
    records_.push_back(std::make_shared<JigsawFeatureMeta>(std::move(record)));
}

// The limit on feature holes is checked again for each kind, so features placed early in a pass
// leave less room for those after them.
void TimedFeatures::tryAddDynamicFeatures() {
    for (const auto& record : records_) {
        if (mayAppear(record->chancePercent)) addFeatureToHole(record);
    }
    if (mayAppear(level_.poseidonHolesPercent)) addPoseidon();
    if (mayAppear(level_.magnetHolesPercent)) addMagnet();
    if (mayAppear(level_.luckyStarsHolesPercent)) addLuckyStars();
}

bool TimedFeatures::mayAppear(int chancePercent) const {
    // The tests run from left to right, so a random number is drawn only when the chance is above
    // zero and the board has room.
    return chancePercent > 0 && board_.countFeatureHoles() <= maxFeatureHoles &&
           winsDraw(Utilities::getRandomNumberWithinRange(0, 100), chancePercent);
}

Holes TimedFeatures::shuffledCandidates() const {
    Holes candidates = board_.pendingHolesWhere(canApplyFeatureToHole);
    Utilities::shuffle(candidates);
    return candidates;
}

// Offers and rewards are both scaled here, so the maximum score rises by the same amount the
// player can collect.
int TimedFeatures::worth(int value) const { return scaledBy(level_.complexityFactor, value); }

void TimedFeatures::addFeatureToHole(const std::shared_ptr<const JigsawFeatureMeta>& record) {
    const Holes candidates = shuffledCandidates();
    const Holes sameKind = board_.pendingHolesWhere([&](const Hole& hole) { return hole.hasFeature(record->kind); });
    // Describes the room left: features of this kind now on pending holes, holes that could take
    // one, and whether the only such hole is the active one of a sequence.
    const FeatureRoom room{static_cast<int>(sameKind.size()), static_cast<int>(candidates.size()),
                           candidates.size() == 1 && candidates.front()->isActiveInSequence()};
    if (!hasRoomFor(room, record->maxActive, record->minFreeHoles)) return;

    // The candidates are already shuffled, so the first one without a piece hovering over it is a
    // random choice. It keeps a feature from appearing under a piece about to be dropped.
    const auto clear =
        std::ranges::find_if(candidates, [&](Hole* hole) { return !board_.hasPieceHoveringOverHole(hole); });
    if (clear != candidates.end()) (*clear)->addFeatureBehavior(record);
    stage_.raiseMaxScore(worth(record->value));
}

void TimedFeatures::addPoseidon() {
    // One expiry rules the trident out for the rest of the play, and a second never joins one that
    // is showing. The shrink therefore happens at most once.
    if (poseidonExpiries_ > 0 || isOnBoard(&Hole::isPoseidon)) return;
    const Holes candidates = shuffledCandidates();
    if (candidates.size() < kFreeHolesForPoseidon) return;
    candidates.front()->addPoseidonBehavior([this](Hole&) { onPoseidonHoleExpire(); });
    stage_.raiseMaxScore(worth(Points::poseidonValue));
}

void TimedFeatures::addMagnet() {
    if (isOnBoard(&Hole::isMagnet)) return;
    const Holes candidates = shuffledCandidates();
    if (candidates.size() < kFreeHolesForMagnet) return;
    // A magnet needs its whole neighbourhood free: no hole around it may be filled, be in the
    // middle of filling, or carry a feature.
    const auto inUse = [](const Hole* hole) {
        return hole->isComplete() || hole->isBeingFilled() || isFeatureHole(*hole);
    };
    // Takes the first candidate that qualifies, marks its neighbours as peers and stops. If none
    // qualifies, no magnet appears and the maximum score stays as it was.
    for (Hole* candidate : candidates) {
        if (std::ranges::any_of(candidate->getSurroundingPieces(), inUse)) continue;
        candidate->addMagnetBehavior(onMagnetHoleExpire);
        for (Hole* peer : candidate->getSurroundingPieces()) peer->addMagnetPeerBehavior();
        stage_.raiseMaxScore(worth(Points::magnetValue));
        return;
    }
}

void TimedFeatures::addLuckyStars() {
    if (luckyStarExpiries_ > 0 || isOnBoard(&Hole::isLuckyStar)) return;
    Holes candidates = shuffledCandidates();
    if (candidates.size() < kFreeHolesForLuckyStars) return;
    // The count belongs to one set, so it starts afresh before the new stars go on.
    luckyStarsMatched_ = 0;
    candidates.resize(kLuckyStarsInSet);
    for (Hole* hole : candidates) hole->addLuckyStarBehavior([this](Hole&) { onLuckyStarsHoleExpire(); });
    // Twice the value, because the stars pay it once in thirds and once more as a bonus for the
    // full set. At 300 that is 3 × 100 + 300 = 600.
    stage_.raiseMaxScore(worth(2 * Points::luckyStarValue));
}

// A record's outcome depends on its kind: a coin is collected, while a mine blows up, since its
// two callbacks were swapped. The other three features are told apart by flags on the hole.
void TimedFeatures::onHoleHit(Hole& hole) {
    // A copy, since the outcome takes the record off the hole.
    if (const auto record = hole.getFeatureMeta()) record->onMatch(hole);
    if (hole.isPoseidon()) onPoseidonHoleMatch(hole);
    if (hole.isLuckyStar()) onLuckyStarsHoleMatch(hole);
    if (hole.isMagnet()) onMagnetHoleMatch(hole);
}

void TimedFeatures::onFeatureHoleSuccess(Hole& hole) {
    const JigsawFeatureMeta& record = *hole.getFeatureMeta();
    playAudio(record.successSound);
    // The icon is handed over before the feature is removed, because it is fetched from the hole's
    // active feature.
    stage_.collectIcon(hole.getActiveFeatureNode(), *record.counter.get(), worth(record.value));
    hole.removeFeatureBehavior();
}

// Reached when a coin, diamond or time bomb expires, but for a mine when a piece is dropped on it.
// Coins and diamonds are merely lost; the other two break the puzzle and fail the level.
void TimedFeatures::onFeatureHoleFailure(Hole& hole) {
    playAudio(hole.getFeatureMeta()->failureSound);
    const bool isMine = hole.hasFeature(FeatureKind::Mine);
    if (isMine || hole.hasFeature(FeatureKind::TimeBomb)) {
        hole.markBusted(true);
        // Must come before removeFeatureBehavior: the stage moves the icon to its own layer for
        // the explosion.
        stage_.breakJigsawOnFailure(hole.getActiveFeatureNode(),
                                    isMine ? JigsawFailureType::Mine : JigsawFailureType::TimeBomb);
    }
    hole.removeFeatureBehavior();
}

void TimedFeatures::onPoseidonHoleMatch(Hole& hole) {
    playAudio("poseidon_trident_sound");
    stage_.collectIcon(hole.getPoseidonNode(), scoreCounter_, worth(Points::poseidonValue));
    hole.removePoseidonBehavior();
}

void TimedFeatures::onPoseidonHoleExpire() {
    ++poseidonExpiries_;
    for (Hole* hole : board_.holes) hole->setScale(kPoseidonShrink);
    for (JigsawPuzzlePiece* piece : board_.pieces) {
        // The final scale is reduced for loose pieces too, so they fit the smaller holes when
        // placed later: 0.8 becomes 0.72. Only pieces already in place are resized now.
        piece->setFinalScale(piece->getFinalScale() * kPoseidonShrink);
        if (piece->isComplete()) piece->setScale(piece->getFinalScale());
    }
}

// Fills the holes around the magnet for the player. Peers that were filled while it was showing
// are passed over, so none is completed twice.
void TimedFeatures::onMagnetHoleMatch(Hole& hole) {
    playAudio("magnet_sound");
    for (Hole* peer : hole.getSurroundingPieces()) {
        peer->removeMagnetPeerBehavior();
        // The magnet's own piece is the one being dropped.
        if (peer != &hole && !peer->isComplete()) stage_.autoCompleteHole(*peer);
    }
    stage_.collectIcon(hole.getMagnetNode(), scoreCounter_, worth(Points::magnetValue));
    hole.removeMagnetBehavior();
}

void TimedFeatures::onMagnetHoleExpire(Hole& hole) {
    // An expired magnet only clears the marks on its neighbours; their holes remain to be filled
    // by hand.
    for (Hole* peer : hole.getSurroundingPieces()) peer->removeMagnetPeerBehavior();
}

void TimedFeatures::onLuckyStarsHoleMatch(Hole& hole) {
    playAudio("lucky_star_sound");
    // Each star pays a third, divided before scaling, so any remainder of the integer division is
    // dropped.
    stage_.collectIcon(hole.getLuckyStarNode(), scoreCounter_, worth(Points::luckyStarValue / kLuckyStarsInSet));
    hole.removeLuckyStarBehavior();
    // The first two stars stop here with counts of 1 and 2; the third goes on to the bonus.
    if (++luckyStarsMatched_ < kLuckyStarsInSet) return;
    scoreCounter_.addToCount(worth(Points::luckyStarValue));
    // A full set completes the whole board, whatever pieces are still loose.
    board_.markAllPiecesAndHolesComplete();
}

}  // namespace QmApp::JigsawCommon

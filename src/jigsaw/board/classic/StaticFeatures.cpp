/*
 * Applies a level's fixed features once as play starts, then moves its sequences on after matches.
 * Random draws flag pieces as black, flipped or pre-solved, and flagged pieces that should start
 * in place are moved from the tray to their holes. The steps share the flags on the board's
 * pieces, so each one sees what the earlier ones marked or placed.
 */
#include "jigsaw/board/classic/StaticFeatures.h"

#include "foundation/util/Random.h"
#include "jigsaw/board/classic/PieceTray.h"
#include "jigsaw/board/rules/PieceRules.h"

namespace QmApp::JigsawCommon {

using Hole = JigsawPuzzlePieceHole;
using Piece = JigsawPuzzlePiece;

namespace {

/// A black piece hides more of the picture than it gives away, so each counts twice towards its share.
constexpr int kBlackPieceStride = 2;
constexpr int kPlacedStartOpacity = 4;
constexpr float kPlacedFadeSeconds = 3;

Hole* anyOf(const Holes& holes) {
    // No pending hole is a normal case at the end of a sequence; callers then do nothing.
    if (holes.empty()) return nullptr;
    return holes[Common::Utilities::getRandomNumberWithinRange(0, static_cast<int>(holes.size()))];
}

}  // namespace

// The sequences come last because they draw from the pending holes. Set up sooner, they could pick
// a hole that a later step fills by itself.
void StaticFeatures::setupStaticFeatures() {
    markAndOrganizeTinyPieces();
    if (level_.blackHolesPercent > 0) markAndOrganizeBlackholePieces();
    if (level_.flippedPiecesPercent > 0) markAndOrganizeFlippedPieces();
    if (level_.presolvedPiecesPercent > 0) markAndOrganizePresolvePieces();
    if (level_.hasSequentialHoles()) setUpSequentialHoles();
    if (level_.hasSequentialPieces()) setUpSequentialPieces();
}

void StaticFeatures::markAndOrganizeTinyPieces() {
    for (Piece* piece : pickPieces(level_.presolvedPiecesPercent)) {
        if (!piece->isGarbagePiece()) piece->markPresolved(true);
    }
    placePiecesWhere([this](const Piece& piece) {
        return isTinyPiece(piece.contentSize(), piece.getPercentageFilledArea(), gameArea_.contentSize());
    });
}

void StaticFeatures::markAndOrganizeBlackholePieces() {
    for (Piece* piece : pickPieces(level_.blackHolesPercent, kBlackPieceStride)) piece->markBlackPiece(true);
    placePiecesWhere(&Piece::isBlackPiece);
}

void StaticFeatures::markAndOrganizeFlippedPieces() {
    for (Piece* piece : pickPieces(level_.flippedPiecesPercent)) {
        // Unsuitable picks are skipped and not replaced, so the share is an upper limit: four
        // picks with one black piece among them flip three.
        if (!piece->isComplete() && !piece->isBlackPiece()) piece->markFlippedPiece(true);
    }
}

void StaticFeatures::markAndOrganizePresolvePieces() {
    for (Piece* piece : pickPieces(level_.presolvedPiecesPercent)) {
        if (!piece->isGarbagePiece() && !piece->isFlippedPiece() && !piece->isBlackPiece()) piece->markPresolved(true);
    }
    // The flag alone is not enough, since a piece marked pre-solved in the tiny step may have been
    // flipped in between.
    placePiecesWhere([](const Piece& piece) { return piece.isPresolved() && !piece.isFlippedPiece(); });
}

void StaticFeatures::setUpSequentialHoles() {
    for (Hole* hole : board_.getPendingHoles()) hole->addSequenceBehavior();
    enableNextHole();
}

void StaticFeatures::setUpSequentialPieces() {
    for (Piece* piece : board_.pieces) {
        if (!piece->isComplete()) piece->setHidden(true);
    }
    enableNextPiece();
}

void StaticFeatures::continueJigsaw() {
    // The matched hole must be marked complete before this, or the draw could choose it again.
    if (level_.hasSequentialHoles()) enableNextHole();
    if (level_.hasSequentialPieces()) enableNextPiece();
}

void StaticFeatures::enableNextHole() {
    if (Hole* next = anyOf(board_.getPendingHoles())) next->markActiveInSequence();
}

// The next piece is drawn by its hole, so it is never a decoy.
void StaticFeatures::enableNextPiece() {
    Hole* next = anyOf(board_.getPendingHoles());
    if (!next) return;
    next->getCurrentPiece()->setHidden(false);
    tray_.render({next->getCurrentPiece()});
}

void StaticFeatures::drawAttentionToActiveInSequenceHole() {
    for (Hole* hole : board_.pendingHolesWhere(&Hole::isActiveInSequence)) hole->drawAttention();
}

Pieces StaticFeatures::pickPieces(int percent, int stride) const {
    Pieces picked = board_.shuffledPieces();
    // The quota must not exceed the number of pieces: a larger size would pad the list with null
    // entries, which the callers dereference.
    picked.resize(quotaOf(static_cast<int>(picked.size()), percent, stride));
    return picked;
}

void StaticFeatures::placePiecesWhere(const std::function<bool(const Piece&)>& test) {
    // Going through the holes leaves decoys out, whatever their flags, and passes over pieces that
    // are already placed.
    for (Hole* hole : board_.pendingHolesWhere([&](const Hole& hole) { return test(*hole.getCurrentPiece()); })) {
        Piece* piece = hole->getCurrentPiece();
        tray_.takeOut(*piece, gameArea_, placedZ_);
        // Holes are children of the game area as well, so the hole's position can be used
        // unchanged. It replaces the on-screen place that takeOut kept.
        piece->setPosition(hole->position());
        piece->markComplete(true);
        hole->markComplete(true);
        if (piece->isBlackPiece()) {
            piece->setColor(engine::kBlack);
        } else {
            // Starts almost invisible and fades in, so a placed piece appears gently. Black pieces
            // skip this and show at once.
            piece->setOpacity(kPlacedStartOpacity);
            piece->fadeIn(kPlacedFadeSeconds);
        }
    }
}

}  // namespace QmApp::JigsawCommon

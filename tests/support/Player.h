#pragma once

#include "jigsaw/board/classic/ClassicJigsawLayer.h"

namespace support {

/// How well the player plays.
struct PlayStyle {
    /// The least time that each drop takes, right or wrong.
    double secondsPerDrop = 0;
    /// Every n-th drop goes to another piece's hole; 0 for never.
    int wrongDropEvery = 0;
};

/// The child whom every shipped level must let win.
inline constexpr PlayStyle kSlowChild{.secondsPerDrop = 10, .wrongDropEvery = 5};

/// Plays the game page that is showing. It looks at the board, but acts only through touches and by letting time pass.
class Player {
public:
    using Layer = QmApp::JigsawCommon::Pages::ClassicJigsawLayer;
    using Piece = QmApp::JigsawCommon::JigsawPuzzlePiece;
    using Hole = QmApp::JigsawCommon::JigsawPuzzlePieceHole;

    explicit Player(PlayStyle style = {}) : style_(style) {}

    /// The running game, or null on another page.
    static Layer* game();

    /// Waits for the introduction, taps it away and waits until it has gone. False when play has not started by then.
    bool startPlay();
    /// Starts play if need be and plays to the end, without waiting for the flyout that follows. True for a win.
    bool playLevel();
    /// Makes the drop that is due: a time bomb's piece first, a mine's last. It waits a moment when there is none.
    void playOneDrop();

    /// Drops a piece on its own hole, holding it while a mine is in the way. True when it has been placed.
    bool place(Piece* piece);
    /// Drops a piece squarely on any hole, mine or not.
    void dropOn(Piece* piece, const Hole* hole);
    /// Scrolls to a piece, picks it up and holds its centre over a world point. False when it could not be picked up.
    bool carry(Piece* piece, engine::Vec2 target);
    /// Lifts the finger that carries a piece.
    void letGo();

private:
    Piece* choosePiece() const;
    Hole* chooseWrongHole(const Piece* piece) const;
    void letGoClearOfMines(const Piece* piece);
    bool pickUp(Piece* piece);
    static void scrollTo(const Piece* piece, const QmApp::Controls::EditableListView& list);

    PlayStyle style_;
    int drops_ = 0;
    engine::Vec2 finger_;
};

}  // namespace support

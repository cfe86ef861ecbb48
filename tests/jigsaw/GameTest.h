#pragma once

#include <string>
#include <vector>

#include "jigsaw/progress/ScoreManager.h"
#include "support/AppTest.h"
#include "support/Levels.h"
#include "support/Player.h"

namespace support {

/// The game page on its own: the map is an empty scene that notes how it was reached.
class GameTest : public AppTest {
protected:
    using Piece = Player::Piece;
    using Hole = Player::Hole;
    using Holes = QmApp::JigsawCommon::Holes;

    void SetUp() override;

    /// Opens a level of the test's own, on a grid such as "4x3", and starts play.
    void start(const std::string& grid, const std::string& members = {});

    static Player::Layer& game() { return *Player::game(); }
    static const QmApp::JigsawCommon::Board& board() { return game().getBoard(); }
    static const QmApp::Schema::GameScoreSchema& record() {
        return QmApp::JigsawCommon::ScoreManager::getInstance().getGameScore();
    }
    /// The first piece that is still to be placed, and an empty hole that is not its own.
    static Piece* loosePiece() { return board().getPendingHoles().front()->getCurrentPiece(); }
    static Hole* otherHole() { return board().getPendingHoles().back(); }
    static Holes holesWith(QmApp::JigsawCommon::FeatureKind kind);

    /// Taps a button and waits for its click.
    static void click(const std::string& image);
    static std::size_t timesHeard(const std::string& audioId);
    /// The name of the failure whose flyout is showing, or "".
    static std::string failureShown();

    Player player;
    std::vector<std::string> mapVisits;
};

}  // namespace support

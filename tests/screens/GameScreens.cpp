/*
 * Plays levels in the headless scene and takes pictures at chosen moments: features at work, a
 * half-finished board, a win and the ways to lose. Each test boots once, opens a level page and
 * has a Player start it before the board is touched. Time moves only through advance and the
 * player's own actions, so the order and length of the steps decide what a picture shows.
 */
#include <algorithm>

#include "screens/ScreenTest.h"
#include "support/Levels.h"
#include "support/Player.h"

using namespace support;

namespace {

// Looked up at each call, since every level that is opened brings another game.
const QmApp::JigsawCommon::Board& board() { return Player::game()->getBoard(); }

}  // namespace

TEST_F(ScreenTest, GameFeatures) {
    const std::pair<std::string, std::string> levels[] = {
        {"coins", R"("gridId": "grid_3x3_a", "goldCoinHolesPercent": 100, "introduce": "goldCoinHolesPercent")"},
        {"mines", R"("gridId": "grid_4x3_a", "mineHolesPercent": 100, "introduce": "mineHolesPercent")"},
        {"bomb", R"("gridId": "grid_6x4_a", "timebombHolesPercent": 100, "introduce": "timebombHolesPercent")"},
        {"magnet", R"("gridId": "grid_5x4_a", "magnetHolesPercent": 100, "introduce": "magnetHolesPercent")"},
        {"trident", R"("gridId": "grid_4x4_a", "poseidonHolesPercent": 100, "introduce": "poseidonHolesPercent")"},
        {"stars", R"("gridId": "grid_5x3_a", "luckyStarsHolesPercent": 100, "introduce": "luckyStarsHolesPercent")"},
        {"flipped", R"("gridId": "grid_4x3_a", "flippedPiecesPercent": 50, "introduce": "flippedPiecesPercent")"},
        {"decoys", R"("gridId": "grid_4x3_a", "garbagePiecesPercent": 20, "introduce": "garbagePiecesPercent")"},
        {"hole-sequence", R"("gridId": "grid_4x3_a", "sequenceType": "hole", "introduce": "sequence_holes")"},
        {"piece-sequence", R"("gridId": "grid_5x3_a", "sequenceType": "piece", "introduce": "sequence_pieces")"},
        {"diamonds", R"("gridId": "grid_4x3_a", "diamondHolesPercent": 100)"},
        {"black", R"("gridId": "grid_8x7_a", "blackHolesPercent": 15, "movegoal": 78)"},
        {"presolved", R"("gridId": "grid_9x7_a", "presolvedPiecesPercent": 20, "scoregoal": 4400)"},
    };
    boot();
    for (int shown = 0; const auto& [name, members] : levels) {
        // The members are JSON without braces, so the addition starts with a comma. The counter is
        // raised before the remainder is taken: the thirteen levels get 1 to 7, then 0, then 1 to
        // 5.
        openPage(defineLevel(members + R"(, "complexityFactor": 1.5)", ++shown % 8));
        advance(2);
        shoot("game-" + name + "-introduction");
        Player player;
        ASSERT_TRUE(player.startPlay());
        for (int drop = 0; drop < 2; ++drop) player.playOneDrop();
        // Lets play reach seven seconds, however long the two drops took.
        advanceUntil([] { return Player::game()->getTimeTaken() >= 7; });
        shoot("game-" + name);
    }
}

TEST_F(ScreenTest, GameHalfway) {
    constexpr int kFarm = 2;
    boot();
    openPage(defineLevel(R"("gridId": "grid_6x4_a")", kFarm));
    Player player;
    ASSERT_TRUE(player.startPlay());
    // From the lower left, so that the finished part hangs together.
    auto holes = board().getPendingHoles();
    // Height counts half as much as x: a hole at (150, 60) has key 180 and comes before one at
    // (100, 200) with key 200.
    std::ranges::sort(holes, {}, [](const Player::Hole* hole) { return centreOf(hole).x + centreOf(hole).y / 2; });
    // With 24 holes, 13 are filled.
    const std::size_t placed = holes.size() / 2 + 1;
    for (std::size_t index = 0; index < placed; ++index) ASSERT_TRUE(player.place(holes[index]->getCurrentPiece()));
    advance(3);
    // Skips two open holes, so with 13 filled this is index 15. The grid needs at least seven
    // holes for the index to exist.
    const Player::Hole* next = holes[placed + 2];
    // The piece is never let go, so the picture shows it in the hand, off its hole by (10, 70).
    ASSERT_TRUE(player.carry(next->getCurrentPiece(), centreOf(next) + engine::Vec2{10, 70}));
    advance(1);
    shoot("game-halfway");
}

TEST_F(ScreenTest, GameWon) {
    boot();
    openPage(levelUri(0, 0));
    Player player;
    ASSERT_TRUE(player.startPlay());
    advance(2);
    player.playOneDrop();
    const Player::Hole* hole = board().getPendingHoles().front();
    player.carry(hole->getCurrentPiece(), centreOf(hole) + engine::Vec2{60, -30});
    advance(1);
    shoot("game-drag");
    // Ends the drag before the buttons are tapped.
    player.letGo();

    tap(findImage("gamepage_hints_button.png"));
    advance(1.3);
    shoot("game-hint");
    tap(findImage("gamepage_pause_button.png"));
    advance(2);
    shoot("game-pause");
    pressBack();
    advance(1);

    ASSERT_TRUE(player.playLevel());
    // The pictures come 0.8, 2.8 and 5.6 seconds after playLevel returns.
    advance(0.8);
    shoot("game-bonuses");
    advance(2);
    shoot("game-won");
    advance(2.8);
    shoot("game-score-board");
}

TEST_F(ScreenTest, GameLost) {
    const std::pair<std::string, std::string> levels[] = {
        {"time", R"("timegoal": 3)"},           {"moves", R"("movegoal": 1)"},
        {"score", R"("scoregoal": 9000)"},      {"bomb", R"("timebombHolesPercent": 100)"},
        {"mine", R"("mineHolesPercent": 100)"},
    };
    boot();
    for (const auto& [name, members] : levels) {
        openPage(defineLevel(R"("gridId": "grid_3x2_a", )" + members));
        // The bomb level spends 30 seconds on a drop where the others spend one, so that time runs
        // out on its bombs.
        Player player{{.secondsPerDrop = name == "bomb" ? 30.0 : 1.0}};
        ASSERT_TRUE(player.startPlay());
        // Drops on each mine the very piece that belongs there; a level without mines skips the
        // loop.
        for (Player::Hole* mine : board().getMines()) player.dropOn(mine->getCurrentPiece(), mine);
        // playLevel gives false for a lost level, so a win here would stop the test.
        ASSERT_FALSE(player.playLevel());
        advance(0.7);
        shoot("game-lost-" + name);
    }
}

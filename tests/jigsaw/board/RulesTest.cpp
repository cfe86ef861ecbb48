/*
 * Checks the rules of the puzzle as plain functions, without a board or a running app: how a drop
 * is judged, how many special pieces a level gets, and how bonuses, stars and goals are worked
 * out. Most cases come in pairs on either side of a limit, so a limit that shifts by one fails
 * here. The last test parses a small level file.
 */
#include <gmock/gmock.h>

#include "foundation/json/CSJsonDictionary.h"
#include "jigsaw/board/rules/FeatureRules.h"
#include "jigsaw/board/rules/Goals.h"
#include "jigsaw/board/rules/PieceRules.h"
#include "jigsaw/board/rules/Scoring.h"

namespace {

using namespace QmApp;
using namespace JigsawCommon;
using Level = Schema::JigsawLevelDataSchema;

TEST(Rules, ADropIsJudgedByItsOverlaps) {
    using enum DropOutcome;
    // At least 80 percent must lie in the game area before anything else counts. The own hole
    // needs 75, or 50 for a flipped piece, while a wrong hole or a mine needs more than 75. A mine
    // that is hit wins over a match.
    const std::pair<Drop, DropOutcome> cases[] = {
        {{.inGameArea = 80, .overOwnHole = 75}, Match},
        {{.inGameArea = 79, .overOwnHole = 100, .overMine = 100}, Ignored},
        {{.inGameArea = 100, .overOwnHole = 74, .overAnyHole = 75}, Ignored},
        {{.inGameArea = 100, .overOwnHole = 50, .flipped = true}, Match},
        {{.inGameArea = 100, .overAnyHole = 76}, WrongHole},
        {{.inGameArea = 100, .overAnyHole = 70, .flipped = true}, Ignored},
        {{.inGameArea = 100, .overOwnHole = 100, .overMine = 76}, HitsMine},
        {{.inGameArea = 100, .overOwnHole = 100, .overMine = 75}, Match},
        {{.inGameArea = 100, .overMine = 51, .flipped = true}, HitsMine},
        {{.inGameArea = 100, .overOwnHole = 100, .ownHoleDisabled = true}, OutOfTurn},
    };
    // The difference of the pointers is the index of the failing case.
    for (const auto& entry : cases) EXPECT_EQ(judgeDrop(entry.first), entry.second) << &entry - cases;
}

TEST(Rules, SmallThinAndSparsePiecesAreTiny) {
    const engine::Size area{420, 240};
    // Exactly 40 wide, 30 high and 50 filled is still large enough. A low fill matters for small
    // pieces only: 49 is too little at 50 x 40, but 20 will do at 100 x 100.
    EXPECT_FALSE(isTinyPiece({40, 30}, 50, area));
    EXPECT_TRUE(isTinyPiece({39, 200}, 100, area));
    EXPECT_TRUE(isTinyPiece({200, 29}, 100, area));
    EXPECT_TRUE(isTinyPiece({50, 40}, 49, area));
    EXPECT_FALSE(isTinyPiece({100, 100}, 20, area));
}

TEST(Rules, QuotasRoundUpAndStayWithinThePieces) {
    EXPECT_EQ(quotaOf(12, 15), 2);
    EXPECT_EQ(quotaOf(40, 10, 2), 2);
    // 10 percent of 45 is 4.5, and half of that is 2.25, which rounds up to 3.
    EXPECT_EQ(quotaOf(45, 10, 2), 3);
    EXPECT_EQ(quotaOf(12, 400), 12);
    EXPECT_EQ(quotaOf(12, -50), 0);
}

TEST(Rules, BonusesAndHints) {
    EXPECT_EQ(timeBonusFor(100, 1), 500);
    // The complexity counts twice: 500 * 1.5 * 1.5 = 1125.
    EXPECT_EQ(timeBonusFor(100, 1.5f), 1125);
    EXPECT_EQ(hintBonusFor(3), 200);
    EXPECT_EQ(hintAllowanceFor(1.5f, 64), 7);
    EXPECT_EQ(hintAllowanceFor(3, 64), 9);
    EXPECT_EQ(hintAllowanceFor(1, 2), 2);
}

TEST(Rules, StarsRewardSpeedScoreAndAccuracy) {
    const auto stars = [](int timeTaken, int score, int moves, int correctDrops = 10) {
        return starsFor({300, timeTaken, score, 300, 400, moves, correctDrops});
    };
    // The first star is given for finishing. Under half of the 300 seconds, a score of 380, or at
    // most 11 moves for 10 correct drops adds one each, and three is the most.
    EXPECT_EQ(stars(150, 379, 12), 1);
    EXPECT_EQ(stars(149, 379, 12), 2);
    EXPECT_EQ(stars(150, 380, 12), 2);
    EXPECT_EQ(stars(150, 379, 11), 2);
    EXPECT_EQ(stars(149, 380, 10), 3);
    // Without any drops there is no accuracy to reward, so zero moves earn nothing.
    EXPECT_EQ(stars(150, 379, 0, 0), 1);
}

TEST(Rules, GivingUpIsFreeUntilPlayHasReallyBegun) {
    // 14 seconds and 3 moves are both just below their limits, and together they still do not
    // count.
    EXPECT_FALSE(countsAsAttempt({.timeTaken = 14, .moves = 3}));
    EXPECT_TRUE(countsAsAttempt({.timeTaken = 15}));
    EXPECT_TRUE(countsAsAttempt({.moves = 4}));
    EXPECT_TRUE(countsAsAttempt({.hintsUsed = 1}));
}

TEST(Rules, ALevelIntroducesItsFeatureOrElseItsGoal) {
    // A score goal outranks a move goal, and the timer is the default. Introducing mines sets the
    // score goal aside, so the value is the 300 seconds; black holes have no introduction of their
    // own, so the move goal is shown.
    const std::tuple<Level, std::string, int> cases[] = {
        {{}, "timer", 300},
        {{.movegoal = 15}, "move", 15},
        {{.movegoal = 15, .scoregoal = 500}, "score", 500},
        {{.introduce = "mineHolesPercent", .scoregoal = 500}, "mine", 300},
        {{.introduce = "sequence_pieces"}, "sequential_pieces", 300},
        {{.introduce = "blackHolesPercent", .movegoal = 15}, "move", 15},
    };
    for (const auto& [level, name, value] : cases) {
        EXPECT_EQ(introductionName(introductionTypeOf(level), goalTypeOf(level)), name);
        EXPECT_EQ(goalValueOf(level, goalTypeOf(level)), value);
    }
}

TEST(Rules, AFeatureNeedsFreeHolesUnlessTheOnlyOneLeadsASequence) {
    EXPECT_TRUE(hasRoomFor({.freeHoles = 3}, 1, 3));
    EXPECT_FALSE(hasRoomFor({.freeHoles = 2}, 1, 3));
    // One of the same kind already fills the limit of 1, however many holes are free.
    EXPECT_FALSE(hasRoomFor({.sameKind = 1, .freeHoles = 9}, 1, 3));
    EXPECT_TRUE(hasRoomFor({.freeHoles = 1, .onlyActiveSequenceHole = true}, 1, 3));
}

TEST(LevelFile, FillsDefaultsAndTakesDecoysFromEarlierMasterLevels) {
    const auto parse = [](const std::string& id) {
        Services::CSJsonDictionary json;
        json.initWithDescription(R"({"mLevelId": ")" + id + R"(", "levels": [{"levelId": "level3", "gridId": "g"}]})");
        // The level is returned by value, so it outlives the parsed master level.
        return parseJigsawMasterLevelJson(json)->levels.at(0);
    };
    const Level first = parse("mlevel0");
    EXPECT_EQ(first.imagePath, "StoryApps/Tessivo/jigsaw_images/mlevel0/jigsaw_mlevel0_level3_background.png");
    EXPECT_EQ(first.gridPath, "StoryApps/Tessivo/jigsaw_grids/g.png");
    EXPECT_EQ(first.timegoal, 300);
    EXPECT_EQ(first.complexityFactor, 1);
    EXPECT_EQ(first.decoyImagePath, "");
    // The decoy picture is drawn at random, so repeated draws check that it comes from master
    // level 0 or 1 and never from level 2 itself.
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_THAT(parse("mlevel2").decoyImagePath, testing::ContainsRegex("/jigsaw_mlevel[01]_level[0-7]_"));
    }
}

}  // namespace

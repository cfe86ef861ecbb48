/*
 * Reads from a level's data which feature it introduces, what its goal is and how large, and turns
 * these and the failure types into names. The goal depends on the introduction, so goalTypeOf asks
 * introductionTypeOf first, and its result is what goalValueOf and introductionName expect.
 * Nothing here keeps state.
 */
#include "jigsaw/board/rules/Goals.h"

#include <iterator>
#include <string_view>

namespace QmApp::JigsawCommon {

namespace {

struct Introduction {
    JigsawIntroductionType type;
    std::string_view name;
    /// The "introduce" value that asks for it; empty where none does.
    std::string_view key;
};

constexpr Introduction kIntroductions[] = {
    {JigsawIntroductionType::GoldCoins, "goldcoins", "goldCoinHolesPercent"},
    {JigsawIntroductionType::Mine, "mine", "mineHolesPercent"},
    {JigsawIntroductionType::TimeBomb, "timebomb", "timebombHolesPercent"},
    {JigsawIntroductionType::Magnet, "magnet", "magnetHolesPercent"},
    {JigsawIntroductionType::Poseidon, "poseidon", "poseidonHolesPercent"},
    {JigsawIntroductionType::LuckyStars, "luckystars", "luckyStarsHolesPercent"},
    {JigsawIntroductionType::PresolvedPieces, "presolved_pieces", {}},
    {JigsawIntroductionType::BlackHoles, "black_holes", {}},
    {JigsawIntroductionType::FlippedPieces, "flipped_pieces", "flippedPiecesPercent"},
    {JigsawIntroductionType::GarbagePieces, "garbage_pieces", "garbagePiecesPercent"},
    {JigsawIntroductionType::SequentialHoles, "sequential_holes", "sequence_holes"},
    {JigsawIntroductionType::SequentialPieces, "sequential_pieces", "sequence_pieces"},
};

// Indexed by JigsawFailureType, so the order must match that enum.
constexpr const char* kFailureNames[] = {"timer", "move", "score", "timebomb", "mine", "Other"};

}  // namespace

JigsawIntroductionType introductionTypeOf(const Schema::JigsawLevelDataSchema& level) {
    for (const Introduction& introduction : kIntroductions) {
        // Without the check for an empty key, a level with an empty "introduce" would match the
        // first row that has none and present PresolvedPieces.
        if (!introduction.key.empty() && introduction.key == level.introduce) return introduction.type;
    }
    return JigsawIntroductionType::None;
}

JigsawGoalType goalTypeOf(const Schema::JigsawLevelDataSchema& level) {
    // Score and moves count only beside a positive time goal. With 60 seconds, 500 points and 20
    // moves all set, the score wins.
    if (introductionTypeOf(level) != JigsawIntroductionType::None || level.timegoal <= 0) return JigsawGoalType::Time;
    if (level.scoregoal > 0) return JigsawGoalType::Score;
    return level.movegoal > 0 ? JigsawGoalType::Moves : JigsawGoalType::Time;
}

int goalValueOf(const Schema::JigsawLevelDataSchema& level, JigsawGoalType goal) {
    if (goal == JigsawGoalType::Score) return level.scoregoal;
    return goal == JigsawGoalType::Moves ? level.movegoal : level.timegoal;
}

std::string introductionName(JigsawIntroductionType type, JigsawGoalType goal) {
    // The goal comes before the feature. The two don't compete when the goal is from goalTypeOf,
    // which gives Time to a level with an introduction.
    if (goal == JigsawGoalType::Score) return "score";
    if (goal == JigsawGoalType::Moves) return "move";
    for (const Introduction& introduction : kIntroductions) {
        if (introduction.type == type) return std::string{introduction.name};
    }
    return "timer";
}

std::string failureName(JigsawFailureType type) {
    // A negative value becomes a huge index here, so the one comparison below catches both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kFailureNames) ? kFailureNames[index] : "timer";
}

// Allows for one move per hole: with 20 moves granted and 15 made, 5 open holes can still be
// filled, but 6 cannot.
bool isMovesGoalLost(int movegoal, int moves, int pendingHoles) { return movegoal - moves < pendingHoles; }

}  // namespace QmApp::JigsawCommon

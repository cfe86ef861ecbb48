#pragma once

#include <string>

#include "jigsaw/board/level/LevelData.h"

namespace QmApp::JigsawCommon {

/// What a level asks for. Every goal is also a race against the timer.
enum class JigsawGoalType { Score = 0, Time = 1, Moves = 2 };

/// The feature that a level presents before play.
enum class JigsawIntroductionType {
    GoldCoins = 0,
    Mine,
    TimeBomb,
    Magnet,
    Poseidon,
    LuckyStars,
    PresolvedPieces,
    BlackHoles,
    FlippedPieces,
    GarbagePieces,
    SequentialHoles,
    SequentialPieces,
    None,
};

enum class JigsawFailureType { Timer = 0, Move, Score, TimeBomb, Mine, Other };

JigsawIntroductionType introductionTypeOf(const Schema::JigsawLevelDataSchema& level);
/// A level that presents a feature has no goal but its time.
JigsawGoalType goalTypeOf(const Schema::JigsawLevelDataSchema& level);
/// The score, moves or seconds of a goal.
int goalValueOf(const Schema::JigsawLevelDataSchema& level, JigsawGoalType goal);

/// These names pick the texts and images of the introduction and failure flyouts.
std::string introductionName(JigsawIntroductionType type, JigsawGoalType goal);
std::string failureName(JigsawFailureType type);

/// Whether the moves left can no longer fill the holes left.
bool isMovesGoalLost(int movegoal, int moves, int pendingHoles);

}  // namespace QmApp::JigsawCommon

#pragma once

namespace QmApp::JigsawCommon {

/// With more feature holes than this the board gets no further feature.
inline constexpr int maxFeatureHoles = 6;

/// What decides whether a hole may get a timed feature.
struct HoleState {
    /// Filled, or about to be by a magnet.
    bool taken = false;
    bool hasFeature = false;
    bool black = false;
    bool waitsInSequence = false;
};

constexpr bool canTakeFeature(HoleState hole) {
    return !hole.taken && !hole.hasFeature && !hole.black && !hole.waitsInSequence;
}

/// Whether a feature's draw, from 0 to 99, lets it appear.
constexpr bool winsDraw(int draw, int chancePercent) { return draw <= chancePercent; }

/// What a coin, diamond, mine or time bomb finds on the board.
struct FeatureRoom {
    int sameKind = 0;
    int freeHoles = 0;
    /// In a sequence there is never more than one free hole, and that one is enough.
    bool onlyActiveSequenceHole = false;
};

constexpr bool hasRoomFor(FeatureRoom room, int maxActive, int minFreeHoles) {
    const bool enoughHoles = room.onlyActiveSequenceHole || room.freeHoles >= minFreeHoles;
    return room.freeHoles > 0 && enoughHoles && room.sameKind < maxActive;
}

}  // namespace QmApp::JigsawCommon

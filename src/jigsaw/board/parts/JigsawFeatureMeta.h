#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace QmApp::JigsawCommon {

class JigsawPuzzlePieceHole;
class LiveCounterButton;

using HoleCallback = std::function<void(JigsawPuzzlePieceHole&)>;

enum class FeatureKind { GoldCoin = 0, Diamond = 1, Mine = 4, TimeBomb = 5 };

/// Describes a thing that sits on a hole for a while: a gold coin, a diamond, a mine or a time bomb.
struct JigsawFeatureMeta {
    std::string name;
    FeatureKind kind = FeatureKind::GoldCoin;
    HoleCallback onExpire;
    /// Runs when a piece is dropped on the hole.
    HoleCallback onMatch;
    int chancePercent = 0;
    /// Points or diamonds, before the complexity factor.
    int value = 0;
    /// How many holes may carry it at once.
    int maxActive = 0;
    std::string iconPath;
    /// It lives from `minLife` to just under `maxLife` seconds, before the complexity factor.
    int minLife = 0;
    int maxLife = 0;
    /// When above 0, the icon pulses for that many last seconds.
    int warning = 0;
    std::string successSound;
    std::string failureSound;
    /// Collects the value.
    engine::Weak<LiveCounterButton> counter;
    /// How many free holes the board needs before the feature appears.
    int minFreeHoles = 0;
    bool showTimer = false;
};

}  // namespace QmApp::JigsawCommon

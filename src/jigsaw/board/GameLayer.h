#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace QmApp::JigsawCommon {

/// What the introduction flyout shows.
struct IntroductionData {
    std::string title;
    std::string text;
    std::string imagePath;
};

/// What the failure flyout shows.
struct LevelFailedData {
    std::string message;
    std::string imagePath;
};

/// A layer on which a game is played. It talks to its page through these events.
class GameLayer : public engine::ColorLayer {
public:
    static constexpr char kGameLoadEvent[] = "GameLayerEvent_RaiseGameLoadEvent";
    static constexpr char kPauseGameEvent[] = "GameLayerEvent_RaisePauseGameEvent";
    /// Carries a `Schema::JigsawLevelScoreSchema`.
    static constexpr char kLevelCompleteEvent[] = "GameLayerEvent_RaiseLevelCompleteEvent";
    /// Carries a `LevelFailedData`.
    static constexpr char kLevelFailedEvent[] = "GameLayerEvent_RaiseLevelFailedEvent";
    /// The jigsaw raises neither of these.
    static constexpr char kShowHintEvent[] = "GameLayerEvent_RaiseShowHintEvent";
    static constexpr char kGamePausedEvent[] = "GameLayerEvent_RaiseGamePausedEvent";
};

}  // namespace QmApp::JigsawCommon

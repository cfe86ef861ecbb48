#pragma once

#include "storyapp/FlyoutBase.h"
#include "storyapp/GameScoreSchema.h"

namespace QmApp::JigsawCommon {

/// The stars, time and score of a level that was won. It leaves the back key to the game page.
class ScoreBoardFlyout : public StoryAppCommon::FlyoutBase {
public:
    static ScoreBoardFlyout* create(const Schema::JigsawLevelScoreSchema& result, Controls::ClickCallback onExit,
                                    Controls::ClickCallback onReplay) {
        return build<ScoreBoardFlyout>(result, std::move(onExit), std::move(onReplay));
    }
    ScoreBoardFlyout(Schema::JigsawLevelScoreSchema result, Controls::ClickCallback onExit,
                     Controls::ClickCallback onReplay);

private:
    void loadUiControls() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    Node* createStarMenu(engine::Size size);
    Node* createScoreStatMenu(engine::Size size) const;
    Node* createScoreBoardMenu(engine::Size size);
    void starAnimation();

    Schema::JigsawLevelScoreSchema result_;
    Controls::ClickCallback onExit_;
    Controls::ClickCallback onReplay_;
    /// The empty stars that are to be filled.
    std::vector<engine::Ref<Node>> earnedStars_;
};

}  // namespace QmApp::JigsawCommon

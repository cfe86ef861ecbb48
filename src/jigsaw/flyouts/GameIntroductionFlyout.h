#pragma once

#include "jigsaw/board/GameLayer.h"
#include "storyapp/FlyoutBase.h"

namespace QmApp::JigsawCommon {

/// Presents a level's goal or its new feature. Any touch closes it.
class GameIntroductionFlyout : public StoryAppCommon::FlyoutBase {
public:
    static GameIntroductionFlyout* create(IntroductionData content, std::function<void()> onHide) {
        return build<GameIntroductionFlyout>(std::move(content), std::move(onHide));
    }
    GameIntroductionFlyout(IntroductionData content, std::function<void()> onHide);

private:
    void loadUiControls() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    IntroductionData content_;
};

}  // namespace QmApp::JigsawCommon

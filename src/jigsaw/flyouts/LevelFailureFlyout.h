#pragma once

#include "jigsaw/board/GameLayer.h"
#include "storyapp/FlyoutBase.h"

namespace QmApp::JigsawCommon {

/// Says why a level was lost, and offers another try. The way out is the back key, which it leaves to the game page.
class LevelFailureFlyout : public StoryAppCommon::FlyoutBase {
public:
    static LevelFailureFlyout* create(LevelFailedData content, Controls::ClickCallback onRetry) {
        return build<LevelFailureFlyout>(std::move(content), std::move(onRetry));
    }
    LevelFailureFlyout(LevelFailedData content, Controls::ClickCallback onRetry);

private:
    void loadUiControls() override;
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }

    LevelFailedData content_;
    Controls::ClickCallback onRetry_;
};

}  // namespace QmApp::JigsawCommon

#pragma once

#include "storyapp/FlyoutBase.h"

namespace QmApp::JigsawCommon {

/// Hangs from the top of a paused game: menu, repeat, music and play.
class GamePauseFlyout : public StoryAppCommon::FlyoutBase {
public:
    struct Callbacks {
        Controls::ClickCallback menu;
        Controls::ClickCallback repeat;
        Controls::ClickCallback play;
        /// Runs once, however the flyout is closed.
        Controls::ClickCallback onHide;
    };

    static GamePauseFlyout* create(Callbacks callbacks) { return build<GamePauseFlyout>(std::move(callbacks)); }
    explicit GamePauseFlyout(Callbacks callbacks);

    void goToStoryMap();

private:
    void loadUiControls() override;
    void willHide() override { callbacks_.onHide(this); }

    Callbacks callbacks_;
};

}  // namespace QmApp::JigsawCommon

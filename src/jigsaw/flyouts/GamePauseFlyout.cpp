/*
 * Lays out the pause board and connects its buttons to the callbacks given at construction. Menu,
 * repeat and play are left to the caller, while the music button works on the audio manager
 * directly.
 */
#include "jigsaw/flyouts/GamePauseFlyout.h"

#include "controls/buttons/ToggleButton.h"
#include "controls/buttons/TouchableSprite.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/resources/AudioManager.h"
#include "jigsaw/board/GameArt.h"
#include "storyapp/FlyoutParts.h"

namespace QmApp::JigsawCommon {

using namespace StoryAppCommon::FlyoutParts;

GamePauseFlyout::GamePauseFlyout(Callbacks callbacks) : callbacks_(std::move(callbacks)) {
    setUp("StoryApp.GamePauseFlyout", GameArt::decorative("pause_flyout_container.png"), StoryAppCommon::Veil::Dark,
          Common::LayerTransitionEffect::SlideOutTop);
}

void GamePauseFlyout::loadUiControls() {
    auto* board = createImageBox(GameArt::flyoutBackground("pause_flyout_background.png"));
    addRootBox()->addChildToTop(board);
    // A board of 300 by 400 gives an area of 255 by 188, which the two rows below split into
    // halves of 94.
    auto* buttonArea = createBox({0.85f * board->width(), 0.47f * board->height()});
    board->addChildToBottom(buttonArea);

    auto& audio = Services::AudioManager::getInstance();
    // Starts from the current music setting, so that the picture is right when the flyout is
    // opened with the music off.
    auto* music = Controls::ToggleButton::create(
        GameArt::button("sound_button_pause_flyout.png"), GameArt::button("sound_off_button_pause_flyout.png"),
        [&audio] { audio.toggleMusic(); }, audio.isMusicEnabled());
    buttons_.emplace_back(music);

    auto* upperRow = createBox({buttonArea->width(), buttonArea->height() / 2});
    upperRow->addChildToLeft(createPulsingButton(GameArt::button("menu_button_pause_flyout.png"), callbacks_.menu));
    upperRow->addChildToRight(music);
    upperRow->addChildInCenter(
        createPulsingButton(GameArt::button("repeat_button_pause_flyout.png"), callbacks_.repeat));
    buttonArea->addChildToTop(upperRow);
    nudge(upperRow, {-7, 0});

    auto* play = createPulsingButton(GameArt::button("play_button_pause_flyout.png"), callbacks_.play);
    buttonArea->addChildToBottom(createBox({buttonArea->width() * 2 / 3, buttonArea->height() / 2}, play));
    nudge(play, {-7, -20});
}

// Takes the flyout off its parent without going through hide(). The navigation that follows uses
// no member, so it does not depend on the flyout still being there.
void GamePauseFlyout::goToStoryMap() {
    removeFromParent();
    Services::Navigator::navigateToUri("appprotocol://scene/?id=StoryApp.MapPage");
}

}  // namespace QmApp::JigsawCommon

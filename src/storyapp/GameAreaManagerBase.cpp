/*
 * Turns the calls of a game page into showing or hiding flyouts, each skipped while its pointer is
 * null, and leaves for the map through a URI.
 */
#include "storyapp/GameAreaManagerBase.h"

#include "foundation/navigation/Navigator.h"
#include "storyapp/FlyoutBase.h"

namespace QmApp::StoryAppCommon {

void GameAreaManagerBase::pauseGame() {
    if (pauseFlyout_) pauseFlyout_->show();
}

void GameAreaManagerBase::resumeGame() {
    if (pauseFlyout_) pauseFlyout_->hide();
}

// The qualified call goes past a subclass's override of resumeGame and just hides the pause
// flyout.
void GameAreaManagerBase::replayGame() { GameAreaManagerBase::resumeGame(); }

void GameAreaManagerBase::showScoreBoard() {
    if (scoreBoardFlyout_) scoreBoardFlyout_->show();
}

void GameAreaManagerBase::hideScoreBoard() {
    if (scoreBoardFlyout_) scoreBoardFlyout_->hide();
}

void GameAreaManagerBase::exitGame() {
    Services::Navigator::navigateToUri("appprotocol://scene/?id=StoryApp.MapPage&sender=GamePage");
}

}  // namespace QmApp::StoryAppCommon

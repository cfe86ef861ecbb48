/*
 * Reads and lowers what the player owns through ScoreManager, and walks the menus by tapping and
 * then waiting. chooseImage and chooseText only look up a node; choose does the check, the tap and
 * the wait for both.
 */
#include "support/Shopper.h"

#include "engine/app/View.h"
#include "jigsaw/progress/ScoreManager.h"
#include "support/Accounts.h"

namespace support {

using QmApp::JigsawCommon::ScoreManager;

Wallet wallet() {
    const auto score = ScoreManager::getInstance().getUserScore();
    return {score.nDiamonds, score.nLivesRemaining, score.nHintsRemaining};
}

// Lives and hints leave as the cost of a lost attempt, diamonds by a direct deduction. With 5
// lives and left.lives at 3, the attempt consumes 2. Nothing in left may exceed the wallet, or the
// difference turns negative.
void spendDownTo(Wallet left) {
    const Wallet now = wallet();
    QmApp::Schema::JigsawLevelScoreSchema lostPlay;
    lostPlay.nLivesConsumed = now.lives - left.lives;
    lostPlay.nHintsConsumed = now.hints - left.hints;
    ScoreManager::getInstance().accountPlayAttemptInGameScore("mlevel0", "level0", false, lostPlay);
    ScoreManager::getInstance().deductDiamonds(now.diamonds - left.diamonds);
}

void settleMenus() { advance(2); }

void choose(const engine::Node* node) {
    // A failed assertion returns from this function only; the calling test runs on unless it
    // checks for the failure.
    ASSERT_TRUE(node);
    tap(node);
    settleMenus();
}

void chooseImage(const std::string& pathEnd, engine::Node* root) {
    SCOPED_TRACE(pathEnd);
    choose(findImage(pathEnd, root));
}

void chooseText(const std::string& text, engine::Node* root) {
    SCOPED_TRACE(text);
    choose(findText(text, root));
}

void tapOutside() {
    const engine::Rect screen = engine::View::get().visibleRect();
    // One unit in from the left edge, so that the point still lies on the screen.
    tap({screen.minX() + 1, screen.centre().y});
    settleMenus();
}

void settleAccount() {
    // The host's answer, the profile and the cloud record each wait for the one before.
    for (int step = 0; step < 3; ++step) Accounts::settle();
}

}  // namespace support

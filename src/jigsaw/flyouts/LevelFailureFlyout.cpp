/*
 * Puts the notice of a lost level together. The constructor only stores the message, the picture
 * path and the retry callback; loadUiControls later turns them into nodes on one centred panel.
 */
#include "jigsaw/flyouts/LevelFailureFlyout.h"

#include "controls/buttons/TouchableSprite.h"
#include "jigsaw/board/GameArt.h"
#include "jigsaw/flyouts/Plank.h"
#include "storyapp/FlyoutParts.h"

namespace QmApp::JigsawCommon {

using engine::Sprite;
using namespace StoryAppCommon::FlyoutParts;

LevelFailureFlyout::LevelFailureFlyout(LevelFailedData content, Controls::ClickCallback onRetry)
    : content_(std::move(content)), onRetry_(std::move(onRetry)) {
    setUp("StoryApp.LevelFailureFlyout", GameArt::noticeBackground(), StoryAppCommon::Veil::Dark);
    removeBackKeyListeners();
}

void LevelFailureFlyout::loadUiControls() {
    auto* panel = createImageBox(GameArt::noticeBackground());
    addRootBox()->addChildInCenter(panel);

    auto* title = createPlank(GameArt::decorative("levelfailed_flyout_title.png"), content_.message, 3, 0.9f);
    panel->addChildToTop(title);
    nudge(title, {0, 10});

    // The picture and the ban sign share the centre and the offset, so a change to one offset has
    // to be made to both.
    addCentred(panel, Sprite::create(content_.imagePath), {0, 10});
    addCentred(panel, Sprite::create(GameArt::decorative("levelfailed_flyout_ban.png")), {0, 10});

    auto* retry = createPulsingButton(GameArt::decorative("levelfailed_flyout_retry_button.png"), onRetry_);
    // The panel places this box, so the button's area stays 60% by 25% of the panel.
    auto* buttonArea = createBox({0.6f * panel->width(), 0.25f * panel->height()}, retry);
    panel->addChildToBottom(buttonArea);
    nudge(buttonArea, {0, -15});
}

}  // namespace QmApp::JigsawCommon

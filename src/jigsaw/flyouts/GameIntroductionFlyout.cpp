/*
 * Shows a picture, a title and a text on a notice panel until a touch hides it. The constructor
 * keeps the content and gives the base the callback for hiding; the controls are built from that
 * content afterwards.
 */
#include "jigsaw/flyouts/GameIntroductionFlyout.h"

#include "engine/scene/Sprite.h"
#include "jigsaw/board/GameArt.h"
#include "jigsaw/flyouts/Plank.h"
#include "storyapp/FlyoutParts.h"

namespace QmApp::JigsawCommon {

using namespace StoryAppCommon::FlyoutParts;

GameIntroductionFlyout::GameIntroductionFlyout(IntroductionData content, std::function<void()> onHide)
    : content_(std::move(content)) {
    setUp("StoryApp.GameIntroductionFlyout", GameArt::noticeBackground(), StoryAppCommon::Veil::Dark);
    setOnHideCallback(std::move(onHide));
}

void GameIntroductionFlyout::loadUiControls() {
    auto* panel = createImageBox(GameArt::noticeBackground());
    addRootBox()->addChildInCenter(panel);

    auto* feature = createImageBox(GameArt::decorative("introduction_flyout_element_glow.png"));
    feature->addChildInCenter(engine::Sprite::create(content_.imagePath));
    addCentred(panel, feature, {0, 10});

    auto* title = createPlank(GameArt::decorative("introduction_flyout_title_plank.png"), content_.title, 2);
    panel->addChildToTop(title);
    // Moves the plank from its stacked place by an amount that follows its height: 60 gives 0.9 *
    // 60 / 2 - 8 = 19.
    nudge(title, {0, 0.9f * title->height() / 2 - 8});

    auto* info = createPlank(GameArt::decorative("introduction_flyout_info_plank.png"), content_.text, 4, 0.9f);
    panel->addChildToBottom(info);
    // A plank 80 high gives 20 - 40 = -20, the opposite direction to the title.
    nudge(info, {0, 20 - info->height() / 2});
}

bool GameIntroductionFlyout::onTouchBegan(const engine::Touch& /*touch*/) {
    hide();
    return true;
}

}  // namespace QmApp::JigsawCommon

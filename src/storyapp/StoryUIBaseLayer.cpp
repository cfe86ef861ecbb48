/*
 * Builds a screen from a widget file and wires its buttons to navigation. init loads the file
 * named by jsonPath_ into a centred panel, then looks up the root panel by tag and compares its
 * buttons' names with a fixed table. A match gets a touch callback that passes its URI to
 * navigateToUriCallback.
 */
#include "storyapp/StoryUIBaseLayer.h"

#include "controls/effects/NodeBuilders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/scenes/TransitionUtils.h"
#include "foundation/util/Geometry.h"
#include "storyapp/metadata/StoryGenerator.h"

namespace QmApp::StoryAppCommon {
namespace {

using engine::ui::TouchEventType;

constexpr int kContentZ = 3000;
constexpr int kRootPanelTag = 81;

struct NamedLink {
    const char* buttonName;
    const char* uri;
};

constexpr NamedLink kNamedLinks[] = {
    {"Home", "appprotocol://scene/?id=StoryApp.HomePage"},
    {"Map", "appprotocol://scene/?id=StoryApp.MapPage"},
    {"Level2", "appprotocol://scene/?id=Jigsaw.Classic&level=1"},
    {"LeaderBoard", "appprotocol://layer/?id=StoryApp.LeaderBoardLayer"},
    {"ScoreBoard", "appprotocol://layer/?id=StoryApp.ScoreBoardLayer"},
    {"Store", "appprotocol://layer/?id=StoryApp.StoreLayer&transition=flyFadeInBottom"},
    {"Setting", "appprotocol://layer/?id=StoryApp.SettingLayer&transition=flyFadeInBottom"},
};

}  // namespace

bool StoryUIBaseLayer::init() {
    StoryGenerator::getInstance();
    setColor(engine::kWhite);
    setOpacity(dimBackground_ ? kDimOpacity : engine::kOpaque);

    contentPanel_ = engine::Layer::create();
    contentPanel_->setCascadesOpacity(true);
    contentPanel_->setTag(Common::TransitionUtils::kPanelTag);
    addChild(contentPanel_, kContentZ);

    widgetRoot_ = Common::Utilities::getWidgetsFromJson(jsonPath_);
    contentPanel_->addChild(widgetRoot_);
    // Subtracting half the content from the window's centre gives the panel's lower left corner:
    // 400 by 300 in a window of 1000 by 600 goes to (300, 150).
    contentPanel_->setPosition(Common::Utilities::getWinSize().centre() - widgetRoot_->contentSize().centre());

    // A widget file without this tag still shows, but none of its buttons are linked.
    if (const Node* rootPanel = widgetRoot_->childByTag(kRootPanelTag)) bindNamedButtons(*rootPanel);
    return true;
}

void StoryUIBaseLayer::bindNamedButtons(const Node& rootPanel) {
    // Looks at direct children only; a button nested deeper in the file gets no link.
    for (Node* child : rootPanel.children()) {
        auto* button = dynamic_cast<engine::ui::Button*>(child);
        if (!button) continue;
        for (const NamedLink& link : kNamedLinks) {
            if (button->name() != link.buttonName) continue;
            // The captured uri is a pointer to a string literal, so it stays valid long after this
            // loop.
            button->setTouchCallback([this, uri = link.uri](Node* sender, TouchEventType type) {
                navigateToUriCallback(sender, type, uri);
            });
        }
    }
}

void StoryUIBaseLayer::navigateToUriCallback(Node*, TouchEventType type, const std::string& uri) {
    if (type == TouchEventType::Ended) Services::Navigator::navigateToUri(uri);
}

}  // namespace QmApp::StoryAppCommon

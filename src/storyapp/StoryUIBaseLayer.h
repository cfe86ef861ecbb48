#pragma once

#include <string>

#include "engine/ui/TouchEventType.h"
#include "foundation/scenes/BaseUILayer.h"

namespace QmApp::StoryAppCommon {

/// A full-window layer that shows a widget file in its middle. Buttons with well-known names ("Home", "Map", "Store"
/// and so on) lead to their screens.
class StoryUIBaseLayer : public Common::BaseUILayer {
public:
    /// Builds the content, once, after construction.
    virtual bool init();
    /// Goes to the URI when the touch has ended.
    virtual void navigateToUriCallback(Node* sender, engine::ui::TouchEventType type, const std::string& uri);

protected:
    static constexpr int kDimOpacity = 100;

    /// Set these before `init`.
    std::string jsonPath_;
    bool dimBackground_ = false;

    engine::Ref<Node> contentPanel_;
    engine::Ref<Node> widgetRoot_;

private:
    void bindNamedButtons(const Node& rootPanel);
};

}  // namespace QmApp::StoryAppCommon

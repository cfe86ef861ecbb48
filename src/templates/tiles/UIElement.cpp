/*
 * Turns a tap on a tile into a sound effect or a navigation. The end of a touch notes whether the
 * finger travelled too far, and the tap handler reads that flag together with the click target
 * from the node's `UINodeData`. An element that was never given such data ignores taps.
 */
#include "templates/tiles/UIElement.h"

#include "engine/ui/PressListener.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Text.h"
#include "templates/tiles/CssClassFactory.h"

namespace QmApp::Controls {
namespace {

constexpr float kLongestTapTravel = 10;
constexpr std::size_t kAudioPrefixLength = 15;

}  // namespace

UIElement::UIElement() {
    setColor(engine::kWhite);
    setOpacity(0);
}

void UIElement::onTouchesEnded(engine::Touches touches) {
    // A slow drag never counts as a move, and in a table the tile stays under the finger.
    dragged_ = touches.front().location.distanceTo(touches.front().start) > kLongestTapTravel;
    // Comes after the flag is set, so that a tap reported from within this call sees the current
    // touch and not the one before. A finger lifted 6 across and 8 up has travelled exactly 10 and
    // still counts as a tap.
    XTLayer::onTouchesEnded(touches);
}

void UIElement::xtTapGesture(engine::Vec2 point) {
    const auto record = UINodeData::of(this);
    if (!record || dragged_ || !engine::ui::isTouched(*this, toWorld(point))) return;

    std::string target = record->component.tile().clicktarget;
    if (target.empty() || target == "Home") return;
    if (Common::Utilities::contains(target, "ms-audio")) {
        // Swaps the first 15 characters for the app's own audio folder and keeps the rest: a
        // target of 20 characters keeps its last 5.
        target.replace(0, kAudioPrefixLength, "audio/" + Services::AppManager::config().appName());
        Services::AudioManager::getInstance().playEffect(target);
    } else {
        Services::Navigator::navigateToUri(target);
    }
}

}  // namespace QmApp::Controls

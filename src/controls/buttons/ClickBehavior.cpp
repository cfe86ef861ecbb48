/*
 * Turns a widget's touch events into press feedback and clicks. The touch handler scales the
 * sender and passes a finished touch to handleTouchEnded, which prefers the callback and otherwise
 * runs the click target. The record travels on the node itself, so the static functions can work
 * from a node alone.
 */
#include "controls/buttons/ClickBehavior.h"

#include "controls/ProtocolHandler.h"
#include "foundation/analytics/Instrumentation.h"
#include "foundation/data/IUITemplateData.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/scenes/DomUtils.h"

namespace QmApp::Controls {

using Common::ProtocolHandler;
using engine::Node;
using engine::ui::TouchEventType;
using Schema::IUITemplateData;

namespace {

constexpr float kPressedShrink = 0.02f;

void grow(Node& node, float amount) { node.setScale(node.scaleX() + amount, node.scaleY() + amount); }

}  // namespace

ClickBehavior* ClickBehavior::attachTo(engine::ui::Widget* widget, std::shared_ptr<IUITemplateData> record) {
    Common::DomUtils::setData(widget, IUITemplateData::kNodeDataKey, std::move(record));
    widget->setTouchEnabled(true);
    return engine::make<ClickBehavior>(widget);
}

ClickBehavior* ClickBehavior::attachTo(engine::ui::Widget* widget, const std::string& name,
                                       const std::string& clickTarget) {
    auto record = std::make_shared<IUITemplateData>();
    record->type = name;
    record->clicktarget = clickTarget;
    return attachTo(widget, std::move(record));
}

ClickBehavior::ClickBehavior(engine::ui::Widget* widget) {
    widget->setTouchCallback([self = engine::Ref{this}](Node* sender, TouchEventType type) {
        self->genericBottonsTouchHandler(sender, type);
    });
}

void ClickBehavior::genericBottonsTouchHandler(Node* sender, TouchEventType type) {
    const auto record = recordOf(sender);
    // Moves must leave the scale alone, since one shrink is matched by one growth. A widget with
    // the NoAction target neither shrinks nor clicks, even if it has a callback.
    if (type == TouchEventType::Moved || (record && record->clicktarget == ProtocolHandler::NoAction)) return;
    // Types other than Began and Moved undo the shrink, but only Ended is a click. The scale is
    // restored first because the click may remove the sender.
    grow(*sender, type == TouchEventType::Began ? -kPressedShrink : kPressedShrink);
    if (type == TouchEventType::Ended) handleTouchEnded(sender);
}

void ClickBehavior::handleTouchEnded(Node* sender) {
    if (const auto callback = callback_) return callback(sender);
    runClickTarget(sender);
}

std::shared_ptr<IUITemplateData> ClickBehavior::recordOf(const Node* node) {
    return Common::DomUtils::getData<IUITemplateData>(node, IUITemplateData::kNodeDataKey);
}

void ClickBehavior::runClickTarget(Node* node) {
    const auto record = recordOf(node);
    if (!record || record->clicktarget.empty()) return;
    // The sound to play is in the record and not in the URI, so this target is handled here; it is
    // not logged and does not reach the ProtocolHandler.
    if (record->clicktarget == ProtocolHandler::playEffect) {
        if (!record->soundId.empty()) Services::AudioManager::getInstance().playEffect(record->soundId);
        return;
    }
    Common::Instrumentation::getInstance().logEventWithName(Common::EventType::Click, record->type);
    ProtocolHandler::getInstance().execute(record->clicktarget);
}

}  // namespace QmApp::Controls

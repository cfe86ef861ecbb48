/*
 * Answers open dialogs as a player would, by finding the right text inside the flyout and tapping
 * it.
 */
#include "support/Dialogs.h"

#include "controls/dialogs/ParentalFlyout.h"
#include "foundation/resources/ResourceLoader.h"
#include "support/EngineTest.h"

namespace support {

void acceptConfirmation() {
    const auto open = findAll<QmApp::Controls::Flyout>();
    ASSERT_FALSE(open.empty()) << "no confirmation is open";
    // The search stays within the last flyout found, so an equal text elsewhere on the scene is
    // not tapped.
    const engine::Node* ok = findText(QmApp::Common::Utilities::localized("message_ok"), open.back());
    ASSERT_TRUE(ok) << "the open dialog is not a confirmation";
    tap(ok);
}

void passParentalGate() {
    auto* gate = find<QmApp::Controls::ParentalFlyout>();
    ASSERT_TRUE(gate) << "the gate is not open";
    tap(findText(std::to_string(gate->question().answer()), gate));
}

}  // namespace support

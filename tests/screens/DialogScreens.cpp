/*
 * Takes pictures of the dialogs that protocol commands open, then of the parents' corner and a
 * plain message box. Everything runs in one booted scene, so each dialog is dismissed before the
 * next is opened.
 */
#include "controls/ProtocolHandler.h"
#include "controls/dialogs/MessageBox.h"
#include "controls/effects/NodeBuilders.h"
#include "foundation/resources/AssetStore.h"
#include "foundation/resources/ResourceLoader.h"
#include "screens/ScreenTest.h"
#include "support/Dialogs.h"

using namespace support;
using namespace QmApp::Common;

TEST_F(ScreenTest, Dialogs) {
    boot();
    show(Utilities::createBackgroundNode({}, scene()->height(), scene()->width(), AssetStore::Image_App_HomePage_BG));
    ProtocolHandler& commands = ProtocolHandler::getInstance();
    const std::pair<const char*, const char*> confirmations[] = {
        {"web", "https://example.org"},           {"store", "market://details"},
        {"other-app", "youtube://channel"},       {"share", ProtocolHandler::HomePageSocialShare},
        {"rate", ProtocolHandler::ParentsRateUs},
    };
    for (const auto& [name, uri] : confirmations) {
        commands.execute(uri);
        shoot(std::string("dialog-") + name);
        // Goes back without confirming; otherwise the next dialog would open over this one.
        pressBack();
    }

    commands.execute(ProtocolHandler::ParentsControl);
    shoot("dialog-gate");
    // The command stops at the gate, and the corner shows only once that is passed.
    passParentalGate();
    shoot("parents-corner");
    drag({284, 60}, {284, 260});
    // Gives the content a second to settle after the 200 point drag.
    advance(1);
    shoot("parents-corner-end");
    pressBack();

    using QmApp::Controls::MessageBox;
    MessageBox::showMessageBox(Utilities::localized("caption_sharetohelp"), {}, {},
                               QmApp::Controls::MessageBoxType::CloseButton);
    advance(1);
    shoot("message-box");
}

#pragma once

#include "controls/buttons/QmButton.h"

/// The buttons that the apps share.
namespace QmApp::Common::Utilities {

/// Each is a node that its button fills.
engine::Node* createRateUsButton();
engine::Node* createStickerButton();
engine::Node* createQuitButton();
engine::Node* createParentsControlButton();
engine::Node* createMusicButton();

/// The bare switches of the parents' corner.
Controls::QmButton* createMusicButtonCore();
Controls::QmButton* createSoundButtonCore();

}  // namespace QmApp::Common::Utilities

/*
 * Makes the app's ready-made buttons by pairing an image with a ProtocolHandler URI, which the
 * button runs when clicked. Some functions return the button centred in a plain node of its size;
 * the two whose names end in Core return the bare button for the caller to place. Music and sound
 * switches take their first image from the AudioManager's current setting.
 */
#include "controls/buttons/StockButtons.h"

#include "controls/ProtocolHandler.h"
#include "controls/layout/QmLabel.h"
#include "foundation/resources/AssetStore.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/resources/Fonts.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/util/Text.h"

namespace QmApp::Common::Utilities {

using Controls::QmButton;
using engine::Node;
using Services::AudioManager;

namespace {

constexpr float kParentsTitleSize = 14;

// The outer node has the button's size, so callers can place and scale it while the button's own
// scale stays free for the press effect.
Node* wrap(QmButton* button) {
    Node* node = Node::create();
    node->setContentSize(button->contentSize());
    button->setPosition(button->contentSize().centre());
    node->addChild(button);
    return node;
}

QmButton* createSwitch(const char* onImage, const char* offImage, const char* command, bool isOn) {
    // The "on" image is the toggle's normal one, so off counts as pressed. With isOn false the
    // button starts on offImage and the first click shows onImage.
    return QmButton::createToggleButton("music", onImage, offImage, command, !isOn);
}

}  // namespace

Node* createRateUsButton() {
    return wrap(QmButton::createButton("rateus", AssetStore::Image_Common_RateUs, ProtocolHandler::RateUs));
}

Node* createStickerButton() {
    return wrap(QmButton::createButton("sticker", AssetStore::Image_Common_Sticker_Button, ProtocolHandler::Storypage));
}

Node* createQuitButton() {
    return wrap(QmButton::createButton("quit", AssetStore::Image_Common_Quit_Button, ProtocolHandler::QuitGame));
}

Node* createParentsControlButton() {
    QmButton* button = QmButton::createButton("parentscontrol", AssetStore::Image_Common_Parents_Button,
                                              ProtocolHandler::ParentsControl);
    std::string title = localized("word_parents");
    // Changes the string in place, so it must come before the title is set.
    toupper(title);
    button->setTitleFont(Controls::QmLabel::fontNamed(Fonts::title(), kParentsTitleSize));
    button->setTitleText(title);
    return wrap(button);
}

Node* createMusicButton() {
    // The setting is read once, at creation. After that the image flips with each click and does
    // not look at the AudioManager again.
    return wrap(createSwitch(AssetStore::Image_Common_normalMusicButton, AssetStore::Image_Common_DisabledMusicButton,
                             ProtocolHandler::MusicToggle, AudioManager::getInstance().isMusicEnabled()));
}

// The "sound" images show a note and the "music" images a loudspeaker, so these two take each other's.
QmButton* createMusicButtonCore() {
    return createSwitch(AssetStore::Image_Common_normalSoundButton, AssetStore::Image_Common_DisabledSoundButton,
                        ProtocolHandler::MusicToggle, AudioManager::getInstance().isMusicEnabled());
}

QmButton* createSoundButtonCore() {
    // Differs from the music switch in its command and in the setting it reads, as well as in its
    // images; all of these must be kept in step.
    return createSwitch(AssetStore::Image_Common_normalMusicButton, AssetStore::Image_Common_DisabledMusicButton,
                        ProtocolHandler::SoundToggle, AudioManager::getInstance().isSoundEnabled());
}

}  // namespace QmApp::Common::Utilities

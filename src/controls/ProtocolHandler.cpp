/*
 * Decides what a URI does: a registered handler, a built-in command, a link that needs a
 * confirmation, or else a page to navigate to. execute() tries them in that order and stops at the
 * first that claims the URI. Commands and links may only open a dialog, so the action itself can
 * come later, from an accept function. Some of these call execute() again with the URI the dialog
 * was given, which is how one command leads to the next.
 */
#include "controls/ProtocolHandler.h"

#include <algorithm>

#include "controls/dialogs/ParentalFlyout.h"
#include "controls/parents/ParentsControl.h"
#include "engine/app/Director.h"
#include "engine/core/Forever.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/platform/PlatformInteropBase.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Identity.h"
#include "foundation/util/Text.h"

namespace QmApp::Common {

using Services::AppManager;
using Services::AudioManager;
namespace Navigator = Services::Navigator;

namespace {

using Answer = void (*)(const std::string& uri);

/// Each dialog keeps its own URI, so that what a parent approves is what runs.
Controls::Flyout::Callback answering(Answer answer, const std::string& uri) {
    return [answer, uri](engine::Node*) { answer(uri); };
}

// The dialog's kind, and the localization keys of its title and message.
struct Confirmation {
    const char* kind;
    const char* titleKey;
    const char* messageKey;
};

constexpr Confirmation kShare{"socialShare", "flyout_social_share_title", "flyout_social_share_msg"};
constexpr Confirmation kRate{"rateUs", "flyout_rateus_title", "flyout_rateus_msg"};
constexpr Confirmation kBrowser{"external", "flyout_browser_title", "flyout_browser_msg"};
constexpr Confirmation kStore{"store", "flyout_store_title", "flyout_store_msg"};
// Shares its kind with kStore and differs in the texts alone.
constexpr Confirmation kOtherApp{"store", "flyout_leave_app_title", "flyout_leave_app_msg"};

void confirm(const Confirmation& texts, const std::string& uri, Answer accept, Answer reject) {
    Controls::Flyout::create(texts.kind, Utilities::localized(texts.titleKey), Utilities::localized(texts.messageKey),
                             answering(accept, uri), answering(reject, uri))
        ->show();
}

void askParent(const std::string& uri, Answer accept, Answer reject) {
    Controls::ParentalFlyout::create(answering(accept, uri), answering(reject, uri))->show();
}

// Does nothing when there is no social manager.
void tellSocialManager(void (Social::ISocialManager::*operation)()) {
    if (auto* manager = AppManager::get().getFacebookManagerInstance()) (manager->*operation)();
}

// Without a configured web address there is nothing to share, and the call ends quietly.
void shareApp() {
    const std::string link = AppManager::config().getAppWebUri();
    if (!link.empty()) AppManager::platform().shareOnFacebook(AppManager::config().getFacebookAppId(), link);
}

// Looks for the scheme anywhere in the URI, not just at its start. An empty scheme is skipped, so
// an app protocol that is not configured claims no links.
bool hasScheme(const std::string& uri, std::initializer_list<std::string> schemes) {
    return std::ranges::any_of(
        schemes, [&uri](const std::string& scheme) { return !scheme.empty() && Utilities::contains(uri, scheme); });
}

}  // namespace

ProtocolHandler& ProtocolHandler::getInstance() {
    static engine::Forever<ProtocolHandler> instance;
    return *instance;
}

// A second registration under the same key replaces the first.
void ProtocolHandler::registerwithProtocolHandler(const std::string& key, Handler handler) {
    handlers_[key] = std::move(handler);
}

bool ProtocolHandler::execute(const std::string& uri) {
    // A key claims every URI that contains it. Handlers come before the built-in commands, so a
    // registration can take over a command, and a short key can claim more than was meant.
    const auto claimant =
        std::ranges::find_if(handlers_, [&uri](const auto& entry) { return Utilities::contains(uri, entry.first); });
    if (claimant != handlers_.end()) {
        // The handler is copied first, so it may change the registrations while it runs. An empty
        // handler still claims its URI, which then does nothing.
        if (const Handler handler = claimant->second) handler(uri);
    } else if (!runCommand(uri) && !confirmLink(uri)) {
        Navigator::navigateToUri(uri);
    }
    // True whatever happened, even if a dialog is still waiting for its answer.
    return true;
}

// Commands match the whole URI, unlike handlers and links, so one with an added parameter is not
// recognized here. Entries with an empty body still claim their URI, which keeps it from reaching
// the navigator. RateUs shows a chain: it asks the parent about ParentsRateUs, approval executes
// that, and this opens a second dialog whose approval shows the rating dialog.
bool ProtocolHandler::runCommand(const std::string& uri) {
    struct Command {
        const char* uri;
        void (*run)();
    };
    static constexpr Command kCommands[] = {
        {GoHome, Navigator::navigateToHome},
        {PlayNow, [] { Navigator::navigateToUri("appprotocol://page?id=PlayGroundPage&type=play"); }},
        {Score, [] { Navigator::navigateToUri("appprotocol://page?id=stickerboard"); }},
        {NoAction, [] {}},
        {Stickers, [] {}},
        {playEffect, [] {}},
        {HomePageSocialShare,
         [] { confirm(kShare, parentsFacebookShare, defaultParentalInterceptAccept, defaultParentalInterceptReject); }},
        {RateUs, [] { askParent(ParentsRateUs, defaultParentalInterceptAccept, defaultParentalInterceptReject); }},
        {ParentsRateUs, [] { confirm(kRate, ParentsRateUs, rateUsInterceptAccept, rateUsInterceptReject); }},
        {ParentsControl,
         [] {
             // This has its own accept function because the default one would execute
             // ParentsControl again and so ask the parent once more, without end.
             askParent(ParentsControl, parentsControlParentalInterceptAccept, parentsControlParentalInterceptReject);
         }},
        {QuitGame, [] { engine::Director::get().end(); }},
        {MusicOn, [] { AudioManager::getInstance().toggleMusic(true); }},
        {MusicOff, [] { AudioManager::getInstance().toggleMusic(false); }},
        {MusicToggle, [] { AudioManager::getInstance().toggleMusic(); }},
        {SoundToggle, [] { AudioManager::getInstance().toggleSound(); }},
        {parentsFacebookConnect, [] { tellSocialManager(&Social::ISocialManager::login); }},
        {parentsFacebookDisconnect, [] { tellSocialManager(&Social::ISocialManager::logout); }},
        {parentsFacebookShare, shareApp},
    };
    const auto command = std::ranges::find_if(kCommands, [&uri](const Command& each) { return uri == each.uri; });
    if (command == std::end(kCommands)) return false;
    command->run();
    return true;
}

bool ProtocolHandler::confirmLink(const std::string& uri) {
    const ConfigurationBase& config = AppManager::config();
    const std::string storeScheme = config.getStoreProtocol();
    if (hasScheme(uri, {"http://", "https://"})) {
        confirm(kBrowser, uri, externalFlyoutAccept, externalFlyoutReject);
    } else if (hasScheme(uri, {storeScheme.empty() ? "defaultNA" : storeScheme})) {
        confirm(kStore, uri, storeFlyoutAccept, storeFlyoutReject);
    } else if (hasScheme(uri, {config.getFacebookAppProtocol(), config.getTwitterAppProtocol(),
                               config.getGooglePlusAppProtocol(), config.getYoutubeAppProtocol()})) {
        // Links to other apps share the store's accept function, so they too open through
        // openStoreUrl().
        confirm(kOtherApp, uri, storeFlyoutAccept, storeFlyoutReject);
    } else {
        return false;
    }
    return true;
}

void ProtocolHandler::externalFlyoutAccept(const std::string& uri) { AppManager::platform().openUrl(uri); }

void ProtocolHandler::storeFlyoutAccept(const std::string& uri) { AppManager::platform().openStoreUrl(uri); }

// The URI is not needed, as the dialog is the same for each request.
void ProtocolHandler::rateUsInterceptAccept(const std::string&) { Utilities::showRateusDialog(); }

// Runs the approved URI through the full order again, registered handlers included. A command that
// uses this must hand its dialog a different URI from its own, or each approval would open the
// same dialog again.
void ProtocolHandler::defaultParentalInterceptAccept(const std::string& uri) { getInstance().execute(uri); }

void ProtocolHandler::parentsControlParentalInterceptAccept(const std::string&) { Controls::ParentsControl::create(); }

}  // namespace QmApp::Common

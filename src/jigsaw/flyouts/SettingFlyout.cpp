/*
 * Builds the settings page and carries out its taps. The upper part holds the sound, music and
 * promo code buttons beside the rows for rating, sharing and login, and the lower part holds the
 * links to follow. Most taps become a URI for ProtocolHandler, while login and logout go to the
 * social manager and are then passed on to ScoreManager. Events from the message box and from
 * logins keep the promo button and the login row up to date while the page is open.
 */
#include "jigsaw/flyouts/SettingFlyout.h"

#include "ads/promo/PromoCode.h"
#include "controls/ProtocolHandler.h"
#include "controls/buttons/ToggleButton.h"
#include "controls/buttons/TouchableSprite.h"
#include "controls/dialogs/MessageBox.h"
#include "controls/effects/NodeBuilders.h"
#include "controls/layout/QmLabel.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "foundation/util/Text.h"
#include "jigsaw/progress/ScoreManager.h"
#include "social/FacebookManagerBase.h"
#include "storyapp/FlyoutParts.h"

namespace QmApp::JigsawCommon {
namespace {

using namespace StoryAppCommon::FlyoutParts;
using Common::PromoCode;
using Common::ProtocolHandler;
using Common::Utilities::localized;
using Controls::MessageBox;
using Controls::QmLabel::createBoldTextLabel;
using engine::Size;
using Services::AppManager;
using Social::socialManager;

constexpr char asset_settingflyout_background[] = "StoryApps/Tessivo/backgrounds/background.png";
constexpr char asset_settingflyout_sound_on[] = "sound_on.png";
constexpr char asset_settingflyout_sound_off[] = "sound_off.png";
constexpr char asset_settingflyout_music_on[] = "music_on.png";
constexpr char asset_settingflyout_music_off[] = "music_off.png";
constexpr char asset_settingflyout_promocode[] = "promo_code_button.png";
constexpr char asset_settingflyout_rate_us[] = "rate_us.png";
constexpr char asset_settingflyout_share_us[] = "share_us.png";
constexpr char asset_settingflyout_log_in[] = "log_in.png";
constexpr char asset_settingflyout_diamond_bubble[] = "setting_page_diamond_bubble.png";
constexpr char asset_settingflyout_diamonds_in_bubble[] = "setting_page_diamonds_in_bubble.png";
constexpr char asset_settingflyout_follow_us_facebook[] = "follow_us_facebook.png";
constexpr char asset_settingflyout_follow_us_youtube[] = "follow_us_youtube.png";
constexpr char asset_settingflyout_follow_us_google[] = "follow_us_google.png";
constexpr char asset_settingflyout_follow_us_twitter[] = "follow_us_twitter.png";

// Holds "ON" or "OFF". Under a new name the stored choice would no longer be found, and hints
// would count as on again.
constexpr char kHintToggleKey[] = "story_app_hint_toggle";

constexpr float kContentShare = 0.85f;
constexpr float kUpperShare = 0.75f;
constexpr float kColumnShare = 0.7f;
// Colours the rule above the follow menu and also the outline of that menu's title.
constexpr engine::Color kLineColor{0, 131, 111};
constexpr float kButtonTextSize = 12;
constexpr float kButtonTextShare = 0.88f;
constexpr float kRowGap = 10;
constexpr Size kRowTextShare{0.6f, 0.5f};
constexpr float kBubbleContentShare = 0.65f;
constexpr float kBubbleTextSize = 8;
constexpr float kFollowTitleShare = 0.2f;
constexpr float kFollowTitleOutline = 1;
constexpr float kFollowTitleSize = 10;
constexpr float kLinkGap = 30;

std::string settingImage(const std::string& file) {
    return "StoryApps/Tessivo/backgrounds/flyouts/setting_flyouts/" + file;
}

void execute(const std::string& uri) { ProtocolHandler::getInstance().execute(uri); }

// `addressKey` names an entry of the app's configuration, and the value found there is what gets
// executed.
void openFollowLink(const std::string& addressKey) { execute(AppManager::config().getKey(addressKey)); }
void facebookSettingCallback() { openFollowLink("facebookPageUri"); }
void youTubeSettingCallback() { openFollowLink("youTubePageUri"); }
void twitterSettingCallback() { openFollowLink("twitterPageUri"); }
void gplusSettingCallback() { openFollowLink("googlePlusPageUri"); }

// Decides whether a diamond bubble is offered: a count of 0 shows it, and from 1 on it stays away.
bool isUnearned(const std::string& packId) { return ScoreManager::getInstance().getDiamondPackCount(packId) <= 0; }

// Names the action that a tap would take, not the present state: a player who is logged in reads
// the text for logging out.
const char* loginTextId() { return socialManager().isLoggedIn() ? "text_logout" : "text_login"; }

void removeBubble(engine::Weak<engine::Node>& bubble) {
    // Clears the caller's pointer while taking the node, so a second call, or a call for a bubble
    // that was never made, finds null and does nothing.
    if (engine::Node* node = std::exchange(bubble, nullptr)) node->removeFromParent();
}

// These two know nothing of the flyout: the answer may come long after it has closed.
bool onPromocodeSuccessCallback(const std::string& /*reward*/, const std::string& promoCodeId) {
    // The pack is chosen by the id of the code; the reward text plays no part.
    return ScoreManager::getInstance().onPromocodeDiamondPackApplied(promoCodeId);
}

void onPromocodeFailureCallback(const std::string& /*messageKey*/) {}

}  // namespace

SettingFlyout::SettingFlyout() {
    setUp("StoryApp.SettingFlyout", asset_settingflyout_background, StoryAppCommon::Veil::Clear);
}

void SettingFlyout::loadUiControls() {
    // The layout has to come first, because the event handlers use promoCodeButton_ and
    // loginLabel_, which it creates.
    createLayout();
    registerEvents();
}

void SettingFlyout::createLayout() {
    auto* root = addRootBox();
    root->addChildInCenter(engine::Sprite::create(asset_settingflyout_background));
    const Size size = flyoutSize_ * kContentShare;
    auto* content = createBox(size);
    root->addChildInCenter(content);

    // Children added to the top are stacked downwards, so the order of these calls is the order on
    // the screen. Of a content height of 400, this part takes 300 and the follow menu 100.
    auto* upper = createBox({size.width, kUpperShare * size.height});
    content->addChildToTop(upper);
    content->addChildToTop(Common::Utilities::createLine({size.width, 1}, kLineColor));
    content->addChildToTop(createFollowMenu({size.width, size.height - upper->height()}));

    const Size half{size.width / 2, upper->height()};
    upper->addChildToLeft(createMusicMenu(half));
    upper->addChildToRight(createSocialMenu(half));
}

Controls::div* SettingFlyout::createMusicMenu(Size size) {
    const auto& audio = Services::AudioManager::getInstance();
    auto* column = createBox({size.width, kColumnShare * size.height});
    // Both toggles start in the state that AudioManager reports now. Their callbacks are static
    // and send only a URI.
    column->addChildToTop(Controls::ToggleButton::create(settingImage(asset_settingflyout_sound_on),
                                                         settingImage(asset_settingflyout_sound_off),
                                                         &soundSettingCallback, audio.isSoundEnabled()));
    column->addChildInCenter(Controls::ToggleButton::create(settingImage(asset_settingflyout_music_on),
                                                            settingImage(asset_settingflyout_music_off),
                                                            &musicSettingCallback, audio.isMusicEnabled()));

    // Kept as a member, because its click listener is taken off while the promo code box is shown
    // and put back afterwards.
    promoCodeButton_ = createButton(settingImage(asset_settingflyout_promocode), [this] { promocodeCallback(); });
    auto* label = createBoldTextLabel(localized("button_text_apply_promo_code"), kButtonTextSize);
    // Keeps a long translation within 88% of the button's width.
    label->setMaxWidth(kButtonTextShare * promoCodeButton_->width());
    addCentred(promoCodeButton_, label);
    column->addChildToBottom(promoCodeButton_);
    return createBox(size, column);
}

Controls::div* SettingFlyout::createSocialMenu(Size size) {
    const Row rate = createRow(asset_settingflyout_rate_us, "text_rate_us", &rateUsSettingCallback);
    const Row share = createRow(asset_settingflyout_share_us, "text_share_us", [this] { facebookShareCallback(); });
    const Row login = createRow(asset_settingflyout_log_in, loginTextId(), [this] { facebookLoginCallback(); });
    // Kept because the text changes with each login and logout while the page is open.
    loginLabel_ = login.label;

    // The login reward is offered only to a player who is logged out and has not had it. The share
    // reward below does not depend on the login.
    if (!socialManager().isLoggedIn() && isUnearned(ScoreManager::DiamondExchangeLoginPack)) {
        loginBubble_ = createDiamondExchangeInfosprite(ScoreManager::DiamondExchangeLoginPack_nDiamonds);
        login.box->addChildToTopRightCorner(loginBubble_);
    }
    if (isUnearned(ScoreManager::DiamondExchangeSharePack)) {
        shareBubble_ = createDiamondExchangeInfosprite(ScoreManager::DiamondExchangeSharePack_nDiamonds);
        share.box->addChildToTopRightCorner(shareBubble_);
    }

    auto* column = createBox({size.width, kColumnShare * size.height});
    column->setItemMargin(0, kRowGap);
    // The order of this list is the order of the rows from the top down.
    for (const Row& row : {rate, share, login}) column->addChildToTop(row.box);
    return createBox(size, column);
}

SettingFlyout::Row SettingFlyout::createRow(const std::string& image, const std::string& textId,
                                            std::function<void()> onTap) {
    auto* row = createImageBox(settingImage(image));
    // The text area covers 60% of the row's width at its right: 120 of 200, which leaves the 80 on
    // the left free for the picture.
    auto* textBox = createBox({kRowTextShare.width * row->width(), kRowTextShare.height * row->height()});
    auto* label = createBoldTextLabel(localized(textId), kButtonTextSize);
    // With a fixed area the login text can change later without upsetting the layout of the row.
    label->setDimensions(textBox->contentSize());
    label->setAlignment(engine::TextAlign::Left, engine::TextAlignY::Centre);
    textBox->addChildToLeft(label);
    row->addChildToRight(textBox);
    // Goes through unlessClosing, as the promo button's listener does in enablePromoCodeButton; a
    // new row gets the same treatment by being made here.
    row->onClick(unlessClosing(std::move(onTap)));
    return {row, label};
}

Controls::div* SettingFlyout::createDiamondExchangeInfosprite(int diamonds) {
    auto* bubble = createImageBox(settingImage(asset_settingflyout_diamond_bubble));
    auto* content = createBox({bubble->width(), kBubbleContentShare * bubble->height()});
    // An amount of 5 reads "+5", above the picture of the diamonds.
    content->addChildToTop(createBoldTextLabel("+" + Common::Utilities::itos(diamonds), kBubbleTextSize));
    content->addChildToBottom(engine::Sprite::create(settingImage(asset_settingflyout_diamonds_in_bubble)));
    bubble->addChildInCenter(content);
    return bubble;
}

Controls::div* SettingFlyout::createFollowMenu(Size size) {
    auto* menu = createBox(size);
    auto* words = createBoldTextLabel(localized("text_follow_us"), kFollowTitleSize);
    words->setOutline(kLineColor, kFollowTitleOutline);
    auto* title = createBox({size.width, kFollowTitleShare * size.height}, words);
    // Takes what the title leaves, so the two fill the menu exactly: of a height of 100, 20 for
    // the title and 80 for the links.
    auto* row = createBox({size.width, size.height - title->height()});
    menu->addChildToTop(title);
    menu->addChildToBottom(row);

    row->setItemMargin(kLinkGap, 0);
    row->addChildToLeft(createButton(settingImage(asset_settingflyout_follow_us_facebook), &facebookSettingCallback));
    row->addChildToLeft(createButton(settingImage(asset_settingflyout_follow_us_youtube), &youTubeSettingCallback));
    row->addChildToRight(createButton(settingImage(asset_settingflyout_follow_us_google), &gplusSettingCallback));
    row->addChildToRight(createButton(settingImage(asset_settingflyout_follow_us_twitter), &twitterSettingCallback));
    return menu;
}

// The flyout keeps no sound state of its own; it only sends the request, and the music callback
// works in the same way.
void SettingFlyout::soundSettingCallback() { execute(ProtocolHandler::SoundToggle); }

void SettingFlyout::musicSettingCallback() { execute(ProtocolHandler::MusicToggle); }

void SettingFlyout::rateUsSettingCallback() { execute(ProtocolHandler::ParentsRateUs); }

void SettingFlyout::facebookShareCallback() {
    execute(ProtocolHandler::HomePageSocialShare);
    // The bubble goes as soon as the share has been requested, without waiting for a result.
    removeBubble(shareBubble_);
}

// One row serves for both login and logout, and the social manager's state at the time of the tap
// decides which. A tap during a pending login is dropped, so that no second request starts.
void SettingFlyout::facebookLoginCallback() {
    if (login_.isPending()) return;
    if (socialManager().isLoggedIn()) {
        // The text is given outright, because the player is still logged in here and loginTextId()
        // would return "text_logout".
        loginLabel_->setText(localized("text_login"));
        socialManager().logout();
        ScoreManager::getInstance().disconnectScoreDataFromAccountOnLogout();
    } else {
        // Storing the request in login_ is what lets the test at the top see that a login is under
        // way.
        login_ = Common::PendingRequest{socialManager().loginAsync([this](auto) { onLoginCompleted(); })};
    }
}

void SettingFlyout::onLoginCompleted() {
    showLoginState();
    ScoreManager::getInstance().alignGuestDataAndAccountDataOnLogin();
}

// Asks the social manager for the state and takes no result, so it may run more than once for the
// same login. If the player is still logged out, the row keeps offering the login and the bubble
// stays.
void SettingFlyout::showLoginState() {
    loginLabel_->setText(localized(loginTextId()));
    if (socialManager().isLoggedIn()) removeBubble(loginBubble_);
}

void SettingFlyout::registerEvents() {
    // The promo button has no click listener between the show and the hide event, so a second tap
    // cannot open a second box. The ids here must be the ones that promocodeCallback passes to the
    // box.
    listen<engine::EventListener>(MessageBox::showEventName(PromoCode::promocode_messagebox_onload_event_id),
                                  [this](const engine::Event&) { disablePromoCodeButton(); });
    listen<engine::EventListener>(MessageBox::hideEventName(PromoCode::promocode_messagebox_onhide_event_id),
                                  [this](const engine::Event&) { enablePromoCodeButton(); });
    // After a login that began before the flyout opened, a row that still read "Log in" would log the player out.
    loginEnded_ = Common::GlobalEventHub::getInstance().registerEventType1(Common::FacebookLoginResult,
                                                                           [this](int) { showLoginState(); });
}

void SettingFlyout::promocodeCallback() {
    // The box is remembered so that willHide can close it together with the flyout.
    promoBox_ = MessageBox::showMessageBoxWithExternalObject(
        PromoCode::create(onPromocodeSuccessCallback, onPromocodeFailureCallback),
        PromoCode::promocode_messagebox_onload_event_id, PromoCode::promocode_messagebox_onhide_event_id,
        Controls::MessageBoxType::CloseButton);
}

void SettingFlyout::disablePromoCodeButton() { promoCodeButton_->removeClickEventListener(); }

void SettingFlyout::enablePromoCodeButton() {
    // Puts back the action that createMusicMenu gave the button at first, so a change to one
    // belongs in the other too.
    promoCodeButton_->addClickEventListener(unlessClosing([this] { promocodeCallback(); }));
}

void SettingFlyout::willHide() {
    // A null promoBox_ means that there is no box to close.
    if (MessageBox* box = promoBox_) box->hide();
}

void SettingFlyout::hintSettingCallback(Node*, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    // Writes the opposite of the current state. With nothing stored the state counts as on, so the
    // first tap stores "OFF".
    AppManager::userSettings().setKey(kHintToggleKey, getSettingsToggleState(Toggle::Hint) ? "OFF" : "ON");
}

bool SettingFlyout::getSettingsToggleState(Toggle toggle) {
    // Only the hint toggle is looked up here; any other toggle reports on.
    if (toggle != Toggle::Hint) return true;
    const std::string stored = AppManager::userSettings().getKey(kHintToggleKey);
    // An empty value means that no choice was stored, which counts as on. Otherwise only the exact
    // text "ON" does, so "OFF" and "on" both give false.
    return stored.empty() || stored == "ON";
}

}  // namespace QmApp::JigsawCommon

/*
 * Builds the home page as three depths under one parallax node, whose endless action makes them
 * float, and turns taps into navigation. The constant tables describe the pictures and buttons;
 * both the building of the page and the warm-up of its images read them, so the two stay in step.
 * The button at the bottom is either the store or the login, depending on the login state when the
 * page is built. A login that ends later changes that button through a global event, while the
 * login request itself only aligns the progress data.
 */
#include "jigsaw/pages/JigsawHomePageLayer.h"

#include "controls/ProtocolHandler.h"
#include "controls/buttons/TouchableSprite.h"
#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "engine/scene/ParallaxNode.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/util/AppProfiler.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "jigsaw/pages/JigsawMapLayer.h"
#include "jigsaw/progress/ScoreManager.h"
#include "social/FacebookManagerBase.h"

namespace QmApp::JigsawCommon {

using namespace engine;
using Controls::TouchableSprite;
namespace Utilities = Common::Utilities;

namespace {

/// An image under the chrome folder, and its place on the page.
struct Element {
    const char* image;
    Vec2 position;
    int z;
};

struct Link {
    Element element;
    const char* uri;
};

// The ratio scales the parallax node's movement for one depth. For a drift of {-5, 0} the far
// depth moves by 1.5, the middle one by 5 and the near one by -7.5, which gives the impression of
// distance.
struct Depth {
    int z;
    Vec2 ratio;
};

constexpr char kBackgroundImage[] = "StoryApps/Tessivo/backgrounds/home/background_home.png";
/// The backdrop is a little larger than the screen, so that its drift uncovers no edge.
constexpr Vec2 kBackgroundOffset{-3, -2};

constexpr Element kBird{"decorative/bird_home", {126, 255}, 0};
constexpr Element kSignpost[] = {
    {"decorative/home_page_woodboard", {286, 149}, 50},
    {"decorative/Title_home", {281, 222}, 100},
    {"decorative/corvane_home", {410, 210}, 0},
};
constexpr Link kLinks[] = {
    {{"buttons/home_page_play_button", {285, 113}, 200}, "appprotocol://scene/?id=StoryApp.MapPage&sender=HomePage"},
    {{"buttons/home_page_setting_button", {355, 85}, 200},
     "appprotocol://layer/?id=StoryApp.SettingLayer&transition=jumpInBottom&audioId=swoosh"},
    {{"buttons/home_page_leaderboard_button", {212, 85}, 201},
     "appprotocol://layer/?id=StoryApp.LeaderBoardLayer&transition=jumpInBottom&audioId=swoosh"},
};
constexpr Link kStore{{"buttons/home_page_cart_button", {282, 20}, 200},
                      "appprotocol://layer/?id=StoryApp.StoreLayer&transition=jumpInBottom&audioId=swoosh"};
// Shares the store button's place and z, since only one of the two is shown. Turning one into the
// other therefore takes just a new texture and a new listener.
constexpr Element kLogin{"buttons/home_page_facebook_button", kStore.element.position, kStore.element.z};

constexpr Depth kFar{0, {-0.3f, -0.2f}};
constexpr Depth kMiddle{1000, {-1, -0.8f}};
constexpr Depth kNear{2000, {1.5f, 1.2f}};
/// Each is followed by its reverse.
constexpr Vec2 kDrifts[] = {{-5, 0}, {0, -5}, {5, 0}, {0, -5}, {-5, 5}, {0, -5}, {5, 5}, {0, -5}};
constexpr float kDriftSeconds = 1.5f;

constexpr float kPageLoadedDelay = 0.2f;
constexpr int kImagesPerChunk = 5;
constexpr int kCachingMilliseconds = 20;

std::string imageOf(const Element& element) {
    return Utilities::format("StoryApps/Tessivo/chrome/{0}.png", element.image);
}

// Returns the sprite in its own type, so that addButton gets a TouchableSprite back and not a bare
// Node.
template <class T>
T* place(Node* depth, T* sprite, const Element& element) {
    sprite->setPosition(element.position);
    depth->addChild(sprite, element.z);
    return sprite;
}

void addPicture(Node* depth, const Element& element) { place(depth, Sprite::create(imageOf(element)), element); }

// The button starts without a handler; the caller attaches one afterwards, through opens or as the
// login callback.
TouchableSprite* addButton(Node* depth, const Element& element) {
    return place(depth, TouchableSprite::createJelly(imageOf(element), nullptr), element);
}

// As each move is undone by the next, {-5, 5} by {5, -5}, the loop ends where it began and the
// page never wanders off. The 8 drifts make 16 moves of 1.5 seconds, so one round lasts 24
// seconds.
Action floating() {
    std::vector<Action> moves;
    for (const Vec2 drift : kDrifts) {
        moves.push_back(act::moveBy(kDriftSeconds, drift));
        moves.push_back(act::moveBy(kDriftSeconds, -drift));
    }
    return act::forever(act::sequence(std::move(moves)));
}

// Lists both the store and the login image, because the login state may still change before or
// after the page is built. New entries in kSignpost and kLinks are picked up here by themselves,
// but a new single constant has to be added by hand.
std::vector<std::string> ownImages() {
    std::vector<std::string> images{kBackgroundImage, imageOf(kBird), imageOf(kStore.element), imageOf(kLogin)};
    for (const Element& picture : kSignpost) images.push_back(imageOf(picture));
    for (const Link& link : kLinks) images.push_back(imageOf(link.element));
    return images;
}

}  // namespace

void JigsawHomePageLayer::readImagesAhead() { TextureCache::get().readAhead(ownImages()); }

void JigsawHomePageLayer::prepareImages() {
    for (const std::string& image : ownImages()) {
        // An image that gives no texture is skipped, and the rest are still prepared.
        if (Texture* texture = TextureCache::get().load(image)) Director::get().prepare(*texture);
    }
}

JigsawHomePageLayer* JigsawHomePageLayer::create() {
    auto* page = make<JigsawHomePageLayer>();
    return page->init() ? page : nullptr;
}

bool JigsawHomePageLayer::init() {
    Sprite* background = Sprite::create(kBackgroundImage);
    // Puts the anchor in the corner, so that kBackgroundOffset places the image's corner and not
    // its middle.
    background->setAnchor({});
    // Has to be set before the other depths are made, as createDepth gives them this size.
    pageSize_ = background->contentSize();

    auto* depths = ParallaxNode::create();
    depths->addLayer(background, kFar.z, kFar.ratio, kBackgroundOffset);
    depths->addLayer(getDecorativeElements(), kMiddle.z, kMiddle.ratio);
    depths->addLayer(getButtonNodes(), kNear.z, kNear.ratio);
    depths->run(floating());
    addChild(depths);

    scheduleOnce("JigsawHomePageLayer::onPageLoaded", kPageLoadedDelay, [this] { onPageLoaded(); });
    return true;
}

void JigsawHomePageLayer::onEnter() {
    Services::AudioManager::getInstance().playBackgroundMusicFromId("homepage_music");
}

void JigsawHomePageLayer::onPageLoaded() { ScoreManager::getInstance().syncDataToCloud(); }

Node* JigsawHomePageLayer::createDepth() const {
    Node* depth = Node::create();
    depth->setContentSize(pageSize_);
    return depth;
}

Node* JigsawHomePageLayer::getDecorativeElements() const {
    Node* depth = createDepth();
    addPicture(depth, kBird);
    return depth;
}

Node* JigsawHomePageLayer::getButtonNodes() {
    Node* depth = createDepth();
    for (const Element& picture : kSignpost) addPicture(depth, picture);
    for (const Link& link : kLinks) opens(addButton(depth, link.element), link.uri);
    // Asked once, while the page is being built; later changes arrive through the event below.
    if (Social::socialManager().isLoggedIn()) {
        opens(addButton(depth, kStore.element), kStore.uri);
    } else {
        loginButton_ = addButton(depth, kLogin);
        loginButton_->addClickEventListener(std::bind_front(&JigsawHomePageLayer::facebookLoginCallback, this));
        // Whoever starts the login: the settings open over this page, and would leave a button that does nothing.
        loginEnded_ = Common::GlobalEventHub::getInstance().registerEventType1(
            Common::FacebookLoginResult, [this](int) { turnLoginButtonIntoStore(); });
    }
    return depth;
}

// The listener keeps its own copy of the URI. Callers pass a char array, so the parameter refers
// to a temporary string that is gone when this call returns.
void JigsawHomePageLayer::opens(TouchableSprite* button, const std::string& uri) {
    button->addClickEventListener(
        [this, uri](Node* sender, TouchEventType type) { navigateToUriCallback(sender, type, uri); });
}

void JigsawHomePageLayer::navigateToUriCallback(Node*, TouchEventType type, const std::string& uri) {
    if (type != TouchEventType::Ended) return;
    // This one URI is an action for the protocol handler and not a place to navigate to.
    if (uri == Common::ProtocolHandler::parentsFacebookConnect) {
        Common::ProtocolHandler::getInstance().execute(uri);
    } else {
        Services::Navigator::navigateToUri(uri, Services::Navigator::isHomeUri(uri));
    }
}

void JigsawHomePageLayer::facebookLoginCallback(Node*, TouchEventType type) {
    Social::FacebookManagerBase& social = Social::socialManager();
    // Repeated taps must not start a second login while one is pending. The last check matters
    // after a login: turnLoginButtonIntoStore adds the store listener without removing this one,
    // and a tap must then not log in again.
    if (type != TouchEventType::Ended || loginRequest_ || social.isLoggedIn()) return;
    loginRequest_ = Common::PendingRequest{social.loginAsync([this](auto) { onFacebookLoginCompleted(); })};
}

// Deals with the progress data only. The button is left to the login event, which also covers
// logins started elsewhere.
void JigsawHomePageLayer::onFacebookLoginCompleted() {
    ScoreManager::getInstance().alignGuestDataAndAccountDataOnLogin();
}

void JigsawHomePageLayer::turnLoginButtonIntoStore() {
    // The event tells that a login has ended, not that it succeeded, so the state is asked for
    // here. After a failure the button stays a login button.
    if (!loginButton_ || !Social::socialManager().isLoggedIn()) return;
    loginButton_->setTexture(imageOf(kStore.element));
    opens(loginButton_, kStore.uri);
}

bool JigsawHomePageLayer::cacheImagesChunk() {
    const Common::ProfiledScope profiled{"JigsawHomePageLayer::onMidTick:CacheImage"};
    // An unset list means that the map has not been asked yet, an empty one that the work is done.
    // Further calls then return false without collecting the images again.
    if (!imagesToCache_) {
        imagesToCache_ = StoryAppCommon::JigsawMapLayer::getMapPageImagesToCache();
        // The level buttons are put together from small images and have no file of their own.
        std::erase_if(*imagesToCache_, [](const std::string& image) { return !image.ends_with(".png"); });
    }
    std::vector<std::string>& images = *imagesToCache_;
    const auto start = Utilities::getTicks();
    // The clock is read only between chunks of five, so a call can run over its limit. If a chunk
    // takes 8 ms, chunks start at 0, 8 and 16 ms and the call ends at 24 ms with 15 images loaded;
    // if it takes 30 ms, the call ends after one.
    while (!images.empty() && Utilities::getTicks() - start < kCachingMilliseconds) {
        for (int count = 0; count < kImagesPerChunk && !images.empty(); ++count) {
            // The returned texture is not needed, as the point is to have it in the cache when the
            // map opens.
            TextureCache::get().load(images.back());
            images.pop_back();
        }
    }
    return !images.empty();
}

}  // namespace QmApp::JigsawCommon

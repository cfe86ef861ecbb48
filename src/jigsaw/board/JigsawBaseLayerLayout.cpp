// The screen round the board: backdrop, picture frame, header and footer.
#include <algorithm>

#include "controls/Timer.h"
#include "controls/buttons/TouchableSprite.h"
#include "controls/layout/div.h"
#include "engine/app/View.h"
#include "engine/input/Listeners.h"
#include "foundation/scenes/DomUtils.h"
#include "foundation/util/Geometry.h"
#include "jigsaw/board/BoardEffects.h"
#include "jigsaw/board/GameArt.h"
#include "jigsaw/board/JigsawBaseLayer.h"
#include "storyapp/FlyoutParts.h"

namespace QmApp::JigsawCommon {

using namespace engine;
using Common::DomUtils::setSelector;
using StoryAppCommon::FlyoutParts::addCentred;
namespace Utilities = Common::Utilities;

namespace {

/// A narrower screen gets the layout of this aspect, scaled down.
constexpr float kNarrowestCanvas = 1.55f;
constexpr float kPictureShare = 0.8019f;
// Share of the height not taken by the picture that goes to the header: with a canvas 1000 high
// and a picture 800 high, the header gets 150 and 50 stay beneath the picture.
constexpr float kHeaderShareOfSpareHeight = 0.75f;
constexpr float kFooterShareOfHeight = 0.14f;
constexpr float kBarPadding = 3;
constexpr float kBarSidePadding = 10;

constexpr Color kGridTint{140, 140, 140};
constexpr Color kScoreGreen{124, 229, 56};
constexpr int kHintFontSize = 18;
constexpr float kHintBadgeScale = 1.2f;
constexpr char kCoinSound[] = "coin_incremented_sound";
constexpr char kIconName[] = "icon";

/// `wide` on a 16:9 screen, shrinking evenly to `wide / divisor` on a 4:3 one.
float getResDecayedValue(float wide, float divisor) {
    constexpr float kWide = 16.0f / 9;
    constexpr float kNarrow = 4.0f / 3;
    const Size visible = Utilities::getVisibleSize();
    // A straight line through the two aspects, with no clamp: for `wide` 8 and `divisor` 2 the
    // slope is 9, so a screen of aspect 1.6 gives 8 - 9 * 0.178 = 6.4, and one wider than 16:9
    // gives more than 8.
    return wide - (wide - wide / divisor) / (kWide - kNarrow) * (kWide - visible.width / visible.height);
}

/// Where a frame's icon sits: shares of the frame's size, and a shift to the side.
struct IconPlace {
    float across;
    float up;
    float shift = 0;
};

constexpr IconPlace kLeftIcon{0, 0.75f};
constexpr IconPlace kRightIcon{1, 0.4f};
constexpr IconPlace kTimerIcon{0, 0.75f, -10};

Node* framed(Node* content, const std::string& frameImage, const std::string& iconImage, IconPlace place) {
    Sprite* frame = Sprite::create(GameArt::decorative(frameImage));
    addCentred(frame, content);
    Sprite* icon = Sprite::create(GameArt::decorative(iconImage));
    // createHeader() finds the icon by this name to measure it.
    icon->setName(kIconName);
    icon->setPosition({place.across * frame->width() + place.shift, place.up * frame->height()});
    frame->addChild(icon);
    return frame;
}

}  // namespace

// Needs `levelData_` and `hintAllowance_` to be set. Both images are read before the first node is
// added, so a false return leaves the layer's children as they were.
bool JigsawBaseLayer::loadJigsawUi(DecodedImages& images) {
    const Image* picture = images.load(levelData_->imagePath);
    const Image* mask = images.load(levelData_->gridPath);
    if (!picture || !mask) return false;

    const Rect visible = View::get().visibleRect();
    // Widens the canvas but never narrows it: a visible area of 1400 by 1000 gets a canvas of 1550
    // by 1000, while one of 1600 by 1000 keeps its own width.
    const Size canvas{std::max(visible.size.width, visible.size.height * kNarrowestCanvas), visible.size.height};
    Controls::div* container = Controls::div::create(canvas);
    setSelector(container, "parentAreaContainer");
    container->setScale(Utilities::getScaleF(canvas, visible.size));
    container->setPosition(visible.centre());
    addChild(container);

    Sprite* background = Sprite::create(GameArt::decorative("jigsaw_game_area_bg.png"));
    addFireFlyAnimation(background);
    container->setBackground(background);

    // Takes a percentage of the canvas width as meant for a 16:9 screen; a 4:3 one gets half of
    // it.
    const auto margin = [&](float percent) { return canvas.width * getResDecayedValue(percent, 2) / 100; };
    const float leftMargin = margin(8);
    const float rightMargin = margin(1);
    // At 16:9 the margins of 8, 2 and 1 percent leave 89 percent of the width: about 71.4 for the
    // picture and 17.6 for the tray. The 2 is the gap between the columns.
    const float room = canvas.width - leftMargin - margin(2) - rightMargin;
    const float trayWidth = room * (1 - kPictureShare);

    Node* pictureArea = loadGameAreaUi(*picture, *mask);
    const float gameAreaScale =
        std::min(Utilities::getScaleF(pictureArea->contentSize(), {room * kPictureShare, canvas.height}), 1.0f);
    pictureArea->setScale(gameAreaScale);
    const float pictureHeight = pictureArea->height() * gameAreaScale;
    const float headerHeight = (canvas.height - pictureHeight) * kHeaderShareOfSpareHeight;

    Node* tray = createRightContainer({trayWidth, pictureHeight});
    container->addChildToLeft(Controls::div::createDummyDiv({leftMargin, 0}));
    container->addChildToLeft(pictureArea);
    container->addChildToRight(Controls::div::createDummyDiv({rightMargin, 0}));
    container->addChildToRight(tray);
    for (Node* column : {pictureArea, tray}) column->setY(canvas.height - headerHeight - pictureHeight / 2);

    // Must follow the scaling and placing of `pictureArea`, whose bounding box createHeader()
    // reads.
    container->addChildToTop(createHeader({canvas.width, headerHeight}, rightMargin, trayWidth, *pictureArea));
    Node* footer = createFooter({canvas.width, canvas.height * kFooterShareOfHeight});
    container->addChildToBottom(footer);
    // A scaled-down canvas leaves room beneath it, where the hint button is clear of the picture.
    const float roomBeneath = (canvas.width / visible.size.width - 1) * canvas.height / 2;
    // The shift is in the container's units. For a canvas 1550 wide on a visible 1400 by 1000 it
    // is (1550 / 1400 - 1) * 500, about 54; when the canvas is as wide as the screen it is 0.
    footer->setY(footer->position().y - roomBeneath);
    blockTouchesOutsidePlay();
    return true;
}

// These two images stay out of the texture cache: they are large, and no other level shows this picture.
Node* JigsawBaseLayer::loadGameAreaUi(const Image& picture, const Image& mask) {
    Sprite* frame = Sprite::create(GameArt::decorative("jigsaw_image_area.png"));
    setSelector(frame, "imageAreaContainer");

    // Parent of the picture, the grid and the pieces once placed, so that all of them scale with
    // the frame.
    gameArea_ = ColorLayer::create(kTransparent, frame->contentSize());
    setSelector(gameArea_, "imagearea_piece_wrapper");
    frame->addChild(gameArea_);

    fullPicture_ = Sprite::create(picture);
    fullPicture_->setOpacity(0);
    setSelector(fullPicture_, "imagearea_image_wrapper");
    fullPicture_->setPosition(gameArea_->contentSize().centre());
    gameArea_->addChild(fullPicture_, hintImageZ);

    grid_ = Sprite::create(mask);
    grid_->setColor(kGridTint);
    setSelector(grid_, "gridarea_image_grid");
    grid_->setPosition(gameArea_->contentSize().centre());
    gameArea_->addChild(grid_, gridZ);
    return frame;
}

Node* JigsawBaseLayer::createHeader(Size size, float rightMargin, float trayWidth, const Node& pictureArea) {
    Node* score = createScoreButton();
    Controls::div* header = Controls::div::create(size);
    // The right padding centres the score over the tray: with a margin of 16, a tray of 250 and a
    // score frame of 150 it is 16 + 50 = 66.
    header->setPadding(kBarPadding, rightMargin + (trayWidth - score->width()) / 2, kBarPadding, kBarSidePadding);
    header->addChildToLeft(createPauseButton());
    header->addChildInCenter(createTimerButton());
    header->addChildToRight(score);

    // A move goal takes precedence over diamonds. The counter that is not created stays null,
    // which is why its readers test for it.
    if (levelData_->movegoal > 0 || levelData_->diamondHolesPercent > 0) {
        Node* counter = levelData_->movegoal > 0 ? createMoveButton() : createDiamondButton();
        // Starts from the space to the right of the picture and takes off the score's part; the
        // icon's width is added because the icon hangs on the counter's right edge. With a header
        // of 1600, a picture ending at 1270, a score of 150 and an icon of 40, it is 330 - 160 +
        // 40 = 210.
        const float gap = size.width - pictureArea.boundingBox().maxX() - (score->width() + kBarSidePadding) +
                          counter->childByName(kIconName)->width();
        header->addChildToRight(Controls::div::createDummyDiv({gap, kBarSidePadding}));
        header->addChildToRight(counter);
    }
    return header;
}

Node* JigsawBaseLayer::createFooter(Size size) {
    Controls::div* footer = Controls::div::create(size);
    footer->setPadding(kBarPadding, kBarSidePadding, kBarPadding, kBarSidePadding);
    footer->addChildToLeft(createHintsButton());
    return footer;
}

// The counter is itself the store of the score: getScore() reads it, so it cannot be called before
// this has run.
Node* JigsawBaseLayer::createScoreButton() {
    scoreCounter_ = LiveCounterButton::create(0);
    scoreCounter_->setOnConsumeAudio(kCoinSound);
    scoreCounter_->setFontColor(kScoreGreen);
    scoreCounter_->initialize();
    return framed(scoreCounter_, "gamepage_score_border.png", "gamepage_score_decoration.png", kLeftIcon);
}

Node* JigsawBaseLayer::createMoveButton() {
    // Starts at the goal and is counted down; what remains at the end earns the moves bonus.
    movesCounter_ = LiveCounterButton::create(levelData_->movegoal);
    return framed(movesCounter_, "gamepage_move_border.png", "gamepage_move_decoration.png", kRightIcon);
}

Node* JigsawBaseLayer::createDiamondButton() {
    diamondsCounter_ = LiveCounterButton::create(0);
    diamondsCounter_->setOnConsumeAudio(kCoinSound);
    return framed(diamondsCounter_, "gamepage_move_border.png", "game_element_diamonds.png", kRightIcon);
}

Node* JigsawBaseLayer::createTimerButton() {
    timer_ = Controls::Timer::create(1, "jigsawTimer");
    timer_->enableCountDown(true, [this] { onTimeout(); });
    timer_->showInSeconds(false);
    timer_->setTimerStartValue(levelData_->timegoal);
    timer_->enableHeartbeat(60, 45, 30, 15);
    return framed(timer_, "gamepage_time_border.png", "gamepage_timer_decoration.png", kTimerIcon);
}

Node* JigsawBaseLayer::createHintsButton() {
    hintsCounter_ = LiveCounterButton::create(hintAllowance_);
    hintsCounter_->setFontSize(kHintFontSize);
    hintsCounter_->initialize();

    Node* button = Controls::TouchableSprite::createJelly(GameArt::button("gamepage_hints_button.png"),
                                                          [this] { onHintButtonClick(); });
    Sprite* badge = Sprite::create(GameArt::decorative("gamepage_hint_number.png"));
    badge->setScale(kHintBadgeScale);
    badge->setPosition({badge->width() / 2, button->height() + badge->height() / 4});
    addCentred(badge, hintsCounter_);
    button->addChild(badge);
    return button;
}

Node* JigsawBaseLayer::createPauseButton() {
    return Controls::TouchableSprite::createJelly(GameArt::button("gamepage_pause_button.png"),
                                                  [this] { onPauseButtonClick(); });
}

/// Flyouts cover the board for most of the time that it is not in play, but not in the moments between them.
void JigsawBaseLayer::blockTouchesOutsidePlay() {
    Node* shield = Node::create();
    auto* touches = shield->listen<TouchListener>();
    touches->swallows = true;
    // Asked anew at each touch, so no state has to be switched: outside play the touch is claimed
    // and goes no further, even over the pause and hint buttons; during play it is declined and
    // passes to what lies below.
    touches->onBegan = [this](const Touch&) { return !isPlaying(); };
    addChild(shield, kTopZ);
}

}  // namespace QmApp::JigsawCommon

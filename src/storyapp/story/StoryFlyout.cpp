/*
 * Shows one page of a story: a background picture that carries the buttons, the fixed decorations
 * and the narratives, which appear one after another. The constructor works out the page's box,
 * builds the background to fit it and hangs everything else on that background, so positions from
 * the metadata are in the picture's own coordinates. A chain of one-shot timers then brings in the
 * narratives. Button presses can be passed to the owner through callbacks looked up by name.
 */
#include "storyapp/story/StoryFlyout.h"

#include "controls/buttons/TouchableSprite.h"
#include "controls/layout/QmLabel.h"
#include "foundation/util/Geometry.h"
#include "storyapp/metadata/StoryGenerator.h"

namespace QmApp::StoryAppCommon {

using namespace engine;
using Common::SpriteTransitionEffect;
namespace Utilities = Common::Utilities;
namespace TransitionUtils = Common::TransitionUtils;

namespace {

constexpr char kLeftButtonImage[] = "StoryApps/Tessivo/chrome/buttons/left_button.png";
constexpr char kRightButtonImage[] = "StoryApps/Tessivo/chrome/buttons/right_button.png";

constexpr float kPageAspect = 16.0f / 9;
constexpr float kButtonInset = 0.1f;
constexpr float kFirstNarrativeDelay = 0.5f;
constexpr float kWordsSize = 20;
constexpr Color kWordsColor{0, 27, 44};

constexpr std::pair<std::string_view, SpriteTransitionEffect> kTransitions[] = {
    {"SpriteFadeIn", SpriteTransitionEffect::FadeIn},
    {"SpriteFlyFadeIn_Top", SpriteTransitionEffect::FlyFadeInTop},
    {"SpriteFlyFadeIn_Bottom", SpriteTransitionEffect::FlyFadeInBottom},
    {"SpriteFlyFadeIn_Left", SpriteTransitionEffect::FlyFadeInLeft},
    {"SpriteFlyFadeIn_Right", SpriteTransitionEffect::FlyFadeInRight},
};

Label* createWords(const SequenceNarrativeElement& narrative) {
    Label* words = Controls::QmLabel::createTextLabel(narrative.dialogue, kWordsSize);
    words->setColor(kWordsColor);
    words->setDimensions({narrative.width, narrative.height});
    return words;
}

}  // namespace

// Returns null when no page has this id, so the caller must check before using the flyout.
StoryFlyout* StoryFlyout::create(const std::string& pageId) {
    const StorySequenceMetaInfo* page = StoryGenerator::getInstance().getStorySequenceMetaInfo(pageId);
    return page ? build<StoryFlyout>(*page) : nullptr;
}

StoryFlyout::StoryFlyout(const StorySequenceMetaInfo& page) : page_(page) {
    setUp(flyoutName_, page.bgImgUri, Veil::Dark, Common::LayerTransitionEffect::SlideOutTop);

    // The order matters: the layout needs the box, the background needs both, and the buttons and
    // decorations are added to the background.
    setBoundingBox();
    loadLayout();
    addBackground();
    addChromeElements();
    addDecoratives();
    scheduleNarrative(this, kFirstNarrativeDelay);
}

bool StoryFlyout::initWithCallback(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    return true;
}

// Makes a 16:9 box centred on the screen, halfway between fitting the width and filling the
// height. On a 1024 x 768 screen the fitted height is 576 and the surplus 192, so the box is 672
// high and about 1195 wide. It starts 48 above the bottom and hangs over each side by about 85. On
// a 16:9 screen the surplus is 0 and the box is the screen.
void StoryFlyout::setBoundingBox() {
    const Size visible = Utilities::getVisibleSize();
    const float heightSurplus = visible.height - visible.width / kPageAspect;
    const float boxHeight = visible.height - heightSurplus / 2;
    const float boxWidth = boxHeight * kPageAspect;
    widthExcess_ = boxWidth - visible.width;
    box_ = {Utilities::getVisibleOrigin() + Vec2{-widthExcess_ / 2, heightSurplus / 4}, {boxWidth, boxHeight}};
}

// Square, so that the width alone decides the scale of a landscape picture.
void StoryFlyout::loadLayout() { layoutRect_ = {box_.origin, {box_.size.width, box_.size.width}}; }

void StoryFlyout::addBackground() {
    background_ = Sprite::create(page_.bgImgUri);
    // Lets a fade of the background take its buttons, decorations and narratives along.
    background_->setCascadesOpacity(true);
    background_->setTag(TransitionUtils::kPanelTag);
    // Without its picture the page still needs room for its words and buttons.
    if (!background_->texture()) background_->setContentSize(Utilities::kDesignSize);
    background_->setScale(Utilities::getScaleF(background_->contentSize(), layoutRect_.size));
    background_->setPosition(box_.centre());
    addChild(background_);
}

void StoryFlyout::addChromeElements() {
    const Size size = background_->contentSize();
    // Half the excess width is added so that the buttons move inwards when the box hangs over the
    // sides. With an excess of 170 and a picture of 1000 x 600, the left button stands at (185,
    // 60) and the right one at (815, 60).
    const Vec2 inset{widthExcess_ / 2 + size.width * kButtonInset, size.height * kButtonInset};

    auto* left = createButton(kLeftButtonImage, [this](Node* sender, auto) { previousStorySequence(sender); });
    left->setPosition(inset);
    background_->addChild(left, kTopZ);

    auto* right = createButton(kRightButtonImage, [this](Node* sender, auto) { nextStorySequence(sender); });
    right->setPosition({size.width - inset.x, inset.y});
    background_->addChild(right, kTopZ);
}

void StoryFlyout::addDecoratives() {
    for (const SequenceDecorativeElement& decorative : page_.decoratives) {
        Sprite* sprite = Sprite::create(decorative.imgUri);
        sprite->setPosition({decorative.x, decorative.y});
        background_->addChild(sprite, decorative.zIndex);
    }
}

// The flyout hosts the first timer, and each narrative hosts the one for its successor, so the one
// key is used on a new node each time.
void StoryFlyout::scheduleNarrative(Node* host, float delay) {
    host->scheduleOnce("narrative_key", delay, [this] { showNextNarrative(); });
}

void StoryFlyout::showNextNarrative() {
    // Ends the chain after the last narrative; a page without narratives stops here at the first
    // timer.
    if (narrativeIndex_ >= page_.narratives.size()) return;
    const SequenceNarrativeElement& narrative = page_.narratives[narrativeIndex_++];
    const auto effect = getTransitionType(narrative.transitionType);
    // Returning here schedules nothing more, so an unknown transition name or a narrative of
    // neither kind also ends the chain.
    if (!effect || !(narrative.isImageNarrative || narrative.isTextNarrative)) return;

    Node* node = nullptr;
    // The image wins if both flags are set. The choice of `add` below tests the same flag, so that
    // node and function match.
    if (narrative.isImageNarrative) {
        node = Sprite::create(narrative.imgUri);
    } else {
        node = createWords(narrative);
    }
    node->setPosition({narrative.x, narrative.y});
    // Starts transparent, so that the node doesn't show before its transition brings it in.
    node->setOpacity(0);
    const auto add = narrative.isImageNarrative ? TransitionUtils::AddSpriteWithTransitionEffect
                                                : TransitionUtils::AddLabelWithTransitionEffect;
    add(background_, node, node->position(), narrative.zIndex, *effect);
    // The delay counts from the moment this narrative is added, not from the end of its
    // transition. With delays of 2 and 3 seconds, the first three narratives start at 0.5, 2.5 and
    // 5.5 seconds.
    scheduleNarrative(node, narrative.delay);
}

std::optional<SpriteTransitionEffect> StoryFlyout::getTransitionType(const std::string& name) {
    for (const auto& [known, effect] : kTransitions) {
        if (known == name) return effect;
    }
    return std::nullopt;
}

// A button without a registered callback does nothing. The callback is told `Ended` in every case,
// as the handlers that act only on the end of a touch expect.
void StoryFlyout::callBack(const std::string& button, Node* sender) {
    if (const auto found = callbacks_.find(button); found != callbacks_.end()) {
        found->second(sender, ui::TouchEventType::Ended);
    }
}

}  // namespace QmApp::StoryAppCommon

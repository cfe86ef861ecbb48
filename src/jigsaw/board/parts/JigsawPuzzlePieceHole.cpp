/*
 * Runs a hole's looks and the lifetimes of what sits on it. There is one slot for a feature record
 * and three for charms, and both kinds pair an icon with a keyed one-shot expiry that calls back.
 * They share one silhouette and one countdown: showing an icon paints the silhouette in the
 * feature look, and dropping one repaints it from the sequence and completion flags. The countdown
 * is display only; the scheduled expiry decides when something ends. markComplete() cancels
 * everything scheduled but leaves the feature record and its icon.
 */
#include "jigsaw/board/parts/JigsawPuzzlePieceHole.h"

#include <algorithm>

#include "controls/Timer.h"
#include "engine/action/Actions.h"
#include "engine/app/View.h"
#include "foundation/util/Random.h"
#include "jigsaw/board/GameArt.h"
#include "jigsaw/board/rules/Scoring.h"

namespace QmApp::JigsawCommon {

using namespace engine;
using Common::Utilities::getRandomNumberWithinRange;

namespace {

constexpr int kShadowZ = -1;
constexpr int kFieldZ = 0;
constexpr int kIconZ = 1;
constexpr int kTimerZ = 2;
constexpr int kTimerFontSize = 12;

// The alpha is the silhouette's opacity.
constexpr Color kDefaultLook{20, 20, 20, 0};
constexpr Color kFeatureLook{100, 100, 100, 80};
constexpr Color kWaitingLook{20, 20, 20, 255};
constexpr Color kActiveLook{32, 83, 87, 255};

constexpr float kAttentionSeconds = 3;
constexpr char kAttentionKey[] = "attention";
constexpr char kWarningKey[] = "featureWarning";

// An alpha of 0, as in the default look, hides the silhouette without removing it.
void paint(Sprite* silhouette, Color look) {
    if (!silhouette) return;
    silhouette->setColor(look);
    silhouette->setOpacity(look.a);
}

Action pulse(float seconds, float small, float large) {
    return act::forever(act::sequence({act::scaleTo(seconds, small), act::scaleTo(seconds, large)}));
}

// Works on its own copy, so the piece's picture stays as it is. White colour channels let a later
// tint show as the exact colour, and the untouched alpha keeps the outline. The buffer must hold
// four bytes per pixel, as the loop ends only on an exact match.
Image whitened(Image image) {
    for (std::uint8_t *pixel = image.pixels.data(), *end = pixel + image.pixels.size(); pixel != end; pixel += 4) {
        pixel[0] = pixel[1] = pixel[2] = kWhite.r;
    }
    return image;
}

}  // namespace

JigsawPuzzlePieceHole::JigsawPuzzlePieceHole(JigsawPuzzlePiece* piece)
    : id_(piece->getId()),
      piece_(piece),
      meta_(piece->getImageMeta()),
      complexityFactor_(piece->getComplexityFactor()) {
    setContentSize(piece->contentSize());
    setAnchor(kAnchorCentre);
}

Sprite* JigsawPuzzlePieceHole::createSpriteGrid() const {
    return meta_->gridImage.pixels.empty() ? nullptr : Sprite::create(meta_->gridImage);
}

std::vector<JigsawPuzzlePieceHole*> JigsawPuzzlePieceHole::getSurroundingPieces() const {
    std::vector<JigsawPuzzlePieceHole*> holes;
    for (JigsawPuzzlePieceHole* hole : surrounding_) {
        if (hole) holes.push_back(hole);
    }
    return holes;
}

void JigsawPuzzlePieceHole::addSurroundingPiece(JigsawPuzzlePieceHole* hole) {
    const auto isIt = [hole](JigsawPuzzlePieceHole* known) { return known == hole; };
    if (std::ranges::none_of(surrounding_, isIt)) surrounding_.emplace_back(hole);
}

void JigsawPuzzlePieceHole::markComplete(bool complete) {
    complete_ = complete;
    if (!complete) return;
    // Cleared first because removing a charm repaints the hole, and a set flag would bring back
    // the active look.
    activeInSequence_ = false;
    unscheduleEvents();
    for (Charm* charm : {&magnet_, &poseidon_, &luckyStar_}) removeCharm(*charm);
    removeMagnetPeerBehavior();
    onTimeout();
    if (shadow_) std::exchange(shadow_, nullptr)->removeFromParent();
}

void JigsawPuzzlePieceHole::addSequenceBehavior() {
    sequenceHole_ = true;
    activeInSequence_ = false;
    setInActiveSequenceHoleAppearance();
    setDisabled(true);
}

void JigsawPuzzlePieceHole::markActiveInSequence() {
    activeInSequence_ = true;
    sequenceHole_ = false;
    setDisabled(false);
    // getShadow() creates the silhouette if needed; the active look painted next would skip a
    // missing one.
    getShadow()->run(pulse(1.1f, 0.9f, 0.95f));
    setActiveSequenceHoleAppearance();
}

void JigsawPuzzlePieceHole::drawAttention() {
    if (!shadow_) return;
    shadow_->setColor(kRed);
    scheduleOnce(kAttentionKey, kAttentionSeconds, [this] { setActiveSequenceHoleAppearance(); });
}

void JigsawPuzzlePieceHole::addFeatureBehavior(std::shared_ptr<const JigsawFeatureMeta> meta) {
    addFeatureNodeBehavior(Sprite::create(meta->iconPath));
    // Stored only now because addFeatureNodeBehavior() clears the hole's record, and would clear
    // this one too.
    feature_ = std::move(meta);
    const int life = drawLife(feature_->minLife, feature_->maxLife);
    featureKey_ = newKey(feature_->name);
    scheduleOnce(featureKey_, static_cast<float>(life), [this] { onFeatureExpire(); });
    if (feature_->showTimer) showTimer(life);
    // With a life of 20 seconds and a warning of 5, the pulse starts after 15.
    if (feature_->warning != 0) {
        scheduleOnce(kWarningKey, static_cast<float>(life - feature_->warning), [this] { onFeatureThresholdExpire(); });
    }
}

void JigsawPuzzlePieceHole::addFeatureNodeBehavior(Node* icon) {
    removeFeatureBehavior();
    featureIcon_ = icon;
    showIcon(icon, kIconZ);
}

void JigsawPuzzlePieceHole::removeFeatureBehavior() {
    // Read before the reset, and acted on only for a record that showed a countdown, since the
    // display may otherwise belong to the trident.
    if (feature_ && feature_->showTimer) onTimeout();
    feature_.reset();
    unschedule(featureKey_);
    unschedule(kWarningKey);
    removeFeatureNode();
}

// The icon and record stay until the callback removes them, unlike a charm, which goes before its
// callback runs. onExpire must be set, as calling an empty std::function throws.
void JigsawPuzzlePieceHole::onFeatureExpire() {
    // The callback may take the record off the hole.
    if (const auto feature = feature_) feature->onExpire(*this);
}

void JigsawPuzzlePieceHole::onFeatureThresholdExpire() {
    // Ends a pop-in that may still be running and would compete for the scale; the opacity is then
    // set because the fade-in may have been cut short.
    featureIcon_->stopAllActions();
    featureIcon_->setOpacity(kOpaque);
    featureIcon_->run(act::sequence({act::scaleTo(0.4f, 1), pulse(0.5f, 0.9f, 1)}));
}

void JigsawPuzzlePieceHole::addLuckyStarBehavior(HoleCallback onExpire) {
    addCharm(luckyStar_, "luckyStar_", "game_element_star.png", drawLife(6, 7), std::move(onExpire));
}

// The life is drawn without the complexity factor, unlike those of the star and the trident.
void JigsawPuzzlePieceHole::addMagnetBehavior(HoleCallback onExpire) {
    addCharm(magnet_, "magnet_", "game_element_magnet.png", getRandomNumberWithinRange(12, 16), std::move(onExpire));
}

void JigsawPuzzlePieceHole::addPoseidonBehavior(HoleCallback onExpire) {
    addCharm(poseidon_, "poseidon_", "game_element_trishul.png", drawLife(10, 15), std::move(onExpire));
}

void JigsawPuzzlePieceHole::addCharm(Charm& charm, const std::string& keyPrefix, const std::string& image, int life,
                                     HoleCallback onExpire) {
    // Replacing a charm drops the old one without calling its onExpire.
    removeCharm(charm);
    charm.icon = Sprite::create(GameArt::decorative(image));
    showIcon(charm.icon, kIconZ);
    if (charm.showsTimer) showTimer(life);
    charm.key = newKey(keyPrefix);
    charm.onExpire = std::move(onExpire);
    scheduleOnce(charm.key, static_cast<float>(life), [this, &charm] { expire(charm); });
}

// Removal comes first, so the callback finds the slot empty and may add a charm again. Moving the
// callback out makes it run once and keeps it alive even if the slot is refilled meanwhile.
// Without an icon nothing happens, which covers an expiry reported after the charm was taken.
void JigsawPuzzlePieceHole::expire(Charm& charm) {
    if (!charm.icon) return;
    removeCharm(charm);
    if (const auto onExpire = std::exchange(charm.onExpire, nullptr)) onExpire(*this);
}

void JigsawPuzzlePieceHole::removeCharm(Charm& charm) {
    if (!charm.icon) return;
    unschedule(charm.key);
    if (charm.showsTimer) onTimeout();
    dropIcon(charm.icon);
}

void JigsawPuzzlePieceHole::addMagnetPeerBehavior() {
    removeMagnetPeerBehavior();
    magneticField_ = Sprite::create(GameArt::decorative("game_element_magnetfield.png"));
    showIcon(magneticField_, kFieldZ);
}

void JigsawPuzzlePieceHole::removeMagnetPeerBehavior() { dropIcon(magneticField_); }

void JigsawPuzzlePieceHole::unscheduleEvents() { unscheduleAll(); }

std::string JigsawPuzzlePieceHole::newKey(const std::string& prefix) const {
    return prefix + id_ + std::to_string(getRandomNumberWithinRange(0, 1000));
}

// A draw of 12 with a factor of 1.5 gives 18 seconds.
int JigsawPuzzlePieceHole::drawLife(int least, int limit) const {
    return scaledBy(complexityFactor_, getRandomNumberWithinRange(least, limit));
}

void JigsawPuzzlePieceHole::showIcon(Node* icon, int z) {
    popInElement(icon);
    setActiveFeatureAppearance();
    addChild(icon, z);
}

// Takes 0.9 seconds in all: a fade-in at 0.6 scale, an overshoot to 1.3, a short hold, then
// settling at 1.
void JigsawPuzzlePieceHole::popInElement(Node* icon) const {
    icon->setPosition(iconPosition());
    icon->setOpacity(0);
    icon->setScale(0.6f);
    icon->run(act::sequence({act::fadeIn(0.2f), act::scaleTo(0.1f, 1.3f), act::delay(0.1f), act::scaleTo(0.5f, 1)}));
}

/// An icon that the layer has taken for its flight to a counter is only forgotten.
void JigsawPuzzlePieceHole::dropIcon(Ref<Node>& icon) {
    if (!icon) return;
    if (icon->parent() == this) icon->removeFromParent();
    icon.reset();
    restoreAppearance();
}

// At a content scale of 2, an anchor of (80, 60) becomes (40, 30).
Vec2 JigsawPuzzlePieceHole::iconPosition() const { return meta_->anchor / View::get().contentScale(); }

void JigsawPuzzlePieceHole::showTimer(int seconds) {
    // There is one countdown at a time: a second request leaves the first running.
    if (timer_) return;
    timer_ = Controls::Timer::create(1, id_);
    timer_->setPosition(iconPosition());
    timer_->setFontSize(kTimerFontSize);
    timer_->showInSeconds(true);
    timer_->enableCountDown(true, [this] { onTimeout(); });
    timer_->setTimerStartValue(seconds);
    addChild(timer_, kTimerZ);
    timer_->start();
}

void JigsawPuzzlePieceHole::onTimeout() {
    // The exchanged reference keeps the timer alive until it is off the hole, which matters when
    // the timer's own callback leads here.
    if (timer_) std::exchange(timer_, nullptr)->removeFromParent();
}

Sprite* JigsawPuzzlePieceHole::getShadow() {
    if (!shadow_) {
        shadow_ = Sprite::create(Texture::create(whitened(meta_->image)));
        shadow_->setPosition(contentSize().centre());
        addChild(shadow_, kShadowZ);
    }
    return shadow_;
}

// The default and active looks paint just an existing silhouette, while the feature and waiting
// looks create one.
void JigsawPuzzlePieceHole::setDefaultAppearance() { paint(shadow_, kDefaultLook); }
void JigsawPuzzlePieceHole::setActiveFeatureAppearance() { paint(getShadow(), kFeatureLook); }
void JigsawPuzzlePieceHole::setInActiveSequenceHoleAppearance() { paint(getShadow(), kWaitingLook); }
void JigsawPuzzlePieceHole::setActiveSequenceHoleAppearance() { paint(shadow_, kActiveLook); }

/// A hole of a sequence must still look like one after a feature has left it.
void JigsawPuzzlePieceHole::restoreAppearance() {
    if (activeInSequence_) {
        setActiveSequenceHoleAppearance();
    } else if (sequenceHole_ && !complete_) {
        // The completion check matters here, as this look would otherwise create a new silhouette
        // on a finished hole.
        setInActiveSequenceHoleAppearance();
    } else {
        setDefaultAppearance();
    }
}

// The countdown is halted rather than stopped, so that it keeps step with the expiry, to the fraction of a second.
void JigsawPuzzlePieceHole::pause() {
    if (timer_) timer_->pause();
    Node::pause();
}

void JigsawPuzzlePieceHole::resume() {
    if (timer_) timer_->resume();
    Node::resume();
}

void JigsawPuzzlePieceHole::setOpacity(int opacity) {
    if (shadow_) shadow_->setOpacity(opacity);
    Node::setOpacity(opacity);
}

}  // namespace QmApp::JigsawCommon

#include "social/images/SpriteDeck.h"

#include "controls/effects/NodeBuilders.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Sprite.h"
#include "foundation/util/Random.h"
#include "foundation/util/Text.h"
#include "social/images/NwSprite.h"

using engine::Vec2;

namespace QmApp::Common {
namespace {

constexpr engine::Size kDefaultSize{50, 50};
constexpr float kRim = 1;
constexpr char kRimColor[] = "e6e6e6";
constexpr Vec2 kStackStep{2, 2};
constexpr float kFanGap = 2;
constexpr int kTopCardZ = 1000;
constexpr float kCollapseSeconds = 3;
constexpr int kKeyNumbers = 99999;

engine::Node* createPicture(const std::string& uri, engine::Size size) {
    // Without a picture address the uri is empty, and its card stays blank as it does without a network.
    if (uri.empty() || Utilities::contains(uri, "https://") || Utilities::contains(uri, "http://")) {
        return NwSprite::create(uri, static_cast<int>(size.width), static_cast<int>(size.height));
    }
    auto* sprite = engine::Sprite::create(uri);
    if (sprite->texture()) sprite->setScale(size.width / sprite->width(), size.height / sprite->height());
    return sprite;
}

}  // namespace

SpriteDeck::SpriteDeck()
    : collapseKey_(Utilities::format("SpriteDeck::SpriteDeck{0}",
                                     Utilities::itos(Utilities::getRandomNumberWithinRange(0, kKeyNumbers)))) {
    setContentSize(kDefaultSize);
    setAnchor({0.5f, 0.5f});

    auto* touches = listen<engine::TouchListener>();
    touches->swallows = true;
    touches->onBegan = [this](const engine::Touch& touch) { return containsWorldPoint(touch.location); };
    touches->onEnded = [this](const engine::Touch&) { toggleExpand(); };
}

void SpriteDeck::load() {
    const Vec2 centre{width() / 2, height() / 2};
    Vec2 position = centre;
    int z = kTopCardZ;
    for (const auto& uri : uris_) {
        engine::Node* picture = createPicture(uri, {width() - kRim, height() - kRim});
        picture->setPosition(centre);

        engine::Node* card = Utilities::createRectangle(height(), width(), kRimColor, engine::kOpaque);
        card->addChild(picture);
        position = position + kStackStep;
        card->setPosition(position);
        addChild(card, z--);
        cards_.emplace_back(card);
    }
}

void SpriteDeck::toggleExpand() {
    if (cards_.empty()) return;
    unschedule(collapseKey_);
    expanded_ = !expanded_;

    Vec2 position = cards_.front()->position();
    for (const auto& card : cards_) {
        card->setPosition(position);
        position = position + (expanded_ ? Vec2{card->width() + kFanGap, 0} : kStackStep);
    }
    if (expanded_) scheduleOnce(collapseKey_, kCollapseSeconds, [this] { toggleExpand(); });
}

}  // namespace QmApp::Common

/*
 * Builds a horizontal page of promoted items from a description that is read anew for each build.
 * The base layer runs the overrides in a fixed order: the description is copied into `page_`, the
 * chrome and one scaled node per item are made from it, and the nodes are then measured and laid
 * out in a row. The later steps take their items from `page_` and `clusterNodes_`, so a
 * description that arrives during a visit does not change the page until the next build.
 */
#include "templates/panorama/NetworkPanorama.h"

#include <cmath>

#include "controls/buttons/TouchableSprite.h"
#include "controls/layout/QmLabel.h"
#include "controls/layout/div.h"
#include "engine/app/View.h"
#include "engine/core/Log.h"
#include "foundation/resources/AssetStore.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Text.h"
#include "foundation/util/Url.h"

namespace QmApp::Common {
namespace {

using Controls::QmLabel::createTextLabel;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

constexpr char kAgeBubbleImage[] = "common/promotional_promo/common/age_bubble.png";
constexpr char kIconImage[] = "common/promotional_promo/round_icons/{0}_icon.png";
constexpr int kBottomBand = 25;
constexpr float kBackButtonWidth = 32;
constexpr float kTitleFontSize = 20;
constexpr float kAgeFontSize = 16;
constexpr float kDescriptionFontSize = 10;
constexpr float kBubbleInset = 5;
constexpr float kEdgeInset = 10;

void shift(Node* node, Vec2 offset) { node->setPosition(node->position() + offset); }

/// It lets its touches through, so that a drag may start on it.
Node* createButton(const std::string& image, Controls::ClickCallback onClick) {
    auto* button = Controls::TouchableSprite::create(std::move(onClick), false, Controls::SpriteTouchEffect::Button);
    button->setTexture(image);
    return button;
}

Node* createAgeBubble(const std::string& ageGroup) {
    Node* bubble = Sprite::create(kAgeBubbleImage);
    Node* age = createTextLabel(ageGroup, kAgeFontSize);
    age->setPosition(bubble->contentSize().centre());
    bubble->addChild(age);
    return bubble;
}

Node* createInformationColumn(const ClusterInfo& info) {
    auto* column = Controls::div::create();
    column->addChildToTop(Sprite::create(Utilities::format(kIconImage, info.id)));
    column->addChildToTop(createTextLabel(info.title, kTitleFontSize));
    column->addChildToTop(createTextLabel(info.description, kDescriptionFontSize));
    return column;
}

// The width in the row, not in the item's own units: 300 at a scale of 0.5 takes up 150.
float shownWidthOf(const Node* item) { return item->width() * item->scale(); }

}  // namespace

NetworkPanorama::NetworkPanorama(const std::string& uri)
    : PanoramaBaseLayer(PanoramaDirection::Horizontal), configId_(Url::getParam(uri, "configId")) {
    // The base starts with 50. The item scale and the row's height both depend on this value, so
    // it is set before a build.
    bottomBand_ = kBottomBand;
}

void NetworkPanorama::getPanoramaMetaData() {
    // The helper lives only for this call and its download holds the record weakly, so a later
    // answer finds nothing to update here.
    const NetworkPanoramaHelper helper{configId_};
    const auto record = helper.getPanoData();
    if (!record) engine::logError("The panorama file %s is missing or malformed", helper.localPath().c_str());
    // An empty page replaces that of an earlier visit, so that no old items stay.
    page_ = record ? *record : PanoramaInfo{};
}

void NetworkPanorama::addChromeElements() {
    const engine::Rect visible = engine::View::get().visibleRect();
    const float y = visible.maxY() - topBand_ / 2;

    Node* back = createButton(AssetStore::Image_Common_Bwd, [] { navigateCallback(); });
    back->setPosition({visible.minX() + leftMargin_ / 2, y});
    // Only shrinks: an image 64 wide gets a scale of 0.5, one 20 wide keeps its size.
    if (back->width() > kBackButtonWidth) back->setScale(kBackButtonWidth / back->width());
    addChrome(back);

    Node* title = createTextLabel(page_.pageTitle, kTitleFontSize);
    title->setColor(engine::kBlack);
    title->setPosition({visible.minX() + leftMargin_ + title->width() / 2, y});
    addChrome(title);
}

void NetworkPanorama::createClusterNodesFromMetaData() {
    for (const ClusterInfo& info : page_.clusterList) {
        // Items without a picture are skipped, so an index into `clusterNodes_` need not match one
        // into `clusterList`.
        if (Node* item = createItem(info)) clusterNodes_.emplace_back(item);
    }
}

Node* NetworkPanorama::createItem(const ClusterInfo& info) const {
    Sprite* picture = Sprite::create(info.imgUri);
    if (!picture->texture()) return nullptr;
    auto* item = Controls::div::create(picture->contentSize());
    // Fits the picture between the bands: at a visible height of 320 it gets 320 - 25 - 50 = 245,
    // so one 490 high is scaled by 0.5. The children below are placed in the picture's unscaled
    // units and shrink with it.
    item->setScale((Utilities::getVisibleSize().height - bottomBand_ - topBand_) / picture->height());
    item->addChildInCenter(picture);

    Node* bubble = createAgeBubble(info.ageGroup);
    item->addChildToRight(bubble);
    shift(bubble, {-kBubbleInset, (picture->height() - bubble->height()) / 2 - kBubbleInset});

    // The button keeps its own copy of the URI, because `info` refers into `page_`, which the next
    // build overwrites.
    Node* store =
        createButton(page_.storeButtonUri, [uri = info.targetUri](Node* sender, engine::ui::TouchEventType type) {
            executeProtocolHandlerUri(sender, type, uri);
        });
    item->addChildToBottom(store);
    shift(store, {0, kEdgeInset});

    Node* column = createInformationColumn(info);
    item->addChildToTop(column);
    shift(column, {0, -kEdgeInset});
    return item;
}

engine::Size NetworkPanorama::getPanoramaSize() {
    // Each item adds a gap, one more than there are between items, so one is taken off first.
    // Three items 100 wide give 40 + 40 - 20 + 3 * 120 = 420.
    float length = leftMargin_ + rightMargin_ - spacing_;
    for (const auto& item : clusterNodes_) length += shownWidthOf(item) + spacing_;
    return {length, Utilities::getVisibleSize().height};
}

void NetworkPanorama::addClusterNodesToParallexNode() {
    const float y = Utilities::getVisibleSize().height / 2 - bottomBand_ / 2;
    float x = leftMargin_;
    for (const auto& item : clusterNodes_) {
        // Whole coordinates for the centre. The next item starts from this rounded position, so
        // the gap stays exactly `spacing_`.
        item->setPosition({std::trunc(x + shownWidthOf(item) / 2), y});
        content()->addChild(item);
        x = item->position().x + spacing_ + shownWidthOf(item) / 2;
    }
}

}  // namespace QmApp::Common

/*
 * Builds two simple views, a captioned picture and a plain button face. Each `render` creates the
 * node that `node()` then returns, so it has to be called first; a second call replaces the node.
 */
#include "templates/tiles/TileViews.h"

#include "controls/effects/NodeBuilders.h"
#include "templates/tiles/TileParts.h"

namespace QmApp::Controls {
namespace {

constexpr char kBandImage[] = "mtbs.png";
constexpr int kBandOpacity = 200;
constexpr int kBandZ = 1;
constexpr int kCaptionZ = 2;
constexpr float kCaptionFontSize = 16;
constexpr engine::Size kButtonSize{43, 30};

}  // namespace

bool imageTileView::render(const imageTileSchema& schema) {
    node_ = engine::Sprite::create(schema.image);
    engine::Node* band = TileParts::picture(kBandImage);
    band->setOpacity(kBandOpacity);
    node_->addChild(band, kBandZ);
    // The band sits at the picture's origin, so its own centre is also the right point in the
    // picture's coordinates. The caption is the band's sibling and needs the higher z to be drawn
    // over it.
    TileParts::placeCentred(node_, TileParts::label(schema.caption, kCaptionFontSize, engine::kWhite),
                            band->contentSize().centre(), kCaptionZ);
    return true;
}

bool buttonView::render(const buttonSchema&) {
    node_ = Common::Utilities::createLine(kButtonSize, engine::kWhite);
    return true;
}

}  // namespace QmApp::Controls

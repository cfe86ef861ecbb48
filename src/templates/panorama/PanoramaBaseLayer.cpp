/*
 * Builds and scrolls a page that may be larger than the screen. Each entry into a scene discards
 * the last build and runs the subclass's steps again. Drags and fling steps both end in
 * `movePanoramaBy`, which limits the content to the visible area and sets the position of the
 * parallax node that carries it. Limits are worked out in content coordinates, which are
 * `kParallaxRatio` times those of the node.
 */
#include "templates/panorama/PanoramaBaseLayer.h"

#include <algorithm>

#include "controls/ProtocolHandler.h"
#include "controls/layout/div.h"
#include "engine/app/View.h"
#include "engine/scene/ParallaxNode.h"
#include "foundation/navigation/Navigator.h"

namespace QmApp::Common {
namespace {

using Controls::AcceleratedScrollDirection;
using engine::Touches;
using engine::Vec2;
using engine::ui::TouchEventType;

constexpr float kParallaxRatio = 2;
constexpr int kParallaxZ = 1000;
// Both layers lie inside the parallax node, where the lower value puts the white sheet behind the
// content.
constexpr int kBackgroundZ = -5;
constexpr int kContentZ = -2;

/// Where content may start so that it covers the visible stretch; content that is shorter stays at its start.
float keptInView(float start, float length, float visibleStart, float visibleLength) {
    // With a length of 900 and 480 visible from 0, the start stays within -420 and 0, so -500
    // becomes -420. Taking at least 0 keeps the lower bound from passing the upper one, which
    // `std::clamp` requires.
    return std::clamp(start, visibleStart - std::max(length - visibleLength, 0.f), visibleStart);
}

}  // namespace

PanoramaBaseLayer::PanoramaBaseLayer(PanoramaDirection direction)
    : ColorLayer(engine::kWhite),
      direction_(direction),
      scroller_(
          this, [this](float step) { shiftPano(step); },
          direction == PanoramaDirection::Horizontal ? AcceleratedScrollDirection::Horizontal
                                                     : AcceleratedScrollDirection::Vertical) {
    // The handlers call virtual methods, so a subclass's override receives the touches.
    auto* listener = listen<engine::AllTouchesListener>();
    listener->onBegan = [this](Touches touches) { onTouchesBegan(touches); };
    listener->onMoved = [this](Touches touches) { onPanoramaMoved(touches); };
    listener->onEnded = [this](Touches touches) { onTouchesEnded(touches); };
}

void PanoramaBaseLayer::onEnter() {
    // A fling left over from the last visit would otherwise go on to move the new content.
    scroller_.stop();
    for (const auto& node : std::exchange(chrome_, {})) removeChild(node);
    removeChild(parallax_);
    clusterNodes_.clear();

    getPanoramaMetaData();
    addChromeElements();
    // The nodes must exist before `createParallexNode`, which measures the page, and `content()`
    // must exist before they are added to it.
    createClusterNodesFromMetaData();
    createParallexNode();
    addClusterNodesToParallexNode();
}

void PanoramaBaseLayer::addChrome(Node* node) {
    addChild(node, engine::kTopZ);
    // Remembered so that the next build can remove it; a node added with `addChild` alone would
    // pile up with each visit.
    chrome_.emplace_back(node);
}

void PanoramaBaseLayer::createParallexNode() {
    panoramaSize_ = getPanoramaSize();
    parallax_ = engine::ParallaxNode::create();
    const auto addSheet = [this](int z) {
        auto* sheet = Controls::div::create(panoramaSize_);
        sheet->setAnchor({});
        parallax_->addLayer(sheet, z, {kParallaxRatio, kParallaxRatio});
        return sheet;
    };
    addSheet(kBackgroundZ)->setColor(engine::kWhite);
    content_ = addSheet(kContentZ);
    addChild(parallax_, kParallaxZ);
    // Halved, because the content moves twice as far: for a visible origin of (0, 20) the node
    // goes to (0, 10) and the content to (0, 20).
    movePanoramaTo(engine::View::get().visibleOrigin() / kParallaxRatio);
}

void PanoramaBaseLayer::onPanoramaMoved(Touches touches) {
    // The scroller sees each move as well, since it needs the drag to work out the fling.
    scroller_.onTouchesMoved(touches);
    // It is the parallax node that follows the finger.
    movePanoramaBy(Vec2{touches.front().delta().x * kParallaxRatio, 0});
}

void PanoramaBaseLayer::movePanoramaBy(float distance) {
    movePanoramaBy(direction_ == PanoramaDirection::Horizontal ? Vec2{distance, 0} : Vec2{0, distance});
}

void PanoramaBaseLayer::movePanoramaBy(Vec2 delta) {
    if (!parallax_) return;
    const engine::Rect visible = engine::View::get().visibleRect();
    // From node to content coordinates and back: a node at -50 with a delta of -30 asks for -130,
    // and if that is within the limits the node goes to -65.
    const Vec2 wanted = parallax_->position() * kParallaxRatio + delta;
    const Vec2 corner{keptInView(wanted.x, panoramaSize_.width, visible.minX(), visible.size.width),
                      keptInView(wanted.y, panoramaSize_.height, visible.minY(), visible.size.height)};
    movePanoramaTo(corner / kParallaxRatio);
}

void PanoramaBaseLayer::movePanoramaTo(Vec2 position) {
    // Sets the position without a limit; `movePanoramaBy` applies it beforehand.
    if (parallax_) parallax_->setPosition(position);
}

void PanoramaBaseLayer::navigateToUriCallback(Node*, TouchEventType type, const std::string& uri) {
    // A touch reports several stages, and acting on each would navigate more than once.
    if (type == TouchEventType::Ended) Services::Navigator::navigateToUri(uri);
}

void PanoramaBaseLayer::executeProtocolHandlerUri(Node*, TouchEventType type, const std::string& uri) {
    if (type == TouchEventType::Ended) ProtocolHandler::getInstance().execute(uri);
}

void PanoramaBaseLayer::navigateCallback() { Services::Navigator::navigateBack(); }

}  // namespace QmApp::Common

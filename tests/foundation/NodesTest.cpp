/*
 * Checks how DomUtils finds nodes by selector, attribute or tag and keeps records on them, and how
 * BaseSprite passes touches on and judges transparency. The search test builds a small tree with
 * addNode and runs the different queries over it, since they do not all visit nodes in the same
 * order.
 */
#include "foundation/data/IUITemplateData.h"
#include "foundation/scenes/BaseSprite.h"
#include "foundation/scenes/DomUtils.h"
#include "support/EngineTest.h"

namespace {

using namespace QmApp::Common;
using namespace support;
using engine::Node;
using QmApp::Schema::IUITemplateData;
using testing::ElementsAre;
using Dom = EngineTest;
using BaseSprites = EngineTest;

// Selector, attribute and tag all tell the same two kinds of node apart, so the results of the
// three searches can be compared.
Node* addNode(Node* parent, const std::string& selector) {
    Node* node = Node::create();
    DomUtils::setSelector(node, selector);
    DomUtils::setAttribute(node, "kind", selector);
    node->setTag(selector == "hit" ? 1 : 2);
    parent->addChild(node);
    return node;
}

TEST_F(Dom, AQueryTriesChildrenFirstAndAListGoesDepthFirst) {
    Node* branch = addNode(scene(), "other");
    Node* deep = addNode(branch, "hit");
    Node* near = addNode(scene(), "hit");
    Node* inner = addNode(near, "hit");

    // The scene holds branch with deep below it, and then near with inner below it. A depth-first
    // search would meet deep first, but the direct child near wins.
    EXPECT_EQ(DomUtils::querySelector(scene(), "hit"), near);
    EXPECT_EQ(DomUtils::queryAttribute(scene(), "kind", "hit"), near);
    EXPECT_EQ(DomUtils::getChildByTagRecursive(branch, 1), deep);
    EXPECT_THAT(DomUtils::querySelectorAll(scene(), "hit"), ElementsAre(deep, near, inner));
    // The lists by tag and of all nodes name the children of a node before they descend, unlike
    // querySelectorAll, which gives deep before near.
    EXPECT_THAT(DomUtils::getChildrenByTagRecursive(scene(), 1), ElementsAre(near, deep, inner));
    EXPECT_THAT(DomUtils::getChildenRecursive(scene()), ElementsAre(branch, near, deep, inner));
    EXPECT_EQ(DomUtils::querySelector(nullptr, "hit"), nullptr);

    // deep goes from under branch, and near takes inner along.
    DomUtils::removeChildrenRecursive(scene(), "hit");
    EXPECT_THAT(DomUtils::getChildenRecursive(scene()), ElementsAre(branch));
}

TEST_F(Dom, RecordsKeepTheirTypeAndEndWithTheNode) {
    Node* node = show(Node::create());
    node->attach(std::string{"a level"});
    EXPECT_EQ(DomUtils::querySelector(scene(), ""), nullptr);

    DomUtils::setData(node, "tile", std::make_unique<IUITemplateData>());
    // A weak pointer shows when the record ends without keeping it alive.
    const std::weak_ptr<IUITemplateData> tile = DomUtils::getData<IUITemplateData>(node, "tile");
    // A record of another type under the same name is ignored, and the first one stays.
    DomUtils::setData(node, "tile", std::make_shared<int>(1));
    EXPECT_FALSE(tile.expired());
    EXPECT_EQ(DomUtils::getData<int>(node, "tile"), nullptr);
    EXPECT_EQ(*node->attachment<std::string>(), "a level");

    DomUtils::setData(node, "number", std::make_shared<int>(1));
    DomUtils::setData(node, "number", nullptr);
    EXPECT_FALSE(DomUtils::getData(node, "number"));

    node->removeFromParent();
    // The record is checked after a frame, when the removed node has been released.
    stepFrame();
    EXPECT_TRUE(tile.expired());
}

struct CountingSprite : BaseSprite {
    void onTouchesMoved(engine::Touches) override { ++moves; }
    int moves = 0;
};

TEST_F(BaseSprites, AChildThatWasPressedHearsMovesOutsideItself) {
    auto* parent = show(engine::make<BaseSprite>());
    // Only the parent registers for touches, so whatever the child hears comes through it.
    parent->registerTouchHandlers();
    auto* child = engine::make<CountingSprite>();
    child->setContentSize({20, 20});
    child->setPosition({100, 100});
    parent->addChild(child);

    // This drag starts outside the child, which covers 20 by 20 around its position, so the child
    // hears nothing.
    drag({200, 200}, {300, 200});
    EXPECT_EQ(child->moves, 0);
    press({100, 100});
    moveFinger({300, 200});
    EXPECT_EQ(child->moves, 1);
}

TEST_F(BaseSprites, TransparencyIsReadFromWhatTheSpriteDraws) {
    auto topHalf = engine::Image::blank(20, 20);
    // Half of the bytes are filled from the first row on, which makes the upper ten rows opaque
    // and leaves the lower ten transparent.
    std::fill_n(topHalf.pixels.begin(), topHalf.pixels.size() / 2, 255);
    auto* sprite = show(engine::make<BaseSprite>());
    sprite->setTexture(engine::Texture::create(topHalf));
    sprite->setPosition({100, 100});
    // The sprite spans 90 to 110 on both axes with y pointing up, so 105 hits the opaque half and
    // 95 the clear one. A point beside the sprite counts as transparent.
    EXPECT_FALSE(sprite->isPixelTransparentAtLocation({100, 105}));
    EXPECT_TRUE(sprite->isPixelTransparentAtLocation({100, 95}));
    EXPECT_TRUE(sprite->isPixelTransparentAtLocation({150, 105}));
}

}  // namespace

/*
 * Checks the node tree: how long objects live, the order in which scenes change, transforms, the
 * order of children and how the view fits the design to a window. Lifetimes and scene changes are
 * settled when a frame is stepped, so those tests look both before and after stepFrame(). The
 * geometry tests need no frame and compare the results at once.
 */
#include "engine/action/Actions.h"
#include "engine/app/View.h"
#include "engine/scene/ParallaxNode.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

using NodeTest = EngineTest;

/// Writes its coming and going in a diary.
template <class Base>
class Diarist : public Base {
public:
    Diarist(std::string name, std::vector<std::string>& diary) : diary_(diary) { this->setName(std::move(name)); }
    // The base part is still whole while this body runs, so the name can be read.
    ~Diarist() override { diary_.push_back(this->name() + " ends"); }

private:
    void onEnter() override { diary_.push_back(this->name() + " enters"); }
    void onExit() override { diary_.push_back(this->name() + " exits"); }

    // The destructor writes here too, so the diary must outlive the object.
    std::vector<std::string>& diary_;
};

TEST_F(NodeTest, AnObjectLivesToTheEndOfTheFrameUnlessItIsHeld) {
    // A weak handle keeps nothing alive. This node has no owner and goes with the frame, the next
    // one is kept by the scene and the third by its Ref.
    const Weak<Node> loose = Node::create();
    const Weak<Node> child = show(Node::create());
    const Ref<Node> held = Node::create();
    EXPECT_TRUE(loose);
    stepFrame();
    EXPECT_FALSE(loose);
    ASSERT_TRUE(child);

    int calls = 0;
    // The first call still counts, because a removed node lives until the frame ends. After the
    // step the node is gone and the wrapper does nothing.
    auto callback = whileAlive(child, [&] { ++calls; });
    child->removeFromParent();
    callback();
    stepFrame();
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(held->useCount(), 1);
}

TEST_F(NodeTest, TheOldSceneEndsBeforeTheNewOneEntersBetweenFrames) {
    std::vector<std::string> diary;
    Director::get().showScene(make<Diarist<Scene>>("old", diary));
    stepFrame();
    show(make<Diarist<Node>>("child", diary));
    // The change waits for the next frame, so the old scene is still the current one on the next
    // line.
    Director::get().showScene(make<Diarist<Scene>>("new", diary));
    EXPECT_EQ(scene()->name(), "old");
    stepFrame();
    // The old scene and its child are destroyed before the new scene enters, so the two scenes'
    // contents are not alive on stage together.
    EXPECT_THAT(diary, ElementsAre("old enters", "child enters", "child exits", "old exits", "old ends", "child ends",
                                   "new enters"));
    // The new scene refers to the local diary, so it has to go before this function returns.
    Director::get().closeScenes();
}

TEST_F(NodeTest, PlacesScalesAndTurnsClockwiseAboutTheAnchor) {
    Node* node = show(Node::create());
    node->setContentSize({40, 20});
    node->setAnchor(kAnchorCentre);
    node->setPosition({100, 100});
    node->setScale(2);
    // 40 by 20 doubled is 80 by 40, and centred on (100, 100) it starts at (60, 80).
    EXPECT_EQ(node->boundingBox(), Rect(60, 80, 80, 40));

    node->setRotation(90);
    // The middle of the right edge lies 20 from the anchor, 40 when scaled. A quarter turn
    // clockwise takes it from the right to straight below, at (100, 60).
    EXPECT_LT(node->toWorld({40, 10}).distanceTo({100, 60}), 1e-3);
    EXPECT_LT(node->toLocal({100, 60}).distanceTo({40, 10}), 1e-3);
    // A scale of 0 has no inverse, so not even the node's own position may count as inside.
    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({100, 100}));

    Layer* layer = Layer::create();
    layer->setScale(0.5f);
    // A layer shrinks about its centre but is placed by its corner: half of 568 by 320 leaves
    // margins of 142 and 80. Once placed by the anchor, its centre sits on its position, the
    // origin.
    EXPECT_EQ(layer->boundingBox(), Rect(142, 80, 284, 160));
    layer->setPlacedByAnchor(true);
    EXPECT_EQ(layer->boundingBox().centre(), Vec2());
}

TEST_F(NodeTest, OrdersChildrenByZThenArrivalAndRefusesACycle) {
    Node* parent = show(Node::create());
    for (const auto& [tag, z] : {std::pair{1, 0}, {2, kTopZ}, {3, -1}, {4, 0}}) {
        Node* child = Node::create();
        child->setTag(tag);
        child->setZ(z);
        parent->addChild(child);
    }
    // Adding an ancestor would close a loop. It is refused with one logged error, and the order
    // checked below shows the tree unharmed.
    parent->childByTag(1)->addChild(parent);
    EXPECT_EQ(takeErrors().size(), 1u);

    std::vector<int> tags;
    for (const auto& child : parent->children()) tags.push_back(child->tag());
    EXPECT_THAT(tags, ElementsAre(3, 1, 4, 2));
}

TEST_F(NodeTest, AParallaxChildMovesByItsRatioOnScreen) {
    auto* parallax = show(ParallaxNode::create());
    Node* child = Node::create();
    parallax->addLayer(child, 0, {2, -0.5f}, {5, 5});
    parallax->setPosition({10, 20});
    // Each axis is position times ratio plus offset: 10 * 2 + 5 = 25 and 20 * -0.5 + 5 = -5.
    EXPECT_EQ(child->worldPosition(), Vec2(25, -5));
}

TEST_F(NodeTest, TheViewCropsTheDesignAroundItsExactCentre) {
    View& view = View::get();
    for (const Size window : {Size{1366, 768}, {1024, 768}, {1000, 700}, {2560, 1080}, {600, 900}}) {
        // Windows such as 600 by 900 or 2560 by 1080 (2.37) lie outside the permitted shapes and
        // get a surface whose ratio is within them.
        const Size frame = View::surfaceFor(window);
        EXPECT_THAT(frame.width / frame.height, testing::AllOf(testing::Ge(1.333f), testing::Le(1.801f)));
        view.setFrameSize(frame);
        EXPECT_EQ(view.visibleRect().centre(), Vec2(284, 160));
        EXPECT_TRUE(view.visibleSize().width == 568 || view.visibleSize().height == 320);
    }
}

}  // namespace

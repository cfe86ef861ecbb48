/*
 * Drives the editable tray with simulated fingers and checks when a piece is plucked, when the
 * list scrolls instead, and where a piece ends up when it is let go. The fixture supplies the
 * callbacks that the tray calls: plucking moves a piece's wrapper from the list into the scene,
 * and a drop on the board repacks the list. Each call is logged, so tests can check which ones
 * came and in what order. A test calls fill once, before it touches anything.
 */
#include <random>

#include "controls/effects/NodeBuilders.h"
#include "controls/tray/EditableListView.h"
#include "engine/input/Events.h"
#include "support/AppTest.h"

namespace {

using namespace support;
using engine::Node;
using engine::Size;
using engine::Vec2;
using QmApp::Controls::EditableListView;
using Wrapper = QmApp::Controls::EditableListViewItemNode;
using testing::ElementsAre;

constexpr Size kTraySize{110, 300};
constexpr Vec2 kTrayCorner{420, 10};
constexpr Vec2 kBoardSpot{200, 160};
constexpr float kBoardScale = 1.5f;

/// A tray that is wired as the game wires it.
class Tray : public BootedAppTest {
protected:
    void fill(const std::vector<Size>& sizes) {
        Node* frame = show(Node::create());
        frame->setPosition(kTrayCorner);
        tray = EditableListView::create(kTraySize);
        frame->addChild(tray);
        tray->setBounces(true);
        tray->setEnvNode(scene());
        tray->setOnPluckToEnvCallback([this](Node* piece) {
            calls.push_back("pluck");
            Wrapper* wrapper = Wrapper::wrapperOf(piece);
            // Read before pluckItem takes the wrapper out of the list, since a world position
            // depends on the nodes above it. The wrapper then goes under the scene, where this
            // place serves as its position.
            const Vec2 place = wrapper->worldPosition();
            tray->pluckItem(wrapper);
            wrapper->setScale(kBoardScale);
            wrapper->setPosition(place);
            scene()->addChild(wrapper, 1);
        });
        tray->setOnDropToEnvCallback([this](Node* piece) {
            calls.push_back("board");
            tray->repackAfterRemove(Wrapper::wrapperOf(piece));
        });
        tray->setOnDropToList([this](Node*) { calls.push_back("tray"); });
        for (Size size : sizes) pieces.push_back(QmApp::Common::Utilities::createLine(size, engine::kRed));
        tray->render(pieces);
    }
    void fill(int count) { fill(std::vector<Size>(count, {40, 40})); }

    std::vector<float> heights() const {
        std::vector<float> result;
        // Measured against the tray and not its content, so scrolling shows in the result.
        for (const auto& item : tray->getItems()) result.push_back(tray->toLocal(item->worldPosition()).y);
        return result;
    }
    bool isInTray(Node* piece) const { return tray->isListItem(piece->parent()); }

    /// The items are packed, and they fill the view or, when they are too few, all lie inside it.
    void expectAtRest() const {
        const auto packed = tray->calculatePositionsAndHeight();
        const std::vector<float> shown = heights();
        if (shown.empty()) return;
        // How far the packed column is shifted within the view. A column of 1000 has a slack of
        // 300 - 1000 = -700, so bottom may lie from -700 to 0; a column of 200 has 100, so from 0
        // to 100.
        const float bottom = shown[0] - packed.y[0];
        for (std::size_t index = 0; index < shown.size(); ++index) {
            EXPECT_NEAR(shown[index], bottom + packed.y[index], 0.01);
            EXPECT_NEAR(tray->getItems()[index]->position().x, kTraySize.width / 2, 0.01);
        }
        const float slack = kTraySize.height - packed.total;
        EXPECT_GE(bottom, std::min(slack, 0.f) - 0.01);
        EXPECT_LE(bottom, std::max(slack, 0.f) + 0.01);
    }

    EditableListView* tray = nullptr;
    std::vector<Node*> pieces;
    std::vector<std::string> calls;
};

TEST_F(Tray, CentresAShortListAndShrinksWhatDoesNotFit) {
    fill({{40, 40}, {40, 60}, {200, 80}});
    // An item takes its height plus 10. The third shrinks from 200 to 100 wide and so to 40 high,
    // which makes the column 50 + 70 + 50 = 170. Centring leaves 65 below it, and the first centre
    // is at 65 + 5 + 20 = 90.
    EXPECT_THAT(heights(), ElementsAre(90, 150, 210));
    EXPECT_EQ(pieces[0]->parent()->scale(), 1);
    EXPECT_EQ(pieces[2]->parent()->scale(), 0.5f);

    tray->render({});
    EXPECT_EQ(tray->getItems().size(), 3u);
}

TEST_F(Tray, ALongListOpensAtItsTop) {
    fill(30);
    EXPECT_EQ(heights().back(), 275);
}

TEST_F(Tray, OnlyAMoveOfFourPointsWithinFortyFiveDegreesOfLeftPlucks) {
    fill(4);
    // The first two rows each miss by 0.1: 3.9 is too short, and 4.1 up against 4 left is too
    // steep. The plucking row must come last, as it takes the piece out of the tray.
    const std::pair<Vec2, bool> cases[] = {
        {{-3.9, 0}, false}, {{-4, 4.1}, false}, {{0, 30}, false}, {{20, 0}, false}, {{-4, 4}, true}};
    for (const auto& [move, plucks] : cases) {
        const Vec2 start = centreOf(pieces[1]);
        engine::Touch touch{0, start, start, start};
        engine::Events::get().dispatchTouches(engine::TouchPhase::Began, {&touch, 1});
        touch.location += move;
        engine::Events::get().dispatchTouches(engine::TouchPhase::Moved, {&touch, 1});
        EXPECT_EQ(!isInTray(pieces[1]), plucks) << move.x << ", " << move.y;
        engine::Events::get().dispatchTouches(engine::TouchPhase::Ended, {&touch, 1});
        advance(1);
    }
}

TEST_F(Tray, TheGrabbedPointStaysUnderTheFingerAtAnySpeed) {
    fill(std::vector<Size>(3, {200, 80}));
    // This point is off the centre of the 200 by 80 piece, so the change from scale 0.5 in the
    // tray to 1.5 on the board would pull it from the finger unless the piece is shifted to match.
    const Vec2 grabbed{30, 60};
    for (std::size_t index = 0; double seconds : {0.02, 0.3, 20.0}) {
        Node* piece = pieces[index++];
        const Vec2 target{100 * index, 100};
        press(piece->toWorld(grabbed));
        slideFinger({target.x, piece->toWorld(grabbed).y}, seconds);
        slideFinger(target, 0.1);
        EXPECT_LT(piece->toWorld(grabbed).distanceTo(target), 0.01) << seconds;
        release();
        advance(0.5);
        tray->unwrapNodeFromItemNodeWrapper(piece->parent());
    }
    EXPECT_THAT(calls, ElementsAre("pluck", "board", "pluck", "board", "pluck", "board"));
}

TEST_F(Tray, AnUpwardDragScrollsAndASlowTurnLeftStillPlucks) {
    fill(20);
    tray->setOffset({0, -300});
    const Vec2 start = centreOf(pieces[8]);
    press(start);
    slideFinger(start + Vec2{0, 60}, 0.5);
    EXPECT_NEAR(tray->offset().y, -240, 0.01);
    EXPECT_TRUE(calls.empty());

    slideFinger(start + Vec2{-30, 60}, 3);
    EXPECT_THAT(calls, ElementsAre("pluck"));
    slideFinger(kBoardSpot, 0.2);
    EXPECT_NEAR(tray->offset().y, -240, 0.01);
    EXPECT_LT(centreOf(pieces[8]).distanceTo(kBoardSpot), 0.01);
}

TEST_F(Tray, AListThatWasPulledPastItsEndSpringsBackWhileThePieceIsStillHeld) {
    fill(20);
    const float top = tray->offset().y;
    const Vec2 start = centreOf(pieces[18]);
    press(start);
    slideFinger(start - Vec2{0, 80}, 0.3);
    EXPECT_LT(tray->offset().y, top - 20);
    slideFinger(start - Vec2{150, 80}, 0.3);
    advance(1);
    // The end is still 300 - 1000 = -700, counted with all 20 places: the room of a held piece is
    // not closed up before the drop.
    EXPECT_EQ(tray->offset().y, top);
}

TEST_F(Tray, AScrollThatEndsOffTheTrayIsNoDropOnTheBoard) {
    fill(20);
    const Vec2 start = centreOf(pieces[19]);
    // From a centre at 285 the finger ends at 318, above the tray's top edge at 310.
    drag(start, start + Vec2{0, 33});
    EXPECT_THAT(calls, ElementsAre("tray"));
}

TEST_F(Tray, APieceLetGoOverTheTraySlidesInBetweenItsNeighbours) {
    fill(4);
    const Vec2 between = (centreOf(pieces[2]) + centreOf(pieces[3])) / 2;
    press(centreOf(pieces[0]));
    slideFinger({200, 85}, 0.2);
    slideFinger(between - Vec2{20, 0}, 0.2);
    release();
    EXPECT_THAT(calls, ElementsAre("pluck", "tray"));
    EXPECT_EQ(tray->getItems()[2]->getInnerNode(), pieces[0]);
    EXPECT_EQ(pieces[0]->parent()->scale(), 1);
    advance(0.5);
    // The piece keeps the height at which it was let go and its neighbours make room. The column
    // is not centred again: its bottom comes to rest at 75, where centring would give 50.
    EXPECT_LT(centreOf(pieces[0]).distanceTo(between), 0.01);
    expectAtRest();
}

TEST_F(Tray, ALoosePieceIsDraggedInAnyDirectionAndHidesThoseBeneathIt) {
    fill(3);
    for (int index : {0, 1}) {
        drag(centreOf(pieces[index]), kBoardSpot);
        advance(0.5);
    }
    drag(kBoardSpot, kBoardSpot + Vec2{10, 100});
    EXPECT_LT(centreOf(pieces[0]).distanceTo(kBoardSpot), 0.01);
    EXPECT_LT(centreOf(pieces[1]).distanceTo(kBoardSpot + Vec2{10, 100}), 0.01);
    EXPECT_THAT(heights(), ElementsAre(150));

    press(kBoardSpot);
    moveFinger({3, 160});
    EXPECT_LT(centreOf(pieces[0]).distanceTo(kBoardSpot), 0.01) << "it followed the finger off the screen";
}

TEST_F(Tray, ACancelledTouchDropsThePieceWhereItIs) {
    fill(3);
    press(centreOf(pieces[1]));
    slideFinger(kBoardSpot, 0.2);
    cancelTouches();
    EXPECT_THAT(calls, ElementsAre("pluck", "board"));
    EXPECT_LT(centreOf(pieces[1]).distanceTo(kBoardSpot), 0.01);
}

TEST_F(Tray, APieceIsOutOfReachWhileUnseenAndOpaqueOncePlucked) {
    fill(20);
    // The piece's top edge is 5 points below the tray, so a point 7 below is within the piece but
    // clipped from view.
    const Vec2 clipped{centreOf(pieces[13]).x, kTrayCorner.y - 7};
    ASSERT_TRUE(pieces[13]->containsWorldPoint(clipped));
    drag(clipped, {200, 30});
    tray->fadeOutItems(0);
    drag(centreOf(pieces[17]), {200, centreOf(pieces[17]).y});
    EXPECT_TRUE(calls.empty());

    tray->fadeInItems(2);
    advance(0.5);
    drag(centreOf(pieces[17]), kBoardSpot);
    EXPECT_EQ(pieces[17]->opacity(), 255);
    EXPECT_LT(pieces[16]->opacity(), 200);
    tray->render({pieces[16]});
    advance(2);
    EXPECT_EQ(tray->getItems()[0]->getInnerNode()->opacity(), 255);
}

TEST_F(Tray, ASecondFingerNeitherStealsAPieceNorIsBlockedByARestingOne) {
    fill(20);
    press(centreOf(pieces[19]), 0);
    press(centreOf(pieces[17]), 1);
    slideFinger(kBoardSpot, 0.2, 1);
    // Finger 2 presses the piece that finger 1 holds. It must neither move the piece nor, when
    // lifted, count as a drop.
    press(kBoardSpot, 2);
    slideFinger({50, 50}, 0.2, 2);
    release(2);
    EXPECT_LT(centreOf(pieces[17]).distanceTo(kBoardSpot), 0.01);
    EXPECT_THAT(calls, ElementsAre("pluck"));

    const float before = tray->offset().y;
    press(centreOf(pieces[15]), 2);
    slideFinger(centreOf(pieces[15]) + Vec2{0, 50}, 0.2, 2);
    EXPECT_NEAR(tray->offset().y, before + 50, 0.01);
}

TEST_F(Tray, ItemsSlideWithoutAJumpWhereverTheListIsScrolled) {
    fill(std::vector<Size>(12, {200, 100}));
    for (float scrolled : {-420.f, -200.f, -10.f, 0.f, -170.f, -90.f, -30.f, -20.f, 0.f}) {
        tray->setOffset({0, scrolled});
        const auto middle = std::ranges::min(
            tray->getItems(), {}, [](const auto& item) { return std::abs(item->worldPosition().y - kBoardSpot.y); });
        press(centreOf(middle));
        slideFinger(kBoardSpot, 0.1);
        std::vector<float> before = heights();
        release();
        // The frame steps after the loop body, so the first comparison comes straight after the
        // release and catches a jump in the drop itself. Pointwise also fails if the number of
        // items changes.
        for (int frame = 0; frame < 40; ++frame, stepFrame()) {
            ASSERT_THAT(heights(), testing::Pointwise(testing::FloatNear(4), before)) << scrolled;
            before = heights();
        }
        expectAtRest();
        tray->unwrapNodeFromItemNodeWrapper(middle);
    }
}

TEST_F(Tray, ComesToRestWithEveryPieceAfterAnyPlayOfTwoFingers) {
    fill(9);
    // The fixed seed makes a failure repeatable. The spots cover the tray and 90 points of the
    // board to its left.
    std::mt19937 dice(7);
    const auto spot = [&] { return Vec2{330 + dice() % 200, 10 + dice() % 300}; };
    for (int round = 0; round < 40; ++round) {
        for (int step = 0; step < 25; ++step) {
            const int finger = static_cast<int>(dice() % 2);
            press(spot(), finger);
            slideFinger(spot(), 0.02 * (1 + dice() % 5), finger);
            if (dice() % 2) release(finger);
        }
        cancelTouches();
        advance(3);
        expectAtRest();
        // A loose piece sits in a wrapper directly under the scene. Together with the list these
        // must make up all 9 pieces, so none is lost or counted twice.
        const auto loose = std::ranges::count(pieces, scene(), [](Node* piece) { return piece->parent()->parent(); });
        ASSERT_EQ(tray->getItems().size() + loose, pieces.size());
    }
}

}  // namespace

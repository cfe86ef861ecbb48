/*
 * Drives named events, key presses and finger touches through the engine and checks who hears them
 * and in what order. The fixture's helpers turn a listener's calls into words in one shared list,
 * so the order of words is the order of delivery. A test hangs listeners on nodes or subscribes
 * them with a number, acts, then compares the list and empties it with heard(). The last test
 * collects movement deltas instead of words.
 */
#include "engine/app/View.h"
#include "engine/input/Events.h"
#include "engine/input/Pointers.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InputTest : public EngineTest {
protected:
    static Node* add(Node* parent, int z = 0) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }
    // The argument is taken generically, so one helper fits event, key and touch callbacks alike.
    // The word is copied into the lambda, but the fixture is held by pointer.
    auto note(std::string what) {
        return [this, what](const auto&) { heard_.push_back(what); };
    }
    // onBegan must return a bool, so the comma expression first notes the word and then yields
    // true, which keeps the touch coming to this listener.
    TouchListener* claimAll(Node* node, const std::string& name) {
        auto* listener = node->listen<TouchListener>();
        listener->onBegan = [began = note(name + " began")](const Touch& touch) { return began(touch), true; };
        listener->onMoved = note(name + " moved");
        listener->onEnded = note(name + " ended");
        listener->onCancelled = note(name + " cancelled");
        return listener;
    }
    // Empties the list as it returns it, so each expectation sees only what was heard since the
    // one before.
    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

private:
    std::vector<std::string> heard_;
};

TEST_F(InputTest, NodesHearFirstTopmostFirstThenFixedPriorities) {
    // Subscribed first with 5 yet heard last: lower numbers go first, and the two with 1 keep the
    // order in which they subscribed.
    const auto late = Events::get().on("E", note("5"), 5);
    const auto first = Events::get().on("E", note("1a"), 1);
    const auto second = Events::get().on("E", note("1b"), 1);
    Node* parent = add(scene());
    add(scene(), 1)->listen<EventListener>("E", note("top"));
    parent->listen<EventListener>("E", note("parent"));
    parent->listen<EventListener>("Other", note("other"));
    // A negative z puts this node beneath its parent, so it hears after the parent, while the
    // child with z 0 hears before it.
    add(parent, -1)->listen<EventListener>("E", note("beneath"));
    add(parent)->listen<EventListener>("E", note("child"));
    Node* paused = add(parent);
    paused->listen<EventListener>("E", note("paused"));
    paused->pause();

    Events::get().raise("E");
    EXPECT_THAT(heard(), ElementsAre("top", "child", "parent", "beneath", "1a", "1b", "5"));
}

TEST_F(InputTest, ListenersChangedDuringADispatchMissIt) {
    Subscription added;
    Subscription removed = Events::get().on("E", note("removed"), 2);
    Node* doomed = add(scene());
    doomed->listen<EventListener>("E", note("doomed"));
    Node* top = add(scene());
    // Added last at the same z, this node hears first. Its handler then drops the other two
    // listeners and its own node in mid-dispatch: neither of them may still be called, and the one
    // added here must wait for the next raise.
    top->listen<EventListener>("E", [&](const Event& event) {
        EXPECT_EQ(*event.get<int>(), 7);
        added = Events::get().on("E", note("added"));
        removed.reset();
        doomed->removeFromParent();
        top->removeFromParent();
    });
    Events::get().raise("E", 7);
    EXPECT_THAT(heard(), IsEmpty());
    Events::get().raise("E");
    EXPECT_THAT(heard(), ElementsAre("added"));
}

TEST_F(InputTest, AStoppedKeyGoesNoFurther) {
    auto* page = make<KeyListener>();
    page->onReleased = note("page");
    const auto subscription = Events::get().add(page, 5);
    auto* dialog = add(scene())->listen<KeyListener>();
    // A listener on a node comes before the page's fixed 5. It stops the first press and removes
    // itself while its own callback runs, so the second press gets through to the page.
    dialog->onReleased = [dialog](KeyEvent& event) {
        event.stop();
        dialog->remove();
    };
    pressBack();
    EXPECT_THAT(heard(), IsEmpty());
    pressBack();
    EXPECT_THAT(heard(), ElementsAre("page"));
}

TEST_F(InputTest, ATouchGoesOnAfterReparentingAndThoseWhoLoseItGetACancel) {
    // Despite its z of 9 this listener hears last, since touch listeners on nodes come before
    // those for all touches.
    auto* map = add(scene(), 9)->listen<AllTouchesListener>();
    map->onBegan = note("map began");
    map->onMoved = note("map moved");
    map->onCancelled = note("map cancelled");
    Node* list = add(scene());
    claimAll(list, "list");
    Node* piece = add(list);
    TouchListener* grip = claimAll(piece, "piece");

    press({100, 100});
    EXPECT_THAT(heard(), ElementsAre("piece began", "list began", "map began"));
    // Swallowing is switched on in mid-touch and takes effect at the next move: the piece keeps
    // the touch, the others get one cancel each, and the second move reaches the piece alone.
    grip->swallows = true;
    piece->removeFromParent();
    scene()->addChild(piece);
    moveFinger({90, 100});
    moveFinger({80, 100});
    release();
    EXPECT_THAT(heard(), ElementsAre("piece moved", "list cancelled", "map cancelled", "piece moved", "piece ended"));

    press({100, 100});
    // Going to the background cancels the touch, so the release that follows has nothing left to
    // end.
    Director::get().enterBackground();
    release();
    EXPECT_THAT(heard(), ElementsAre("piece began", "piece cancelled"));
}

TEST_F(InputTest, APressOnTheBarsBesideThePictureTouchesNothingButADragMayGoThere) {
    View::get().setFrameSize({1024, 768});
    // The left border of the visible picture. Five points to its left a press begins nothing, but
    // a touch begun five points to its right goes on when it crosses over.
    const Vec2 edge{View::get().visibleOrigin().x, 100};
    claimAll(add(scene()), "map");

    press(edge - Vec2{5, 0});
    release();
    EXPECT_THAT(heard(), IsEmpty());
    press(edge + Vec2{5, 0});
    moveFinger(edge - Vec2{5, 0});
    release();
    EXPECT_THAT(heard(), ElementsAre("map began", "map moved", "map ended"));
}

TEST_F(InputTest, TheFirstMoveComesAfterSixPointsAndThenOneAFrameForEachFinger) {
    std::vector<std::pair<int, Vec2>> moves;
    claimAll(add(scene()), "")->onMoved = [&](const Touch& touch) { moves.emplace_back(touch.id, touch.delta()); };
    press({100, 100});
    press({200, 100}, 1);
    // Five steps of one point stay silent. The sixth reaches six points and is told as one move of
    // -6, so no distance is lost.
    for (int x = 99; x >= 94; --x) moveFinger({x, 100});
    // Two moves without a frame between them are merged: from (94, 100) to (92, 101) gives a
    // single delta of (-2, 1).
    Pointers::get().move(0, {93, 100});
    Pointers::get().move(0, {92, 101});
    stepFrame();
    // The second finger had not moved until now, so lifting it at 220 first gives the outstanding
    // move of 20, without waiting for a frame.
    Pointers::get().release(1, {220, 100});
    EXPECT_THAT(moves, ElementsAre(std::pair(0, Vec2(-6, 0)), std::pair(0, Vec2(-2, 1)), std::pair(1, Vec2(20, 0))));
}

}  // namespace

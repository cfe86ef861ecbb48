/*
 * Runs the widgets on a live scene: scroll views, clicks, a menu, a stacking layout and trees read
 * from JSON. Fingers are simulated with press, drag and tap, and time is then advanced so that
 * glides and bounces can settle before offsets or callbacks are checked. A scroll offset of 0
 * shows the lower end of the content, and more negative values show what lies higher.
 */
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetFile.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace engine::ui;
using namespace support;
using testing::ElementsAre;

class Widgets : public EngineTest {
protected:
    /// 200 by 200 at (100, 50), scrolled to the middle of a content 2200 high.
    static ScrollView* scrollView() {
        ScrollView* view = show(ScrollView::create({200, 200}));
        view->setPosition({100, 50});
        view->setInnerSize({200, 2200});
        // Offsets run from 200 - 2200 = -2000 to 0, so this is the middle.
        view->setOffset({0, -1000});
        return view;
    }
};

TEST_F(Widgets, AFlingGlidesOnUnlessTheFingerStoppedFirst) {
    ScrollView* view = scrollView();
    press({200, 60});
    // The finger goes up by 100, taking the offset to -900. Its 50 sideways do nothing, as the
    // content is no wider than the view, and the rest before the release takes away the fling.
    slideFinger({250, 160}, 0.2);
    advance(0.3);
    release();
    advance(1);
    EXPECT_LT(view->offset().distanceTo({0, -900}), 0.01);

    drag({200, 160}, {200, 60}, 0.2);
    advance(0.3);
    // The drag alone ends at -1000, so anything past that is the glide.
    EXPECT_LT(view->offset().y, -1060);
    // A press catches the gliding content and holds it where it is.
    press({200, 160});
    const Vec2 caught = view->offset();
    advance(0.3);
    EXPECT_EQ(view->offset(), caught);
}

TEST_F(Widgets, ContentPassesItsEndOnlyWithBounceAndAlwaysComesBack) {
    ScrollView* view = scrollView();
    for (bool bounces : {false, true}) {
        float furthest = -1000;
        view->setOnScroll([&] { furthest = std::max(furthest, view->offset().y); });
        view->setBounces(bounces);
        view->setOffset({0, -300});
        // The finger covers only 180 of the 300 left, so reaching the end is up to the fling.
        drag({200, 60}, {200, 240}, 0.1);
        advance(2);
        EXPECT_EQ(furthest > 0, bounces);
        EXPECT_LT(furthest, 80);
        EXPECT_EQ(view->offset().y, 0);
        // The callback refers to furthest, which ends with this round of the loop.
        view->setOnScroll({});
    }
    press({200, 60});
    slideFinger({200, 300}, 0.3);
    EXPECT_GT(view->offset().y, 40);
    // The finger lifts while the view is paused, yet after resuming the overhang must still go
    // back to 0.
    view->pause();
    release();
    view->resume();
    advance(1);
    EXPECT_EQ(view->offset().y, 0);
}

TEST_F(Widgets, InAScrollViewAWidgetIsClickedOnlyWhereItShowsAndNotByAScroll) {
    using enum TouchEventType;
    std::vector<TouchEventType> heard;
    Layout* row = Layout::create({200, 100});
    // On screen the row starts at 970 - 1000 + 50 = 20, but the view begins at 50. The tap at 30
    // hits a hidden part and is not heard, and the drag from 70 scrolls, which turns the click
    // into a cancel.
    row->setY(970);
    row->setTouchEnabled(true);
    row->setTouchCallback([&](Node*, TouchEventType type) {
        if (type != Moved) heard.push_back(type);
    });
    scrollView()->addChild(row);
    tap({200, 30});
    tap({200, 70});
    drag({200, 70}, {200, 90});
    EXPECT_THAT(heard, ElementsAre(Began, Ended, Began, Cancelled));
}

TEST_F(Widgets, AMenuPicksTheItemWhereTheFingerLifts) {
    Menu* menu = show(Menu::create());
    std::vector<int> picked;
    // The items leave a gap at 150. Lifting in the gap, pressing first in the gap, or a cancelled
    // touch picks nothing; only the drag from one item to the other does, and it picks the second.
    for (int x : {100, 200}) {
        auto* item = MenuItem::create(Layout::create({40, 40}), nullptr, [&, x](Node*) { picked.push_back(x); });
        item->setPosition({x, 100});
        menu->addChild(item);
    }
    drag({100, 100}, {200, 100});
    drag({100, 100}, {150, 100});
    drag({150, 100}, {100, 100});
    press({100, 100});
    cancelTouches();
    EXPECT_THAT(picked, ElementsAre(200));
}

TEST_F(Widgets, ALayoutStacksItsChildrenWithTheirMargins) {
    Layout* column = Layout::create({100, 100}, Arrangement::Vertical);
    // The boxes are stacked whatever the anchors. The first has its bottom at 100 - 5 - 20 = 75,
    // the second at 75 - 2 - 5 - 20 = 48.
    for (Vec2 anchor : {Vec2{}, kAnchorCentre}) {
        Layout* child = Layout::create({40, 20});
        child->setAnchor(anchor);
        child->setMargin({.left = 3, .top = 5, .bottom = 2});
        column->addChild(child);
    }
    EXPECT_EQ(column->children()[0]->boundingBox(), Rect(3, 75, 40, 20));
    EXPECT_EQ(column->children()[1]->boundingBox(), Rect(3, 48, 40, 20));
}

TEST_F(Widgets, AWidgetFileBecomesATreeAndABrokenOneAnEmptyLayout) {
    const auto read = [](const std::string& text) {
        Files::get().write("widgets.json", text);
        return readWidgetFile(Files::get().writableDirectory() + "widgets.json");
    };
    // The 7 among the children is passed over, and a string for x does not cost that entry its own
    // children. Neither is logged, as the single error counted at the end belongs to the broken
    // file.
    Layout* root = show(read(R"({"tag": 81, "width": 200, "height": 100, "color": [0, 255, 0], "children": [7,
        {"type": "button", "name": "Home", "x": 50, "y": 60, "text": "Go"},
        {"x": "wrong", "children": [{"type": "text", "text": "Hello", "fontSize": 14}]}]})"));
    EXPECT_EQ(root->tag(), 81);
    EXPECT_EQ(drawnColorAt({190, 90}), kGreen);
    EXPECT_EQ(find<Button>(), root->childByName("Home"));
    EXPECT_EQ(find<Button>()->position(), Vec2(50, 60));
    EXPECT_THAT(shownTexts(), ElementsAre("Go", "Hello"));

    // Text that stops short still gives a layout, an empty one, so the caller has no null to
    // handle.
    EXPECT_TRUE(read("{\"children\": [")->children().empty());
    EXPECT_EQ(takeErrors().size(), 1u);
}

}  // namespace

/*
 * Tests a table view that builds its cells on demand, using a cell factory that records each index
 * it is asked for.
 */
#include "engine/ui/TableView.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace engine::ui;
using namespace support;
using testing::ElementsAre;

class Table : public EngineTest {
protected:
    /// Ten square cells of 80 in a view of 200 by 200.
    TableView* table(ScrollDirection direction) {
        const auto cellAt = [this](int index) {
            made.push_back(index);
            return Node::create();
        };
        auto* view = show(TableView::create({200, 200}, {[] { return 10; }, [](int) { return Size{80, 80}; }, cellAt}));
        view->setDirection(direction);
        view->reload();
        return view;
    }

    std::vector<int> made;
};

TEST_F(Table, OnlyTheCellsInViewExist) {
    TableView* view = table(ScrollDirection::Horizontal);
    // 200 / 80 is 2.5, so three cells reach into the view.
    EXPECT_THAT(made, ElementsAre(0, 1, 2));
    // The offset is held at 200 - 800 = -600. That shows cells 7 to 9 and puts cell 9 at 720 - 600
    // = 120; cells 3 to 6 are skipped without being built.
    view->setOffset({-5000, 0});
    EXPECT_THAT(made, ElementsAre(0, 1, 2, 7, 8, 9));
    EXPECT_EQ(view->content()->children().size(), 3u);
    EXPECT_EQ(view->cellAt(9)->worldPosition(), Vec2(120, 0));
    for (const int index : {-1, 0, 10}) EXPECT_EQ(view->cellAt(index), nullptr) << index;
}

TEST_F(Table, AColumnStartsAtTheTopAndTellsTapsFromDrags) {
    TableView* view = table(ScrollDirection::Vertical);
    EXPECT_EQ(view->cellAt(0)->worldPosition(), Vec2(0, 120));
    std::vector<int> tapped;
    view->setOnCellTapped([&](int index) { tapped.push_back(index); });
    // Cell 1 covers y from 40 to 120. The second tap is in the view but right of the 80 wide
    // cells, and the drag scrolls cell 0 out at the top without counting as a tap.
    tap({40, 100});
    tap({150, 100});
    drag({40, 20}, {40, 180});
    EXPECT_THAT(tapped, ElementsAre(1));
    EXPECT_EQ(view->cellAt(0), nullptr);
}

}  // namespace

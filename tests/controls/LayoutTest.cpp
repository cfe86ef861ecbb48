/*
 * Checks where the layout code puts things, with expected points worked out from sizes, paddings
 * and gaps; y grows upwards from the lower left corner. Boxes, grids and dice pictures are
 * compared by position alone. Tabs, lists, menus and the colour picker are put on screen with
 * show(), driven by taps, drags or scroll calls, and judged by what they report afterwards. The
 * colour picker is a single shared instance, so its test relies on no colour having been chosen
 * before it.
 */
#include "controls/ColorPicker.h"
#include "controls/containers/EmbeddedSpriteContainer.h"
#include "controls/containers/QmListView.h"
#include "controls/containers/QmMenu.h"
#include "controls/containers/TabView.h"
#include "controls/layout/LayoutHelper.h"
#include "controls/layout/QmLabel.h"
#include "foundation/resources/AssetStore.h"
#include "foundation/scenes/DomUtils.h"
#include "foundation/util/Colors.h"
#include "support/AppTest.h"

namespace {

using namespace QmApp;
using namespace QmApp::Controls;
using namespace support;
using engine::Node;
using engine::Vec2;
using testing::ElementsAre;
using Box = Controls::div;
using Containers = BootedAppTest;

constexpr auto kImage = Common::AssetStore::Image_Common_Button_Home;

TEST_F(Containers, ABoxPacksFromEachEdgeWithPaddingsAndGaps) {
    // From the left a child counts at its drawn width of 20: 4 + 10 = 14, then 20 + 5 further on,
    // 39. From the right it counts at its unscaled width of 40: 200 - 2 - 20 = 178, then 45 less,
    // 133. The 2 passed to addChildToLeft lowers the child from 43 to 41. The corner and the
    // background ignore the paddings.
    const struct {
        std::function<void(Box*, Node*)> pack;
        Vec2 first, second;
    } cases[] = {
        {[](Box* box, Node* child) { box->addChildToLeft(child, 2); }, {14, 41}, {39, 41}},
        {[](Box* box, Node* child) { box->addChildToRight(child); }, {178, 43}, {133, 43}},
        {&Box::addChildToLeftBottom, {14, -2}, {39, -2}},
        {&Box::addChildToRightBottom, {178, 3}, {133, 3}},
        {&Box::addChildToTop, {102, 80}, {102, 54}},
        {&Box::addChildToBottom, {102, 13}, {102, 39}},
        {&Box::addChildInCenter, {102, 43}, {102, 43}},
        {&Box::addChildToTopRightCorner, {200, 100}, {200, 100}},
        {&Box::setBackground, {100, 50}, {100, 50}},
    };
    for (const auto& each : cases) {
        Box* box = Box::create({200, 100});
        // The order is top, right, bottom, left. Unequal paddings shift the middle of the box: x
        // is 100 + 4 - 2 = 102 and y is 50 + 3 - 10 = 43.
        box->setPadding(10, 2, 3, 4);
        box->setItemMargin(5, 6);
        for (Vec2 expected : {each.first, each.second}) {
            Node* child = Node::create();
            child->setContentSize({40, 20});
            child->setScale(0.5f);
            each.pack(box, child);
            EXPECT_LT(child->boundingBox().centre().distanceTo(expected), 0.001) << &each - cases;
        }
        // A reset must clear the paddings, the gaps and the room already used up: the next child
        // of width 10 sits flush left at 5, halfway up at 50.
        box->reset();
        box->addChildToLeft(Box::createDummyDiv({10, 10}));
        EXPECT_EQ(box->children().back()->position(), Vec2(5, 50));
    }
}

TEST_F(Containers, ABoxBackgroundKeepsItsFirstSize) {
    Box* box = show(Box::create({20, 20}));
    box->setPosition({100, 100});
    box->setColor(engine::kRed);
    box->setContentSize({40, 40});
    box->setColor(engine::kGreen);
    // The enlarged box spans 80 to 120 around its centre, but the background still covers only 20
    // units from the lower left corner, 80 to 100. The first point lies inside it and the second
    // outside.
    EXPECT_EQ(drawnColorAt({90, 90}), engine::kGreen);
    EXPECT_NE(drawnColorAt({110, 110}), engine::kGreen);
}

TEST_F(Containers, OnlyALowerCaseTtfNameIsAFontFile) {
    EXPECT_EQ(Common::DomUtils::getSelector(QmLabel::createLabel("a", "Sans.TTF", 12)), "SystemFontLabel");
    EXPECT_EQ(QmLabel::createBoldTextLabel("a", 12)->font().source, engine::Font::Source::File);
}

TEST(Grids, RunRowByRowFromTheBottomLeft) {
    using namespace LayoutHelper;
    using enum LayoutGrid;
    // Height comes before width, and rows before columns. A height of 200 in two rows and a width
    // of 300 in three columns make cells of 100, whose centres start at 50.
    EXPECT_THAT(getLocationsInGrid({0, 0}, 200, 300, Regular, 2, 3).positions,
                ElementsAre(Vec2(50, 50), Vec2(150, 50), Vec2(250, 50), Vec2(50, 150), Vec2(150, 150), Vec2(250, 150)));
    // The columns stand at a quarter and three quarters of the width, 10 + 25 and 10 + 75, while y
    // alternates between one third and two thirds of the height.
    EXPECT_THAT(getLocationsInGrid({10, 0, 100, 30}, StaggeredColumns, 1, 2).positions,
                ElementsAre(Vec2(35, 10), Vec2(85, 20)));
    EXPECT_THAT(getLocationsInGrid({0, 0, 30, 100}, StaggeredRows, 2, 1).positions,
                ElementsAre(Vec2(10, 25), Vec2(20, 75)));
    // The row and column counts of 7 have no effect on this layout, and its fifth position is the
    // centre.
    EXPECT_EQ(getLocationsInGrid({0, 0, 40, 40}, FourAndCentre, 7, 7).positions.at(4), Vec2(20, 20));
    EXPECT_TRUE(getLocationsInGrid({0, 0, 40, 40}, LayoutGrid{3}, 2, 2).positions.empty());
    EXPECT_TRUE(getLocationsInGridForNumberOfItems({0, 0, 40, 40}, 10).positions.empty());
    // Each corner is drawn in by half the given size of 4 by 2, so an item of that size fits
    // inside. The order runs clockwise from the lower left.
    EXPECT_THAT(getRectangleCorners({0, 0}, 20, 40, {4, 2}).positions,
                ElementsAre(Vec2(2, 1), Vec2(2, 19), Vec2(38, 19), Vec2(38, 1)));

    const GridSchema grid = getLocationsInGridForNumberOfItems({0, 0, 40, 40}, 5);
    EXPECT_EQ(getTop(grid, 3), 5u);
    EXPECT_EQ(getTop(grid, 4), 4u);
    EXPECT_EQ(getBottom(grid, 1), 1u);
}

TEST_F(Containers, TabsGoToTheirSidesAndCallBack) {
    TabView* view = show(TabView::create({300, 200}, {44, 44}));
    view->setPosition({250, 150});
    std::string tapped;
    for (const char* side : {"middle", "center", "right"})
        view->addTab(side, kImage, {}, [&, side] { tapped += side; });
    // The view spans x from 100 to 400, so the taps run from right to left. The tab added as
    // "middle" is the one at the left end.
    for (float x : {380, 250, 120}) tap({x, 223});
    EXPECT_EQ(tapped, "rightcentermiddle");
    // The content keeps the full width but gives up 64 of the 200 units of height.
    EXPECT_EQ(view->getTabContentContainer()->contentSize(), engine::Size(300, 136));
}

TEST_F(Containers, AListTurnsByNineTenthsOfItsWidthAndStopsAtItsEnds) {
    QmListView* list = show(QmListView::create({100, 50}));
    list->scrollLeft();
    EXPECT_EQ(list->getScrollPercent(), 0);
    list->setInnerSize({300, 50});
    // The inner width exceeds the list by 200, and a turn moves 90, which is 45 percent. The third
    // turn would reach 135 and stops at 100, from where one turn back gives 55.
    for (auto [turn, percent] : {std::pair{&QmListView::scrollLeft, 45},
                                 {&QmListView::scrollLeft, 90},
                                 {&QmListView::scrollLeft, 100},
                                 {&QmListView::scrollRight, 55}}) {
        (list->*turn)(nullptr);
        advance(0.7);
        EXPECT_NEAR(list->getScrollPercent(), percent, 0.01);
    }
}

TEST_F(Containers, AQmMenuPicksTheItemThatWasPressed) {
    int picks = 0;
    QmMenu* menu = show(QmMenu::create());
    menu->registerTouchHandlers();
    menu->setPosition({100, 100});
    menu->addChild(engine::ui::MenuItem::create(Box::create({40, 40}), nullptr, [&](Node*) { ++picks; }));
    // The finger goes down on the item and is lifted 200 units away. The pick still counts,
    // because the press decides the item and not the release.
    drag({100, 100}, {300, 100});
    EXPECT_EQ(picks, 1);
}

TEST_F(Containers, PicturesAreArrangedLikeThePipsOfADie) {
    const EmbeddedSpriteContainer container;
    Box* face = Box::create({100, 100});
    face->setPosition({200, 200});
    container.populateContainer(face, kImage, 3);
    ASSERT_EQ(face->children().size(), 3u);
    EXPECT_EQ(face->children()[0]->position(), Vec2(50, 75));
    EXPECT_EQ(face->children()[2]->scale(), 0.7f);
    // Inside the face the two places are (25, 50) and (75, 50). The face's lower left corner lies
    // at (150, 150), which is added to each.
    EXPECT_THAT(container.getAbsolutePositionsForInnerItem(face, 2), ElementsAre(Vec2(175, 200), Vec2(225, 200)));
    // Counts outside 1 to 9 have no arrangement and must give an empty list.
    for (int count = -1; count <= 10; ++count) {
        EXPECT_EQ(std::ssize(container.populatePositions(face, count)), count >= 1 && count <= 9 ? count : 0);
    }
    // The scale falls from 1.0 to 0.1 in steps of a tenth, and the eleventh call starts again at
    // 1.0.
    for (int call = 0; call < 11; ++call) EXPECT_FLOAT_EQ(container.getNextScale(), (10 - call % 10) / 10.f);
}

TEST_F(Containers, PaletteNamesLeadBackToTheirColours) {
    // This holds only while no two colours of the list share a name, so a new colour needs a name
    // of its own.
    for (const char* hex : ColorPicker::colorList)
        EXPECT_EQ(ColorPicker::getColorCode(ColorPicker::getColorName(hex)), hex);
    EXPECT_EQ(ColorPicker::getColorName("008A00"), "emarald");
    EXPECT_EQ(ColorPicker::getColorName("663399"), "color_violet");
    // The name stored for 008A00 is "emarald", as above; this other spelling leads to black.
    EXPECT_EQ(ColorPicker::getColorCode("color_emerald"), ColorPicker::BLACK);
    EXPECT_THAT(ColorPicker::getRandUISafeColorList(), testing::Not(testing::Contains("FFFFFF")));
    // The choice is random, so a single draw would prove little.
    for (int draw = 0; draw < 200; ++draw) ASSERT_NE(ColorPicker::getRandColorExcept(engine::kWhite), engine::kWhite);
}

TEST_F(Containers, ChoosingASwatchSetsTheColourAndMovesTheSparkle) {
    ColorPicker& picker = ColorPicker::getInstance();
    show(picker.getNode())->setPosition({80, 100});
    EXPECT_TRUE(ColorPicker::noColorSelected());
    const auto swatches = findAll<engine::ui::MenuItem>();
    ASSERT_EQ(swatches.size(), 15u);
    tap(swatches[2]);
    tap(swatches[13]);
    EXPECT_EQ(picker.getColor(), Common::Utilities::parseHexColor(ColorPicker::PURPLE));
    // Finding the sparkle under the second swatch only shows that it moves along with the choice.
    EXPECT_FALSE(findImage("star_sparkle.png", swatches[2]));
    EXPECT_TRUE(findImage("star_sparkle.png", swatches[13]));

    // The board feeds the same picker as the swatches, so a tap on it replaces the purple chosen
    // above.
    show(picker.getColorBoard({{.colorCode = 4, .src_img = kImage, .x = 300, .y = 250}, {.colorCode = 15}}));
    tap({300, 250});
    EXPECT_EQ(picker.getColor(), Common::Utilities::parseHexColor(ColorPicker::RED));
}

}  // namespace

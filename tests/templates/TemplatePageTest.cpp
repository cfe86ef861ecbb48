/*
 * Builds pages from small JSON files and checks the tiles, positions, sounds and logged errors
 * that result. The string helpers nest items into clusters, openClusters() writes these with a
 * page that refers to them, and open() runs a controller on the page and shows its node. Other
 * tests skip the page and render a block or tile view directly from a record. Expected positions
 * are in points, on a view of 568 by 320 for the 1136 by 640 frame.
 */
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/navigation/BigFactory.h"
#include "foundation/navigation/PlatformServices.h"
#include "templates/SampleFiles.h"
#include "templates/blocks/TableViewLayer.h"
#include "templates/blocks/ViewBlocks.h"
#include "templates/pages/Controllers.h"
#include "templates/pages/TileSchemas.h"
#include "templates/tiles/CssClassFactory.h"
#include "templates/tiles/TemplateFactory.h"
#include "templates/tiles/TileViews.h"
#include "templates/tiles/UIElement.h"

namespace {

using namespace QmApp;
using namespace QmApp::Controls;
using namespace QmApp::Schema;
using namespace support;
using engine::Node;
using engine::Size;
using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The data argument is the inside of a JSON object, without its braces, so the default gives an
// item with empty data.
std::string item(const std::string& type, const std::string& data = "") {
    return R"({"type": ")" + type + R"(", "data": {)" + data + "}}";
}

// The recursion ends at 1, so count must be at least 1. The result has commas between the copies
// and none at the end, ready to be joined to other items.
std::string times(int count, const std::string& element) {
    return count == 1 ? element : element + "," + times(count - 1, element);
}

std::string cluster(const std::string& type, const std::string& items) {
    return R"({"viewBlocks": [{"type": ")" + type + R"(", "data": [)" + items + "]}]}";
}

// Positions are relative to the block and come in child order, which the tests rely on to tell
// which tile is which.
std::vector<Vec2> positionsIn(const Node* block) {
    std::vector<Vec2> positions;
    for (const auto& child : block->children()) positions.push_back(child->position());
    return positions;
}

class TemplatePage : public SampleFilesTest {
protected:
    TemplatePage() { options.frameSize = {1136, 640}; }

    /// The page outlives its controller.
    template <class Controller = PageController>
    static Node* open(const std::string& name) {
        Controller controller;
        controller.setPageName(name);
        // This has to succeed even for a page that has no file, as the pages named "none" show
        // further down.
        EXPECT_TRUE(controller.initialize());
        return show(controller.node());
    }

    template <class Controller = PageController>
    Node* openClusters(const std::vector<std::string>& clusters) {
        // A fresh number for each call lets a test open several pages without one overwriting the
        // files of another.
        const std::string name = "page" + std::to_string(++pages_);
        std::string entries;
        for (std::size_t index = 0; index < clusters.size(); ++index) {
            // Cluster files are named from the asset root, as in "page1/0.json", while the page
            // itself goes to "json/pages/page1.json".
            const std::string path = name + "/" + std::to_string(index) + ".json";
            addFile(path, clusters[index]);
            entries += (index ? "," : "") + (R"({"requestUri": ")" + path + R"("})");
        }
        addFile("json/pages/" + name + ".json", R"({"title": "Settings", "panel": {"clusters": [)" + entries + "]}}");
        return open<Controller>(name);
    }

private:
    int pages_ = 0;
};

TEST_F(TemplatePage, ClassesFollowTheVisibleArea) {
    const std::pair<std::string, CssClass> cases[] = {
        {"BRQ.ListView", {.height = 258, .width = 568, .y = 27}},
        {"BRQ.GameTile", {127, 191, 10}},
        {"BRQ.HomeTile", {256, 384, 25, 46}},
        {"TW5.BigTile", {256, 192}},
        {"TW5.SmallTile", {84, 139, 10}},
        {"TW5.MoreTile", {46, 139}},
        {"TW5.ChartTile", {174, 162}},
        {"TW5.NumberChartTile", {95, 95}},
        {"PanelView", {.height = 320, .width = 568, .y = 28}},
        {"Unknown", {}},
    };
    for (const auto& [name, css] : cases) EXPECT_EQ(CssClassFactory::GetCssClass(name), css) << name;
    engine::View::get().setFrameSize({1136, 600});
    // Taking 40 pixels off the frame lowers the tile from 127 to 117, so sizes must follow the
    // current view and not be kept from the first lookup.
    EXPECT_EQ(CssClassFactory::GetCssClass("BRQ.GameTile").height, 117);
}

TEST_F(TemplatePage, TheItemsOfAClusterMakeOneBlockOfTheLastType) {
    addFile("c.json", R"({"viewBlocks": [
        {"type": "ChartViewBlock", "data": [
            {"type": "smallTileTemplateV2", "name": "n", "title": "Moon", "data": {"title": "Stars", "image": "s.png"}},
            {"type": "smallTileTemplateV2", "title": "Moon", "data": {}},
            {"type": "unheardOf"}]},
        {"type": "GridViewBlock", "data": [
            {"type": "numbersBigObjectTemplate", "data": {"number": 2, "subItems": [{"posY": 7}]}},
            {"type": "homePageModuletile", "data": {"playtarget": "play", "clicktarget": "ignored"}}]}]})");
    const auto record = Services::DataController::getInstance().Request<ClusterDataSchema>(
        {.uri = "c.json", .type = Services::QueryType::ClusterData});
    // Both blocks merge into one component, and the type of the later block wins. Asserted rather
    // than expected, since the next lines index into it.
    ASSERT_EQ(record->components.size(), 1u);
    EXPECT_EQ(record->components[0].templateName, "GridViewBlock");
    const auto items = record->components[0].data.as<ListViewData>()->items;
    // Three items and two make five, less the one of unknown type.
    ASSERT_EQ(items.size(), 4u);
    const auto small = items[0].tile<LargeImgTileTemplateSchema>();
    // The item's "name" ends up as the tile's type, and the title inside "data" wins over the one
    // outside. The next item has no inner title and so falls back to "Moon".
    EXPECT_EQ(std::tie(small.type, small.title, small.ownImage), std::tuple("n", "Stars", "s.png"));
    EXPECT_EQ(items[1].tile().title, "Moon");
    const auto thing = items[2].tile<NumbersBigObjectTemplateSchema>().subItems.at(0);
    // A coordinate left out of the JSON reads as 0.
    EXPECT_EQ(Vec2(thing.posX, thing.posY), Vec2(0, 7));
    EXPECT_EQ(items[3].tile<HomePageModuleTileSchema>().playtarget, "play");
    // This tile type does not take "clicktarget" from its data, so the value given above must not
    // come through.
    EXPECT_EQ(items[3].tile().clicktarget, "");
}

TEST_F(TemplatePage, APanelIsATableOfGrids) {
    const std::string four = cluster("GridViewBlock", times(4, item("smallTileTemplateV2")));
    Node* page = openClusters({four, four, four});
    EXPECT_EQ(Services::PlatformServices::getInstance().pageNode.get(), page);
    const auto* title = dynamic_cast<engine::Label*>(findText("SETTINGS"));
    ASSERT_NE(title, nullptr);
    // The font grows with the frame width: 1136 / 960 * 24 is 28.4.
    EXPECT_FLOAT_EQ(title->font().size, 1136.f / 960 * 24);
    EXPECT_LE(title->worldBoundingBox().maxY(), 320.01f);

    const Node* grid = find<GridViewBlock>();
    // Tiles fill a column from top to bottom before the next one starts. Rows are 86 apart, a
    // third of the 258 point height, and the fourth tile opens a column at 141.
    EXPECT_THAT(positionsIn(grid), ElementsAre(Vec2(0, 172), Vec2(0, 86), Vec2(0, 0), Vec2(141, 172)));
    EXPECT_EQ(grid->worldBoundingBox(), engine::Rect(46, 28, 282, 258));

    auto* table = find<TableViewLayer>();
    std::vector<float> widths;
    for (int index = 0; index <= 3; ++index) widths.push_back(table->tableCellSizeForIndex(index).width);
    // The first cell adds a 46 point lead and the last one a 50 point tail, with 25 after the
    // others. Index 3 is past the end and has no width.
    EXPECT_THAT(widths, ElementsAre(46 + 282 + 25, 282 + 25, 282 + 50, 0));

    // The cells add up to 992 points, which leaves 424 to scroll in a 568 point view. The 480
    // point stroke goes beyond that, so the table has to come to rest with its tail at the edge.
    drag({500, 150}, {20, 150});
    advance(3);
    EXPECT_EQ(findAll<GridViewBlock>().back()->worldBoundingBox().maxX(), 568 - 50);
}

TEST_F(TemplatePage, AChartHasAsManyRowsAsItsCellsNeed) {
    // With three cells to a row, the tenth cell starts a fourth row.
    for (const auto& [cells, rows] : {std::pair{9, 3}, {10, 4}}) {
        Node* page = openClusters<ChartPageController>(
            {cluster("ChartViewBlock", item("wideHeaderTemplate") + "," + times(cells, item("genericChartTemplate")))});
        // The search is limited to this page so that a chart from the previous round cannot be
        // found instead.
        const Node* chart = find<ChartViewBlock>(page);
        const auto positions = positionsIn(chart);
        ASSERT_EQ(std::ssize(positions), cells + 1);
        // Positions count from the bottom, so each row lifts the header by 179 points: 557 for
        // three rows, 736 for four.
        const float underHeader = 179 * rows + 20;
        EXPECT_FLOAT_EQ(positions[0].y, underHeader);
        // Index 0 is the header, so index 3 is the last cell of the first row and index 4 the
        // first cell of the second. With three rows their heights are 383 and 204.
        EXPECT_NEAR(positions[3].distanceTo({35 + 2 * 167, underHeader - 174}), 0, 0.01);
        EXPECT_NEAR(positions[4].distanceTo({35, underHeader - 174 - 179}), 0, 0.01);
        EXPECT_NEAR(chart->worldBoundingBox().maxY(), 320, 1);
    }
}

TEST_F(TemplatePage, ATapOpensOrPlaysTheTargetAndADragDoesNeither) {
    int opened = 0;
    Common::BigFactory::getInstance().registerwithFactory("Sample", [&](const auto&, const auto&) {
        ++opened;
        return Node::create();
    });
    addFile("audio_mid/audio/Tessivo/a.mp3", "sound");
    const auto tile = [](const std::string& target) {
        return item("smallTileTemplateV2", R"("clicktarget": ")" + target + '"');
    };
    // The first three tiles have a target to open, one to play and one that does neither here. The
    // twelve blank ones bring the grid to five columns of 141 points, wider than the view, so that
    // there is something to drag.
    openClusters({cluster("Grid", tile("appprotocol://layer/?id=Sample") + "," + tile("ms-audio://clip/a.mp3") + "," +
                                      tile("Home") + "," + times(12, tile("")))});
    const auto tiles = findAll<UIElement>();
    for (const int index : {0, 1, 2}) {
        tap(tiles[index]);
        advance(0.5);
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(engine::Audio::get().silent().timesPlayed("a.mp3"), 1u);

    // Too slow and too slanted for any one step to count as a move.
    drag(centreOf(tiles[0]), centreOf(tiles[0]) + Vec2{-30, -30}, 1.5);
    // A tap may be reported with a delay, so the count is read after a wait.
    advance(0.5);
    EXPECT_EQ(opened, 1);
}

TEST_F(TemplatePage, WhatIsMissingIsLoggedAndTheRestStillShows) {
    const std::string header = item("wideHeaderTemplate");
    openClusters({"not JSON", cluster("HomeTilesListViewBlock", header), cluster("ChartViewBlock", header),
                  cluster("ChartViewBlock", times(2, header)),
                  cluster("Grid", item("largeImgTileTemplate", R"("image": "gone.png")") + "," +
                                      item("homePageModuletile") + "," + item("adTile300x250") + "," +
                                      item("moreButtonTileTemplateV5") + "," + item("numbersBigObjectTemplate"))});
    // Taking the errors also clears them, which lets the last check count just those of the four
    // pages opened later.
    const auto errors = takeErrors();
    for (const char* cause :
         {"0.json", "HomeTilesListViewBlock", "no cells", "no room", "gone.png", "homePageModuletile"}) {
        EXPECT_THAT(errors, Contains(HasSubstr(cause)));
    }
    // Two of the five items are left out, and the others still get their places.
    EXPECT_EQ(find<GridViewBlock>()->children().size(), 3u);
    EXPECT_NE(findText("MORE"), nullptr);
    // Runs a frame with the incomplete page in the scene, since building it does not prove that it
    // can be shown.
    stepFrame();

    // All four pages are opened before the loop body runs. Each comes back as a node without a
    // table and logs one error.
    for (Node* page : {open("none"), open<ChartPageController>("none"), open<RhymePageController>("none"),
                       open<ColorPageController>("none")}) {
        EXPECT_THAT(findAll<TableViewLayer>(page), IsEmpty());
    }
    EXPECT_EQ(takeErrors().size(), 4u);
}

TEST_F(TemplatePage, ARhymeTakesOverTheSound) {
    for (const char* sound : {"old.mp3", "song.mp3"}) addFile(sound, "sound");
    addImage("rhyme.png", 40, 30);
    addFile("json/pages/rhyme.json", R"({"bgaudio": "song.mp3", "bgimage": "rhyme.png"})");
    auto& audio = engine::Audio::get();
    audio.playMusic("old.mp3", false);
    // The old sound plays both as music and as an effect, because the page has to end the two
    // separately: the music is replaced and the effect stopped.
    audio.playEffect("old.mp3", true);
    open<RhymePageController>("rhyme");
    // At one pixel a point the picture keeps its 40 by 30 size and sits in the lower left corner.
    EXPECT_EQ(findImage("rhyme.png")->worldBoundingBox(), engine::Rect(0, 0, 40, 30));
    EXPECT_EQ(audio.silent().music().name, "song.mp3");
    EXPECT_TRUE(audio.silent().music().loop);
    EXPECT_TRUE(audio.silent().effects().back().stopped);
}

TEST_F(TemplatePage, TheOtherBlocksPlaceTheirTiles) {
    auto record = std::make_shared<AbsolutePositionTemplateSchema>();
    record->x = 30;
    record->y = 40;
    // Both tiles share one record, so equal positions are expected below. Its x and y differ so
    // that swapped axes would show.
    const std::vector tiles(2, IUIComponentData::ofTile("AbsolutePositionTemplateSchema", record));

    const Node* block =
        engine::make<AbsolutePositionViewBlock>()->render(std::make_shared<AbsolutePositionViewBlockSchema>(tiles));
    EXPECT_THAT(positionsIn(block), ElementsAre(Vec2(30, 40), Vec2(30, 40)));
    // The block fills the view whatever its tiles cover.
    EXPECT_EQ(block->contentSize(), Size(568, 320));

    const Node* fluid = engine::make<FluidListViewBlock>()->render(std::make_shared<ListViewData>(tiles));
    EXPECT_THAT(positionsIn(fluid), ElementsAre(Vec2(30, 40), Vec2(30, 40)));

    const auto* strip = ScrollviewLayer::create()->render({.items = {tiles[0], tiles[0], tiles[0]}});
    // The strip sets its own places and ignores the record's x and y: it starts at 46 and steps by
    // 221, so the inner width is 488 + 221 = 709.
    EXPECT_THAT(positionsIn(strip->content()), ElementsAre(Vec2(46, 0), Vec2(267, 0), Vec2(488, 0)));
    EXPECT_EQ(strip->innerSize(), Size(709, 238));
}

TEST_F(TemplatePage, TheTileViewsShowACaptionedPictureAndAPlainButton) {
    addImage("cat.png", 120, 90);
    addImage("mtbs.png", 120, 24);
    imageTileView tile;
    ASSERT_TRUE(tile.render({.image = "cat.png", .caption = "Cat"}));
    show(tile.node());
    const Node* band = findImage("mtbs.png");
    // Equal origins put the band along the bottom of the picture, flush with its left edge.
    EXPECT_EQ(band->worldBoundingBox().origin, findImage("cat.png")->worldBoundingBox().origin);
    EXPECT_NEAR(centreOf(findText("Cat")).distanceTo(centreOf(band)), 0, 0.01);
    // The caption lies over the band, so it needs the higher z to stay readable.
    EXPECT_GT(findText("Cat")->z(), band->z());

    buttonView button;
    ASSERT_TRUE(button.render({}));
    // With no data at all the button still renders, at its default size.
    EXPECT_EQ(button.node()->boundingBox().size, Size(43, 30));
}

}  // namespace

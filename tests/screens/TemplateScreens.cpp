/*
 * Renders template pages, blocks and tiles from small sample files and pictures them. SetUp()
 * builds an asset root in a temporary directory from links to the game's assets and the samples in
 * kSampleFiles, and withPictures() turns their short picture marks into real paths. Tiles and
 * Charts run a page controller through shootPage(), PlacedTiles renders a block built in code, and
 * Panorama opens its page by URI.
 */
#include "engine/storage/Files.h"
#include "foundation/util/Text.h"
#include "screens/ScreenTest.h"
#include "templates/blocks/TableViewLayer.h"
#include "templates/blocks/ViewBlocks.h"
#include "templates/pages/Controllers.h"
#include "templates/pages/TileSchemas.h"
#include "templates/panorama/NetworkPanorama.h"

using namespace QmApp;
using namespace support;

namespace {

// "@N" stands for the picture of level N.
constexpr std::pair<const char*, const char*> kSampleFiles[] = {
    {"json/pages/home.json", R"({"title": "Offers", "panel": {"clusters": [
        {"requestUri": "pictures.json"}, {"requestUri": "big.json"}]}})"},
    {"pictures.json", R"({"viewBlocks": [{"type": "GridViewBlock", "data": [
        {"type": "largeImgTileTemplate", "data": {"image": "@0", "title": "parents_music"}},
        {"type": "largeImgTileTemplate", "data": {"image": "@1", "title": "parents_sound"}},
        {"type": "homePageModuletilev2", "data": {"image": "StoryApps/Tessivo/chrome/decorative/home_page_woodboard.png",
                                                  "title": "word_parents"}},
        {"type": "smallTileTemplateV2", "data": {"image": "@2", "title": "Settings"}},
        {"type": "smallTileTemplateV2", "data": {"image": "@3", "title": "Offers"}},
        {"type": "adTile300x250"},
        {"type": "moreButtonTileTemplateV5", "data": {"image": "common/chrome/app/score_star.png"}}]}]})"},
    {"big.json", R"({"viewBlocks": [{"type": "GridViewBlock", "data": [
        {"type": "alphabetBigObjectTemplate", "data": {"letter": "A a", "word": "Apple", "image": "fb-default.png"}},
        {"type": "numbersBigObjectTemplate", "data": {"subItems": [{"image": "fb-default.png"}]}}]}]})"},
    {"json/pages/chart.json", R"({"panel": {"clusters": [
        {"requestUri": "numbers.json"}, {"requestUri": "things.json"}, {"requestUri": "letters.json"}]}})"},
    {"numbers.json", R"({"viewBlocks": [{"type": "ChartViewBlock", "data": [
        {"type": "wideHeaderTemplate", "data": {"title": "Offers"}},
        {"type": "numberChartTemplate", "data": {"number": "1", "alpha": "one", "color": "D03030"}},
        {"type": "numberChartTemplate", "data": {"number": "2", "alpha": "two", "color": "3070D0"}}]}]})"},
    {"things.json", R"({"viewBlocks": [{"type": "ChartViewBlock", "data": [
        {"type": "wideHeaderTemplate", "data": {"title": "Settings"}},
        {"type": "genericChartTemplate", "data": {"image": "@4", "text": "first"}},
        {"type": "genericChartTemplate", "data": {"image": "@5", "text": "second"}}]}]})"},
    {"letters.json", R"({"viewBlocks": [{"type": "ChartViewBlock", "data": [
        {"type": "wideHeaderTemplate", "data": {"title": "word_parents"}},
        {"type": "alphabetsChartTemplate", "data": {"image": "@6"}},
        {"type": "alphabetsChartTemplate", "data": {"image": "@7"}}]}]})"},
    {"json/promotionalPano/apps_Android.json", R"({"pageTitle": "More to play",
        "storeButtonUri": "common/chrome/buttons/next_button.png", "clusterList": [
        {"id": "tessivo", "title": "Tessivo", "description": "Jigsaws for small hands", "ageGroup": "3+", "imgUri": "@0"},
        {"id": "tessivo", "title": "Tessivo", "description": "Sixty-four pictures", "ageGroup": "5+", "imgUri": "@1"}]})"},
};

/// The game has no template pages, so these are sample files beside its own images and fonts.
class TemplateScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        boot();
        // Once the asset root has moved, files are looked up among what is linked or written here,
        // so a sample that names an image from another folder needs that folder added to the
        // links.
        assets_.linkAssets({"fonts", "ipad", "iphone", "language", "audioxlf"});
        for (const auto& [path, sample] : kSampleFiles) assets_.write(path, withPictures(sample));
        engine::Files::get().setAssetRoot(assets_.path());
        show(engine::ColorLayer::create(engine::kWhite));
    }

    /// Shoots both ends of the page.
    void shootPage(Controls::PageControllerBase&& controller, const std::string& name, engine::Vec2 swipe) {
        // The name serves twice: "home" stands for json/pages/home.json and also gives
        // template-home and template-home-end.
        controller.setPageName(name);
        controller.initialize();
        show(controller.node());
        shoot("template-" + name);
        const auto* table = find<engine::ui::TableView>();
        const engine::Vec2 middle = centreOf(scene());
        // Each drag is centred on the middle of the scene. With a swipe of {-300, 0} it starts 150
        // to the right of the middle and ends 150 to the left.
        for (int turn = 0; turn < 3; ++turn) drag(middle - swipe / 2, middle + swipe / 2, 0.1);
        // Gives the table time to come to rest before its offset is compared.
        advance(3);
        // A hundred swipes reach far beyond the content, {-30000, 0} for the home page, so their
        // resting offset is the end of the table. If longer samples make three drags too few, this
        // check fails.
        EXPECT_EQ(table->offset(), table->restingOffset(swipe * 100));
        shoot("template-" + name + "-end");
    }

    static std::string withPictures(std::string text) {
        for (const char* level : {"0", "1", "2", "3", "4", "5", "6", "7"}) {
            // Swaps one mark at a time: "@4" becomes the path that ends in level4_background.png.
            // Marks have a single digit, so "@12" would be read as "@1" followed by a 2.
            text = Common::Utilities::strReplace(
                text, std::string{"@"} + level,
                Common::Utilities::format(
                    "StoryApps/Tessivo/jigsaw_images/mlevel0/jigsaw_mlevel0_level{0}_background.png", level));
        }
        return text;
    }

private:
    // The asset root points into this directory, so it has to last as long as the test.
    TemporaryDirectory assets_;
};

TEST_F(TemplateScreenTest, Tiles) { shootPage(Controls::PageController{}, "home", {-300, 0}); }

// The charts scroll along y, so the drag runs from 100 below the middle in y to 100 above it.
TEST_F(TemplateScreenTest, Charts) { shootPage(Controls::ChartPageController{}, "chart", {0, 200}); }

// No cluster file can name this tile, so its block is made by hand.
TEST_F(TemplateScreenTest, PlacedTiles) {
    auto block = std::make_shared<Schema::AbsolutePositionViewBlockSchema>();
    // Only the first entry spells out its type; the bare braces after it take the same one.
    for (const auto& [picture, x, y] : {std::tuple{"@0", 85, 170}, {"@1", 290, 120}, {"@2", 90, 25}}) {
        auto tile = std::make_shared<Schema::AbsolutePositionTemplateSchema>();
        tile->image = withPictures(picture);
        tile->x = x;
        tile->y = y;
        block->components.push_back(Schema::IUIComponentData::ofTile("AbsolutePositionTemplateSchema", tile));
    }
    // One child for each of the three tiles shows that none was dropped.
    EXPECT_EQ(show(engine::make<Controls::AbsolutePositionViewBlock>()->render(block))->children().size(), 3u);
    shoot("template-placed");
}

TEST_F(TemplateScreenTest, Panorama) {
    // The configId "apps" leads to the sample json/promotionalPano/apps_Android.json, whose
    // pageTitle the next check looks for.
    show(Common::NetworkPanorama::create("appprotocol://scene/?configId=apps"));
    EXPECT_NE(findText("More to play"), nullptr);
    shoot("template-panorama");
}

}  // namespace

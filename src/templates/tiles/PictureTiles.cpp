/*
 * Builds the tiles that are mainly a picture, a title or a "MORE" button. Each loader starts from
 * `createTile`, which gives a node the size of its style class, so the later steps can measure the
 * tile and lay its parts out in the tile's own coordinates. The two titled tiles differ only in
 * their class and the field that holds their picture, and share `createTitledTile`. The module
 * tile is the one that grows beyond its class, to make room for an upright title.
 */
#include <cmath>

#include "foundation/util/Colors.h"
#include "templates/pages/TileSchemas.h"
#include "templates/tiles/TemplateFactory.h"
#include "templates/tiles/TileParts.h"

namespace QmApp::Controls::TemplateFactory {
namespace {

using namespace TileParts;
using engine::Node;
using engine::Vec2;

// Shares of the tile's height.
constexpr float kPictureOverTitle = 0.8f;
constexpr float kPictureAlone = 0.9f;

constexpr float kTitleFontSize = 8;
constexpr float kTitlePadding = 2;
constexpr float kLargeFontSize = 16;
constexpr float kMoreGap = 5;
constexpr float kReadingUpwards = 270;
constexpr int kPictureZ = 1;
constexpr int kTitleZ = 2;
// Used for the module tile and again for the height of its vertical title, so that the strip is as
// tall as the tile.
constexpr char kModuleClass[] = "TW5.BigTile";

Node* createTile(const IUIComponentData& component, const std::string& className) {
    Node* tile = element(component, className);
    tile->setColor(Common::Utilities::parseHexColor(component.tile().backgroundColor));
    return tile;
}

// Drops the fraction so that a tile of odd size still has a centre on whole points: 155 by 101
// gives (77, 50).
Vec2 wholeCentreOf(const Node* tile) { return {std::trunc(tile->width() / 2), std::trunc(tile->height() / 2)}; }

// The picture moves up by half the bar's height, which centres it in the space above the bar. In a
// tile 100 high with a bar of 12, the centre is 50 + 6 = 56 and the picture is 80 high, so it
// spans 16 to 96 and leaves the bar uncovered.
Node* createTitledTile(const IUIComponentData& component, const std::string& className, const std::string& image) {
    Node* tile = createTile(component, className);
    Node* bar = getTitle(heading(component.tile().title), tile->contentSize());
    tile->addChild(bar, kTitleZ);
    placeCentred(tile, pictureOfHeight(image, tile->height() * kPictureOverTitle),
                 wholeCentreOf(tile) + Vec2{0, bar->height() / 2}, kPictureZ);
    return tile;
}

}  // namespace

Node* Load_LargeImgTileTemplate(const IUIComponentData& component) {
    return createTitledTile(component, "BRQ.GameTile", component.tile().image);
}

// Reads the record as the large tile's schema because the picture comes from `ownImage`, not from
// `image`.
Node* Load_SmallTileTemplateV2(const IUIComponentData& component) {
    return createTitledTile(component, "TW5.SmallTile", component.tile<Schema::LargeImgTileTemplateSchema>().ownImage);
}

Node* Load_HomePageModuletileV2(const IUIComponentData& component) {
    const auto record = component.tile();
    Node* tile = createTile(component, kModuleClass);
    Node* image = pictureOfHeight(record.image, tile->height() * kPictureAlone);
    // The shift allows for the widening on the next line. With a class width of 150 the picture is
    // centred at 75 + 20 = 95, the middle of the 20 to 170 that remains beside the title strip.
    // Widening the tile first would move the centre by another 10.
    placeCentred(tile, image, wholeCentreOf(tile) + Vec2{kSpineWidth, 0});
    tile->setContentSize({tile->width() + kSpineWidth, tile->height()});
    // Has to follow `placeCentred`, because the title is added to the picture's parent and is
    // skipped while there is none.
    Add_Vertical_Title(image, record.title, image->scale());
    return tile;
}

Node* Load_MoreButtonTileTemplateV5(const IUIComponentData& component) {
    Node* tile = createTile(component, "TW5.MoreTile");
    Node* text = label("MORE", kLargeFontSize, kNavy);
    Node* arrow = picture(component.tile().image);
    // The row is just wide enough for the text, the gap and the arrow, and as high as the text.
    // With text of 40 by 18 and an arrow of 10 by 24 it is 55 wide, and the arrow goes to (45,
    // -3), overhanging equally above and below.
    Node* row = strip({text->width() + kMoreGap + arrow->width(), text->height()}, kPaleGrey);
    row->addChild(text);
    place(row, arrow, {row->width() - arrow->width(), (row->height() - arrow->height()) / 2});

    Node* background = strip(tile->contentSize(), kPaleGrey);
    placeCentred(background, row, background->contentSize().centre());
    tile->addChild(background);
    return tile;
}

Node* Load_AbsolutePositionTemplate(const IUIComponentData& component) {
    Node* tile = createTile(component, "BRQ.GameTile");
    placeCentred(tile, pictureOfHeight(component.tile().image, tile->height() * kPictureAlone), wholeCentreOf(tile));
    const auto record = component.tile<Schema::AbsolutePositionTemplateSchema>();
    tile->setPosition({record.x, record.y});
    return tile;
}

// The padding is shared by both edges: a title 10 high gives a bar of 12 with one point above and
// one below. The text is used as it is, so a caller that wants it localized and in capitals passes
// it through `heading` first.
Node* getTitle(const std::string& text, engine::Size size) {
    Node* title = label(text, kTitleFontSize, engine::kWhite);
    Node* bar = strip({size.width, title->height() + kTitlePadding}, kNavy);
    placeCentred(bar, title, bar->contentSize().centre());
    return bar;
}

void Add_Vertical_Title(Node* sprite, const std::string& title, float) {
    if (!sprite->parent()) return;
    Node* spine = strip({kSpineWidth, sizeOfClass(kModuleClass).height}, kPaleGrey);
    Node* text = label(heading(title), kLargeFontSize);
    text->setRotation(kReadingUpwards);
    // The label turns about its lower-left corner and then lies to the left of that point, so the
    // corner goes right of the middle by half the text's height. Text 18 high in the strip of 20
    // gets x = 19 and covers 1 to 19.
    place(spine, text, {(spine->width() + text->height()) / 2, kTitlePadding});
    sprite->parent()->addChild(spine);
}

}  // namespace QmApp::Controls::TemplateFactory

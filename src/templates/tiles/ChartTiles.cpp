/*
 * Builds the header and the cells of the charts. Each loader makes its texts first, because their
 * heights decide where the other parts go or how large the background becomes, and then puts
 * everything on a coloured strip. The cells get their size from a style class, while the header
 * takes its width from the screen.
 */
#include "engine/scene/Layer.h"
#include "foundation/util/Colors.h"
#include "foundation/util/Geometry.h"
#include "templates/pages/TileSchemas.h"
#include "templates/tiles/TemplateFactory.h"
#include "templates/tiles/TileParts.h"

namespace QmApp::Controls::TemplateFactory {
namespace {

using namespace TileParts;
using Common::Utilities::parseHexColor;
using engine::Node;

constexpr float kHeaderFontSize = 24;
// Added once to the title's height, so the centred title has 7.5 above and 7.5 below.
constexpr float kHeaderPadding = 15;
constexpr float kCaptionFontSize = 10;
constexpr float kNumberFontSize = 48;
constexpr int kCaptionZ = 1;
constexpr int kNumberZ = 2;

void placeOnLine(Node* background, Node* text, float y, int z) {
    // Half of the free width: a text 40 wide on 100 starts at 30. A wider text gets a negative
    // start and sticks out equally on both sides.
    place(background, text, {(background->width() - text->width()) / 2, y}, z);
}

}  // namespace

Node* Load_WideHeaderTemplate(const IUIComponentData& component) {
    Node* title = label(heading(component.tile().title), kHeaderFontSize);
    Node* background = strip({Common::Utilities::getVisibleSize().width, title->height() + kHeaderPadding});
    placeCentred(background, title, background->contentSize().centre());
    // The clear layer takes the size of the strip, so that whoever lays it out sees the header's
    // real extent.
    Node* header = engine::ColorLayer::create(engine::kTransparent, background->contentSize());
    header->addChild(background);
    return header;
}

Node* Load_GenericChartTemplate(const IUIComponentData& component) {
    const auto record = component.tile();
    Node* cell = element(component, "TW5.ChartTile");
    Node* caption = label(upperCased(record.title), kCaptionFontSize);
    Node* background = strip(cell->contentSize());
    // The picture starts above the caption but is fitted to the whole cell. The class makes the
    // cell 12 higher than wide, so a square picture held to the width leaves 12 for the caption.
    place(background, pictureWithin(record.image, cell->contentSize()), {0, caption->height()});
    placeOnLine(background, caption, 0, kCaptionZ);
    cell->addChild(background);
    return cell;
}

Node* Load_AlphabetChartTemplate(const IUIComponentData& component) {
    const auto record = component.tile();
    Node* cell = element(component, "TW5.AlphabetChartTile");
    // The colour comes from the record, and there is no caption, so the picture has the whole
    // cell.
    Node* background = strip(cell->contentSize(), parseHexColor(record.backgroundColor));
    background->addChild(pictureWithin(record.image, cell->contentSize()));
    cell->addChild(background);
    return cell;
}

Node* Load_NumberChartTemplate(const IUIComponentData& component) {
    const auto record = component.tile<Schema::NumberChartTemplateSchema>();
    Node* cell = element(component, "TW5.NumberChartTile");
    Node* caption = label(upperCased(record.alpha), kCaptionFontSize);
    Node* number = label(record.number, kNumberFontSize, parseHexColor(record.color));
    // The width comes from the class but the height from the texts: a caption of 12 and a number
    // of 56 make 68.
    Node* background = strip({cell->width(), caption->height() + number->height()});
    placeOnLine(background, caption, 0, kCaptionZ);
    placeOnLine(background, number, caption->height(), kNumberZ);
    cell->addChild(background);
    // The cell takes on the height of its texts, replacing the one from its class; without this
    // the layout would go by the wrong height.
    cell->setContentSize(background->contentSize());
    return cell;
}

}  // namespace QmApp::Controls::TemplateFactory

/*
 * Builds the big tiles for a number and for a letter. Both start with a grey frame around a white
 * area and fill it with parts, each a node of its own with its own attached record, so that every
 * part has a separate click target. The sizes come from the style classes, and pictures and gaps
 * are worked out from them.
 */
#include "templates/pages/TileSchemas.h"
#include "templates/tiles/CssClassFactory.h"
#include "templates/tiles/TemplateFactory.h"
#include "templates/tiles/TileParts.h"
#include "templates/tiles/UIElement.h"

namespace QmApp::Controls::TemplateFactory {
namespace {

using namespace TileParts;
using engine::Node;
using engine::Size;

// Shares of the frame's height.
constexpr float kNumberPicture = 0.8f;
constexpr float kLetterPicture = 0.7f;

// The two edges of the frame together.
constexpr float kBorders = 2;
constexpr float kTextInset = 2;
constexpr float kFontSize = 18;
// The letter tile's picture area may reach under the letter, so the text lies above it.
constexpr int kPictureZ = 1;
constexpr int kTextZ = 2;

/// Gives the tile a grey frame of that size and a gap beside it. Returns the white inside.
Node* addFrame(Node* tile, Size size) {
    Node* frame = strip(size, kPaleGrey);
    Node* inside = strip({size.width - kBorders, size.height - kBorders});
    placeCentred(frame, inside, size.centre());
    tile->addChild(frame);
    // The tile becomes wider than its frame, so callers keep the frame's size from before this
    // call.
    tile->setContentSize({size.width + kSpineWidth, size.height});
    return inside;
}

/// What a part of a big tile says of itself.
struct Part {
    // The order matters: callers fill these by position or by designators, which C++ accepts only
    // in the order of declaration.
    std::string image{};
    std::string title{};
    std::string clicktarget{};
};

/// A part with its own click target that shows `content` in its middle.
Node* createPart(const Part& part, Node* content, Size size) {
    // A fresh record for each part, so that its click target is independent of the whole tile's.
    auto record = std::make_shared<Schema::IUITemplateData>();
    record->image = part.image;
    record->title = part.title;
    record->clicktarget = part.clicktarget;
    record->backgroundColor = "FFFFFF";

    Node* node = UIElement::create();
    UINodeData::attach(node, IUIComponentData::ofTile("", record));
    node->setContentSize(size);
    placeCentred(node, content, size.centre());
    return node;
}

Node* createSpokenText(const std::string& text, const std::string& audio) {
    // The part is just as large as its text, and the audio serves as its click target.
    Node* content = label(text, kFontSize);
    return createPart({.title = text, .clicktarget = audio}, content, content->contentSize());
}

}  // namespace

Node* Load_NumbersBigObjectTemplate(const IUIComponentData& component) {
    const auto record = component.tile<Schema::NumbersBigObjectTemplateSchema>();
    const Size size = sizeOfClass("TW5.NumberBigTile");
    Node* tile = engine::ColorLayer::create();
    Node* inside = addFrame(tile, size);
    // Leaves an empty frame; `front()` below needs at least one entry.
    if (record.subItems.empty()) return tile;

    // Only the first thing is shown, and its `posX` and `posY` are not used.
    const auto& thing = record.subItems.front();
    Node* image = pictureOfHeight(thing.image, size.height * kNumberPicture);
    // The bounding box takes in the picture's scale, so the part has the size at which the picture
    // is shown.
    Node* part = createPart({.image = thing.image, .clicktarget = thing.clicktarget}, image, image->boundingBox().size);
    placeCentred(inside, part, size.centre());
    return tile;
}

Node* Load_AlphabetBigObjectTemplate(const IUIComponentData& component) {
    const auto record = component.tile<Schema::AlphabetBigObjectTemplateSchema>();
    Node* tile = engine::ColorLayer::create();
    style(tile, component, "TW5.AlphabetBigTile");
    // Read after `style`, which applies the class, and before `addFrame`, which widens the tile.
    const Size size = tile->contentSize();
    Node* inside = addFrame(tile, size);

    Node* letter = createSpokenText(record.letter, record.letterAudio);
    // Upper left: in a tile 256 high, a letter 22 high goes to 256 - 22 - 2 = 232.
    place(inside, letter, {kTextInset, size.height - letter->height() - kTextInset}, kTextZ);
    Node* word = createSpokenText(record.word, record.wordAudio);
    place(inside, word, {inside->width() - word->width() - kTextInset, kTextInset}, kTextZ);
    // Takes the full width and the height that the two texts leave: 256 - 22 - 22 = 212, starting
    // on top of the word at 22. The picture itself is 0.7 * 256 = 179.2 high, in the middle of
    // that area.
    Node* image = createPart({record.image, record.letter, record.imageAudio},
                             pictureOfHeight(record.image, size.height * kLetterPicture),
                             {inside->width(), size.height - letter->height() - word->height()});
    place(inside, image, {0, word->height()}, kPictureZ);
    return tile;
}

}  // namespace QmApp::Controls::TemplateFactory

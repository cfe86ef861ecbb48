/*
 * Builds the rows and boxes of the parents' panel from its section data. Small helpers make
 * coloured boxes, text lines, captions and button rows; the section functions put a heading on top
 * of such rows and hand them to stack, which returns them as one block. Heights are fixed or
 * summed up front, because stack sizes its column from the heights of its parts. Taps are wired
 * while the blocks are built, through the buttons or ClickBehavior, and no state is kept here
 * between calls.
 */
#include "controls/parents/ParentsBlocks.h"

#include "controls/ColorPicker.h"
#include "controls/ProtocolHandler.h"
#include "controls/buttons/ClickBehavior.h"
#include "controls/buttons/StockButtons.h"
#include "controls/layout/LayoutHelper.h"
#include "controls/layout/QmLabel.h"
#include "engine/ui/Text.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/util/Colors.h"
#include "foundation/util/Text.h"

namespace QmApp::Controls::ParentsBlocks {

using engine::Color;
using engine::kWhite;
using engine::Label;
using engine::Node;
using engine::Size;
using engine::ui::Arrangement;
using engine::ui::Text;
using Entry = ParentsControlSubSectionSchema;
namespace Utilities = Common::Utilities;

namespace {

constexpr Color kShade{240, 240, 240};
constexpr Color kHeaderColor{220, 220, 220};
constexpr Color kHeadingInk{50, 50, 50};
constexpr float kHeadingSize = 12;
constexpr float kSmallHeadingSize = 10;
constexpr float kCaptionSize = 8;
constexpr float kLineHeight = 20;
constexpr float kTallLineHeight = 30;
constexpr float kTextInset = 2;

Block* box(Size size, Arrangement arrangement, Color background) {
    Block* block = Block::create(size, arrangement);
    block->setBackgroundColor(background);
    return block;
}

Block* textLine(Label* label, Color ink, float height, Color background) {
    label->setColor(ink);
    // Leaves the inset free on both sides, so a line of 300 gives its text 296.
    label->setMaxWidth(kWidth - 2 * kTextInset);
    Block* line = box({kWidth, height}, Arrangement::Centred, background);
    line->addChild(Text::create(label));
    return line;
}

Text* caption(const std::string& key, float width, Color ink) {
    Label* label = QmLabel::createTextLabel(Utilities::localized(key), kCaptionSize);
    // Fixed dimensions let the text be centred across its cell: in a cell 150 wide the label is
    // 146 wide, and the left margin of 2 evens out the sides.
    label->setDimensions({width - 2 * kTextInset, kLineHeight});
    label->setAlignment(engine::TextAlign::Centre);
    label->setColor(ink);
    Text* text = Text::create(label);
    text->setMargin({.left = kTextInset});
    return text;
}

Block* buttonRow(const Section& section, float height, Color background) {
    Block* row = box({kWidth, height}, Arrangement::Absolute, background);
    const int count = static_cast<int>(section.list.size());
    // One row with a column per entry, so that positions[index] is the centre of that entry's
    // share of the width. An empty section gives an empty grid and a row without buttons.
    const GridSchema grid = LayoutHelper::getLocationsInGrid(row->boundingBox(), LayoutGrid::Regular, 1, count);
    for (int index = 0; index < count; ++index) {
        // The width is divided as whole numbers: 3 entries get 100 each, while 7 get 42 although
        // their centres are about 42.86 apart. With no entries the loop doesn't run, so count is
        // never 0 here.
        Block* item = createButtonWithText(section.list[index], {static_cast<int>(kWidth) / count, height});
        item->setPosition(grid.positions[index]);
        row->addChild(item);
    }
    return row;
}

Block* appCell(const Entry& entry, Size size) {
    constexpr engine::ui::Margin kPictureMargin{10, 5, 10, 5};
    constexpr Color kInk{30, 30, 30};
    Block* cell = box(size, Arrangement::Vertical, kWhite);
    cell->setAnchor(engine::kAnchorCentre);
    auto* picture = engine::ui::ImageView::create(entry.imgSrc);
    picture->setMargin(kPictureMargin);
    cell->addChild(picture);
    cell->addChild(caption(entry.title, size.width, kInk));
    // The whole cell reacts to taps, not just the picture.
    ClickBehavior::attachTo(cell, entry.id, entry.target);
    return cell;
}

}  // namespace

Block* createTitleLayout(const std::string& key) {
    constexpr float kHeight = 22;
    return createSectionHeader(key, kSmallHeadingSize, kHeight);
}

// The heading has a fixed text key; the section's own title isn't used.
Block* createActionLayout(const Section& section) {
    constexpr float kRowHeight = 90;
    return stack(
        {createLoudText("Settings", kHeadingSize, kLineHeight, kShade), buttonRow(section, kRowHeight, kWhite)});
}

Block* createConnectLayout() {
    constexpr float kRowHeight = 40;
    Block* row = Block::create({kWidth, kRowHeight}, Arrangement::Centred);
    // The button's target is fixed in code, so this block needs no section data.
    row->addChild(QmButton::createButton("facebook_post", "common/chrome/buttons/facebook_share_button.png",
                                         Common::ProtocolHandler::parentsFacebookShare));
    return stack({createLoudText("caption_sharetohelp", kSmallHeadingSize, kLineHeight, kShade), row});
}

Block* createMoreAppsLayout(const Section& section) {
    constexpr std::size_t kColumns = 2;
    constexpr Size kCellSize{kWidth / kColumns, 100};
    constexpr float kRowGap = 5;
    std::vector<Node*> rows{createLoudText(section.title, kHeadingSize, kLineHeight, kWhite)};
    for (std::size_t shown = 0; shown < section.list.size(); ++shown) {
        // Starts a new row before every second cell, so rows.back() below is a row and not the
        // heading. Five apps make three rows, the last with one cell on the left.
        if (shown % kColumns == 0) {
            rows.push_back(box({kWidth, kCellSize.height + kRowGap}, Arrangement::Horizontal, kWhite));
        }
        // The file lists the newest app last.
        Block* cell = appCell(section.list[section.list.size() - 1 - shown], kCellSize);
        // The row is 105 high for cells of 100, which leaves room for just this margin.
        cell->setMargin({.top = kRowGap});
        rows.back()->addChild(cell);
    }
    return stack(rows);
}

Block* createSocialLayout(const Section& section) {
    constexpr float kRowHeight = 100;
    return stack(
        {createLoudText(section.title, kHeadingSize, kTallLineHeight, kShade), buttonRow(section, kRowHeight, kShade)});
}

Block* createLinksLayout(const Section& section) {
    constexpr Color kInk{60, 60, 60};
    std::vector<Node*> rows{createLoudText(section.title, kHeadingSize, kTallLineHeight, kWhite)};
    for (const Entry& link : section.list) {
        // The heading is already in the list, so the size is 1 for the first link, which gets
        // E0FFFF; the second gets F4FFFF, and so on in turn.
        const Color stripe = Utilities::parseHexColor(rows.size() % 2 == 1 ? "E0FFFF" : "F4FFFF");
        Block* row = textLine(QmLabel::createTextLabel(Utilities::localized(link.title), kCaptionSize), kInk,
                              kLineHeight, stripe);
        row->setAnchor(engine::kAnchorCentre);
        // A link without a target stays plain text and doesn't react to taps.
        if (!link.target.empty()) ClickBehavior::attachTo(row, {}, link.target);
        rows.push_back(row);
    }
    return stack(rows);
}

Block* createOffersLayout() {
    constexpr Size kSize{kWidth, 80};
    constexpr float kHeaderHeight = 12;
    Block* block = box(kSize, Arrangement::Horizontal, kWhite);
    // The header takes 12 of the block's 80 units of height; the rest stays white.
    block->addChild(createSectionHeader("Offers", kCaptionSize, kHeaderHeight));
    return block;
}

Block* createButtonWithText(const Entry& entry, Size size) {
    constexpr float kButtonPadding = 16;
    // The ids "sound" and "music" select ready-made buttons, and the entry's image and target are
    // then ignored. Other ids get a plain button built from the entry.
    QmButton* button = entry.id == "sound"   ? Utilities::createSoundButtonCore()
                       : entry.id == "music" ? Utilities::createMusicButtonCore()
                                             : QmButton::createButton(entry.id, entry.imgSrc, entry.target);
    // The height follows the button, so a button 50 high gets a holder of 66 and 8 units of space
    // above and below. The caption comes right under that, whatever the height of the item.
    Block* holder = Block::create({size.width, button->height() + kButtonPadding}, Arrangement::Centred);
    holder->addChild(button);

    Block* item = box(size, Arrangement::Vertical, kShade);
    item->setAnchor(engine::kAnchorCentre);
    item->addChild(holder);
    // Without a title the item has no caption, and the button stays where it would be with one.
    if (!entry.title.empty()) {
        item->addChild(caption(entry.title, size.width, Utilities::parseHexColor(ColorPicker::GREEN)));
    }
    return item;
}

Block* createSectionHeader(const std::string& key, float fontSize, float height) {
    std::string text = Utilities::localized(key);
    // Changes the text in place, and has to come after the lookup, because the key itself must
    // reach localized unchanged.
    Utilities::toupper(text);
    return textLine(QmLabel::createTitleLabel(text, fontSize), engine::kBlack, height, kHeaderColor);
}

Block* createLoudText(const std::string& key, float fontSize, float height, Color background) {
    return textLine(QmLabel::createTextLabel(Utilities::localized(key), fontSize), kHeadingInk, height, background);
}

Block* createGap(float height) { return box({kWidth, height}, Arrangement::Absolute, kWhite); }

// Has no background colour, unlike createGap, so what lies behind it can show through.
Block* createEndFillerHeader(float height) { return Block::create({kWidth, height}); }

// Sums the heights first, as the column is created at its final size: a heading of 20 and a row of
// 90 make 110. Margins of the blocks aren't counted, so space between them has to be a block of
// its own or part of a block's height. The pointers must not be null; an empty list gives a column
// of height 0.
Block* stack(const std::vector<Node*>& blocks) {
    float height = 0;
    for (const Node* block : blocks) height += block->height();
    Block* column = box({kWidth, height}, Arrangement::Vertical, kShade);
    for (Node* block : blocks) column->addChild(block);
    return column;
}

}  // namespace QmApp::Controls::ParentsBlocks

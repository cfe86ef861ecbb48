/*
 * Offers a fixed palette by hex text, by word and at random, and builds menus of tinted swatches
 * that set one shared current colour. Both menu builders give each item its swatch index as a tag,
 * and colorMenuCallback() turns that tag back into a colour, stores it in the singleton, plays its
 * sound and moves the sparkle to the tapped item. The lookups between hex and word depend on two
 * lists that run in parallel.
 */
#include "controls/ColorPicker.h"

#include <algorithm>
#include <span>

#include "engine/core/Forever.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/util/Colors.h"
#include "foundation/util/Random.h"

namespace QmApp::Controls {

using Common::Utilities::parseHexColor;
using engine::Color;
using engine::Node;
using engine::Sprite;
using engine::ui::MenuItem;

namespace {

using P = ColorPicker;

constexpr std::string_view kKeyPrefix = "color_";
/// In the order of `colorList`.
constexpr std::array<std::string_view, P::colorList.size()> kWords{
    "green", "emarald", "blue",  "cyan",  "red",   "crimson", "magenta", "pink",   "orange", "yellow",
    "mauve", "olive",   "steel", "white", "black", "brown",   "violet",  "purple", "grey"};
// The position is the swatch's identity: it is the item's tag and the `colorCode` of a board
// record. Reordering the list would recolour existing boards.
constexpr std::array kSwatches{P::GREEN,  P::EMARALD, P::BLUE,  P::CYAN,  P::RED,   P::CRIMSON, P::MAGENTA, P::PINK,
                               P::ORANGE, P::YELLOW,  P::MAUVE, P::OLIVE, P::STEEL, P::PURPLE,  P::BLACK};

// Stands for "nothing chosen". It must stay different from every swatch, or choosing that one
// would look like no choice.
constexpr char kNoColor[] = "fffff0";
constexpr char kSelectedTint[] = "c6c6c6";
constexpr char kSwatchImage[] = "common/chrome/quiz/colorbg.png";
constexpr char kSparkleImage[] = "common/chrome/app/star_sparkle.png";
constexpr int kSparkleTag = 51;
constexpr int kSparkleZ = 5000;
constexpr float kSparkleHeightShare = 0.75f;

const char* pick(std::span<const char* const> colors) {
    return colors[Common::Utilities::getRandomNumberWithinRange(0, static_cast<int>(colors.size()))];
}

// Guards tags and board records before they index the array, and also ends the loop in
// createNode().
bool isSwatch(int index) { return index >= 0 && index < std::ssize(kSwatches); }

// The sound id of this one colour is spelt differently from its palette word, so it cannot come
// from getColorName().
std::string soundOf(const std::string& hex) { return hex == P::EMARALD ? "color_emerald" : P::getColorName(hex); }

MenuItem* createSwatch(const std::string& image, int index) {
    Sprite* normal = Sprite::create(image);
    normal->setColor(parseHexColor(kSwatches[index]));
    Sprite* selected = Sprite::create(image);
    selected->setColor(parseHexColor(kSelectedTint));
    MenuItem* item = MenuItem::create(normal, selected, P::colorMenuCallback);
    item->setTag(index);
    return item;
}

Node* holderOf(engine::ui::Menu* menu) {
    Node* node = Node::create();
    node->setContentSize(menu->contentSize());
    node->addChild(menu);
    return node;
}

}  // namespace

Color ColorPicker::getRandColor() { return parseHexColor(pick(colorList)); }

std::string ColorPicker::getRandColorStr() { return pick(colorList); }

// Draws again until the colour differs. This ends because the palette holds many different
// colours, so one exclusion leaves others to draw.
Color ColorPicker::getRandColorExcept(Color excluded) {
    Color color = getRandColor();
    while (Common::Utilities::CC3BEqual(color, excluded)) color = getRandColor();
    return color;
}

Color ColorPicker::getRandUISafeColor() { return parseHexColor(pick(uiSafeColorList)); }

std::string ColorPicker::getRandUISafeColorStr() { return pick(uiSafeColorList); }

Color ColorPicker::getRandUISafeDarkColor() { return parseHexColor(pick(uiSafeDarkColorList)); }

// The result is in list order, not shuffled: the ten colours less white leave nine.
std::vector<std::string> ColorPicker::getRandUISafeColorList() {
    std::vector<std::string> colors(uiSafeColorList.begin(), uiSafeColorList.end());
    std::erase(colors, WHITE);
    return colors;
}

// The comparison is exact, so the hex digits must be upper case as in the palette: "E51400" is at
// index 4 and gives "color_red", while "e51400" gives "". EMARALD is the exception that comes back
// without the prefix.
std::string ColorPicker::getColorName(const std::string& hex) {
    const auto found = std::find(colorList.begin(), colorList.end(), hex);
    if (found == colorList.end()) return {};
    const std::string word{kWords[found - colorList.begin()]};
    return hex == EMARALD ? word : std::string{kKeyPrefix} + word;
}

std::string ColorPicker::getColorCode(const std::string& name) {
    // Only a leading prefix is cut off, so "color_red" and "red" both find index 4 and give
    // "E51400".
    const auto found = std::ranges::find(kWords, name.substr(name.starts_with(kKeyPrefix) ? kKeyPrefix.size() : 0));
    return found == kWords.end() ? BLACK : colorList[found - kWords.begin()];
}

ColorPicker& ColorPicker::getInstance() {
    static engine::Forever<ColorPicker> instance;
    return *instance;
}

bool ColorPicker::noColorSelected() { return getInstance().color_ == parseHexColor(kNoColor); }

void ColorPicker::resetColor() { color_ = parseHexColor(kNoColor); }

Node* ColorPicker::createNode() {
    auto* menu = engine::ui::Menu::create();
    for (int index = 0; isSwatch(index); ++index) {
        MenuItem* item = createSwatch(kSwatchImage, index);
        item->setPosition({index * item->width(), 0});
        menu->addChild(item);
        // Set again on each pass, so the last one leaves the width of the whole row: items 40 wide
        // end at 15 * 40 = 600.
        menu->setContentSize({static_cast<int>((index + 1) * item->width()), static_cast<int>(item->height())});
    }
    return holderOf(menu);
}

Node* ColorPicker::getColorBoard(const std::vector<Schema::ColorBoardSchema>& board) {
    auto* menu = engine::ui::Menu::create();
    for (const auto& swatch : board) {
        // Skipped before createSwatch(), which indexes the swatches without a check of its own.
        if (!isSwatch(swatch.colorCode)) continue;
        MenuItem* item = createSwatch(swatch.src_img, swatch.colorCode);
        item->setPosition({swatch.x, swatch.y});
        item->setScale(static_cast<float>(swatch.scale));
        item->setRotation(static_cast<float>(swatch.rotation));
        menu->addChild(item);
    }
    return holderOf(menu);
}

void ColorPicker::colorMenuCallback(Node* sender) {
    // The tag must be a swatch index, and the parent is needed below to reach the other items.
    if (!isSwatch(sender->tag()) || !sender->parent()) return;
    const char* hex = kSwatches[sender->tag()];
    const Color color = Common::Utilities::parseHexColor4B(hex);
    getInstance().setColor(color);
    Services::AudioManager::getInstance().playAudioFromId(soundOf(hex));

    // The sparkle is taken off every item, the sender included, so that tapping the same swatch
    // twice does not stack two.
    for (const auto& item : sender->parent()->children()) item->removeChild(item->childByTag(kSparkleTag));
    Sprite* sparkle = Sprite::create(kSparkleImage);
    sparkle->setPosition({sender->width() / 2, sender->height() * kSparkleHeightShare});
    sparkle->setTag(kSparkleTag);
    if (color == engine::kWhite) sparkle->setColor(engine::kBlack);
    sender->addChild(sparkle, kSparkleZ);
}

}  // namespace QmApp::Controls

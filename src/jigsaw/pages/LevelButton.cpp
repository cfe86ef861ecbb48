/*
 * Draws a map node's button from the parameters of its URI. The story and milestone flags are
 * looked at first and lead to a single ready-made picture; any other node gets a base with its
 * number on top, built digit by digit. The type parameter chooses between the two looks of the
 * digits and decides whether coins are added. The finished sprite is then centred in a box of its
 * own size.
 */
#include "jigsaw/pages/LevelButton.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "foundation/util/Text.h"
#include "foundation/util/Url.h"

namespace QmApp::StoryAppCommon {

using namespace engine;
namespace Utilities = Common::Utilities;

namespace {

/// The only milestone that looks different until it is reached.
constexpr char kLastLevelIndex[] = "64";

Sprite* createArt(const std::string& name) {
    return Sprite::create(Utilities::format("StoryApps/Tessivo/chrome/level_buttons/{0}.png", name));
}

// The digits are made before their box, whose size depends on them: widths add up and the tallest
// sets the height. Digits of 30 by 40 and 36 by 42 need a box of 66 by 42.
Controls::div* createNumber(const std::string& levelIndex, const std::string& state) {
    std::vector<Sprite*> digits;
    Size size;
    for (const char character : levelIndex) {
        Sprite* digit = createArt(Utilities::format("{0}_number_{1}", state, Utilities::charTostring(character)));
        size = {size.width + digit->width(), std::max(size.height, digit->height())};
        digits.push_back(digit);
    }
    auto* number = Controls::div::create(size);
    for (Sprite* digit : digits) number->addChildToLeft(digit);
    return number;
}

Sprite* createButton(const Common::Url& uri) {
    const std::string levelIndex = uri.getParam("levelIndex");
    const std::string type = uri.getParam("type");
    // A completed level shares the active digits, so a completed 12 uses active_number_1 and
    // active_number_2. Any other type, or none, counts as inactive.
    const std::string state = type == "active" || type == "completed" ? "active" : "inactive";

    // Tested before the type matters, so a story looks the same in every state.
    if (uri.getParam("isStoryNode") == "true") return createArt("story");
    if (uri.getParam("isMilestoneNode") == "true") {
        // A completed 64 gives "64_active", while a milestone 16 is just "16" in every state.
        return createArt(levelIndex == kLastLevelIndex ? Utilities::format("{0}_{1}", levelIndex, state) : levelIndex);
    }

    Sprite* button = createArt("level_button_base");
    Controls::div* number = createNumber(levelIndex, state);
    number->setPosition({button->width() / 2, button->height()});
    button->addChild(number);
    if (type == "completed") {
        Sprite* coins = createArt("complete_level_coins");
        coins->setPosition({button->width() / 2, button->height() / 3});
        button->addChild(coins);
    }
    return button;
}

}  // namespace

Controls::div* createLevelButtonDiv(const std::string& buttonUri) {
    Sprite* button = createButton(Common::Url{buttonUri});
    // The box takes the sprite's bounding size, from which addNodesToPanorama in turn sizes the
    // tappable node.
    auto* box = Controls::div::create(button->boundingBox().size);
    box->addChildInCenter(button);
    return box;
}

}  // namespace QmApp::StoryAppCommon

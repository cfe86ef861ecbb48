/*
 * Opens the promo box through the settings on six pairs of frame size and resource set, types a
 * code, and measures the result. Boxes are compared in world coordinates, where y grows upwards,
 * and text colours by their contrast with white. The frame and resources are set before launch,
 * since the layout under test depends on them.
 */
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/View.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextField.h"
#include "foundation/platform/ResolutionResource.h"
#include "support/AppTest.h"
#include "support/Shopper.h"

namespace {

using namespace support;
using engine::Color;
using engine::Rect;
using QmApp::Common::ResolutionResource;

Rect onScreen(const engine::Node* node) { return node->worldBoundingBox(); }

/// The contrast of two colours as the web's guidelines reckon it: 1 for none, 21 for black on white.
float contrast(Color ink, Color paper) {
    // Undoes the screen's gamma for each channel and weighs the three by how bright they look,
    // from 0 for black to 1 for white.
    const auto luminance = [](Color color) {
        const auto linear = [](int channel) {
            const float value = channel / 255.0f;
            return value <= 0.03928f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    // Sorting the two first makes the order of the arguments irrelevant and the result at least 1.
    // Black and white give 1.05 / 0.05 = 21.
    const auto [dark, light] = std::minmax({luminance(ink), luminance(paper)});
    return (light + 0.05f) / (dark + 0.05f);
}

struct Device {
    engine::Size frame;
    ResolutionResource resources;

    friend void PrintTo(const Device& device, std::ostream* out) {
        *out << device.frame.width << "x" << device.frame.height << " " << device.resources.directory;
    }
};

// GoogleTest takes only letters, digits and underscores in these names, so the sizes are cut to
// whole numbers to keep a decimal point out.
std::string nameOf(const testing::TestParamInfo<Device>& info) {
    const Device& device = info.param;
    return std::string(device.resources.directory) + std::to_string(static_cast<int>(device.frame.width)) + "x" +
           std::to_string(static_cast<int>(device.frame.height));
}

class PromoBoxTest : public AppTest, public testing::WithParamInterface<Device> {};

TEST_P(PromoBoxTest, LiesWhollyOnScreenWithItsTitleAboveTheFieldItsCloseButtonOnItAndItsTextsReadable) {
    options.frameSize = GetParam().frame;
    options.resources = GetParam().resources;
    launch();
    chooseImage("home_page_setting_button.png");
    chooseImage("promo_code_button.png");
    typeText("PEARL");

    const Rect screen = engine::View::get().visibleRect();
    const Rect box = onScreen(findImage("promocode_background.png"));
    EXPECT_GE(box.minX(), screen.minX());
    EXPECT_LE(box.maxX(), screen.maxX());
    EXPECT_GE(box.minY(), screen.minY());
    EXPECT_LE(box.maxY(), screen.maxY());

    const engine::Node* title = findText("Redeem your code");
    ASSERT_TRUE(title);
    const Rect textBox = onScreen(findImage("promo_code_text_box.png"));
    // The title's lower edge has to be at or above the upper edge of the text box.
    EXPECT_GE(onScreen(title).minY(), textBox.maxY());

    // The close button stays on the box, clear of its contents, and so covers nothing of the settings beneath.
    const Rect close = onScreen(findImage("promocode_close_button.png"));
    // A rectangle lies within another when two opposite corners do.
    EXPECT_TRUE(box.contains(close.origin) && box.contains({close.maxX(), close.maxY()}));
    std::vector<std::pair<std::string, Rect>> others{{"title", onScreen(title)},
                                                     {"text box", textBox},
                                                     {"button", onScreen(findImage("promocode_redeem_button.png"))}};
    // The bubbles belong to the settings page that is still open beneath the box, and are found by
    // their texture's file name.
    for (const auto* sprite : findAll<engine::Sprite>()) {
        if (sprite->texture() && sprite->texture()->path().ends_with("diamond_bubble.png")) {
            others.emplace_back("settings' bubble", onScreen(sprite));
        }
    }
    // Three parts of the box and two bubbles. Without this count, a bubble that was not found
    // would let the loop below pass unnoticed.
    EXPECT_EQ(others.size(), 5u);
    for (const auto& [name, other] : others) EXPECT_FALSE(close.intersects(other)) << name;

    const auto* field = find<engine::ui::TextField>();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "PEARL");
    // Gives the typed text a moment before its opacity is read; the contrast below reckons with
    // solid ink.
    advance(0.25);
    EXPECT_EQ(field->opacity(), engine::kOpaque);
    // On this scale a grey of 119 on white comes to about 4.48 and just fails, while black reaches
    // 21.
    constexpr float kReadable = 4.5f;
    EXPECT_GE(contrast(field->color(), engine::kWhite), kReadable);
    EXPECT_GE(contrast(title->color(), engine::kWhite), kReadable);
}

// Crosses three frame sizes with both resource sets, so each layout is measured with either set of
// images.
INSTANTIATE_TEST_SUITE_P(EveryFrameAndSet, PromoBoxTest,
                         testing::Values(Device{{1366, 768}, QmApp::Common::kMediumResource},
                                         Device{{1024, 768}, QmApp::Common::kMediumResource},
                                         Device{{800, 600}, QmApp::Common::kMediumResource},
                                         Device{{1366, 768}, QmApp::Common::kSmallResource},
                                         Device{{1024, 768}, QmApp::Common::kSmallResource},
                                         Device{{800, 600}, QmApp::Common::kSmallResource}),
                         nameOf);

}  // namespace

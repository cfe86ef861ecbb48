/*
 * Checks what the engine draws and measures by reading back pixels, draw batches, text layouts and
 * logged errors. Many tests build tiny images, in memory or as PNG files, show them in a view of
 * 568 by 320 and compare single points with exact colours. Scene points count y upward from the
 * bottom, while captured images count rows downward from the top, so point y 100 is image row 220.
 * The texture tests follow the cache through loading, reading ahead and dropping, and the text
 * tests compare shown lines and sizes as well as pixels.
 */
#include <cstring>

#include "engine/app/Application.h"
#include "engine/app/View.h"
#include "engine/core/Utf8.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/ShapeNode.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace support;

namespace {

// Colours run row by row from the top, so red, green, blue and white at width 2 put red and green
// above blue and white. The count should be a multiple of the width: the height is rounded down,
// and 5 colours at width 2 would lose the last. The byte copy relies on Color having the layout of
// a stored pixel.
Image imageOf(int width, std::vector<Color> colors) {
    Image image = Image::blank(width, colors.size() / width);
    std::memcpy(image.pixels.data(), colors.data(), image.pixels.size());
    return image;
}

Font textFont(float size) { return Font::file("fonts/segoeui.ttf", size); }

class DrawingTest : public EngineTest {
protected:
    // The coordinates in the tests assume this size; (284, 160) is its centre.
    DrawingTest() { View::get().setFrameSize({568, 320}); }

    template <class T>
    static T* showAt(T* node, Vec2 position, float scale = 1) {
        node->setPosition(position);
        node->setScale(scale);
        return show(node);
    }
    std::string pngFile(const std::string& name, const Image& image) {
        return dataDirectory().write(name, image.encodePng());
    }
};

TEST_F(DrawingTest, DrawsASpriteUprightFlippedAndTinted) {
    auto* sprite = showAt(Sprite::create(pngFile("a.png", imageOf(2, {kRed, kGreen, kBlue, kWhite}))), {100, 100}, 50);
    EXPECT_EQ(drawnColorAt({55, 145}), kRed);
    EXPECT_EQ(drawnColorAt({55, 55}), kBlue);
    sprite->setFlippedX(true);
    // The tint multiplies: yellow turns the white corner yellow and leaves the green one as it is,
    // so the two checks below still tell the flipped corners apart.
    sprite->setColor(kYellow);
    EXPECT_EQ(drawnColorAt({55, 55}), kYellow);
    EXPECT_EQ(Director::get().capture(*sprite).colorAt(0, 0), kGreen);
}

TEST_F(DrawingTest, OpacityReachesChildrenOnlyByCascadingAndClippingCutsThem) {
    Node* parent = show(Node::create());
    parent->setContentSize({50, 50});
    parent->addChild(ColorLayer::create(kWhite));
    parent->setOpacity(51);
    EXPECT_EQ(drawnColorAt({60, 10}), kWhite);
    parent->setCascadesOpacity(true);
    parent->setClipsChildren(true);
    // White at 51 of 255 over black gives 51. Before cascading was on, the layer ignored its
    // parent's opacity, and before clipping it reached past the parent's 50 points.
    EXPECT_EQ(drawnColorAt({40, 10}), (Color{51, 51, 51}));
    EXPECT_EQ(drawnColorAt({60, 10}), kBlack);
}

TEST_F(DrawingTest, ScaledSpritesShowNoDarkFringeOrSeam) {
    show(ColorLayer::create(kWhite));
    showAt(Sprite::create(imageOf(2, {kWhite, kTransparent})), {100, 100}, 40);
    // The centres are one width of 33.3 apart, so the two sprites meet at 316.95, inside a pixel.
    // Being half transparent, they would show an overlap as a stronger red and a gap as a paler
    // one.
    for (const float x : {300.3f, 333.6f}) showAt(Sprite::create(imageOf(1, {kRed.withAlpha(128)})), {x, 220}, 33.3f);

    const Image frame = Director::get().captureFrame();
    for (int x = 60; x < 140; ++x) ASSERT_EQ(frame.colorAt(x, 220), kWhite) << x;
    for (int x = 285; x < 349; ++x) ASSERT_EQ(frame.colorAt(x, 100), frame.colorAt(290, 100)) << x;
}

TEST_F(DrawingTest, NodesOutsideTheViewCostNoDrawCall) {
    showAt(Sprite::create(imageOf(1, {kRed})), {700, 100}, 50);
    showAt(Label::create("far away", textFont(20)), {100, -100});
    EXPECT_TRUE(Director::get().recordFrame().batches.empty());
}

TEST_F(DrawingTest, AMissingOrBrokenImageLogsAnErrorAndMakesAnEmptySprite) {
    const std::string cutShort = dataDirectory().write("cut.png", Image::blank(64, 64).encodePng().substr(0, 60));
    for (const std::string& path : {std::string("nothing.png"), cutShort}) {
        EXPECT_EQ(show(Sprite::create(path))->contentSize(), Size());
        EXPECT_EQ(takeErrors().size(), 1u);
    }
}

TEST_F(DrawingTest, TheCacheDropsTheOldestUnusedTexturesAboveItsBudget) {
    const std::string png = Image::blank(2048, 2048).encodePng();
    const auto file = [&](int index) { return dataDirectory().write(std::to_string(index) + ".png", png); };
    TextureCache& cache = TextureCache::get();
    // File 0 is the oldest but stays in use by this sprite, which is why it outlives file 1. At 4
    // bytes a pixel each texture takes 16 MiB, so the six files come to 96 MiB.
    show(Sprite::create(file(0)));
    for (int index = 1; index <= 5; ++index) {
        cache.load(file(index));
        stepFrame();
    }
    EXPECT_LE(cache.bytes(), TextureCache::kBudgetBytes);
    EXPECT_TRUE(cache.contains(file(0)));
    EXPECT_FALSE(cache.contains(file(1)));
    EXPECT_TRUE(cache.contains(file(5)));
}

TEST_F(DrawingTest, ImagesReadAheadLoadAsAnyOtherAndFailTheSameWay) {
    const std::string picture = pngFile("picture.png", imageOf(2, {kRed, kGreen, kBlue, kWhite}));
    const std::string cutShort = dataDirectory().write("cut.png", Image::blank(64, 64).encodePng().substr(0, 60));
    TextureCache& cache = TextureCache::get();
    cache.readAhead({picture, cutShort, "nothing.png"});
    // Reading ahead neither puts a texture in the cache nor reports an error; both wait for the
    // load. That is why each bad file below yields exactly one error.
    EXPECT_FALSE(cache.contains(picture));

    auto* sprite = showAt(Sprite::create(picture), {100, 100}, 50);
    EXPECT_EQ(Director::get().capture(*sprite).colorAt(1, 0), kGreen);
    EXPECT_TRUE(cache.contains(picture));
    for (const std::string& path : {std::string("nothing.png"), cutShort}) {
        EXPECT_EQ(cache.load(path), nullptr);
        EXPECT_EQ(takeErrors().size(), 1u) << path;
    }

    // Forgotten halfway, an image is read again.
    const std::string other = pngFile("other.png", imageOf(1, {kBlue}));
    cache.readAhead({other});
    cache.clear();
    EXPECT_EQ(Director::get().capture(*showAt(Sprite::create(other), {200, 100}, 50)).colorAt(0, 0), kBlue);
}

TEST_F(DrawingTest, AnImageLoadedInTheBackgroundHasItsSizeAtOnceAndItsPixelsWhenDrawn) {
    const std::string picture = pngFile("picture.png", imageOf(2, {kRed, kGreen, kBlue, kWhite}));
    // The first 60 bytes hold the whole PNG header, which ends at byte 33, so the size can still
    // be read although the image data is broken.
    const std::string cutShort = dataDirectory().write("cut.png", Image::blank(64, 64).encodePng().substr(0, 60));
    TextureCache& cache = TextureCache::get();

    auto* sprite = showAt(Sprite::create(cache.loadInBackground(picture)), {100, 100}, 50);
    EXPECT_EQ(sprite->contentSize(), Size(2, 2));
    EXPECT_EQ(drawnColorAt({55, 145}), kRed);
    EXPECT_EQ(cache.loadInBackground(picture), cache.load(picture));

    // A broken file shows only when drawn: it keeps the size that its header gave, draws nothing, and says so once.
    auto* broken = showAt(Sprite::create(cache.loadInBackground(cutShort)), {400, 100});
    EXPECT_EQ(broken->contentSize(), Size(64, 64));
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(drawnColorAt({400, 100}), kBlack);
    EXPECT_EQ(takeErrors().size(), 1u);
    // The broken sprite stays in the scene, and a further frame must not report it again.
    stepFrame();
    EXPECT_EQ(drawnColorAt({400, 100}), kBlack);
    EXPECT_TRUE(takeErrors().empty());

    // Without a file there is no header to give a size, so this failure shows at once and not at
    // the first draw.
    EXPECT_EQ(cache.loadInBackground("nothing.png"), nullptr);
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(DrawingTest, LabelsWrapShrinkToFitAndDrawTheirOutline) {
    const Size line = Label::create("one two three four", textFont(20))->contentSize();
    EXPECT_EQ(Label::create("one two three four", textFont(20), {line.width * 0.7f, 0})->height(), 2 * line.height);

    Label* label = showAt(Label::create("one two three four", textFont(20)), {284, 160});
    // The lower bound of a third in the check below catches a label that is made much smaller than
    // the limit asks for.
    label->setMaxWidth(line.width / 2);
    EXPECT_THAT(label->width(), testing::AllOf(testing::Le(line.width / 2), testing::Gt(line.width / 3)));

    label->setText("I");
    label->setFont(textFont(100));
    label->setOutline(kRed, 10);
    EXPECT_EQ(drawnColorAt({284, 160}), kWhite);
    EXPECT_EQ(drawnColorAt({294, 160}), kRed);
}

TEST_F(DrawingTest, ALabelAtItsSmallestSizeIsCutShortAtACharacterWithAnEllipsis) {
    std::string name;
    for (int part = 0; part < 100; ++part) name += "Zoë";
    const std::string ellipsis = "\u2026";
    struct Case {
        const char* room;
        Size dimensions;
        float maxWidth;
        KeptEnd kept;
    };
    const Case cases[] = {{"a box", {60, 20}, 0, KeptEnd::Start},
                          {"a width", {}, 60, KeptEnd::Start},
                          {"a box that keeps the end", {60, 20}, 0, KeptEnd::End}};
    for (const auto& [room, dimensions, maxWidth, kept] : cases) {
        SCOPED_TRACE(room);
        Label* label = Label::create(name, textFont(12), dimensions);
        if (maxWidth > 0) label->setMaxWidth(maxWidth);
        label->setKeptEnd(kept);

        std::string shown;
        for (const std::string& line : label->shownLines()) shown += line;
        const bool keepsStart = kept == KeptEnd::Start;
        ASSERT_TRUE(keepsStart ? shown.ends_with(ellipsis) : shown.starts_with(ellipsis)) << shown;
        const std::string rest =
            keepsStart ? shown.substr(0, shown.size() - ellipsis.size()) : shown.substr(ellipsis.size());
        EXPECT_GT(rest.size(), 3u);
        EXPECT_TRUE(keepsStart ? name.starts_with(rest) : name.ends_with(rest)) << rest;
        // A cut between the bytes of ë would leave an invalid sequence, which would not come back
        // the same from decoding and encoding.
        EXPECT_EQ(encodeUtf8(decodeUtf8(rest)), rest);
        EXPECT_LE(label->textSize().width, dimensions.width > 0 ? dimensions.width : maxWidth);
        // A single line is let off the height limit, so that a low box still shows some text.
        if (label->shownLines().size() > 1) {
            EXPECT_LE(label->textSize().height, dimensions.height);
        }
        EXPECT_EQ(label->text(), name);
    }
    EXPECT_THAT(Label::create("Zoë", textFont(12), {60, 20})->shownLines(), testing::ElementsAre("Zoë"));
}

TEST_F(DrawingTest, ALabelIsCutShortBetweenCharactersAsAReaderSeesThem) {
    const std::string ellipsis = "\u2026";
    // Each part is one character to a reader but several code points. Whole copies make the length
    // a multiple of the part's: the flag takes 8 bytes, so a rest of 12 would end in half a flag.
    for (const std::string part : {"🇭🇺", "👩‍👩‍👧‍👦", "👩🏽", "n̈̃"}) {
        std::string name;
        for (int count = 0; count < 40; ++count) name += part;
        std::string shown;
        for (const std::string& line : Label::create(name, textFont(12), {60, 20})->shownLines()) shown += line;
        ASSERT_TRUE(shown.ends_with(ellipsis)) << shown;
        const std::string rest = shown.substr(0, shown.size() - ellipsis.size());
        EXPECT_FALSE(rest.empty());
        EXPECT_EQ(rest.size() % part.size(), 0u) << part;
        EXPECT_TRUE(name.starts_with(rest));
    }
}

TEST_F(DrawingTest, ANameBreaksBetweenWordsAndOnlyAWordWiderThanItsLineIsCut) {
    const std::string ellipsis = "\u2026";
    const std::string name = "Bartholomew Featherstonehaugh the Younger";
    const float wordWidth = Label::create("Featherstonehaugh", textFont(12))->width();
    // Each line is whole words of the name, or ends in an ellipsis where the rest was cut.
    for (const float width : {wordWidth + 2, wordWidth - 4}) {
        SCOPED_TRACE(width);
        Label* label = Label::create(name, textFont(12), {width, 60});
        // With the smallest size equal to the font's own, the label cannot shrink and has to break
        // or cut. The first width holds the long word with 2 points to spare, and the second is 4
        // points too narrow for it.
        label->setSmallestFontSize(12);
        for (const std::string& line : label->shownLines()) {
            if (line.ends_with(ellipsis)) continue;
            // The spaces on both sides let only whole words match: " the " is found in the name,
            // but " Feather " is not.
            EXPECT_NE((" " + name + " ").find(" " + line + " "), std::string::npos) << line;
        }
    }
    // Between ideographs and words of other scripts, a line may break without a space.
    const float mixedWidth = Label::create("李Featherstonehaugh", textFont(12))->width();
    EXPECT_THAT(Label::create("李Featherstonehaugh", textFont(12), {mixedWidth - 1, 0})->shownLines(),
                testing::ElementsAre("李", "Featherstonehaugh"));
}

TEST_F(DrawingTest, AnEmojiKeepsItsColoursInATintedLabel) {
    Label* label = showAt(Label::create("👾", textFont(40)), {284, 160});
    label->setColor(kBlack);
    const Image drawn = Director::get().capture(*label);
    int coloured = 0;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            const Color color = drawn.colorAt(x, y);
            // Text tinted black would have three equal channels, so a visible pixel with unequal
            // ones shows the emoji's own colour.
            coloured += color.a > 0 && (color.r != color.g || color.g != color.b);
        }
    }
    EXPECT_GT(coloured, drawn.width * drawn.height / 10);
    // As large as a letter beside it, not as its picture in the face.
    EXPECT_LT(label->height(), 2 * Label::create("W", textFont(40))->height());
}

TEST_F(DrawingTest, LabelsTakeAnyBytesInAnyFont) {
    for (const Font& font : {textFont(12), Font::system("No Such Family", 12)}) {
        // The length of 9 is given because the bytes include a zero, at which a plain literal
        // would end. They are not valid UTF-8 but must still be laid out with some width.
        for (const std::string& text : {std::string("\xff\xc3(\0\xed\xa0\x80\xf0\x9f", 9), std::string("ゆき 😀"),
                                        std::string(100'000, 'w'), std::string("\n \n-\n")}) {
            EXPECT_GT(showAt(Label::create(text, font), {284, 160})->width(), 0);
            showAt(Label::create(text.substr(0, 50), font, {1, 1}), {284, 160});
        }
    }
    Director::get().captureFrame();
}

TEST_F(DrawingTest, ArabicJoinsItsLettersAndRunsRightToLeftAroundNumbers) {
    Application::setLanguage("ar");
    const auto laidOut = [](const std::string& text, Size box = {}) {
        return layOutText(text, {.font = textFont(20), .dimensions = box}, 1);
    };
    // Collects the alpha of the leftmost columns, row by row. Two results match when the same
    // glyph stands at the left end, whatever follows it to the right.
    const auto columns = [&](const std::string& text, int count) {
        const Image image = rasteriseText(laidOut(text), {.font = textFont(20)}, 1);
        std::vector<std::uint8_t> alphas;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < count; ++x) alphas.push_back(image.pixel(x, y)[3]);
        }
        return alphas;
    };

    // Joined, a letter takes its narrow forms.
    EXPECT_LT(laidOut("بببب").size.width, 0.7f * 4 * laidOut("ب").size.width);
    // The part of the image that only the first glyph reaches.
    const int one = static_cast<int>(laidOut("1").size.width * 2 / 3);
    // The first word stands at the right, and a number, read from left to right, to the left of the word before it.
    EXPECT_EQ(columns("ب ت", one), columns("ت", one));
    EXPECT_TRUE(laidOut("ب 12").rightToLeft);
    EXPECT_EQ(columns("ب 12", one), columns("ب 1", one));
    // A counter-check: another first digit must change these columns, or the equal results above
    // would prove nothing.
    EXPECT_NE(columns("ب 21", one), columns("ب 1", one));

    // Lines break in the order of reading and keep to the box.
    const std::string sentence = "هيا نلعب معا يا بطل البحر";
    const TextLayout wrapped = laidOut(sentence, {120, 0});
    ASSERT_GT(wrapped.lines.size(), 1u);
    EXPECT_LE(wrapped.size.width, 120);
    // The space at the break is not part of the line, so it is added back here. The first line
    // must hold the first words of the sentence, although they are drawn at the right.
    EXPECT_TRUE(sentence.starts_with(wrapped.lines.front() + " "));
    Application::setLanguage("en");
}

TEST_F(DrawingTest, ShapesAndRadialProgressCoverOnlyTheirArea) {
    show(ShapeNode::create())->addRectangle({10, 10, 50, 50}, kTransparent, 2, kGreen);
    auto* ring = showAt(RadialProgress::create(pngFile("a.png", imageOf(1, {kRed}))), {200, 200}, 100);
    ring->run(RadialProgress::sweep(1, 0, 100));
    // At 0.3 of a one-second sweep from 0 to 100, the upper right corner of the image is already
    // covered, while the point below the centre and slightly to its right is not.
    advance(0.3);
    EXPECT_EQ(drawnColorAt({10, 30}), kGreen);
    EXPECT_EQ(drawnColorAt({30, 30}), kBlack);
    EXPECT_EQ(drawnColorAt({245, 245}), kRed);
    EXPECT_EQ(drawnColorAt({210, 160}), kBlack);
}

TEST_F(DrawingTest, ABurstOfParticlesShowsAndThenRemovesItself) {
    // Held weakly because the node removes itself once the burst is over; a raw pointer would
    // dangle at the last check.
    const Weak<Particles> burst =
        showAt(Particles::create(ParticlePreset::Explosion, 50, pngFile("a.png", imageOf(1, {kRed}))), {284, 160});
    advance(0.2);
    EXPECT_NEAR(burst->aliveCount(), 50, 1);
    // The particles share one texture and must go out in a single batch, not one for each.
    EXPECT_EQ(Director::get().recordFrame().batches.size(), 1u);
    advance(2);
    EXPECT_FALSE(burst);
}

}  // namespace

/*
 * Checks the scrolling map and its decorations on a map with two background tiles and no game
 * content. Finger movement, single steps, pans and flings all shift one parallax node, whose tiles
 * move twice as far as the node itself. Whatever moves it, the tiles must go on covering the
 * screen. Metadata is written before booting, so each test controls which levels and decorations
 * the map finds.
 */
#include "engine/app/View.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/Sprite.h"
#include "foundation/util/Text.h"
#include "storyapp/OwnMetadataTest.h"
#include "storyapp/map/StoryAppPageStateHandler.h"
#include "storyapp/map/StoryMapBaseLayer.h"
#include "support/Voyage.h"

namespace {

using namespace support;
using namespace QmApp::StoryAppCommon;
using engine::Vec2;

/// Two tiles, and nothing of a game.
class BareMap : public StoryMapBaseLayer {
public:
    // Two tiles are enough to scroll. The empty overrides below leave out travellers, levels and
    // chrome, so only the base class is at work.
    BareMap() : StoryMapBaseLayer(2) {}
    void updatePanoramaNodes() override {}
    void markLevelAsComplete(Node*) override {}
    void addChromeElements() override {}
    void moveTravellerToDestination() override {}
    void moveTravellerOnStoryComplete(const std::string&) override {}
};

// The "$" stands for the decoration folder and is replaced before the file is written. The
// animation names are matched as text, so their spelling has to stay as it is.
constexpr char kDecorations[] = R"({"decorativeList": [
    {"imgUri": "$/bird_home.png", "x": 100, "y": 100, "hasAnimation": true, "animationType": "UpDown",
     "transitionInterval": 1, "hDisp": 5, "vDisp": 10},
    {"imgUri": "$/star_1.png", "x": 100, "y": 100, "hasAnimation": true, "animationType": "LeftRight",
     "transitionInterval": 1, "hDisp": 5, "vDisp": 10},
    {"imgUri": "$/star_2.png", "hasAnimation": true, "animationType": "Pendulam", "transitionInterval": 1,
     "angularRotation": 30, "anchorPointY": 1},
    {"imgUri": "$/Title_home.png", "hasAnimation": true, "animationType": "Spin", "transitionInterval": 1,
     "animationFrameSet": [{"imgSrc": "$/corvane_home.png"}, {"imgSrc": "$/milestone_glow.png"}]}]})";

class MapBaseTest : public OwnMetadataTest {
protected:
    BareMap* showMap() {
        writeMetadata("level/LevelMetaInfo.json", R"({"levels": []})");
        writeMetadata("DecorativeMeta/MapDecorativeMeta.json",
                      QmApp::Common::Utilities::strReplace(kDecorations, "$", "StoryApps/Tessivo/chrome/decorative"));
        boot();
        return show(engine::make<BareMap>());
    }

    // The outer edges of the first and last tile must lie on or beyond the edges of the visible
    // area.
    static void expectTilesFillTheScreen() {
        const engine::Rect screen = engine::View::get().visibleRect();
        EXPECT_LE(findImage("background_0.png")->worldBoundingBox().minX(), screen.minX());
        EXPECT_GE(findImage("background_1.png")->worldBoundingBox().maxX(), screen.maxX());
    }
};

TEST_F(MapBaseTest, ADragMovesThePanoramaTwiceAsFarWithinItsEndsAndIsRemembered) {
    const BareMap* map = showMap();
    const auto& pageState = StoryAppPageStateHandler::getInstance();
    EXPECT_FALSE(pageState.isMapPageScrolled());

    press({500, 100});
    // The finger moves by -50, 30. The node follows by -50 and the tiles by -100, while the
    // vertical part is ignored. The remembered position is that of the node.
    moveFinger({450, 130});
    EXPECT_EQ(findImage("background_0.png")->worldBoundingBox().origin, Vec2(-100, 0));
    EXPECT_TRUE(pageState.isMapPageScrolled());
    EXPECT_EQ(pageState.getMapPageScrollPosition(), Vec2(-50, 0));

    // Another 440 to the left would bring the node to -490, but it stops at about -284, where the
    // tiles have moved 568.
    moveFinger({10, 100});
    EXPECT_NEAR(map->parallaxNode()->position().x, -284, 1);
    moveFinger({560, 100});
    EXPECT_EQ(map->parallaxNode()->position().x, 0);
}

TEST_F(MapBaseTest, StepsAreHalvedTowardsZeroAndOnePastTheLeftEndIsIgnored) {
    BareMap* map = showMap();
    map->movePanoramaTo({-10, 0});
    // Half of -5 is cut to -2, giving -12, and half of 5 to 2, giving -10 again. A step of 22
    // would lead to 1, past the end, so it is dropped as a whole and not shortened; 20 leads
    // exactly to 0.
    for (const auto& [step, x] : {std::pair{-5, -12}, {5, -10}, {22, -10}, {20, 0}}) {
        map->movePanoramaBy(step);
        EXPECT_EQ(map->parallaxNode()->position().x, x) << step;
    }
}

TEST_F(MapBaseTest, APanToAPointNearTheLeftEndUncoversNoEdge) {
    // Centring on x = 100 would pull the first tile away from the left edge, so the pan has to
    // stop early.
    showMap()->movePanoramaToNodePositionCallback({100, 100});
    expectTilesFillTheScreen();
}

TEST_F(MapBaseTest, AFlingGlidesOnAndUncoversNoEdgeOfANarrowScreen) {
    options.frameSize = {1024, 768};
    const BareMap* map = showMap();
    // Goes left first, because the map starts at its left end and has no room to move the other
    // way.
    for (const float direction : {-1.0f, 1.0f}) {
        drag({284, 160}, {284 + direction * 120, 160}, 0.1);
        const float released = map->parallaxNode()->position().x;
        advance(3);
        // Multiplying by the direction makes the distance positive both ways. The node must travel
        // more than 50 after the finger has let go.
        EXPECT_GT((map->parallaxNode()->position().x - released) * direction, 50);
        expectTilesFillTheScreen();
    }
}

TEST_F(MapBaseTest, DecorationsSwayThereAndBack) {
    showMap();
    const auto* bobbing = findImage("bird_home.png");
    const auto* sliding = findImage("star_1.png");
    const auto* swinging = findImage("star_2.png");
    EXPECT_EQ(swinging->anchor(), Vec2(0.5, 1));
    // One second takes each decoration out and the next brings it back. UpDown uses only vDisp and
    // LeftRight only hDisp, though both are set for both.
    for (const float out : {1.0f, 0.0f, 1.0f}) {
        advance(1);
        EXPECT_LT(bobbing->position().distanceTo({100, 100 + 10 * out}), 0.3);
        EXPECT_LT(sliding->position().distanceTo({100 + 5 * out, 100}), 0.3);
        EXPECT_NEAR(swinging->rotation(), 30 * out, 1);
    }

    engine::Node* still = findImage("Title_home.png");
    // "Spin" starts no movement of its own. The frames run only once the loop is added by hand.
    EXPECT_FALSE(still->hasActions());
    StoryMapBaseLayer::addFrameAnimationInInfiniteLoop(still);
    // Shifts the checks to the middle of each half-second frame, at 0.25, 0.75 and 1.25 seconds,
    // away from the moments of change.
    advance(0.25);
    for (const char* frame : {"corvane_home.png", "milestone_glow.png", "corvane_home.png"}) {
        // The node stays the same and only its image changes. The third turn shows that the two
        // frames start over.
        EXPECT_EQ(findImage(frame), still);
        advance(0.5);
    }
}

TEST_F(MapBaseTest, TheGamesMapOpensWithoutItsLevelListAndDecorations) {
    boot();
    // No metadata is written here as in showMap. The game's map must open all the same, without
    // level nodes and with an error that names the file.
    winUpTo(3);
    openMapAfter(3);
    advance(4);
    ASSERT_TRUE(mapPage());
    EXPECT_TRUE(mapPage()->levelNodes().empty());
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("LevelMetaInfo.json")));
}

}  // namespace

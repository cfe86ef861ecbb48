/*
 * Drives an XTLayer through simulated touches and checks which gestures it reports. Pad overrides
 * the gesture callbacks to log a word for each, and settled() lets time pass, then hands over the
 * log and empties it, so each check sees just the strokes made since the one before.
 */
#include <cmath>

#include "engine/input/Pointers.h"
#include "support/EngineTest.h"
#include "templates/gestures/XTLayer.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

class Pad : public QmApp::Controls::XTLayer {
public:
    std::vector<std::string> gestures;
    float speed = 0;

private:
    void xtTapGesture(Vec2) override { gestures.push_back("tap"); }
    void xtDoubleTapGesture(Vec2) override { gestures.push_back("double"); }
    void xtLongTapGesture(Vec2) override { gestures.push_back("long"); }
    void xtSwipeGesture(XTTouchDirection direction, float, float pointsAMillisecond) override {
        // Indexed by the enum's numeric value, so the words must stay in the order of
        // XTTouchDirection, with 0 as right and 3 as up.
        gestures.push_back(std::array{"right", "left", "down", "up"}[static_cast<int>(direction)]);
        speed = pointsAMillisecond;
    }
};

class GestureTest : public EngineTest {
protected:
    std::vector<std::string> settled() {
        // A tap can be reported late, since a second one may still turn it into a double tap.
        advance(0.5);
        return std::exchange(pad->gestures, {});
    }

    Pad* pad = show(make<Pad>());
    const Vec2 middle{284, 160};
};

TEST_F(GestureTest, OnlyAQuickLongStrokeAlongAnAxisIsASwipe) {
    const struct {
        Vec2 travel;
        double seconds;
        std::vector<std::string> gestures;
    } cases[] = {{{171, 0}, 0.4, {"right"}}, {{-171, 20}, 0.4, {"left"}}, {{0, 97}, 0.2, {"up"}},
                 {{5, -97}, 0.2, {"down"}},  {{170, 0}, 0.4, {}},         {{250, 0}, 0.6, {}}};
    // The cases straddle the limits: 171 points sideways count and 170 do not, while 250 points
    // fail for taking 0.6 seconds.
    for (const auto& [travel, seconds, gestures] : cases) {
        drag(middle, middle + travel, seconds);
        EXPECT_EQ(settled(), gestures) << travel.x << ", " << travel.y;
    }
}

TEST_F(GestureTest, TellsTapsApartAndALongTapDoesNotSpoilTheNext) {
    tap(middle);
    advance(0.15);
    tap(middle);
    EXPECT_THAT(settled(), ElementsAre("double"));

    press(middle);
    advance(2);
    release();
    tap(middle);
    EXPECT_THAT(settled(), ElementsAre("long", "tap"));
}

TEST_F(GestureTest, ASwipeThatTakesNoTimeHasAFiniteSpeed) {
    Pointers::get().press(0, middle);
    Pointers::get().release(0, middle + Vec2{200, 0});
    EXPECT_THAT(settled(), ElementsAre("right"));
    // 200 points in no time count as 200 points in one millisecond.
    EXPECT_EQ(pad->speed, 200);
}

TEST_F(GestureTest, ShrinksWhilePressedAndRecoversWhereverTheTouchEnds) {
    for (const auto& [width, scale] : {std::pair{190, 0.97f}, {191, 0.995f}}) {
        pad->setContentSize({width, 100});
        press({50, 50});
        advance(0.2);
        EXPECT_EQ(pad->scale(), scale);
        // The finger leaves the pad before it lifts.
        moveFinger({400, 50});
        release();
        advance(0.2);
        EXPECT_EQ(pad->scale(), 1);
    }
}

}  // namespace

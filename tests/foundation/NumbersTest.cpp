/*
 * Pins the random, clamping and rectangle helpers to exact results. The random tests either run
 * beside the system generator under the same seed or narrow the choice until one outcome is left,
 * so none depends on luck.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "foundation/util/Geometry.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Random.h"

namespace {

using namespace QmApp::Common::Utilities;
using testing::UnorderedElementsAre;

TEST(Random, FollowsTheSystemSequenceAndAFixedSeedOutlastsReseeding) {
    srand48(0x12345678);
    seedRandom(0x12345678);
    EXPECT_EQ(nextRandom(), lrand48());
    EXPECT_EQ(getRandomNumberWithinRange(-5, 95), -5 + lrand48() % 100);

    srand48(7);
    fixRandomSeed(7);
    // Seed 8 must have no effect here, because the seed fixed as 7 stays in force.
    seedRandom(8);
    EXPECT_EQ(nextRandom(), lrand48());
}

TEST(Random, DistinctDrawsFillTheRangeOrRefuse) {
    std::vector<int> values{3};
    // The upper bound is exclusive, so 1 to 5 offers four values. Asking for five leaves the
    // vector untouched, while asking for four replaces its old content.
    getNRandomNumbers(values, 5, 1, 5);
    EXPECT_THAT(values, UnorderedElementsAre(3));
    getNRandomNumbers(values, 4, 1, 5);
    EXPECT_THAT(values, UnorderedElementsAre(1, 2, 3, 4));

    EXPECT_THAT(getNRandomNumbersV1(3, 7, 10), UnorderedElementsAre(7, 8, 9));
    EXPECT_THAT(getNRandomNumbersV1(4, 7, 10), testing::IsEmpty());
    EXPECT_EQ(getRandomNumberWithinRange(4, 4), 4);
}

TEST(Random, UniqueDrawGivesUpWhenNothingIsFree) {
    EXPECT_EQ(getUniqueRandomNumberWithInRange({5, 5, 7, 99}, 5, 8), 6);
    EXPECT_EQ(getUniqueRandomNumberWithInRange({5, 6, 7}, 5, 8), -1);
    EXPECT_EQ(getUniqueRandomNumberWithInRange({}, 3, 3), -1);
}

TEST(Numbers, ClampAndWrap) {
    // With crossed bounds the lower one wins.
    EXPECT_EQ(saturate(5, 10, 0), 10);
    EXPECT_EQ(saturateF(5, 0, 2), 2);
    // Wrapping jumps to the opposite bound and carries no remainder: 3 in 0 to 2 gives 0.
    EXPECT_EQ(overflowF(3, 0, 2), 0);
    EXPECT_EQ(overflowF(-1, 0, 2), 2);
    EXPECT_THAT(getNumbersInRange(2, 4), testing::ElementsAre(2, 3, 4));
}

TEST(Overlap, IsMeasuredFromTheFarEdgeOfTheLowerRectangle) {
    const engine::Rect target{0, 0, 20, 20};
    const std::pair<engine::Rect, float> cases[] = {
        {target, 100},
        {{5, 5, 10, 10}, 225},
        {{15, -5, 10, 10}, 25},
        {{30, 10, 10, 10}, -100},
        {{30, 30, 10, 10}, -100},
        {{5, 5, 0, 0}, 0},
    };
    for (const auto& [source, percent] : cases) EXPECT_FLOAT_EQ(rectSrcOverlapPercentage(source, target), percent);
    EXPECT_FLOAT_EQ(rectOverlapPercentage({15, -5, 10, 10}, target), 10);
}

}  // namespace

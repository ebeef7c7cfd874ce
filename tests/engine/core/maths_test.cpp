/*
 * Tries the ray, the smoothing and the random range at their limits: edges and a start inside the
 * box, the approach to a target, equal and reversed bounds.
 */
#include "engine/core/maths.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/random.h"

namespace orbwright {
namespace {

TEST(Maths, ARayMeetsABoxOnItsEdgesAndAlongAnAxis) {
    const Box box{{1, 1}, {3, 3}};
    EXPECT_EQ(box.RayDistance({2, 0}, {0, 1}), 1);
    EXPECT_EQ(box.RayDistance({3, 0}, {0, 1}), 1);
    // Counted in lengths of the direction: (0, 2) plus once (1, 1) is the corner (1, 3).
    EXPECT_EQ(box.RayDistance({0, 2}, {1, 1}), 1);
    // From inside, the near edge at y = 1 lies one behind the start.
    EXPECT_EQ(box.RayDistance({2, 2}, {0, 1}), -1);
    EXPECT_FALSE(box.RayDistance({3.01F, 0}, {0, 1}));
    EXPECT_FALSE(box.RayDistance({2, 0}, {0, -1}));
}

TEST(Maths, SmoothingArrivesWithoutOvershooting) {
    float value = 0;
    float velocity = 0;
    for (int step = 0; step < 120; ++step) {
        const float next = SmoothTowards(value, 1, velocity, 0.3F, 1.0F / 60);
        ASSERT_TRUE(next >= value && next <= 1);
        value = next;
    }
    EXPECT_NEAR(value, 1, 0.001);
}

TEST(Random, AnIntegerRangeLeavesOutItsSecondBound) {
    RandomStream random(1);
    const auto drawn = [&random](int a, int b) {
        std::set<int> values;
        for (int i = 0; i < 200; ++i) values.insert(random.Range(a, b));
        return values;
    };
    EXPECT_THAT(drawn(1, 4), testing::ElementsAre(1, 2, 3));
    // Reversed, it is still the second bound that is left out, here the lower.
    EXPECT_THAT(drawn(4, 1), testing::ElementsAre(2, 3, 4));
    EXPECT_THAT(drawn(2, 2), testing::ElementsAre(2));
}

}  // namespace
}  // namespace orbwright

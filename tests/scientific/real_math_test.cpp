/*
 * Fixes the exact double results of Factorial, Combinations and Permutations, including where they
 * overflow to infinity and must stop early instead of looping to n. Doubles are compared for
 * equality, so the cases also fix each routine's order of multiplication and rounding. The last
 * test only requires RandomFraction to stay within 0 to 1 and to vary.
 */
#include "real_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const double INF = std::numeric_limits<double>::infinity();

TEST(Factorial, AscendingProduct) {
    struct Case {
        uint32_t n;
        double value;
    };
    const Case cases[] = {
        {0, 1},
        {1, 1},
        {3, 6},
        {20, 2432902008176640000.0},
        {170, 7.257415615307994e306},  // the ascending order's rounding, not the nearest double
        {171, INF},
        {4000000000u, INF},  // stops once infinite instead of counting to n
    };
    for (const Case& c : cases) EXPECT_EQ(Factorial(c.n), c.value) << c.n;
}

TEST(Combinations, DivideThenMultiplyAndRound) {
    struct Case {
        uint64_t n, r;
        double value;
    };
    // r above n gives 0, and 0 C 0 gives 1; 4294967298 C 2 is 2147483649 * 4294967297, a product
    // too large for 32 bits.
    const Case cases[] = {
        {5, 2, 10},
        {5, 5, 1},
        {5, 0, 1},
        {0, 0, 1},
        {2, 5, 0},
        {5, 3, 10},                   // r above n / 2 is replaced by n - r
        {50, 25, 126410606437752.0},  // exact after rounding
        {2000, 1000, INF},
        {4000000000u, 2000000000u, INF},            // stops once infinite
        {4294967298ULL, 2, 9223372043297226753.0},  // beyond 32 bits
    };
    for (const Case& c : cases) EXPECT_EQ(Combinations(c.n, c.r), c.value) << c.n << " C " << c.r;
}

TEST(Permutations, DescendingProductUnrounded) {
    struct Case {
        uint64_t n, r;
        double value;
    };
    // As with combinations, r above n gives 0, and r = 0 gives the empty product 1.
    const Case cases[] = {
        {5, 2, 20},
        {5, 0, 1},
        {3, 5, 0},
        {3, 3, 6},
        {1000, 1000, INF},
        {std::numeric_limits<uint64_t>::max(), std::numeric_limits<uint64_t>::max() - 1, INF},
    };
    for (const Case& c : cases) EXPECT_EQ(Permutations(c.n, c.r), c.value) << c.n << " P " << c.r;
}

TEST(RandomFraction, StaysInTheUnitIntervalAndVaries) {
    double first = RandomFraction();
    bool varied = false;
    for (int i = 0; i < 100; ++i) {
        const double x = RandomFraction();
        ASSERT_GE(x, 0.0);
        ASSERT_LE(x, 1.0);
        // Only one of the 100 draws has to differ from the first, so a value that never changes
        // fails.
        varied = varied || x != first;
    }
    EXPECT_TRUE(varied);
}

}  // namespace

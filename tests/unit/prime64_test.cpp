/*
 * Checks IsPrime64 against a sieve for every n below 100000, and against 64-bit values near the
 * type's top and strong pseudoprimes that fool some fixed-base tests.
 */
#include "prime64.h"

#include <gtest/gtest.h>

namespace {

// Every n from 0 up is checked, so 0 and 1 must come out not prime, as the n >= 2 term of the
// expected value requires.
TEST(IsPrime64, AgreesWithASieveBelowOneHundredThousand) {
    const int limit = 100000;
    std::vector<bool> composite(limit, false);
    // Marking starts at i * i because smaller multiples of i already have a smaller factor; the
    // outer loop stops once i * i reaches the limit, at i = 317.
    for (int i = 2; i * i < limit; ++i)
        if (!composite[i])
            for (int j = i * i; j < limit; j += i) composite[j] = true;
    for (int n = 0; n < limit; ++n) ASSERT_EQ(IsPrime64(n), n >= 2 && !composite[n]) << n;
}

TEST(IsPrime64, KnownLargeNumbers) {
    struct Case {
        uint64_t n;
        bool prime;
    };
    const Case cases[] = {
        {18446744073709551557ULL, true},   // largest prime below 2^64
        {18446744073709551615ULL, false},  // 2^64 - 1
        {9223372036854775783ULL, true},    // largest prime below 2^63
        {4294967291ULL * 4294967279ULL, false},
        {3215031751ULL, false},           // strong pseudoprime to bases 2, 3, 5, 7
        {3825123056546413051ULL, false},  // strong pseudoprime to bases 2 .. 23
        {2305843009213693951ULL, true},   // 2^61 - 1
        {1000000000000000003ULL, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPrime64(c.n), c.prime) << c.n;
}

}  // namespace

/*
 * Checks the 64-bit integer routines behind the number tools: the small-prime table, Montgomery
 * multiplication, the primality test, prime search, trial division by the table, the square forms
 * factoring method and the full factorisation. Results are compared with a sieve, with products
 * taken in 128 bits, and with NTL's probabilistic test. Hand-picked semiprimes on which square
 * forms finds nothing show that FindFactor and PrimeFactors still split those numbers completely.
 */
#include "integer_math.h"

#include <NTL/ZZ.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include "montgomery64.h"

namespace {

// 2^64 - 1, the largest input, which is itself composite: 3*5*17*257*641*65537*6700417.
const uint64_t MAX_64 = std::numeric_limits<uint64_t>::max();
// 2^64 - 59, the largest prime below 2^64, matching offset 59 in the 64-bit window below.
const uint64_t LARGEST_PRIME = 18446744073709551557ULL;

TEST(SmallPrimes, AreTheFirstThousandPrimes) {
    // The thousandth prime is 7919, so a sieve over 0 to 7919 (7920 slots) yields exactly a
    // thousand primes.
    std::vector<bool> composite(7920, false);
    std::vector<uint32_t> primes;
    for (uint32_t i = 2; i < composite.size(); ++i) {
        if (composite[i]) continue;
        primes.push_back(i);
        // Crossing off can start at i*i because smaller multiples already have a smaller prime
        // factor; with i below 7920, i*i cannot overflow 32 bits.
        for (uint32_t j = i * i; j < composite.size(); j += i) composite[j] = true;
    }
    ASSERT_EQ(primes.size(), SMALL_PRIMES.size());
    EXPECT_TRUE(std::equal(primes.begin(), primes.end(), SMALL_PRIMES.begin()));
}

// Products next to 2^64 are where a Montgomery reduction that needs a 65-bit sum goes wrong.
TEST(Montgomery64, AgreesWithWideProducts) {
    // All six moduli are odd, as Montgomery reduction requires; 4294967291 and 9223372036854775783
    // are the largest primes below 2^32 and 2^63.
    const uint64_t moduli[] = {3,     7919, 4294967291ULL, 9223372036854775783ULL, LARGEST_PRIME,
                               MAX_64};
    // A fixed seed gives the same operands on every run, so a failure can be repeated.
    std::mt19937_64 random(64);
    for (uint64_t n : moduli) {
        const Montgomery64 mont(n);
        for (int i = 0; i < 2000; ++i) {
            // The first two rounds use the largest products possible, (n-1)(n-1) and (n-2)(n-1);
            // the later rounds use random residues below n.
            const uint64_t a = i < 2 ? n - 1 - i : random() % n;
            const uint64_t b = i < 2 ? n - 1 : random() % n;
            // The round trip converts into Montgomery form, multiplies there and converts back;
            // MulMod64's direct result is the reference.
            ASSERT_EQ(mont.From(mont.Multiply(mont.To(a), mont.To(b))), MulMod64(a, b, n))
                << a << " * " << b << " mod " << n;
        }
    }
}

// Exactly these are prime in the last few hundred numbers below 2^32, 2^63 and 2^64.
TEST(IsPrime64, PrimesJustBelowPowersOfTwo) {
    struct Window {
        int bits;
        std::vector<uint64_t> offsets;  // 2^bits - offset is prime
    };
    const Window windows[] = {
        {32, {5, 17, 65, 99, 107, 135, 153, 185, 209, 267, 299, 315, 353, 369, 387, 419, 467}},
        {63, {25, 165, 259, 301, 375, 387, 391, 409, 457, 471}},
        {64, {59, 83, 95, 179, 189, 257, 279, 323, 353, 363, 425, 453}},
    };
    for (const Window& w : windows) {
        // A shift by 64 is undefined, so 2^64 is written as 0 and top - offset wraps to 2^64 -
        // offset. For 32 bits, top is 2^32, and offset 5 gives 4294967291.
        const uint64_t top = w.bits == 64 ? 0 : uint64_t{1} << w.bits;  // 2^64 wraps to 0
        // Every offset from 1 to 479 is tested, so the composites between the listed primes must
        // be rejected too.
        for (uint64_t offset = 1; offset < 480; ++offset) {
            const bool listed =
                std::find(w.offsets.begin(), w.offsets.end(), offset) != w.offsets.end();
            EXPECT_EQ(IsPrime64(top - offset), listed) << "2^" << w.bits << " - " << offset;
        }
    }
}

// The calculator's answer is NTL's probabilistic test with ten trials; the deterministic test
// must agree with it, on random odd numbers and on products of two large primes, composites
// without a small factor that only the full test rejects.
TEST(IsPrime64, AgreesWithNtlProbPrime) {
    std::mt19937_64 random(10);
    // Goes through decimal text, so the full unsigned range reaches NTL without a signed
    // conversion.
    const auto ntl = [](uint64_t n) {
        NTL::ZZ z;
        NTL::conv(z, std::to_string(n).c_str());
        // ProbPrime returns nonzero for a probable prime; the 10 is the number of trials.
        return NTL::ProbPrime(z, 10) != 0;
    };
    for (int i = 0; i < 20000; ++i) {
        // Shifting by i % 64 spreads the sizes from 64 bits down to 1 bit, and OR 1 makes each
        // value odd. At i = 63 only one bit remains, so n is 1.
        const uint64_t n = (random() >> (i % 64)) | 1;
        ASSERT_EQ(IsPrime64(n), ntl(n)) << n;
    }
    for (int i = 0; i < 200; ++i) {
        // Primes just above numbers of up to 32 and 31 bits multiply to less than 2^64, so the
        // product never wraps.
        const uint64_t n = NextPrime64(random() >> 32) * NextPrime64(random() >> 33);
        ASSERT_FALSE(IsPrime64(n)) << n;
        ASSERT_FALSE(ntl(n)) << n;
    }
}

TEST(PrimeSearch, NextAndPrevious) {
    struct Case {
        // previous is compared only when n is 4 or more (see below); the 0 in the smaller cases is
        // never checked.
        uint64_t n, next, previous;  // previous 0: below the allowed range
    };
    const Case cases[] = {
        {0, 2, 0},
        {1, 2, 0},  // the first prime above 1 is 2, not the first odd prime
        {2, 3, 0},
        {4, 5, 3},
        {5, 7, 3},
        {13, 17, 11},
        {14, 17, 13},
        {7919, 7927, 7907},
        {LARGEST_PRIME - 1, LARGEST_PRIME, 18446744073709551533ULL},
        {LARGEST_PRIME, 0, 18446744073709551533ULL},  // no 64-bit prime above
        {MAX_64, 0, LARGEST_PRIME},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextPrime64(c.n), c.next) << c.n;
        // PreviousPrime64 is exercised only from 4 upwards, where 3 is the answer.
        if (c.n >= 4) {
            EXPECT_EQ(PreviousPrime64(c.n), c.previous) << c.n;
        }
    }
}

TEST(SmallPrimeFactor, PrimeItselfOrSmallestSmallFactor) {
    struct Case {
        uint64_t n;
        // found is what SmallPrimeFactor must return; f is compared only when it is true.
        bool found;
        uint64_t f;
    };
    // A prime is reported as its own factor even far above the table; a composite whose factors
    // all exceed 7919 is not found.
    const Case cases[] = {
        {2, true, 2},
        {91, true, 7},
        {97, true, 97},
        {7919ULL * 7919, true, 7919},
        {LARGEST_PRIME, true, LARGEST_PRIME},
        {62884891, false, 0},  // 7927 * 7933: both above the table
    };
    for (const Case& c : cases) {
        // f is read only when the call reports a factor.
        uint64_t f = 0;
        EXPECT_EQ(SmallPrimeFactor(c.n, f), c.found) << c.n;
        if (c.found) {
            EXPECT_EQ(f, c.f) << c.n;
        }
    }
}

// Semiprimes on which every multiplier of the square forms method fails.
const uint64_t SQUARE_FORMS_FAILURES[] = {
    15243215229860685337ULL,  // 3628453007 * 4201023191
    10534042352469399157ULL,  // 2818761307 * 3737117551
    6835861063369037509ULL,   // 1903339 * 1981631 * 1812401
};

TEST(SquareFormsFactor, KnownSplits) {
    struct Case {
        uint64_t N, factor;
    };
    const Case cases[] = {
        {49, 7},  // perfect square
        {62884891, 7927},
        {8100019440011663ULL, 90000107},  // factors next to the square root
        {10000007600001443ULL, 100000037},
        {2827564483423ULL, 2629703},      // the larger factor comes first
        {1137435715012523ULL, 70879561},  // 8419^2: a composite factor
        {LARGEST_PRIME, LARGEST_PRIME},   // a prime is returned as it is
    };
    // Square forms returns N itself when it finds no split, and the second loop expects exactly
    // that on the known failures.
    for (const Case& c : cases) EXPECT_EQ(SquareFormsFactor(c.N), c.factor) << c.N;
    for (uint64_t N : SQUARE_FORMS_FAILURES) EXPECT_EQ(SquareFormsFactor(N), N);
    // 2642245^3 fits in 64 bits and 2642246^3 does not, so any prime below 2642246 has a cube that
    // fits.
    const uint64_t p = PreviousPrime64(2642246);  // the largest prime whose cube fits
    // Square forms gives up on this cube and returns it whole, yet FactorList still lists the
    // prime three times, so the full factorisation does not rest on square forms alone.
    EXPECT_EQ(SquareFormsFactor(p * p * p), p * p * p);
    EXPECT_EQ(FactorList(p * p * p).utf8_string(),
              std::to_string(p) + "*" + std::to_string(p) + "*" + std::to_string(p));
}

TEST(SquareFormsFactor, SemiprimesJustBelowTwoTo64) {
    // The eight largest primes below 2^32, the first eight offsets of the 32-bit window, so every
    // product, squares included, lies just below 2^64.
    const uint64_t primes[] = {4294967291ULL, 4294967279ULL, 4294967231ULL, 4294967197ULL,
                               4294967189ULL, 4294967161ULL, 4294967143ULL, 4294967111ULL};
    for (uint64_t p : primes)
        for (uint64_t q : primes) {
            const uint64_t N = p * q;
            const uint64_t f = SquareFormsFactor(N);
            // Either factor, or N itself when no split is found, is accepted; any other value
            // fails.
            EXPECT_TRUE(f == N || f == p || f == q) << p << " * " << q << " gave " << f;
        }
}

TEST(FindFactor, ProperFactorOfEveryComposite) {
    struct Case {
        uint64_t n, factor;
    };
    // A prime is returned as it is; for composites the cases fix which factor comes back, such as
    // 3, the smallest, for MAX_64.
    const Case cases[] = {{2, 2},
                          {4, 2},
                          {91, 7},
                          {97, 97},
                          {62884891, 7927},
                          {MAX_64, 3},
                          {7927ULL * 7927 * 7927, 7927}};
    for (const Case& c : cases) EXPECT_EQ(FindFactor(c.n), c.factor) << c.n;
    // On the square forms failures any proper divisor is accepted, not one chosen in advance.
    for (uint64_t n : SQUARE_FORMS_FAILURES) {
        const uint64_t f = FindFactor(n);
        EXPECT_TRUE(f > 1 && f < n && n % f == 0) << n << " gave " << f;
    }
}

TEST(FactorList, OrderOfDiscovery) {
    struct Case {
        uint64_t n;
        const char* text;
    };
    // Primes from the small table come first and ascending; larger ones follow in the order found,
    // so 2827564483423 lists 2629703 before the smaller 1075241.
    const Case cases[] = {
        {2, "2"},
        {12, "2*2*3"},
        {1024, "2*2*2*2*2*2*2*2*2*2"},
        {97, "97"},
        {MAX_64, "3*5*17*257*641*65537*6700417"},
        {2 * 62884891ULL, "2*7927*7933"},
        {8100019440011663ULL, "90000107*90000109"},
        {2827564483423ULL, "2629703*1075241"},
        {7927ULL * 7927 * 7927, "7927*7927*7927"},  // a cube the square forms never split        //
                                                    // as the square forms split it
        {1137435715012523ULL, "8419*8419*16047443"},  // composite part broken down
        {LARGEST_PRIME, "18446744073709551557"},
    };
    for (const Case& c : cases) EXPECT_EQ(FactorList(c.n).utf8_string(), c.text) << c.n;
}

// Where the square forms method gives up, the list still holds exactly the primes.
TEST(FactorList, PrimesWhereSquareFormsFail) {
    const std::vector<uint64_t> expected[] = {
        {3628453007ULL, 4201023191ULL},
        {2818761307ULL, 3737117551ULL},
        {1812401, 1903339, 1981631},
    };
    for (size_t i = 0; i < std::size(SQUARE_FORMS_FAILURES); ++i) {
        // The order PrimeFactors gives for these numbers is not fixed by the test, so it is sorted
        // before comparing with the ascending lists.
        std::vector<uint64_t> factors = PrimeFactors(SQUARE_FORMS_FAILURES[i]);
        std::sort(factors.begin(), factors.end());
        EXPECT_EQ(factors, expected[i]) << SQUARE_FORMS_FAILURES[i];
    }
}

// Requires PrimeFactors(n) to hold only primes whose product is n, with the small-table primes
// first and ascending. The product is kept in 128 bits and its high half must stay zero, so a list
// whose product overflows fails instead of wrapping to n by chance.
void ExpectFactorisation(uint64_t n) {
    const std::vector<uint64_t> factors = PrimeFactors(n);
    unsigned __int128 product = 1;
    // pastSmall becomes true at the first factor above 7919; any small factor after that point
    // breaks the order.
    bool pastSmall = false;
    uint64_t lastSmall = 0;
    for (uint64_t f : factors) {
        ASSERT_TRUE(IsPrime64(f)) << n << ": " << f;
        product *= f;
        ASSERT_EQ(product >> 64, 0u) << n;
        // Small primes come first, ascending.
        if (f <= SMALL_PRIMES.back()) {
            ASSERT_FALSE(pastSmall) << n;
            ASSERT_GE(f, lastSmall) << n;
            lastSmall = f;
        } else {
            pastSmall = true;
        }
    }
    EXPECT_EQ(static_cast<uint64_t>(product), n);
}

TEST(FactorList, ProductOfPrimesOverRandomNumbers) {
    std::mt19937_64 random(20181);
    for (int i = 0; i < 3000; ++i) {
        // Shifting by i % 60 varies the size from 64 bits down to 5; 0 and 1 have no prime
        // factors, so they are raised by 2.
        uint64_t n = random() >> (i % 60);
        if (n < 2) n += 2;
        ExpectFactorisation(n);
    }
}

TEST(FactorList, ProductOfPrimesOverSemiprimes) {
    std::mt19937_64 random(32);
    for (int i = 0; i < 150; ++i) {
        const uint64_t p = NextPrime64(random() >> 32), q = NextPrime64(random() >> 32);
        // Skips any pair whose 128-bit product has a nonzero high half, that is, one that does not
        // fit in 64 bits.
        if ((static_cast<unsigned __int128>(p) * q) >> 64) continue;
        ExpectFactorisation(p * q);
    }
}

TEST(FormatUnsigned, AllDigitsNoSign) {
    // Zero is a single digit, and the maximum prints all 20 digits with no sign.
    EXPECT_EQ(FormatUnsigned(0), "0");
    EXPECT_EQ(FormatUnsigned(MAX_64), "18446744073709551615");
}

}  // namespace

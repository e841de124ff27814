/*
 * Tests the number tools two ways: through the calculator model, where Steps or Run types a number
 * and presses a menu item and the display, expression and history panes are checked, and directly
 * on the routines with NTL integers. NTL's own ProbPrime serves as the primality oracle
 * throughout. Every model test builds a fresh ApModel so no state carries over. The direct tests
 * pass CancelToken::Never() except where a token cancelled in advance must make a long search
 * throw OperationCancelled. HardComposite, a product of two Mersenne primes, drives the failure
 * and cancel paths.
 */
#include "number_tools.h"

#include <NTL/ZZ.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ap_keys.h"
#include "ap_model.h"
#include "model_steps.h"

namespace {

using NTL::ZZ;

// Parses decimal text into a ZZ through NTL::conv; the RandomPrime test reads the display back
// with it.
ZZ Z(const char* text) { return NTL::conv<ZZ>(text); }

// Renders a ZZ in decimal through NTL's stream operator, so tests can type numbers wider than any
// built-in integer and compare the display against them.
std::string Str(const ZZ& n) {
    std::ostringstream out;
    out << n;
    return out.str();
}

// (2^61 - 1)(2^89 - 1): no small factor, far from a square, and its factors lie beyond the
// rho steps; the search gives up on it.
const ZZ kHard = (ZZ(1) << 61) - 1;
// About 150 bits; multiplying it by 3, as the cofactor test does, adds a factor small enough for
// trial division to take first.
ZZ HardComposite() { return kHard * ((ZZ(1) << 89) - 1); }

// Keys for Steps, then the display expected and the expression expected; the history must end with
// that expression and display.
struct ToolCase {
    const char* tokens;
    const char* display;
    const char* expression;
};

void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.tokens; }

class Tool : public testing::TestWithParam<ToolCase> {};

// Each tool records one history entry shaped as expression, " = ", newline, display, blank line,
// and the check is on the tail, so earlier entries don't matter.
TEST_P(Tool, AnswersAndRecords) {
    const ToolCase& c = GetParam();
    ApModel model;
    Steps(model, c.tokens);
    EXPECT_EQ(model.Report().TextOf("display"), c.display);
    EXPECT_EQ(model.Report().TextOf("expression"), c.expression);
    EXPECT_TRUE(model.Report().TextOf("history").EndsWith(wxString(c.expression) + " = \n" +
                                                          c.display + "\n\n"));
}

// Fractional input is read as its whole part: IsPrime(97.9) answers as for 97, and 1.5 is recorded
// as Factor(1) and refused; 74207282 overflows rather than being refused as even, so the size
// check comes first.
INSTANTIATE_TEST_SUITE_P(
    Misc, Tool,
    testing::Values(
        ToolCase{"9 7 #1571", "1", "IsPrime(97)"}, ToolCase{"1 #1571", "0", "IsPrime(1)"},
        ToolCase{"type:-7 #1571", "0", "IsPrime(-7)"},
        ToolCase{"9 7 . 9 #1571", "1", "IsPrime(97.9)"},
        ToolCase{"1 3 #1572", "17", "NextPrime(13)"}, ToolCase{"1 4 #1572", "17", "NextPrime(14)"},
        ToolCase{"2 #1572", "3", "NextPrime(2)"},
        // Below 2 the next prime is 2.
        ToolCase{"1 #1572", "2", "NextPrime(1)"}, ToolCase{"type:-3 #1572", "2", "NextPrime(-3)"},
        ToolCase{"3 #1573", "ERROR: INVALID INPUT", "PreviousPrime(3)"},
        // Between 3 and 4 the previous prime is 2, not 1.
        ToolCase{"3 . 5 #1573", "2", "PreviousPrime(3.5)"},
        ToolCase{"4 #1573", "3", "PreviousPrime(4)"}, ToolCase{"5 #1573", "3", "PreviousPrime(5)"},
        ToolCase{"1 4 #1573", "13", "PreviousPrime(14)"}, ToolCase{"9 1 #1574", "7", "Factor(91)"},
        ToolCase{"9 7 #1574", "97", "Factor(97)"},
        ToolCase{"1 . 5 #1574", "ERROR: INVALID INPUT", "Factor(1)"},
        ToolCase{"3 6 0 #1575", "2*2*2*3*3*5", "Factors(360)"},
        ToolCase{"9 7 #1575", "97", "Factors(97)"},
        ToolCase{"1 #1575", "ERROR: INVALID INPUT", "Factors(1)"},
        ToolCase{"type:18446743979220271189 #1575", "4294967279*4294967291",
                 "Factors(18446743979220271189)"},
        ToolCase{"3 1 #1578", "1", "IsMersennePrime(31)"},
        ToolCase{"1 1 #1578", "0", "IsMersennePrime(11)"},
        ToolCase{"7 4 2 0 7 2 8 1 #1578", "1", "IsMersennePrime(74207281)"},
        ToolCase{"7 4 2 0 7 2 8 2 #1578", "ERROR: OVERFLOW", "IsMersennePrime(74207282)"},
        ToolCase{"1 2 #1578", "ERROR: INVALID INPUT", "IsMersennePrime(12)"},
        ToolCase{"1 #1578", "ERROR: INVALID INPUT", "IsMersennePrime(1)"},
        ToolCase{"type:-7 #1578", "ERROR: INVALID INPUT", "IsMersennePrime(-7)"},
        ToolCase{"3 #1579", "ERROR: INVALID INPUT", "RandomPrime(3)"},
        ToolCase{"0 #1579", "ERROR: INVALID INPUT", "RandomPrime(0)"}));

// A factor list is text, not a number: the three keys pressed after it ring three bells and leave
// the list shown, and only C clears it.
TEST(Tools, FactorListBlocksTheDisplay) {
    ApModel model;
    Steps(model, "3 6 0 #1575 1 + #1504");
    EXPECT_EQ(model.Report().TextOf("display"), "2*2*2*3*3*5");
    EXPECT_EQ(model.Bells(), 3);
    Steps(model, "C");
    EXPECT_EQ(model.Report().TextOf("display"), "0");
}

// Trial division takes the 3 off, the search then gives up on the rest, so the list ends with the
// unsplit cofactor followed by the error; Factor on the cofactor alone reports just the failure.
TEST(Tools, FailedSearchEndsTheListWithTheCofactor) {
    ApModel model;
    model.Run(CalcEvent::Type(wxString::FromUTF8(Str(3 * HardComposite()))));
    model.Run(ApEvent::Press(MENU_FACTORS));
    EXPECT_EQ(model.Report().TextOf("display"),
              "3*" + Str(HardComposite()) + ", ERROR: FUNCTION FAILED");
    model.Run(CalcEvent::Type(wxString::FromUTF8(Str(HardComposite()))));
    model.Run(ApEvent::Press(MENU_FACTOR));
    EXPECT_EQ(model.Report().TextOf("display"), "ERROR: FUNCTION FAILED");
}

// At the default 100 digits, a whole number of a thousand digits is searched from exactly.
TEST(Tools, ReadEveryDigitOfAWholeNumber) {
    // 10^999, which has a thousand digits, ten times the default display precision, so any
    // rounding of the typed text would change the answers below.
    const std::string power = "1" + std::string(999, '0');
    const std::string next = "1" + std::string(998, '0') + "7";
    struct WholeCase {
        std::string display;
        int tool;
        std::string answer;
    };
    // The "8.000" case checks that fractional zeros still count as a whole number; 10^999+3 has 23
    // as its smallest factor.
    const WholeCase cases[] = {{power, MENU_NEXT_PRIME, next},
                               {next, MENU_IS_PRIME, "1"},
                               {"1" + std::string(998, '0') + "9", MENU_IS_PRIME, "0"},
                               {"1" + std::string(998, '0') + "8.000", MENU_PREVIOUS_PRIME, next},
                               {"1" + std::string(998, '0') + "3", MENU_FACTOR, "23"}};
    for (const WholeCase& c : cases) {
        ApModel model;
        model.Run(CalcEvent::Type(wxString::FromUTF8(c.display)));
        model.Run(ApEvent::Press(c.tool));
        // The failure message keeps only the first 20 digits so a thousand-digit number doesn't
        // flood the log.
        EXPECT_EQ(model.Report().TextOf("display").utf8_string(), c.answer)
            << c.display.substr(0, 20) << " " << c.tool;
        // The expression names the number searched.
        EXPECT_TRUE(model.Report().TextOf("expression").Contains(wxString::FromUTF8(c.display)))
            << c.tool;
    }
}

// The result is read back as an integer and checked for range and primality, plus the expression
// the press recorded.
TEST(Tools, RandomPrimeHasTheBitLengthOfItsArgument) {
    ApModel model;
    Steps(model, "1 0 0 0 #1579");
    const ZZ p = Z(model.Report().TextOf("display").utf8_string().c_str());
    EXPECT_GE(p, 256);
    EXPECT_LE(p, 511);
    EXPECT_TRUE(NTL::ProbPrime(p));
    EXPECT_EQ(model.Report().TextOf("expression"), "RandomPrime(1000)");
}

TEST(Tools, RandomIsBelowOne) {
    ApModel model;
    Steps(model, "#1570");
    // Random shows either exactly 0 or a decimal starting "0.", so its value lies in [0, 1).
    EXPECT_TRUE(model.Report().TextOf("display").StartsWith("0.") ||
                model.Report().TextOf("display") == "0")
        << model.Report().TextOf("display");
    EXPECT_EQ(model.Report().TextOf("expression"), "Random()");
}

// A display too large to read fails before any search starts, and nothing is written to the
// history.
TEST(Tools, UnreadableDisplayIsNotSearched) {
    ApModel model;
    Steps(model, "type:1e90000000 #1572");
    EXPECT_EQ(model.Report().TextOf("display"), "ERROR: OVERFLOW");
    EXPECT_EQ(model.Report().TextOf("history"), "");
}

// With a token cancelled before the press, Run still returns true but LastCancelled is set; the
// display keeps the typed number and the expression keeps "7 + 2" from the earlier sum.
TEST(Tools, CancelledSearchLeavesEverythingAsItWas) {
    ApModel model;
    Steps(model, "7 + 2 =");
    const wxString history = model.Report().TextOf("history");
    model.Run(CalcEvent::Type(wxString::FromUTF8(Str(HardComposite()))));
    CancelToken cancel;
    cancel.Cancel();
    EXPECT_TRUE(model.Run(ApEvent::Press(MENU_FACTORS), cancel));
    EXPECT_TRUE(model.LastCancelled());
    EXPECT_EQ(model.Report().TextOf("display"), wxString::FromUTF8(Str(HardComposite())));
    EXPECT_EQ(model.Report().TextOf("expression"), "7 + 2");
    EXPECT_EQ(model.Report().TextOf("history"), history);
}

// ---------------------------------------------------------------- the routines themselves

TEST(NumberTools, FactorAllGivesPrimesOnly) {
    // Fermat's method splits this into two composite near-square halves first.
    const ZZ n = ZZ(17393) * 17419 * 17401 * 17417;
    // FactorAll must keep splitting pieces until each is prime: complete, all four factors prime,
    // and their product is n.
    const Factorisation f = FactorAll(n, CancelToken::Never());
    ASSERT_TRUE(f.complete);
    ZZ product(1);
    for (const ZZ& p : f.primes) {
        EXPECT_TRUE(NTL::ProbPrime(p)) << p;
        product *= p;
    }
    EXPECT_EQ(product, n);
    EXPECT_EQ(f.primes.size(), 4u);
}

// For each case, prime or product of two primes or a prime square, the factorisation completes and
// multiplies back to n.
TEST(NumberTools, SixtyFourBitCompositesAlwaysSplit) {
    const char* const cases[] = {"999999999999999989",    // prime
                                 "998244353000000007",    // no special form
                                 "1000000016000000063",   // 1000000007 * 1000000009
                                 "18446744030759878681",  // 4294967291^2
                                 "4611686014132420609",   // (2^31-1)^2
                                 "999999866000004473"};   // 999999929 * 1000000037
    for (const char* text : cases) {
        const ZZ n = Z(text);
        const Factorisation f = FactorAll(n, CancelToken::Never());
        EXPECT_TRUE(f.complete) << text;
        ZZ product(1);
        for (const ZZ& p : f.primes) {
            EXPECT_TRUE(NTL::ProbPrime(p)) << text << ": " << p;
            product *= p;
        }
        EXPECT_EQ(product, n) << text;
    }
}

TEST(NumberTools, FactorSearchesFollowTheirMethods) {
    const CancelToken& never = CancelToken::Never();
    // Trial division finds 17389 in 17389*17393 but nothing in 17393*17401, so its divisor limit
    // lies between 17389 and 17392; on the prime 97 it returns 97 itself.
    EXPECT_EQ(TrialDivisionFactor(ZZ(91), never).factor, 7);
    EXPECT_EQ(TrialDivisionFactor(ZZ(97), never).factor, 97);
    EXPECT_FALSE(TrialDivisionFactor(ZZ(17393) * 17401, never).found);
    EXPECT_EQ(TrialDivisionFactor(ZZ(17389) * 17393, never).factor, 17389);
    // Fermat splits near-squares, including an exact square, but fails when the factors are far
    // apart, as in 17393*1000003, which rho then splits.
    EXPECT_EQ(FermatFactor(ZZ(17393) * 17401, never).factor, 17393);
    EXPECT_EQ(FermatFactor(ZZ(17401) * 17401, never).factor, 17401);
    EXPECT_FALSE(FermatFactor(ZZ(17393) * 1000003, never).found);
    const FactorResult rho = RhoFactor(ZZ(17393) * 1000003, never);
    ASSERT_TRUE(rho.found);
    EXPECT_TRUE(rho.factor == 17393 || rho.factor == 1000003);
    EXPECT_FALSE(RhoFactor(HardComposite(), never).found);
    EXPECT_FALSE(FindBigFactor(HardComposite(), never).found);
}

TEST(NumberTools, PrimeSearches) {
    const CancelToken& never = CancelToken::Never();
    const ZZ big = NTL::power(ZZ(10), 100);
    // 10^100-797 is the previous prime; below 2 the next prime is 2, the previous prime is
    // strictly below its argument, and 2^64-59 is the largest prime under 2^64.
    EXPECT_EQ(NextPrimeAfter(big, never) - big, 267);  // 10^100 + 267 is the next prime
    EXPECT_EQ(big - PreviousPrimeBefore(big, never), 797);
    EXPECT_EQ(NextPrimeAfter(ZZ(-10), never), 2);
    EXPECT_EQ(PreviousPrimeBefore(ZZ(3), never), 2);
    EXPECT_EQ(PreviousPrimeBefore(ZZ(4), never), 3);
    EXPECT_EQ(NextPrimeAfter((ZZ(1) << 64) - 60, never), (ZZ(1) << 64) - 59);
}

TEST(NumberTools, ProbablePrimeAcrossSizes) {
    const CancelToken& never = CancelToken::Never();
    // 1 and negatives are never prime; the 4423-bit Mersenne prime, its multiple by 2^89-1 and
    // 2^4423+1 exercise inputs of thousands of bits.
    EXPECT_FALSE(IsProbablePrime(ZZ(1), 10, never));
    EXPECT_FALSE(IsProbablePrime(ZZ(-7), 10, never));
    EXPECT_TRUE(IsProbablePrime(ZZ(2), 10, never));
    EXPECT_TRUE(IsProbablePrime((ZZ(1) << 61) - 1, 10, never));
    EXPECT_FALSE(IsProbablePrime(HardComposite(), 10, never));
    // Beyond the size NTL's test handles in one call: 2^4423 - 1 is a Mersenne prime.
    const ZZ mersenne = (ZZ(1) << 4423) - 1;
    EXPECT_TRUE(IsProbablePrime(mersenne, 10, never));
    EXPECT_FALSE(IsProbablePrime(mersenne * ((ZZ(1) << 89) - 1), 10, never));
    EXPECT_FALSE(IsProbablePrime((ZZ(1) << 4423) + 1, 10, never));
}

// Baillie-PSW agrees with many rounds of Miller-Rabin on random odd numbers, primes and
// semiprimes of several sizes, and its Lucas half is the strong test with Selfridge's
// parameters: it passes the strong Lucas pseudoprimes and refuses base-2 strong pseudoprimes.
TEST(NumberTools, BailliePswAgreesWithManyMillerRabinRounds) {
    const CancelToken& never = CancelToken::Never();
    // A fixed seed makes the random numbers repeatable; setting bit 0 makes each odd, and the
    // 1000-bit size gets 40 trials instead of 300 to bound the run time.
    NTL::SetSeed(ZZ(17));
    for (long bits : {65L, 100L, 300L, 1000L}) {
        for (int i = 0; i < (bits > 300 ? 40 : 300); ++i) {
            ZZ n = NTL::RandomLen_ZZ(bits);
            NTL::SetBit(n, 0);
            EXPECT_EQ(IsProbablePrime(n, 10, never), NTL::ProbPrime(n, 30) != 0) << n;
        }
        // p and q differ by one bit in size, so p*q is a semiprime with unequal factors and p*p a
        // prime square, both of which must be refused.
        const ZZ p = NTL::GenPrime_ZZ(bits / 2 + 1), q = NTL::GenPrime_ZZ(bits / 2 + 2);
        EXPECT_TRUE(IsProbablePrime(NTL::GenPrime_ZZ(bits), 10, never));
        EXPECT_FALSE(IsProbablePrime(p * q, 10, never));
        EXPECT_FALSE(IsProbablePrime(p * p, 10, never));
    }
    for (long pseudoprime : {5459L, 5777L, 10877L, 16109L, 18971L})
        EXPECT_TRUE(StrongLucasProbablePrime(ZZ(pseudoprime), never)) << pseudoprime;
    for (long pseudoprime : {2047L, 3277L, 4033L, 4681L, 8321L})
        EXPECT_FALSE(StrongLucasProbablePrime(ZZ(pseudoprime), never)) << pseudoprime;
    for (long prime : {3L, 5L, 7L, 11L, 13L, 10007L, 1000003L})
        EXPECT_TRUE(StrongLucasProbablePrime(ZZ(prime), never)) << prime;
    EXPECT_FALSE(StrongLucasProbablePrime(ZZ(1000003) * 1000003, never));
}

TEST(NumberTools, RandomPrimesHaveExactlyTheirBits) {
    // Two and three bits have only two primes each; 63, 64 and 65 straddle the 64-bit word, so
    // both sides of that size are covered.
    for (long bits : {2L, 3L, 17L, 63L, 64L, 65L, 200L}) {
        for (int i = 0; i < 5; ++i) {
            const ZZ p = RandomPrime(bits, CancelToken::Never());
            EXPECT_EQ(NTL::NumBits(p), bits);
            EXPECT_TRUE(NTL::ProbPrime(p, 20)) << p;
        }
    }
}

// Each token is cancelled before the call, so every routine must check it during its work and
// throw rather than return a result.
TEST(NumberTools, LongSearchesStopWhenCancelled) {
    CancelToken cancel;
    cancel.Cancel();
    EXPECT_THROW(NextPrimeAfter(NTL::power(ZZ(10), 100), cancel), OperationCancelled);
    EXPECT_THROW(FactorAll(HardComposite(), cancel), OperationCancelled);
    EXPECT_THROW(IsProbablePrime((ZZ(1) << 4423) - 1, 10, cancel), OperationCancelled);
}

TEST(NumberTools, MersenneTable) {
    // Index 48 is 74207281, the largest exponent IsMersennePrime accepted above; the loop checks
    // all 49 entries rise strictly.
    EXPECT_EQ(MERSENNE_EXPONENTS[0], 2u);
    EXPECT_EQ(MERSENNE_EXPONENTS[12], 521u);
    EXPECT_EQ(MERSENNE_EXPONENTS[48], 74207281u);
    for (int i = 1; i < 49; ++i) EXPECT_LT(MERSENNE_EXPONENTS[i - 1], MERSENNE_EXPONENTS[i]);
}

}  // namespace

// The fast exp and log family must give the digits NTL's own routines give.
#include <NTL/RR.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "big_number.h"
#include "bignum_detail.h"

using NTL::RR;
using NTL::ZZ;

namespace {

struct Routine {
    const char* name;
    std::function<RR(const RR&)> ours;
    std::function<RR(const RR&)> ntl;
    int lo, hi;  // arguments of magnitude 10^lo .. 10^hi
    bool negative;
};
void PrintTo(const Routine& r, std::ostream* os) { *os << r.name; }

class SameDigitsAsNtl : public testing::TestWithParam<Routine> {};

TEST_P(SameDigitsAsNtl, AtSeveralPrecisions) {
    const Routine& r = GetParam();
    std::mt19937_64 gen(99);
    for (int digits : {15, 100, 1000}) {
        int bits = digits * 7 / 2;
        ApplyPrecision(bits, digits);
        for (int i = 0; i < (digits > 100 ? 25 : 150); ++i) {
            std::string text = (r.negative && gen() % 2) ? "-" : "";
            text += std::to_string(1 + gen() % 9) + ".";
            for (int d = 0; d < 20; ++d) text += static_cast<char>('0' + gen() % 10);
            text += "e" + std::to_string(
                              r.lo + static_cast<int>(gen() % static_cast<unsigned>(r.hi - r.lo)));
            RR x = TextToFloat(text);
            ASSERT_EQ(FloatText(r.ours(x)), FloatText(r.ntl(x)))
                << r.name << "(" << text << ") @" << digits;
        }
    }
}

RR NtlPow25(const RR& x) { return pow(x, NTL::conv<RR>(2.5)); }

// sinh, cosh and tanh from the two exponentials e^x and e^-x (e^x - 1 and e^-x - 1 for small x),
// carried with guard bits and rounded once: the two-exponential formula at the working precision
// alone is off by an ulp now and then, which shows at 15 digits on 53 bits.
RR TwoExponentials(const RR& x, char kind) {
    using bignum_detail::Exp;
    using bignum_detail::Expm1;
    const long p = RR::precision();
    RR v;
    {
        bignum_detail::PrecisionScope scope(p + 32);
        if (abs(x) < 1 && kind != 'c') {
            RR a = Expm1(x), b = Expm1(-x);
            v = kind == 's' ? RR((a - b) / 2) : RR((a - b) / (2 + a + b));
        } else {
            RR a = Exp(x), b = Exp(-x);
            v = kind == 's'   ? RR((a - b) / 2)
                : kind == 'c' ? RR((a + b) / 2)
                              : RR((a - b) / (a + b));
        }
    }
    RR rounded;
    NTL::ConvPrec(rounded, v, p);
    return rounded;
}

INSTANTIATE_TEST_SUITE_P(
    Routines, SameDigitsAsNtl,
    testing::Values(
        Routine{"exp", bignum_detail::Exp, [](const RR& x) { return exp(x); }, -30, 3, true},
        Routine{"expm1", bignum_detail::Expm1, [](const RR& x) { return expm1(x); }, -30, 1, true},
        Routine{"log", bignum_detail::Log, [](const RR& x) { return log(x); }, -30, 30, false},
        Routine{"log near 1", [](const RR& x) { return bignum_detail::Log(1 + x); },
                [](const RR& x) { return log(1 + x); }, -8, -1, true},
        Routine{"log1p", bignum_detail::Log1p, [](const RR& x) { return log1p(x); }, -30, 3, false},
        Routine{"log10", bignum_detail::Log10, [](const RR& x) { return log10(x); }, -30, 30,
                false},
        Routine{"pow 2.5", [](const RR& x) { return bignum_detail::Pow(x, NTL::conv<RR>(2.5)); },
                NtlPow25, -20, 20, false},
        Routine{"10^x", bignum_detail::TenTo, [](const RR& x) { return pow(RR(10), x); }, -10, 2,
                true},
        Routine{"sin", Sine, [](const RR& x) { return sin(x); }, -30, 3, true},
        Routine{"cos", Cosine, [](const RR& x) { return cos(x); }, -30, 3, true},
        Routine{"sin of large x", Sine, [](const RR& x) { return sin(x); }, 3, 12, true},
        Routine{"tan", Tangent, [](const RR& x) { return sin(x) / cos(x); }, -30, 3, true},
        Routine{"sinh", [](const RR& x) { return Hyperbolic(x, 's'); },
                [](const RR& x) { return TwoExponentials(x, 's'); }, -30, 2, true},
        Routine{"cosh", [](const RR& x) { return Hyperbolic(x, 'c'); },
                [](const RR& x) { return TwoExponentials(x, 'c'); }, -30, 2, true},
        Routine{"tanh", [](const RR& x) { return Hyperbolic(x, 't'); },
                [](const RR& x) { return TwoExponentials(x, 't'); }, -30, 2, true},
        Routine{"ln", NaturalLog, [](const RR& x) { return log(x); }, -300, 300, false}));

// Above about 1,500 digits e^x takes the bit-burst route; a few arguments of every size there.
TEST(Elementary, ExpAboveTheBitBurstSwitchGivesNtlsDigits) {
    ApplyPrecision(7000, 2000);
    for (const char* t : {"1.7", "-1e-20", "-700.25"}) {
        RR x = TextToFloat(t);
        EXPECT_EQ(FloatText(Exponential(x)), FloatText(exp(x))) << t;
    }
}

TEST(Elementary, SineNearMultiplesOfPi) {
    // 355 and 103993 lie close to multiples of pi; 710 to a multiple of pi/2.
    for (int digits : {15, 100, 1000}) {
        ApplyPrecision(digits * 7 / 2, digits);
        for (const char* x : {"355", "103993", "710", "-245850922", "1.5707963267948966"}) {
            RR v = TextToFloat(x);
            EXPECT_EQ(FloatText(Sine(v)), FloatText(sin(v))) << x << " @" << digits;
            EXPECT_EQ(FloatText(Cosine(v)), FloatText(cos(v))) << x << " @" << digits;
        }
    }
}

TEST(Elementary, RefusalsInsteadOfNtlAborts) {
    ApplyPrecision(350, 100);
    EXPECT_THROW(NaturalLog(RR(0)), BigNumberError);
    EXPECT_THROW(DecimalLog(RR(-1)), BigNumberError);
    EXPECT_THROW(Exponential(TextToFloat("1e20")), BigNumberError);
    EXPECT_THROW(Sine(TextToFloat("1e80000")), BigNumberError);
    EXPECT_EQ(FloatText(Sine(RR(0))), "0");
    EXPECT_EQ(FloatText(Cosine(RR(0))), "1");
}

TEST(Elementary, ExactCases) {
    ApplyPrecision(350, 100);
    EXPECT_EQ(bignum_detail::Exp(RR(0)), RR(1));
    EXPECT_TRUE(IsZero(bignum_detail::Log(RR(1))));
    EXPECT_EQ(bignum_detail::Pow(RR(0), RR(0)), RR(1));
    EXPECT_TRUE(IsZero(bignum_detail::Pow(RR(0), RR(3))));
    EXPECT_EQ(bignum_detail::Pow(RR(1), NTL::conv<RR>(1e300)), RR(1));
    EXPECT_EQ(FloatText(bignum_detail::TenTo(RR(3))), "1000");
}

}  // namespace

namespace {

// The arctangent exactly as a term-by-term series: each term a fresh power of x divided by
// 2i + 1, added until the first term below 10^-digits.
RR PlainSeries(const RR& x, const RR& eps) {
    RR sum;
    for (long i = 0;; ++i) {
        RR term = power(x, 2 * i + 1) / (2 * i + 1);
        if (i & 1)
            sum -= term;
        else
            sum += term;
        if (term < eps) return sum;
    }
}

RR PlainArcTanCore(const RR& x) {
    RR eps = 1 / power(RR(10), RR::OutputPrecision());
    if (x == 1) return NTL::ComputePi_RR() / 4;
    if (x < 0.414214) return PlainSeries(x, eps);
    return NTL::ComputePi_RR() / 4 - PlainSeries((1 - x) / (1 + x), eps);
}

// The same series carried 40 bits and 12 digits further, then rounded to the working
// precision: where the plain series' stopping rule leaves the last shown digit wrong (it stops
// at 10^-digits), this is the value it should have given.
RR GuardedArcTanCore(const RR& x) {
    const long p = RR::precision();
    const long digits = RR::OutputPrecision();
    RR v;
    {
        bignum_detail::PrecisionScope scope(p + 40);
        RR::SetOutputPrecision(digits + 12);
        v = PlainArcTanCore(x);
        RR::SetOutputPrecision(digits);
    }
    RR rounded;
    NTL::ConvPrec(rounded, v, p);
    return rounded;
}

// Below about 400 digits the block series runs, above it binary splitting; both must give the
// series' digits, at the usual 3.5 bits per digit and with far more bits than digits.
TEST(ArcTanCore, SameDigitsAsTheTermByTermSeries) {
    std::mt19937_64 gen(5);
    const struct {
        int bits, digits, count;
    } settings[] = {{35, 10, 200}, {350, 100, 200}, {3500, 1000, 12}, {3000, 40, 30}};
    for (const auto& s : settings) {
        ApplyPrecision(s.bits, s.digits);
        for (int i = 0; i < s.count; ++i) {
            std::string text = "0.";
            int zeros = static_cast<int>(gen() % 4 == 0 ? gen() % 40 : 0);
            text += std::string(static_cast<size_t>(zeros), '0');
            for (int d = 0; d < 20; ++d) text += static_cast<char>('0' + gen() % 10);
            RR x = TextToFloat(text);
            ASSERT_EQ(FloatText(ArcTanCore(x)), FloatText(GuardedArcTanCore(x)))
                << text << " @" << s.digits;
        }
    }
}

}  // namespace

namespace {

// The rounded factorial's text as it was built before: the exact product rounded 32 bits beyond
// the working precision, written, read back and normalised.
std::string FactorialByExactProduct(long n, int bits, int digits) {
    ApplyPrecision(bits, digits);
    ZZ exact = bignum_detail::FallingProduct(ZZ(n), n, CancelToken::Never());
    RR rounded;
    {
        bignum_detail::PrecisionScope scope(RR::precision() + 32);
        NTL::conv(rounded, exact);
    }
    return NormalizeExponentText(FloatText(rounded), bits, digits);
}

// Factorials beyond the exact threshold, wherever the product is used instead of Stirling's
// series, give the digits of the exact product rounded: at 3.5 bits per digit, and with bits too
// few for the digits, where the text takes the general route.
TEST(FactorialInteger, SameDigitsAsTheRoundedExactProduct) {
    const struct {
        long n;
        int bits, digits;
    } cases[] = {{1000, 3500, 1000},    {1001, 350, 100},      {2500, 3500, 1000},
                 {10001, 3500, 1000},   {10001, 35000, 10000}, {12345, 7000, 2000},
                 {54321, 35000, 10000}, {1000, 3500, 1100},    {2500, 3500, 1054},
                 {10001, 3500, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(FactorialInteger(ZZ(c.n), c.bits, c.digits, 999),
                  FactorialByExactProduct(c.n, c.bits, c.digits))
            << c.n << " @" << c.bits << "/" << c.digits;
    }
}

// The prime-power route gives exactly the quotient of the two falling products it replaces.
TEST(BinomialByPrimes, EqualsTheQuotientOfFallingProducts) {
    using namespace bignum_detail;
    const long ns[] = {0, 1, 2, 3, 10, 64, 97, 1000, 4099, 19996, 65536, kPrimeBinomialLimit};
    for (long n : ns) {
        for (long k : {0L, 1L, 2L, n / 3, n / 2, n}) {
            if (k > n || k > 9998) continue;
            const NTL::ZZ expected = FallingProduct(NTL::ZZ(n), k, CancelToken::Never()) /
                                     FallingProduct(NTL::ZZ(k), k, CancelToken::Never());
            EXPECT_EQ(BinomialByPrimes(n, k, CancelToken::Never()), expected) << n << " " << k;
        }
    }
}

}  // namespace

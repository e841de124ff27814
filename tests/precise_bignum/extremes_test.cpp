// Every routine over a grid of extreme arguments: each call must return or fail with a
// BigNumberError, never reach one of NTL's refusals (which end the process here) and never hang.
#include <NTL/RR.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "big_number.h"
#include "refusal_record.h"

using NTL::RR;
using NTL::ZZ;

namespace {

const char* const kValues[] = {"0",
                               "1",
                               "-1",
                               "0.5",
                               "-0.5",
                               "2.5",
                               "-7.25",
                               "0.414214",
                               "0.9999999999",
                               "1.0000000001",
                               "9999",
                               "-9999",
                               "10000001",
                               "-10000001",
                               "99999999",
                               "100000001",
                               "2147483648",
                               "-2147483649",
                               "4294967296",
                               "1e200",
                               "1.5e201",
                               "1e90000000",
                               "-1e90000000",
                               "1e-90000000",
                               "-1e-90000000",
                               "9.99e999999999999999",
                               "-9.99e999999999999999",
                               "1e-999999999999999",
                               "-1e-999999999999999"};

// Runs the call; a BigNumberError is an answer too, unless NTL itself refused (the fuzzing build
// records NTL's refusals; elsewhere they cannot be told from the routines' own errors).
template <class Call>
void Survives(const std::string& what, Call call) {
    SCOPED_TRACE(what);
    RefusalRecord::Take();  // one left by an earlier test of this process
    try {
        call();
    } catch (const BigNumberError&) {
    }
    EXPECT_EQ(RefusalRecord::Take(), "");
}

struct Precision {
    int bits;
    int digits;
};
void PrintTo(const Precision& p, std::ostream* os) {
    *os << p.bits << " bits " << p.digits << " digits";
}

class Extremes : public testing::TestWithParam<Precision> {};

TEST_P(Extremes, OneArgumentRoutines) {
    const int bits = GetParam().bits, digits = GetParam().digits;
    for (const char* text : kValues) {
        ApplyPrecision(bits, digits);
        RR x = TextToFloat(text);
        std::string t = text;
        Survives("FloatText " + t, [&] { FloatText(x); });
        Survives("Floor " + t, [&] { FloorToInteger(x); });
        Survives("Normalize " + t, [&] { NormalizeExponentText(t, bits, digits); });
        Survives("ArcTanCore " + t, [&] { ArcTanCore(x); });
        Survives("ArcTan " + t, [&] { ArcTan(x); });
        Survives("ArcSin " + t, [&] { ArcSin(x); });
        Survives("ArcCos " + t, [&] { ArcCos(x); });
        for (char kind : {'s', 'c', 't'})
            Survives(std::string("Hyperbolic ") + kind + " " + t, [&] { Hyperbolic(x, kind); });
        Survives("AreaSinh " + t, [&] { AreaSinh(x); });
        Survives("AreaCosh " + t, [&] { AreaCosh(x); });
        Survives("AreaTanh " + t, [&] { AreaTanh(x); });
        Survives("TenPower " + t, [&] { TenPowerText(x, bits, digits); });
        Survives("Exp " + t, [&] { ExpText(x, bits, digits); });
        Survives("Factorial " + t, [&] { FactorialText(x, bits, digits); });
        Survives("SumToN " + t, [&] { SumToN(FloorToInteger(x)); });
    }
}

TEST_P(Extremes, TwoArgumentRoutines) {
    const int bits = GetParam().bits, digits = GetParam().digits;
    for (const char* a : kValues) {
        for (const char* b : kValues) {
            ApplyPrecision(bits, digits);
            RR x = TextToFloat(a), y = TextToFloat(b);
            std::string t = std::string(a) + " , " + b;
            Survives("Power " + t, [&] { PowerText(x, y, bits, digits); });
            Survives("Combinations " + t,
                     [&] { CombinationsText(FloorToInteger(x), FloorToInteger(y), bits, digits); });
            Survives("Permutations " + t,
                     [&] { PermutationsText(FloorToInteger(x), FloorToInteger(y), bits, digits); });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, Extremes, testing::Values(Precision{53, 1}, Precision{350, 100}));

}  // namespace

namespace {

// Whatever NTL still refuses after the routines' own checks ends as an error, not as the end of
// the program.
TEST(NtlRefusals, BecomeErrorsOnceThePrecisionIsApplied) {
    ApplyPrecision(350, 100);
    struct Case {
        std::function<void()> call;
        BigFailure failure;
    };
    const Case cases[] = {
        {[] { NTL::RR r = NTL::log(NTL::RR(-1)); }, BigFailure::InvalidInput},
        {[] { NTL::RR r = NTL::sqrt(NTL::RR(-4)); }, BigFailure::InvalidInput},
        {[] { NTL::RR r = NTL::to_RR(1) / NTL::RR(0); }, BigFailure::InvalidInput},
        {[] { NTL::RR r = NTL::pow(NTL::RR(-2), NTL::to_RR(0.5)); }, BigFailure::InvalidInput},
        {[] {
             NTL::RR r;
             NTL::conv(r, "1e999999999999999999");
         },
         BigFailure::Overflow},
        {[] { NTL::RR r = NTL::power2_RR(1L << 62); }, BigFailure::Overflow},
        {[] { NTL::ZZ q = NTL::ZZ(1) / NTL::ZZ(0); }, BigFailure::InvalidInput},
        {[] { NTL::ZZ q = NTL::power(NTL::ZZ(2), -1); }, BigFailure::InvalidInput},
        {[] { NTL::ZZ q = NTL::SqrRoot(NTL::ZZ(-4)); }, BigFailure::InvalidInput},
        {[] { NTL::ZZ q = NTL::InvMod(NTL::ZZ(2), NTL::ZZ(4)); }, BigFailure::InvalidInput},
        {[] { NTL::ZZ q = NTL::GenPrime_ZZ(1); }, BigFailure::InvalidInput},
        // A number of 2^62 bits: NTL refuses its size before it asks for the memory.
        {[] { NTL::ZZ q = NTL::ZZ(1) << (1L << 62); }, BigFailure::Overflow},
    };
    // Each refusal unwinds NTL's frames; the leak checker of the sanitizer build sees whether
    // they freed what they took.
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no refusal";
        } catch (const BigNumberError& error) {
            EXPECT_EQ(error.failure(), c.failure) << error.what();
#ifdef NUMARIX_RECORD_REFUSALS
            EXPECT_EQ(RefusalRecord::Take(), std::string("NTL: ") + error.what());
#endif
        }
    }
    // NTL goes on working afterwards.
    EXPECT_EQ(FloatText(NTL::sqrt(NTL::to_RR(16))), "4");
}

}  // namespace

#include <NTL/ZZ_limbs.h>
#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "big_number.h"
#include "bignum_detail.h"

using NTL::RR;
using NTL::ZZ;
using namespace bignum_detail;

namespace {

bool IsIntegral(const RR& x) {
    RR f;
    floor(f, x);
    return f == x;
}

// Beyond this, exp would leave the big floats or NTL refuses its argument outright; such
// exponents take the logarithmic route instead.
const double kDirectExpFloor = -1.0e15;

// The root of degree n (2 <= n <= kMaxRootDegree) of x > 0 at the working precision, correctly
// rounded: x = M 2^E is scaled to M 2^s with n (p + 2) bits or more and E - s a multiple of n,
// whose integer root r by GMP has p + 2 bits; a nonzero remainder adds a last 1 bit, so that
// rounding r to p bits goes the way the exact root does.
RR NthRoot(const RR& x, long n) {
    const long p = RR::precision();
    const long mantissaBits = NumBits(x.mantissa());
    long shift = std::max(0L, n * (p + 2) - mantissaBits);
    shift += (((x.exponent() - shift) % n) + n) % n;
    const ZZ scaled = x.mantissa() << shift;
    mpz_t view, root, remainder;
    mpz_roinit_n(view, ZZ_limbs_get(scaled), scaled.size());
    mpz_init(root);
    mpz_init(remainder);
    mpz_rootrem(root, remainder, view, static_cast<unsigned long>(n));
    ZZ r;
    ZZ_limbs_set(r, mpz_limbs_read(root), static_cast<long>(mpz_size(root)));
    long exponent = (x.exponent() - shift) / n;
    if (mpz_sgn(remainder) != 0) {
        r <<= 1;
        r += 1;
        --exponent;
    }
    mpz_clear(root);
    mpz_clear(remainder);
    RR exact;
    {
        PrecisionScope wide(NumBits(r) + 1);
        MakeRR(exact, r, exponent);
    }
    RR rounded;
    ConvPrec(rounded, exact, p);
    return rounded;
}

}  // namespace

std::string RootText(const RR& x, const RR& degree, int bits, int digits) {
    const RR inverse = 1 / degree;
    ApplyPrecision(bits, digits);
    if (x > 0 && x < 10000000 && degree >= 2 && degree <= kMaxRootDegree && IsIntegral(degree)) {
        long n = 0;
        conv(n, degree);
        return Guarded([&] { return FloatText(NthRoot(x, n)); });
    }
    return PowerText(x, inverse, bits, digits);
}

std::string TenPowerText(const RR& x, int bits, int digits) {
    ZZ q = FloorToInteger(x);
    ApplyPrecision(bits, digits);
    return Guarded([&] {
        RR f = FractionalPart(x, q);
        return NormalizeExponentText(JoinExponent(TenTo(f), q), bits, digits);
    });
}

std::string ExpText(const RR& x, int bits, int digits) {
    ApplyPrecision(bits, digits);
    if (x < 100000000 && x > kDirectExpFloor) return Guarded([&] { return FloatText(Exp(x)); });
    // x / ln 10 carries its fraction into the mantissa: compute it with the bits of its
    // integer part on top of the working precision.
    RR exponent = Guarded([&] {
        PrecisionScope scope(GuardedPrecision(RR::precision(), BinaryMagnitude(x)));
        return RR(x / Ln10());
    });
    return TenPowerText(exponent, bits, digits);
}

std::string PowerText(const RR& x, const RR& y, int bits, int digits) {
    ApplyPrecision(bits, digits);
    if (x == 1) return "1";  // whatever y, even one too large to split
    if (x < 10000000 && y < 10000000) {
        ZZ whole = FloorToInteger(y);
        long n = 0;
        if (whole < ZZ(-(1L << 62))) Fail(BigFailure::Overflow, "exponent too far below zero");
        conv(n, whole);
        return Guarded([&] {
            RR r = y - n;
            if (IsZero(x)) {
                if (n < 0) Fail(BigFailure::InvalidInput, "zero to a negative power");
                return FloatText(IsZero(y) ? RR(1) : RR(0));
            }
            if (x < 0 && !IsZero(r))
                Fail(BigFailure::InvalidInput, "negative base with a fractional exponent");
            // |x|^n lies within 2^(+-(|m| + 1) |n|) for |x| in [2^(m-1), 2^m).
            long m = BinaryMagnitude(x);
            if (n != 0 && (std::labs(m) + 1) > kMaxBinaryExponent / std::labs(n))
                Fail(BigFailure::Overflow, "power beyond the big floats' range");
            return FloatText(power(x, n) * Pow(x, r));
        });
    }
    // Logarithmic route: 10^(y log10 |x|), with the sign an odd integral exponent gives.
    if (IsZero(x)) {
        if (y > 0) return "0";
        Fail(BigFailure::InvalidInput, "zero to a negative power");
    }
    bool negative = false;
    if (x < 0) {
        if (!IsIntegral(y))
            Fail(BigFailure::InvalidInput, "negative base with a fractional exponent");
        // NTL keeps mantissas odd, so an integral y is odd exactly when its exponent is zero.
        negative = y.exponent() == 0 && IsOdd(y.mantissa());
    }
    if (DecimalMagnitude(y) + std::log10(static_cast<double>(std::labs(BinaryMagnitude(x))) + 2) >
        static_cast<double>(kMaxIntegerDigits))
        Fail(BigFailure::Overflow, "power beyond any exponent text");
    RR exponent = Guarded([&] {
        long magnitude = BinaryMagnitude(y) + NTL::NumBits(std::labs(BinaryMagnitude(x)) + 1);
        PrecisionScope scope(GuardedPrecision(RR::precision(), magnitude));
        return RR(Log10(abs(x)) * y);
    });
    std::string text = TenPowerText(exponent, bits, digits);
    return negative ? "-" + text : text;
}

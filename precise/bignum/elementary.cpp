// exp and log for the big-number routines. NTL's own exp and log sum their series one full
// multiplication per term; at thousands of digits that is tens of times slower than needed.
// These evaluate the same Taylor series with few full multiplications (powers are shared in
// blocks, the rest are divisions by machine integers) on fixed-point big integers, and log
// by Newton's iteration on exp. Results are rounded to the working precision from a few
// dozen guard bits, so they agree digit for digit with NTL's.
#include <cmath>
#include <vector>

#include "precise/bignum/bignum_detail.h"

using NTL::RR;
using NTL::ZZ;

namespace bignum_detail {
namespace {

RR FromFixed(const ZZ& v, long bits) {
    RR r;
    MakeRR(r, v, -bits);  // rounds to the working precision
    return r;
}

// Fixed-point product (a b) / 2^bits.
ZZ MulFixed(const ZZ& a, const ZZ& b, long bits) { return (a * b) >> bits; }

long BlockSize(long terms) {
    long m = static_cast<long>(std::sqrt(static_cast<double>(terms)));
    return m < 2 ? 2 : m;
}

// sum over i < terms of y^i / i!, y a fixed-point number with |y| <= 1/2.
ZZ ExpSeries(const ZZ& y, long terms, long bits) {
    long m = BlockSize(terms);
    std::vector<ZZ> power(static_cast<size_t>(m) + 1);
    power[0] = ZZ(1) << bits;
    for (long k = 1; k <= m; ++k)
        power[static_cast<size_t>(k)] = MulFixed(power[static_cast<size_t>(k) - 1], y, bits);
    long blocks = (terms + m - 1) / m;
    ZZ acc;
    for (long j = blocks - 1; j >= 0; --j) {
        // acc = C_j + acc y^m / ((jm+1)...(jm+m)), C_j = sum_k y^k / ((jm+1)...(jm+k))
        if (!IsZero(acc)) {
            acc = MulFixed(acc, power[static_cast<size_t>(m)], bits);
            for (long k = m; k >= 1; --k) acc /= (j * m + k);
        }
        long top = std::min(m, terms - j * m);
        ZZ inner = power[static_cast<size_t>(top) - 1];
        for (long k = top - 2; k >= 0; --k) {
            inner /= (j * m + k + 1);
            inner += power[static_cast<size_t>(k)];
        }
        acc += inner;
    }
    return acc;
}

// Number of Taylor terms for e^y with |y| <= 2^-reduced, to 2^-bits.
long ExpTerms(long reduced, long bits) {
    double logFactorial = 0;
    for (long n = 1;; ++n) {
        logFactorial += std::log2(static_cast<double>(n));
        if (static_cast<double>(n) * static_cast<double>(reduced) + logFactorial >
            static_cast<double>(bits) + 4)
            return n;
    }
}

}  // namespace

ZZ ToFixed(const RR& y, long bits) {
    ZZ m = y.mantissa();
    long shift = y.exponent() + bits;
    if (shift >= 0) return m << shift;
    return sign(m) < 0 ? ZZ(-((-m) >> -shift)) : ZZ(m >> -shift);
}

RR FractionalPart(const RR& x, const ZZ& floor) {
    RR f;
    {
        PrecisionScope scope(NumBits(floor) + NumBits(x.mantissa()) + 64);
        f = x - NTL::conv<RR>(floor);
    }
    RR rounded;
    ConvPrec(rounded, f, RR::precision());
    return rounded;
}

RR Exp(const RR& x) {
    long p = RR::precision();
    if (IsZero(x)) return RR(1);
    // e^(+-2^52) is near the edge of the big floats; NTL would end the process beyond it.
    if (BinaryMagnitude(x) > 52)
        Fail(BigFailure::Overflow, "exponential beyond the big floats' range");
    // e^x = (e^(x / 2^s))^(2^s): the halving makes the series short, each squaring costs one
    // guard bit.
    long reduced = static_cast<long>(std::sqrt(static_cast<double>(p)) / 2) + 4;
    long s = std::max(0L, BinaryMagnitude(x) + reduced);
    long terms = ExpTerms(reduced, p + s + 40);
    long bits = p + s + 40 + NTL::NumBits(terms);
    RR y;
    {
        PrecisionScope scope(bits);
        y = x;
        y.e -= s;
    }
    ZZ sum = ExpSeries(ToFixed(y, bits), terms, bits);
    PrecisionScope scope(bits);
    RR result = FromFixed(sum, bits);
    for (long i = 0; i < s; ++i) sqr(result, result);
    RR rounded;
    ConvPrec(rounded, result, p);
    return rounded;
}

RR Expm1(const RR& x) {
    long p = RR::precision();
    if (IsZero(x)) return RR();
    long magnitude = BinaryMagnitude(x);
    if (magnitude < -p - 8) {
        // e^x - 1 = x + x^2/2 + ... : beyond the working precision after x itself.
        PrecisionScope scope(p + 16);
        RR v = x + x * x / 2;
        RR rounded;
        ConvPrec(rounded, v, p);
        return rounded;
    }
    long guard = magnitude < 0 ? -magnitude + 8 : 8;
    RR v;
    {
        PrecisionScope scope(p + guard);
        v = Exp(x) - 1;
    }
    RR rounded;
    ConvPrec(rounded, v, p);
    return rounded;
}

RR Log(const RR& x) {
    long p = RR::precision();
    if (x == 1) return RR();
    // A double start, then Newton steps y += x e^-y - 1, each doubling the correct bits.
    long magnitude = BinaryMagnitude(x);
    RR top;
    {
        PrecisionScope scope(60);
        top = x;
        top.e -= magnitude;  // in [1/2, 1)
    }
    double start =
        std::log(NTL::conv<double>(top)) + static_cast<double>(magnitude) * std::log(2.0);
    long resultMagnitude =
        start == 0 ? 0 : static_cast<long>(std::ceil(std::log2(std::fabs(start))));
    // Near x = 1 the result is small and needs absolute accuracy below its own size.
    long nearOne = 0;
    {
        PrecisionScope scope(p + 64);
        RR d = x - 1;
        if (!IsZero(d) && BinaryMagnitude(d) < 0) nearOne = -BinaryMagnitude(d);
    }
    long target = p + std::max(0L, resultMagnitude) + nearOne + 24;
    std::vector<long> steps;
    for (long b = target; b > 40; b = b / 2 + 8) steps.push_back(b);
    RR y;
    NTL::conv(y, start);
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        PrecisionScope scope(*it);
        RR xs;
        ConvPrec(xs, x, *it);
        RR t = xs * Exp(-y) - 1;
        y += t;
    }
    RR rounded;
    ConvPrec(rounded, y, p);
    return rounded;
}

RR Log1p(const RR& x) {
    long p = RR::precision();
    if (IsZero(x)) return RR();
    long magnitude = BinaryMagnitude(x);
    if (magnitude < -p - 8) {
        PrecisionScope scope(p + 16);
        RR v = x - x * x / 2;
        RR rounded;
        ConvPrec(rounded, v, p);
        return rounded;
    }
    long guard = magnitude < 0 ? -magnitude + 8 : 8;
    RR v;
    {
        // 1 + x is exact with these bits; Log then sees how close to 1 it lies.
        PrecisionScope scope(p + guard + NumBits(x.mantissa()) + 8);
        RR z = 1 + x;
        PrecisionScope inner(p + guard);
        v = Log(z);
    }
    RR rounded;
    ConvPrec(rounded, v, p);
    return rounded;
}

RR Ln10() {
    thread_local long cachedBits = 0;
    thread_local RR cached;
    long p = RR::precision();
    if (p > cachedBits) {
        PrecisionScope scope(p + 64);
        cached = Log(RR(10));
        cachedBits = p;
    }
    RR rounded;
    ConvPrec(rounded, cached, p);
    return rounded;
}

RR Log10(const RR& x) {
    long p = RR::precision();
    RR v;
    {
        PrecisionScope scope(p + 16);
        v = Log(x) / Ln10();
    }
    RR rounded;
    ConvPrec(rounded, v, p);
    return rounded;
}

RR Pow(const RR& x, const RR& y) {
    // The cases NTL's pow settles first: exponent 0, base 0, base 1. Callers keep x > 0 else.
    if (IsZero(y)) return RR(1);
    if (IsZero(x)) return RR();
    if (x == 1) return RR(1);
    long p = RR::precision();
    RR v;
    {
        PrecisionScope probe(64);
        RR estimate = y * Log(x);
        long guard = IsZero(estimate) ? 0 : std::max(0L, BinaryMagnitude(estimate));
        PrecisionScope scope(p + guard + 16);
        v = Exp(y * Log(x));
    }
    RR rounded;
    ConvPrec(rounded, v, p);
    return rounded;
}

RR TenTo(const RR& f) {
    long p = RR::precision();
    RR v;
    {
        long guard = IsZero(f) ? 0 : std::max(0L, BinaryMagnitude(f) + 2);
        PrecisionScope scope(p + guard + 16);
        v = Exp(f * Ln10());
    }
    RR rounded;
    ConvPrec(rounded, v, p);
    return rounded;
}

}  // namespace bignum_detail

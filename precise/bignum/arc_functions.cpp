#include <algorithm>
#include <cmath>
#include <vector>

#include "big_number.h"
#include "bignum_detail.h"
#include "parallel.h"

using NTL::RR;
using NTL::ZZ;
using namespace bignum_detail;

namespace {

// log2 |x| as a double, for x != 0 of any magnitude.
double Log2Of(const RR& x) {
    long magnitude = BinaryMagnitude(x);
    PrecisionScope scope(60);
    RR top = abs(x);
    top.e -= magnitude;  // in [1/2, 1)
    return std::log2(NTL::conv<double>(top)) + static_cast<double>(magnitude);
}

// Whether the term x^(2i+1) / (2i+1) lies below eps, computed as the plain series would.
bool TermBelow(const RR& x, long i, const RR& eps) {
    return power(x, 2 * i + 1) / (2 * i + 1) < eps;
}

// Index of the first term x^(2i+1) / (2i+1) below eps (0 < x <= 0.42), from logarithms; a
// term within a hair of eps is decided by computing it.
long LastTerm(const RR& x, const RR& eps) {
    double lx = Log2Of(x), le = Log2Of(eps);
    auto logTerm = [&](long i) {
        return static_cast<double>(2 * i + 1) * lx - std::log2(static_cast<double>(2 * i + 1));
    };
    long i = 0;
    while (logTerm(i) >= le) ++i;
    const double hair = 1e-6 * (1 + std::fabs(le));
    if (i > 0 && logTerm(i - 1) - le < hair && TermBelow(x, i - 1, eps)) return i - 1;
    if (logTerm(i) - le > -hair && !TermBelow(x, i, eps)) return i + 1;
    return i;
}

// Sum over i of (-1)^i x^(2i+1) / (2i+1), ending right after the first term whose magnitude
// is below eps. The terms are the plain series' terms; they are summed as x times a series in
// y = x^2 whose powers are shared in blocks (y, ..., y^m, then Horner in y^m), so that most
// steps are divisions by odd machine integers on fixed-point big integers instead of full
// multiplications. Only the last bits of the working precision can differ from a term-by-term
// sum.
RR ArcTanSeries(const RR& x, const RR& eps, const CancelToken& cancel) {
    if (IsZero(x)) return RR();
    long last = LastTerm(x, eps);
    if (last == 0) return x;
    long terms = last + 1;
    long p = RR::precision();
    long bits = p + NTL::NumBits(terms) + 24;
    ZZ y;
    {
        PrecisionScope scope(bits + 8);
        y = ToFixed(x * x, bits);
    }
    long m = std::max(2L, static_cast<long>(std::sqrt(static_cast<double>(terms))));
    std::vector<ZZ> power(static_cast<size_t>(m) + 1);
    power[0] = ZZ(1) << bits;
    for (long k = 1; k <= m; ++k)
        power[static_cast<size_t>(k)] = (power[static_cast<size_t>(k) - 1] * y) >> bits;
    long blocks = (terms + m - 1) / m;
    ZZ acc, term;
    for (long j = blocks - 1; j >= 0; --j) {
        cancel.Check();
        if (!IsZero(acc)) {
            acc = (acc * power[static_cast<size_t>(m)]) >> bits;
            if (m & 1) NTL::negate(acc, acc);
        }
        long top = std::min(m, terms - j * m);
        for (long k = 0; k < top; ++k) {
            term = power[static_cast<size_t>(k)] / (2 * (j * m + k) + 1);
            if (k & 1)
                acc -= term;
            else
                acc += term;
        }
    }
    PrecisionScope scope(bits);
    RR sum;
    MakeRR(sum, acc, -bits);
    sum *= x;
    RR rounded;
    ConvPrec(rounded, sum, p);
    return rounded;
}

// The arctangent series of a dyadic rational r = a / 2^m, summed exactly by binary splitting:
// over terms [n1, n2) with u = a^2, P = prod of -u, B = prod of (2i + 1), the powers of two
// 2^(2m) of the denominators kept as a shift count, and T = B 2^shift sum of the terms, so that
// atan r = a T / (B 2^(shift + m)).
struct ArcTanSplit {
    ZZ p, b, t;
    long shift = 0;
};

ArcTanSplit ArcTanRange(const ZZ& u, long m, long n1, long n2, bool needP) {
    ArcTanSplit s;
    if (n2 - n1 == 1) {
        s.b = 2 * n1 + 1;
        if (n1 == 0) {
            s.p = 1;
        } else {
            NTL::negate(s.p, u);
            s.shift = 2 * m;
        }
        s.t = s.p;
        return s;
    }
    if (n2 - n1 >= 16) CheckCurrentCancel();  // before the full-length products of the upper nodes
    long mid = (n1 + n2) / 2;
    ArcTanSplit left = ArcTanRange(u, m, n1, mid, true);
    ArcTanSplit right = ArcTanRange(u, m, mid, n2, needP);
    ZZ pt = left.p * right.t;
    s.t = ((right.b * left.t) << right.shift) + left.b * pt;
    s.b = left.b * right.b;
    if (needP) s.p = left.p * right.p;
    s.shift = left.shift + right.shift;
    return s;
}

// atan(a / 2^m) to about 2^(target) absolute, at the working precision; a / 2^m < 2^magnitude.
RR ArcTanDyadic(const ZZ& a, long m, long magnitude, long target) {
    // terms up to the first below 2^target: (2N + 1) magnitude < target
    long terms = (target / magnitude + 1) / 2 + 1;
    ArcTanSplit s = ArcTanRange(a * a, m, 0, terms, false);
    RR value = NTL::conv<RR>(a * s.t) / NTL::conv<RR>(s.b);
    value.e -= s.shift + m;
    return value;
}

// atan x for 0 < x <= 0.42 at the working precision, by the bit-burst method: x is first halved
// ten times (atan x = 2 atan(x / (1 + sqrt(1 + x^2)))), then split into chunks of 32, 64,
// 128, ... significant bits, atan x = atan r + atan((x - r) / (1 + x r)), each chunk's series
// summed exactly by binary splitting. Work grows like a few multiplications per doubling of
// the chunk instead of one division per term.
RR ArcTanBitBurst(const RR& x, const CancelToken& cancel) {
    long p = RR::precision();
    long work = p + 64;
    PrecisionScope scope(work);
    // Ten halvings bring x below 2^-11; measured best from 1,000 to 30,000 digits.
    const long halvings = 10;
    RR z = x;
    for (long i = 0; i < halvings; ++i) z = z / (1 + sqrt(1 + z * z));
    long top = BinaryMagnitude(z);
    long target = top - work - 4;
    RR sum;
    long width = 32;
    while (!IsZero(z)) {
        cancel.Check();
        long magnitude = BinaryMagnitude(z);
        if (3 * magnitude < target) {
            sum += z;  // atan z = z - z^3/3 + ..., and z^3 / 3 is below the target
            break;
        }
        width = std::min(width, work);
        long m = width - magnitude;
        ZZ a = ToFixed(z, m);  // z truncated to `width` significant bits
        sum += ArcTanDyadic(a, m, magnitude, target);
        RR r;
        MakeRR(r, a, -m);
        z = (z - r) / (1 + z * r);
        width *= 2;
    }
    sum.e += halvings;
    RR rounded;
    ConvPrec(rounded, sum, p);
    return rounded;
}

// Below this working precision the block series is quicker than binary splitting.
const long kBitBurstBits = 1400;

// atan x for 0 <= x <= 0.42 to the working precision. The series stops below 2^-(p + 10)
// relative to x, not at 10^-digits: stopping there leaves the last shown digit wrong now and
// then (atan 0.494594678970558585 at 10 digits on 53 bits ended in ...095 instead of ...094).
RR ArcTanSum(const RR& x, const CancelToken& cancel) {
    if (IsZero(x)) return RR();
    if (RR::precision() >= kBitBurstBits) return ArcTanBitBurst(x, cancel);
    RR eps;
    NTL::power2(eps, BinaryMagnitude(x) - RR::precision() - 10);
    return ArcTanSeries(x, eps, cancel);
}

RR QuarterPi() { return BigPi() / 4; }

// Bits carried beyond the working precision by the inverse functions, so that the few roundings
// on the way stay below the last bit of the result.
const long kArcGuardBits = 32;

RR Rounded(const RR& v, long bits) {
    RR r;
    ConvPrec(r, v, bits);
    return r;
}

// 1 - x and 1 + x for |x| <= 1, exactly whenever |x| >= 1/2: near x = +-1 the difference is the
// whole of what decides the result, and 1 - x * x would have rounded it away.
void OneMinusOnePlus(const RR& x, RR& minus, RR& plus) {
    long bits = RR::precision();
    if (BinaryMagnitude(x) >= 0) bits = std::max(bits, NumBits(x.mantissa()) + 4);
    PrecisionScope scope(bits);
    minus = 1 - x;
    plus = 1 + x;
}

// Chudnovsky's series by binary splitting over terms [a, b).
struct Split {
    ZZ p, q, t;
};

Split ChudnovskySplit(long a, long b) {
    Split s;
    if (b - a == 1) {
        if (a == 0) {
            s.p = 1;
            s.q = 1;
        } else {
            ZZ k(a);
            s.p = (6 * k - 5) * (2 * k - 1) * (6 * k - 1);
            s.q = k * k * k * ZZ(10939058860032000L);
        }
        s.t = s.p * (13591409 + 545140134 * ZZ(a));
        if (a & 1) NTL::negate(s.t, s.t);
        return s;
    }
    if (b - a >= 16) CheckCurrentCancel();
    long m = (a + b) / 2;
    Split left = ChudnovskySplit(a, m);
    Split right = ChudnovskySplit(m, b);
    s.p = left.p * right.p;
    s.q = left.q * right.q;
    s.t = left.t * right.q + left.p * right.t;
    return s;
}

// Pi to `bits` + 64 bits, good to about `bits` + 60; rounding it to any precision up to `bits`
// gives the correctly rounded value unless pi sits within 2^-60 of a rounding boundary.
RR PiWithGuard(long bits) {
    long work = bits + 64;
    PrecisionScope scope(work);
    long terms = work / 47 + 2;  // each term adds about 47.11 bits
    Split s = ChudnovskySplit(0, terms);
    RR root = sqrt(RR(10005));
    return (RR(426880) * root * NTL::conv<RR>(s.q)) / NTL::conv<RR>(s.t);
}

SharedConstant& PiConstant() {
    static SharedConstant constant(PiWithGuard);
    return constant;
}

}  // namespace

bool bignum_detail::PiHolds(long bits) { return PiConstant().Holds(bits); }

RR BigPi() {
    return Guarded([] {
        RR pi;
        conv(pi, PiConstant().For(RR::precision()));  // rounds to the working precision
        return pi;
    });
}

RR ArcTanCore(const RR& x, const CancelToken& cancel) {
    if (x < 0 || x > 1) Fail(BigFailure::InvalidInput, "arctangent core needs 0 <= x <= 1");
    return Guarded([&] {
        if (x == 1) return QuarterPi();
        if (x < 0.414214) return ArcTanSum(x, cancel);
        RR s = (1 - x) / (1 + x);
        return QuarterPi() - ArcTanSum(s, cancel);
    });
}

RR ArcTan(const RR& x, const CancelToken& cancel) {
    if (x < 0) return -ArcTan(-x, cancel);
    if (x > 1) return Guarded([&] { return BigPi() / 2 - ArcTanCore(1 / x, cancel); });
    return ArcTanCore(x, cancel);
}

RR ArcSin(const RR& x, const CancelToken& cancel) {
    if (x < -1 || x > 1) Fail(BigFailure::InvalidInput, "arcsine needs -1 <= x <= 1");
    if (IsZero(x)) return RR();
    if (x == 1) return BigPi() / 2;
    if (x == -1) return -BigPi() / 2;
    return Guarded([&] {
        long p = RR::precision();
        RR v;
        {
            PrecisionScope scope(p + kArcGuardBits);
            RR minus, plus;
            OneMinusOnePlus(x, minus, plus);
            v = 2 * ArcTan(x / (1 + sqrt(minus * plus)), cancel);
        }
        return Rounded(v, p);
    });
}

RR ArcCos(const RR& x, const CancelToken& cancel) {
    if (x < -1 || x > 1) Fail(BigFailure::InvalidInput, "arccosine needs -1 <= x <= 1");
    if (x == 1) return RR();
    if (x == -1) return BigPi();
    return Guarded([&] {
        // arccos x = 2 arctan sqrt((1 - x) / (1 + x)): near x = 1 the result is small and
        // pi/2 - arcsin x would cancel every digit the two share.
        long p = RR::precision();
        RR v;
        {
            PrecisionScope scope(p + kArcGuardBits);
            RR minus, plus;
            OneMinusOnePlus(x, minus, plus);
            v = 2 * ArcTan(sqrt(minus / plus), cancel);
        }
        return Rounded(v, p);
    });
}

RR Hyperbolic(const RR& x, char kind) {
    if (kind != 's' && kind != 'c' && kind != 't')
        Fail(BigFailure::InvalidInput, "hyperbolic kind must be s, c or t");
    return Guarded([&] {
        // tanh reaches +-1 at the working precision long before e^x leaves the big floats.
        if (kind == 't' && abs(x) > RR::precision() + 10) return RR(sign(x));
        // e^|x| must stay well inside the big floats' range: 2^(kMaxBinaryExponent).
        if (BinaryMagnitude(x) > 50) Fail(BigFailure::Overflow, "hyperbolic function too large");
        // One exponential; e^-x is its reciprocal, a division instead of a second series.
        long p = RR::precision();
        RR v;
        {
            PrecisionScope scope(p + 16);
            if (abs(x) < 1 && kind != 'c') {
                // e^x - e^-x cancels for small x; with m = e^x - 1 it is m (2 + m) / (1 + m)
                // exactly, and every step of that keeps the relative accuracy.
                // tanh = m (2 + m) / (m^2 + 2m + 2).
                RR m = Expm1(x);
                RR twoPlus = 2 + m;
                if (kind == 's')
                    v = m * twoPlus / (2 * (1 + m));
                else
                    v = m * twoPlus / (m * twoPlus + 2);
            } else {
                RR a = Exp(x);
                RR b = 1 / a;
                if (kind == 's')
                    v = (a - b) / 2;
                else if (kind == 'c')
                    v = (a + b) / 2;
                else
                    v = (a - b) / (a + b);
            }
        }
        RR rounded;
        ConvPrec(rounded, v, p);
        return rounded;
    });
}

RR AreaSinh(const RR& x) {
    if (x < 0) return -AreaSinh(-x);
    return Guarded([&] {
        // ln(x + sqrt(x^2 + 1)) written as log1p so that small x keep all their digits.
        RR root = sqrt(x * x + 1);
        return Log1p(x + x * x / (1 + root));
    });
}

RR AreaCosh(const RR& x) {
    if (x < 1) Fail(BigFailure::InvalidInput, "area cosine needs x >= 1");
    return Guarded([&] {
        RR d = x - 1;
        return Log1p(d + sqrt(d * (x + 1)));
    });
}

RR AreaTanh(const RR& x) {
    if (x <= -1 || x >= 1) Fail(BigFailure::InvalidInput, "area tangent needs -1 < x < 1");
    // Odd: near -1, 2x / (1 - x) would lie near -1 and ln(1 + that) lose what 1 + x cancels.
    if (x < 0) return -AreaTanh(-x);
    return Guarded([&] {
        long p = RR::precision();
        RR v;
        {
            PrecisionScope scope(p + kArcGuardBits);
            RR minus, plus;
            OneMinusOnePlus(x, minus, plus);
            v = Log1p(2 * x / minus) / 2;
        }
        return Rounded(v, p);
    });
}

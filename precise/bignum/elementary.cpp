// exp and log for the big-number routines. NTL's own exp and log sum their series one full
// multiplication per term; at thousands of digits that is tens of times slower than needed.
// These evaluate the same Taylor series with few full multiplications (powers are shared in
// blocks, the rest are divisions by machine integers) on fixed-point big integers, and log
// by the arithmetic-geometric mean (about 2 log2(bits) square roots, quicker than Newton's
// iteration on exp from 100 digits up). Results are rounded to the working precision from a few
// dozen guard bits, so they agree digit for digit with NTL's.
#include <cmath>
#include <vector>

#include "bignum_detail.h"
#include "parallel.h"

using bignum_detail::Guarded;
using bignum_detail::PrecisionScope;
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

// sum over i < terms of (sign y)^i / (d(1) d(2) ... d(i)), y a small fixed-point number.
// Powers y, ..., y^m are made once; each block of m terms is then summed backwards with
// divisions by the machine integers d(l) only, and the blocks are joined by Horner's rule in
// y^m: about 2 sqrt(terms) full multiplications instead of one per term.
template <class Divisor>
ZZ BlockSeries(const ZZ& y, long terms, long bits, int sign, Divisor d) {
    long m = BlockSize(terms);
    std::vector<ZZ> power(static_cast<size_t>(m) + 1);
    power[0] = ZZ(1) << bits;
    for (long k = 1; k <= m; ++k) {
        CheckCurrentCancel();
        power[static_cast<size_t>(k)] = MulFixed(power[static_cast<size_t>(k) - 1], y, bits);
    }
    long blocks = (terms + m - 1) / m;
    ZZ acc;
    for (long j = blocks - 1; j >= 0; --j) {
        CheckCurrentCancel();
        if (!IsZero(acc)) {
            acc = MulFixed(acc, power[static_cast<size_t>(m)], bits);
            for (long l = j * m + m; l > j * m; --l) acc /= d(l);
            if (sign < 0 && (m & 1)) NTL::negate(acc, acc);
        }
        long top = std::min(m, terms - j * m);
        ZZ inner = power[static_cast<size_t>(top) - 1];
        for (long k = top - 2; k >= 0; --k) {
            inner /= d(j * m + k + 1);
            if (sign < 0) NTL::negate(inner, inner);
            inner += power[static_cast<size_t>(k)];
        }
        acc += inner;
    }
    return acc;
}

ZZ ExpSeries(const ZZ& y, long terms, long bits) {
    return BlockSeries(y, terms, bits, 1, [](long l) { return l; });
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

// The exponential series of a dyadic rational r = a / 2^m summed exactly by binary splitting:
// over terms [n1, n2), P = a^(n2 - n1), Q = prod of k, the powers 2^m of the denominators kept
// as a shift count, and T = Q 2^shift times the partial sum, so e^r = T / (Q 2^shift).
struct ExpSplit {
    ZZ p, q, t;
    long shift = 0;
};

// Ranges of this many terms or more are split across the pool.
const long kParallelExpTerms = 1024;

ExpSplit ExpRange(const ZZ& a, long m, long n1, long n2, bool needP) {
    ExpSplit s;
    if (n2 - n1 == 1) {
        if (n1 == 0) {
            s.p = 1;
            s.q = 1;
        } else {
            s.p = a;
            s.q = n1;
            s.shift = m;
        }
        s.t = s.p;
        return s;
    }
    // The upper nodes multiply numbers of the full length; the token is looked at before each.
    if (n2 - n1 >= 16) CheckCurrentCancel();
    long mid = (n1 + n2) / 2;
    ExpSplit left, right;
    if (n2 - n1 >= kParallelExpTerms && PoolThreads() > 1) {
        // The two halves side by side (the lower one is the larger, for its longer numerators).
        BigTaskGroup group;
        group.Run([&] { right = ExpRange(a, m, mid, n2, needP); });
        left = ExpRange(a, m, n1, mid, true);
        group.Wait();
    } else {
        left = ExpRange(a, m, n1, mid, true);
        right = ExpRange(a, m, mid, n2, needP);
    }
    s.t = ((left.t * right.q) << right.shift) + left.p * right.t;
    s.q = left.q * right.q;
    if (needP) s.p = left.p * right.p;
    s.shift = left.shift + right.shift;
    return s;
}

// e^(a / 2^m) at the working precision, to about 2^target relative; |a / 2^m| < 2^magnitude.
RR ExpDyadic(const ZZ& a, long m, long magnitude, long target) {
    long terms = 1;
    double logFactorial = 0;
    while (static_cast<double>(terms) * static_cast<double>(-magnitude) + logFactorial <
           static_cast<double>(-target)) {
        ++terms;
        logFactorial += std::log2(static_cast<double>(terms));
    }
    ExpSplit s = ExpRange(a, m, 0, terms + 1, false);
    RR value = NTL::conv<RR>(s.t) / NTL::conv<RR>(s.q);
    value.e -= s.shift;
    return value;
}

// From here the bit-burst method beats the block series (measured: about 1,500 digits).
const long kExpBitBurstBits = 5000;

// e^x by the bit-burst method: x / 2^s split into chunks of doubling width, e^x the product of
// their exponentials (each an exact binary-splitting sum), squared s times.
RR ExpBitBurst(const RR& x) {
    const long p = RR::precision();
    const long halvings = 16;  // measured best with chunks from 32 bits
    long s = std::max(0L, BinaryMagnitude(x) + halvings);
    long bits = p + s + 48;
    PrecisionScope scope(bits);
    RR z = x;
    z.e -= s;
    RR product(1);
    long width = 32;
    const long target = -bits - 4;
    while (!IsZero(z)) {
        CheckCurrentCancel();
        long magnitude = BinaryMagnitude(z);
        if (2 * magnitude < target) {
            product *= 1 + z;  // z^2 / 2 is below the target
            break;
        }
        width = std::min(width, bits);
        long m = width - magnitude;
        ZZ a = ToFixed(z, m);
        product *= ExpDyadic(a, m, magnitude, target);
        RR r;
        MakeRR(r, a, -m);
        z -= r;  // exact: r is z cut short
        width *= 2;
    }
    for (long i = 0; i < s; ++i) {
        CheckCurrentCancel();
        sqr(product, product);
    }
    RR rounded;
    ConvPrec(rounded, product, p);
    return rounded;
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

namespace {

// e^x for a short x = a / 2^m (a of at most kShortBits bits, m <= kShortBits): e^(1 / 2^m) by its
// series, whose numerators are all 1, raised to the power a.
const long kShortBits = 16;

bool IsShort(const RR& x) {
    return NumBits(x.mantissa()) <= kShortBits && x.exponent() >= -kShortBits &&
           BinaryMagnitude(x) <= kShortBits;
}

RR ExpShort(const RR& x) {
    const long p = RR::precision();
    const long m = std::max(0L, -x.exponent());
    long a = 0;
    NTL::conv(a, x.mantissa());
    if (x.exponent() > 0) a *= 1L << x.exponent();  // (a may be negative)
    const long bits = p + 2 * NTL::NumBits(std::labs(a)) + 32;
    RR v;
    {
        PrecisionScope scope(bits);
        const RR root = ExpDyadic(ZZ(1), m, 1 - m, -bits - 4);
        v = power(root, a);
    }
    RR rounded;
    ConvPrec(rounded, v, p);
    return rounded;
}

}  // namespace

RR Exp(const RR& x) {
    long p = RR::precision();
    if (IsZero(x)) return RR(1);
    // e^(+-2^52) is near the edge of the big floats; NTL would end the process beyond it.
    if (BinaryMagnitude(x) > 52)
        Fail(BigFailure::Overflow, "exponential beyond the big floats' range");
    if (IsShort(x)) return ExpShort(x);
    if (p >= kExpBitBurstBits) return ExpBitBurst(x);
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
    for (long i = 0; i < s; ++i) {
        CheckCurrentCancel();
        sqr(result, result);
    }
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

namespace {

// sqrt(a b) for positive a, b to within one unit of the last bit at the working precision:
// the integer square root of the product's mantissa, without the extra squaring NTL spends to
// round it correctly.
RR SqrtOfProduct(const RR& a, const RR& b) {
    const long p = RR::precision();
    ZZ m = a.mantissa() * b.mantissa();
    long e = a.exponent() + b.exponent();
    long shift = 2 * (p + 2) - NumBits(m);  // at least p + 2 bits in the root
    if (shift < 0) shift = 0;
    if ((e - shift) & 1) ++shift;
    m <<= shift;
    e -= shift;
    RR r;
    MakeRR(r, NTL::SqrRoot(m), e / 2);
    return r;
}

// The arithmetic-geometric mean of 1 and 4 / s at the working precision, s >= 2^(p/2): then
// ln s = pi / (2 M).
RR AgmMean(const RR& s) {
    const long p = RR::precision();
    RR a(1), b = 4 / s, mean;
    for (;;) {
        CheckCurrentCancel();
        add(mean, a, b);
        mean.e -= 1;
        RR d = a - b;
        // once a and b agree to half the bits, their mean agrees with the limit to all of them
        if (IsZero(d) || BinaryMagnitude(d) < BinaryMagnitude(a) - p / 2 - 8) break;
        b = SqrtOfProduct(a, b);
        a = mean;
    }
    return mean;
}

RR PiOverTwice(const RR& mean) {
    RR result = BigPi() / mean;
    result.e -= 1;
    return result;
}

RR AgmLogOfLarge(const RR& s) { return PiOverTwice(AgmMean(s)); }

// atanh(1 / k) = sum over n >= 0 of 1 / ((2n + 1) k^(2n + 1)), summed exactly by binary splitting
// over terms [a, b): term n is term n - 1 times (2n - 1) / ((2n + 1) k^2), P and Q the products of
// those numerators and denominators, T / Q the sum of the terms from a relative to term a - 1.
struct AtanhSplit {
    ZZ p, q, t;
};

AtanhSplit InverseAtanhRange(long a, long b, long kSquared) {
    AtanhSplit s;
    if (b - a == 1) {
        s.p = 2 * a - 1;
        s.q = ZZ(2 * a + 1) * kSquared;
        s.t = s.p;
        return s;
    }
    if (b - a >= 16) CheckCurrentCancel();
    const long m = (a + b) / 2;
    AtanhSplit left = InverseAtanhRange(a, m, kSquared);
    AtanhSplit right = InverseAtanhRange(m, b, kSquared);
    s.p = left.p * right.p;
    s.q = left.q * right.q;
    s.t = left.t * right.q + left.p * right.t;
    return s;
}

// atanh(1 / k) for k >= 2 to within a few units of 2^-bits, at `bits` bits.
RR InverseAtanh(long k, long bits) {
    PrecisionScope scope(bits);
    const double bitsPerTerm = 2 * std::log2(static_cast<double>(k));
    const long terms = static_cast<long>(static_cast<double>(bits) / bitsPerTerm) + 4;
    const AtanhSplit s = InverseAtanhRange(1, terms, k * k);
    RR sum = 1 + NTL::conv<RR>(s.t) / NTL::conv<RR>(s.q);
    return sum / k;
}

// ln 2 = 18 atanh(1/26) - 2 atanh(1/4801) + 8 atanh(1/8749), the three series by binary splitting
// side by side on the pool, good to `bits` + 32. Quicker than an AGM of its own (8.5 ms against
// 10.6 ms for the AGM's mean alone at 100,000 bits, on one thread), and it needs no pi.
RR ComputeLn2(long bits) {
    const long work = bits + 64;
    RR a, b, c;
    BigTaskGroup group;
    group.Run([&] { b = InverseAtanh(4801, work); });
    group.Run([&] { c = InverseAtanh(8749, work); });
    a = InverseAtanh(26, work);
    group.Wait();
    PrecisionScope scope(work);
    return 18 * a - 2 * b + 8 * c;
}

// ln 10 from ln 10^k = k ln 10 by the AGM (10^k is exact: its odd part 5^k has about a third of
// the bits), good to `bits` + 64; it needs no ln 2.
RR ComputeLn10(long bits) {
    const long work = bits + 96;
    PrecisionScope scope(work);
    const long k = static_cast<long>(static_cast<double>(work) / 2 / 3.3219280948873623) + 8;
    RR s;
    NTL::power(s, RR(10), k);
    return AgmLogOfLarge(s) / k;
}

// Kept for the whole process, at the most bits asked so far.
SharedConstant& Ln2Constant() {
    static SharedConstant constant(ComputeLn2);
    return constant;
}

SharedConstant& Ln10Constant() {
    static SharedConstant constant(ComputeLn10);
    return constant;
}

// ln 2 at the working precision.
RR KeptLn2() {
    const long p = RR::precision();
    RR rounded;
    ConvPrec(rounded, Ln2Constant().For(p), p);
    return rounded;
}

// ln x = ln(x 2^m) - m ln 2 with x 2^m large enough for the AGM formula. Guard bits cover the
// cancellation of that difference: the size of ln(x 2^m) and, near x = 1, the smallness of
// the result.
struct LogPlan {
    long work = 0;   // precision of the AGM
    long m = 0;      // the power of two
    long wider = 0;  // precision of m ln 2
};

LogPlan PlanLog(const RR& x, long p) {
    long nearOne = 0;
    {
        PrecisionScope scope(p + 64);
        RR d = x - 1;
        if (!IsZero(d) && BinaryMagnitude(d) < 0) nearOne = -BinaryMagnitude(d);
    }
    LogPlan plan;
    plan.work = p + nearOne + NTL::NumBits(p) + 24;
    plan.m = plan.work / 2 + 8 - BinaryMagnitude(x);
    plan.wider = plan.work + NTL::NumBits(std::labs(plan.m)) + 8;
    return plan;
}

// ln x from the AGM of x 2^m (already taken, or taken here), rounded to p.
RR FinishLog(const RR& x, const LogPlan& plan, long p, const RR* mean) {
    RR v;
    {
        PrecisionScope scope(plan.work);
        RR s = x;
        s.e += plan.m;
        RR ln2;
        {
            PrecisionScope wider(plan.wider);
            ln2 = KeptLn2() * plan.m;
        }
        v = (mean ? PiOverTwice(*mean) : AgmLogOfLarge(s)) - ln2;
    }
    RR rounded;
    ConvPrec(rounded, v, p);
    return rounded;
}

// The AGM of x 2^m at the plan's precision.
RR LogMean(const RR& x, const LogPlan& plan) {
    PrecisionScope scope(plan.work);
    RR s = x;
    s.e += plan.m;
    return AgmMean(s);
}

// The first time a precision is asked, pi and ln 2 (an AGM of its own) are made on the pool
// while the caller takes the AGM of its argument; `ln2Bits` and `piBits` are the most that the
// rest of the computation will ask of them.
void StartConstants(BigTaskGroup& group, long ln2Bits, long piBits) {
    group.Run([piBits] {
        PrecisionScope scope(piBits);
        BigPi();
    });
    group.Run([ln2Bits] { Ln2Constant().For(ln2Bits); });
}

}  // namespace

RR Log(const RR& x) {
    const long p = RR::precision();
    if (x == 1) return RR();
    if (x.mantissa() == 1) {
        // A power of two (NTL keeps mantissas odd): a multiple of the kept ln 2.
        RR v;
        {
            PrecisionScope scope(p + NTL::NumBits(std::labs(x.exponent())) + 8);
            v = KeptLn2() * x.exponent();
        }
        RR rounded;
        ConvPrec(rounded, v, p);
        return rounded;
    }
    const LogPlan plan = PlanLog(x, p);
    // ln 2 is computed 32 bits beyond what it is asked for, with pi at that precision.
    const long piBits = plan.wider + 32;
    if (PoolThreads() > 1 && !(Ln2Constant().Holds(plan.wider) && PiHolds(piBits))) {
        BigTaskGroup group;
        StartConstants(group, plan.wider, piBits);
        const RR mean = LogMean(x, plan);
        group.Wait();
        return FinishLog(x, plan, p, &mean);
    }
    return FinishLog(x, plan, p, nullptr);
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
    const long p = RR::precision();
    RR rounded;
    ConvPrec(rounded, Ln10Constant().For(p), p);
    return rounded;
}

RR Log10(const RR& x) {
    long p = RR::precision();
    RR v;
    {
        PrecisionScope scope(p + 16);
        const long q = p + 16;
        if (PoolThreads() > 1 && !Ln10Constant().Holds(q) && x != 1) {
            // First use at this precision: ln 10, ln 2 and pi (three AGMs and a series) on the
            // pool beside the AGM of x.
            const LogPlan plan = PlanLog(x, q);
            const long piBits = std::max(plan.wider + 32, q + 96);
            BigTaskGroup group;
            StartConstants(group, plan.wider, piBits);
            group.Run([q] { Ln10Constant().For(q); });
            const RR mean = LogMean(x, plan);
            group.Wait();
            v = FinishLog(x, plan, q, &mean) / Ln10();
        } else {
            v = Log(x) / Ln10();
        }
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

namespace bignum_detail {
namespace {

// sin and cos of r with |r| <= pi/4 + a little, at the working precision plus guard bits:
// u = 1 - cos a for a = r / 2^s by its series, then s doublings 1 - cos 2a = 2u (2 - u), one
// multiplication each and free of cancellation (u keeps its relative accuracy however small);
// finally cos r = 1 - u and sin r = sqrt(u (2 - u)) with the sign of r.
void SinCosReduced(const RR& r, RR& sine, RR& cosine, bool needSine) {
    long p = RR::precision();
    if (IsZero(r)) {
        sine = 0;
        cosine = 1;
        return;
    }
    // Fewer halvings than e^x takes: the series terms here are two orders apart (measured).
    long reduced = static_cast<long>(std::sqrt(static_cast<double>(p)) * 0.35) + 4;
    long s = std::max(0L, BinaryMagnitude(r) + reduced);
    long bits = p + NTL::NumBits(s) + 48;
    // terms with 2^(-2 reduced i) / (2i + 2)! below 2^-bits
    long terms = 1;
    double logFactorial = 1;  // log2 2!
    for (long i = 1;; ++i) {
        logFactorial +=
            std::log2(static_cast<double>(2 * i + 1)) + std::log2(static_cast<double>(2 * i + 2));
        if (static_cast<double>(reduced) * static_cast<double>(2 * i) + logFactorial >
            static_cast<double>(bits)) {
            terms = i + 1;
            break;
        }
    }
    // The series 1 - a^2/12 + ... is near 1, so its fixed-point form keeps every bit it needs.
    PrecisionScope scope(bits);
    RR a = r;
    a.e -= s;
    RR a2 = a * a;
    ZZ fixed = ToFixed(a2, bits);
    ZZ series =
        BlockSeries(fixed, terms, bits, -1, [](long l) { return (2 * l + 1) * (2 * l + 2); });
    RR u = a2 * FromFixed(series, bits);
    u.e -= 1;  // u = a^2 / 2 (1 - a^2 / 12 + ...)
    for (long i = 0; i < s; ++i) {
        CheckCurrentCancel();
        u = u * (2 - u);
        u.e += 1;
    }
    cosine = 1 - u;
    if (!needSine) return;  // the square root is the dearest step left
    sine = sqrt(u * (2 - u));
    if (sign(r) < 0) NTL::negate(sine, sine);
}

// x = k (pi/2) + r with |r| <= pi/4; returns k mod 4. The reduction carries the bits of x's
// integer multiple of pi/2 and of r's smallness on top of the working precision, so r keeps
// every bit it has.
long ReduceQuarterTurns(const RR& x, RR& r) {
    long p = RR::precision();
    long base = std::max(0L, BinaryMagnitude(x));
    long extra = base + 64;
    for (int attempt = 0;; ++attempt) {
        PrecisionScope scope(p + extra);
        RR halfPi = BigPi() / 2;
        ZZ k;
        RoundToZZ(k, x / halfPi);
        r = x - NTL::conv<RR>(k) * halfPi;
        // r is good to about extra - base bits below the working precision's reach at its own
        // size only if it is not much smaller than 1; otherwise redo with its smallness added.
        long closeness = IsZero(r) ? 0 : std::max(0L, -BinaryMagnitude(r));
        if (IsZero(r) || extra - base - closeness >= 48 || attempt == 3) return rem(k, 4);
        extra = base + closeness + 64;
    }
}

}  // namespace

void SinCos(const RR& x, RR* sine, RR* cosine) {
    long p = RR::precision();
    if (BinaryMagnitude(x) > kMaxTrigMagnitude)
        Fail(BigFailure::Overflow, "angle too large to reduce");
    RR r, s, c;
    long quarter;
    {
        PrecisionScope scope(p + 16);
        quarter = ReduceQuarterTurns(x, r);
        // sin r is wanted for sin x in quarters 0 and 2, for cos x in quarters 1 and 3
        const bool needSine = (sine && quarter % 2 == 0) || (cosine && quarter % 2 == 1);
        SinCosReduced(r, s, c, needSine);
    }
    RR values[4][2] = {{s, c}, {c, -s}, {-s, -c}, {-c, s}};
    if (sine) ConvPrec(*sine, values[quarter][0], p);
    if (cosine) ConvPrec(*cosine, values[quarter][1], p);
}

}  // namespace bignum_detail

RR Sine(const RR& x) {
    RR s;
    Guarded([&] {
        bignum_detail::SinCos(x, &s, nullptr);
        return 0;
    });
    return s;
}

RR Cosine(const RR& x) {
    RR c;
    Guarded([&] {
        bignum_detail::SinCos(x, nullptr, &c);
        return 0;
    });
    return c;
}

RR Tangent(const RR& x) {
    return Guarded([&] {
        RR s, c;
        long p = RR::precision();
        {
            PrecisionScope scope(p + 8);
            bignum_detail::SinCos(x, &s, &c);
        }
        RR t;
        {
            PrecisionScope scope(p + 8);
            t = s / c;
        }
        RR rounded;
        ConvPrec(rounded, t, p);
        return rounded;
    });
}

RR NaturalLog(const RR& x) {
    if (sign(x) <= 0) bignum_detail::Fail(BigFailure::InvalidInput, "logarithm of x <= 0");
    return Guarded([&] { return bignum_detail::Log(x); });
}

RR DecimalLog(const RR& x) {
    if (sign(x) <= 0) bignum_detail::Fail(BigFailure::InvalidInput, "logarithm of x <= 0");
    return Guarded([&] { return bignum_detail::Log10(x); });
}

RR Exponential(const RR& x) {
    return Guarded([&] { return bignum_detail::Exp(x); });
}

#include <algorithm>
#include <cmath>
#include <vector>

#include "precise/bignum/big_number.h"
#include "precise/bignum/bignum_detail.h"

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

RR QuarterPi() { return BigPi() / 4; }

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

}  // namespace

RR BigPi() {
    return Guarded([] {
        thread_local long cachedBits = 0;
        thread_local RR cached;
        long bits = RR::precision();
        if (bits > cachedBits) {
            cached = PiWithGuard(bits);
            cachedBits = bits;
        }
        RR pi;
        conv(pi, cached);  // rounds to the working precision
        return pi;
    });
}

RR ArcTanCore(const RR& x, const CancelToken& cancel) {
    if (x < 0 || x > 1) Fail(BigFailure::InvalidInput, "arctangent core needs 0 <= x <= 1");
    return Guarded([&] {
        RR eps = 1 / power(RR(10), RR::OutputPrecision());
        if (x == 1) return QuarterPi();
        if (x < 0.414214) return ArcTanSeries(x, eps, cancel);
        RR s = (1 - x) / (1 + x);
        return QuarterPi() - ArcTanSeries(s, eps, cancel);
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
    return Guarded([&] { return 2 * ArcTan(x / (1 + sqrt(1 - x * x)), cancel); });
}

RR ArcCos(const RR& x, const CancelToken& cancel) {
    if (x < -1 || x > 1) Fail(BigFailure::InvalidInput, "arccosine needs -1 <= x <= 1");
    if (x == 1) return RR();
    if (x == -1) return BigPi();
    return Guarded([&] { return BigPi() / 2 - ArcSin(x, cancel); });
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
    return Guarded([&] { return Log1p(2 * x / (1 - x)) / 2; });
}

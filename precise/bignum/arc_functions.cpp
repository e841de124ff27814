#include <cmath>

#include "precise/bignum/big_number.h"
#include "precise/bignum/bignum_detail.h"

using NTL::RR;
using NTL::ZZ;
using namespace bignum_detail;

namespace {

// Sum over i of (-1)^i x^(2i+1) / (2i+1), ending right after the first term whose magnitude is
// below eps. The power is carried from term to term (x^(2i+3) = x^(2i+1) * x^2) instead of being
// raised afresh: the same terms, and a running power costs one multiplication per term.
RR ArcTanSeries(const RR& x, const RR& eps, const CancelToken& cancel) {
    RR sum, term, power = x, square;
    sqr(square, x);
    for (long i = 0;; ++i) {
        if ((i & 63) == 63) cancel.Check();
        div(term, power, static_cast<double>(2 * i + 1));
        if (i & 1)
            sum -= term;
        else
            sum += term;
        if (term < eps) return sum;
        power *= square;
    }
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
        if (abs(x) < 1 && kind != 'c') {
            // e^x - e^-x cancels for small x; expm1 keeps the difference exact to the last bit.
            RR a = expm1(x), b = expm1(-x);
            if (kind == 's') return (a - b) / 2;
            return (a - b) / (2 + a + b);
        }
        // e^|x| must stay well inside the big floats' range: 2^(kMaxBinaryExponent).
        if (BinaryMagnitude(x) > 50) Fail(BigFailure::Overflow, "hyperbolic function too large");
        RR a = exp(x), b = exp(-x);
        if (kind == 's') return (a - b) / 2;
        if (kind == 'c') return (a + b) / 2;
        return (a - b) / (a + b);
    });
}

RR AreaSinh(const RR& x) {
    if (x < 0) return -AreaSinh(-x);
    return Guarded([&] {
        // ln(x + sqrt(x^2 + 1)) written as log1p so that small x keep all their digits.
        RR root = sqrt(x * x + 1);
        return log1p(x + x * x / (1 + root));
    });
}

RR AreaCosh(const RR& x) {
    if (x < 1) Fail(BigFailure::InvalidInput, "area cosine needs x >= 1");
    return Guarded([&] {
        RR d = x - 1;
        return log1p(d + sqrt(d * (x + 1)));
    });
}

RR AreaTanh(const RR& x) {
    if (x <= -1 || x >= 1) Fail(BigFailure::InvalidInput, "area tangent needs -1 < x < 1");
    return Guarded([&] { return log1p(2 * x / (1 - x)) / 2; });
}

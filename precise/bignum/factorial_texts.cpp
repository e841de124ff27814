#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "big_number.h"
#include "bignum_detail.h"
#include "parallel.h"

using NTL::RR;
using NTL::ZZ;
using namespace bignum_detail;

namespace {

// Factor counts from which nCr and nPr stop multiplying and take Stirling's series.
const long kProductLimit = 9999;
// Exact factorials inside nCr and nPr stop here.
const long kInnerFactorialLimit = 999;
// Largest exact nPr product, in bits, built for operands beyond 32 bits; larger ones are given
// as exponent texts.
const long kMaxProductBits = 4000000;

bool FitsInt32(const ZZ& v) { return v >= ZZ(INT32_MIN) && v <= ZZ(INT32_MAX); }

uint32_t Low32(const ZZ& v) {
    long value = 0;
    conv(value, v);  // in the signed 32-bit range here
    return static_cast<uint32_t>(static_cast<int64_t>(value) & 0xffffffff);
}

// Products of more bits than this are split in two halves multiplied side by side on the pool.
const long kParallelProductBits = 1L << 17;

// Balanced product of the leaves, checking the token between multiplications.
ZZ SequentialProduct(std::vector<ZZ> leaves, const CancelToken& cancel) {
    if (leaves.empty()) return ZZ(1);
    while (leaves.size() > 1) {
        cancel.Check();
        std::vector<ZZ> next((leaves.size() + 1) / 2);
        for (size_t i = 0; i + 1 < leaves.size(); i += 2)
            mul(next[i / 2], leaves[i], leaves[i + 1]);
        if (leaves.size() & 1) next.back() = leaves.back();
        leaves.swap(next);
    }
    return leaves[0];
}

// Product of leaves[lo, hi), whose bits before each leaf `before` holds: a large product is cut
// where half its bits lie, and the lower half is multiplied on the pool.
ZZ ProductRange(const std::vector<ZZ>& leaves, const std::vector<long>& before, size_t lo,
                size_t hi, const CancelToken& cancel) {
    if (hi - lo < 2 || before[hi] - before[lo] < kParallelProductBits || PoolThreads() < 2)
        return SequentialProduct(std::vector<ZZ>(leaves.begin() + static_cast<long>(lo),
                                                 leaves.begin() + static_cast<long>(hi)),
                                 cancel);
    const long half = before[lo] + (before[hi] - before[lo]) / 2;
    size_t mid =
        static_cast<size_t>(std::lower_bound(before.begin() + static_cast<long>(lo),
                                             before.begin() + static_cast<long>(hi), half) -
                            before.begin());
    mid = std::clamp(mid, lo + 1, hi - 1);
    ZZ low, high;
    BigTaskGroup group;
    group.Run([&] { low = ProductRange(leaves, before, lo, mid, cancel); });
    high = ProductRange(leaves, before, mid, hi, cancel);
    group.Wait();
    cancel.Check();
    return low * high;
}

ZZ ProductOf(std::vector<ZZ> leaves, const CancelToken& cancel) {
    std::vector<long> before(leaves.size() + 1, 0);
    for (size_t i = 0; i < leaves.size(); ++i) before[i + 1] = before[i] + NumBits(leaves[i]);
    if (before.back() < kParallelProductBits || PoolThreads() < 2)
        return SequentialProduct(std::move(leaves), cancel);
    return ProductRange(leaves, before, 0, leaves.size(), cancel);
}

// The words cut into runs of about `bits` bits each.
std::vector<std::vector<ZZ>> Runs(const std::vector<long>& words, long bits) {
    std::vector<std::vector<ZZ>> runs(1);
    long runBits = 0;
    for (long w : words) {
        runs.back().emplace_back(w);
        runBits += NTL::NumBits(w);
        if (runBits >= bits) {
            runs.emplace_back();
            runBits = 0;
        }
    }
    if (runs.back().empty()) runs.pop_back();
    return runs;
}

// Each run multiplied exactly and rounded to the working precision; the runs on the pool.
std::vector<RR> RunProducts(std::vector<std::vector<ZZ>>& runs, const CancelToken& cancel) {
    std::vector<RR> products(runs.size());
    BigParallelFor(runs.size(), [&](size_t i) {
        products[i] = NTL::conv<RR>(ProductOf(std::move(runs[i]), cancel));
    });
    return products;
}

// n! rounded to `bits` bits from its prime powers: n! = prod p^e(p) (Legendre's formula), taken
// by the binary digits of the exponents as prod over b of R_b^(2^b), R_b the product of the primes
// whose exponent has digit b set, and evaluated from the top digit down by squaring. That is
// about log2 n squarings and products of primes of about 1.44 n bits in all, where the plain
// product has n log2 n bits.
RR RoundedFactorial(long n, long bits, const CancelToken& cancel) {
    if (n < 2) return RR(1);
    // Each squaring doubles the relative error of what it squares: log2 n guard bits for that.
    PrecisionScope scope(bits + NTL::NumBits(n) + 64);
    std::vector<uint8_t> composite(static_cast<size_t>(n) + 1, 0);
    std::vector<std::pair<long, long>> powers;  // (p, e(p))
    for (long p = 2; p <= n; ++p) {
        if (composite[static_cast<size_t>(p)]) continue;
        if ((powers.size() & 4095) == 0) cancel.Check();
        if (p <= n / p)
            for (long m = p * p; m <= n; m += p) composite[static_cast<size_t>(m)] = 1;
        long e = 0;
        for (long q = n; q > 0;) {
            q /= p;
            e += q;
        }
        powers.emplace_back(p, e);
    }
    int top = 0;
    while ((powers.front().second >> (top + 1)) != 0) ++top;
    // R_b for every digit: products of runs of about the working precision, exact, then rounded
    // (all runs of all digits at once on the pool), multiplied in order.
    std::vector<std::vector<ZZ>> runs;
    std::vector<size_t> firstRun;  // runs of digit b start at firstRun[top - b]
    for (int b = top; b >= 0; --b) {
        std::vector<long> words;
        long word = 1;
        for (const auto& [p, e] : powers) {
            if (((e >> b) & 1) == 0) continue;
            if (word > LONG_MAX / p) {
                words.push_back(word);
                word = 1;
            }
            word *= p;
        }
        words.push_back(word);
        firstRun.push_back(runs.size());
        for (auto& run : Runs(words, RR::precision())) runs.push_back(std::move(run));
    }
    firstRun.push_back(runs.size());
    const std::vector<RR> products = RunProducts(runs, cancel);
    RR result(1);
    for (int b = top; b >= 0; --b) {
        sqr(result, result);
        RR acc(1);
        const size_t digit = static_cast<size_t>(top - b);
        for (size_t i = firstRun[digit]; i < firstRun[digit + 1]; ++i) acc *= products[i];
        result *= acc;
    }
    return result;
}

// Largest n whose factorial is built exactly: 200000! has 973351 digits.
const long kExactFactorialLimit = 200000;
// Most factors multiplied out where Stirling's series could do instead.
const long kProductBeforeStirling = 80000;
// Most correction terms of Stirling's series used. Their Bernoulli numbers take about a second
// to make at this count (once per thread); at 9,999 digits (35,000 bits) it covers every n the
// rounded product leaves to the series.
const long kMaxStirlingTerms = 1500;
// Up to this many terms the series is always quicker than the rounded product.
const long kCheapStirlingTerms = 400;
// Largest n whose factorial may be formed as a rounded product (a sieve of n bytes, a few hundred
// milliseconds at 9,999 digits).
const long kRoundedFactorialLimit = 10000000;

// Number of correction terms B_2k / (2k (2k-1) x^(2k-1)) after which they fall below
// 2^-bits, from |B_2k| ~ 4 sqrt(pi k) (k / (pi e))^2k; 0 when kMaxStirlingTerms do not reach.
long StirlingTerms(double log2x, long bits) {
    const double log2PiE = std::log2(M_PI * M_E);
    for (long k = 1; k <= kMaxStirlingTerms; ++k) {
        double kk = static_cast<double>(k);
        double log2Term = 2 + 0.5 * std::log2(M_PI * kk) + 2 * kk * (std::log2(kk) - log2PiE) -
                          std::log2(2 * kk * (2 * kk - 1)) - (2 * kk - 1) * log2x;
        if (log2Term < -static_cast<double>(bits) - 16) return k;
        if (k > 1 && log2Term > 0) return 0;
    }
    return 0;
}

// Bernoulli numbers B_2, B_4, ..., B_2K as (numerator, denominator), from the tangent numbers
// (Brent and Harvey's recurrence in big integers), kept per thread.
const std::vector<std::pair<ZZ, ZZ>>& Bernoulli(long count, const CancelToken& cancel) {
    thread_local std::vector<std::pair<ZZ, ZZ>> cache;
    if (static_cast<long>(cache.size()) >= count) return cache;
    // Each growth starts over, so grow by a quarter at least, in steps of 64.
    count = std::max(count, static_cast<long>(cache.size()) * 5 / 4);
    count = (count + 63) / 64 * 64;
    std::vector<ZZ> t(static_cast<size_t>(count) + 1);
    t[1] = 1;
    for (long k = 2; k <= count; ++k)
        t[static_cast<size_t>(k)] = (k - 1) * t[static_cast<size_t>(k) - 1];
    for (long k = 2; k <= count; ++k) {
        cancel.Check();
        for (long j = k; j <= count; ++j) {
            // t[j] = (j - k) t[j - 1] + (j - k + 2) t[j], in place
            mul(t[static_cast<size_t>(j)], t[static_cast<size_t>(j)], j - k + 2);
            MulAddTo(t[static_cast<size_t>(j)], t[static_cast<size_t>(j) - 1], j - k);
        }
    }
    cache.clear();
    for (long k = 1; k <= count; ++k) {
        if ((k & 15) == 0) cancel.Check();
        // B_2k = (-1)^(k-1) 2k T_k / (4^k (4^k - 1))
        ZZ four = ZZ(1) << (2 * k);
        ZZ num = 2 * k * t[static_cast<size_t>(k)];
        if (!(k & 1)) NTL::negate(num, num);
        ZZ den = four * (four - 1);
        ZZ g = GCD(num, den);
        cache.emplace_back(num / g, den / g);
    }
    return cache;
}

// sum over k of B_2k / (2k (2k - 1) x^(2k-1)), the correction in ln x! = x ln x - x +
// ln(2 pi x) / 2 + ..., taken until its terms fall below the working precision or start to grow.
RR StirlingCorrection(const RR& x, const CancelToken& cancel) {
    long p = RR::precision();
    RR sum, xx = x * x, power = x, term, previous;
    long wanted = StirlingTerms(static_cast<double>(BinaryMagnitude(x) - 1), p);
    if (wanted == 0) wanted = kMaxStirlingTerms;
    const auto& b = Bernoulli(wanted, cancel);
    for (long k = 1; k <= wanted; ++k) {
        cancel.Check();
        RR num = NTL::conv<RR>(b[static_cast<size_t>(k) - 1].first);
        RR den = NTL::conv<RR>(b[static_cast<size_t>(k) - 1].second * (2 * k) * (2 * k - 1));
        term = num / (den * power);
        if (k > 1 && abs(term) >= abs(previous)) break;  // the asymptotic series turns here
        sum += term;
        if (IsZero(term) || BinaryMagnitude(term) < -p - 8) break;
        previous = term;
        power *= xx;
    }
    return sum;
}

// n! to about `bits` bits: exact products of runs of factors, multiplied as big floats rounded
// to `bits`. A few thousand roundings at most, so the value is good to within 2^-(bits - 16)
// relative, and far cheaper than the exact product when the digits asked are fewer than n!
// has.
RR FactorialToBits(long n, long bits, const CancelToken& cancel) {
    // Word-sized leaves, multiplied exactly in big integers in runs of about `bits` bits (no
    // rounding and no big-float bookkeeping there), then the runs as big floats.
    std::vector<RR> level;
    long twos = 0;
    {
        PrecisionScope scope(bits);
        const size_t run = static_cast<size_t>(std::max(1L, bits / 64));
        std::vector<std::vector<ZZ>> runs;
        std::vector<ZZ> leaves;
        long word = 1;
        auto flush = [&] {
            runs.push_back(std::move(leaves));
            leaves.clear();
        };
        for (long v = n; v > 1; --v) {
            // The factors of two (n - popcount(n) of them) go into the exponent at the end.
            long odd = v;
            while (!(odd & 1)) {
                odd >>= 1;
                ++twos;
            }
            if (word > LONG_MAX / odd) {
                leaves.emplace_back(word);
                word = 1;
                if (leaves.size() == run) flush();
            }
            word *= odd;
        }
        leaves.emplace_back(word);
        flush();
        level = RunProducts(runs, cancel);
    }
    PrecisionScope scope(bits);
    while (level.size() > 1) {
        cancel.Check();
        std::vector<RR> next((level.size() + 1) / 2);
        for (size_t i = 0; i + 1 < level.size(); i += 2) mul(next[i / 2], level[i], level[i + 1]);
        if (level.size() & 1) next.back() = level.back();
        level.swap(next);
    }
    level[0].e += twos;
    return level[0];
}

// The normalised exponent text of a float text "0.<digits>e<k>": "<d>.<rest>e<k - 1>". Reading
// the mantissa back, times ten, and writing it again gives exactly these digits when the
// working precision holds the output digits with a few bits to spare; otherwise the general
// route does it.
std::string NormalizedFromFloatText(const std::string& text, int bits, int digits) {
    const double needed = static_cast<double>(RR::OutputPrecision()) * 3.3219280948873623 + 8;
    const size_t e = text.find('e');
    if (static_cast<double>(RR::precision()) < needed || text.compare(0, 2, "0.") != 0 ||
        e == std::string::npos)
        return NormalizeExponentText(text, bits, digits);
    const std::string mantissa = text.substr(2, e - 2);
    const ZZ exponent = DecimalToInteger(text.substr(e + 1)) - 1;
    std::string result(1, mantissa[0]);
    if (mantissa.size() > 1) result += "." + mantissa.substr(1);
    return result + "e" + IntegerText(exponent);
}

// A factorial as mantissa and exponent for nCr and nPr. The factorials are written with guard
// digits and bits: rounded to the output digits, their quotient would be off in the last digit.
ExponentParts FactorialParts(const ZZ& n, int bits, int digits, const CancelToken& cancel) {
    ExponentParts parts = SplitExponentText(
        FactorialInteger(n, bits + 64, digits + 20, kInnerFactorialLimit, cancel));
    ApplyPrecision(bits, digits);
    return parts;
}

// nCr with k = min(r, n - r) factors, as a big float printed at the output digits. The
// quotient of two product trees is the exact binomial coefficient, rounded once; a running
// product c = c * (u / (i + 1)) would round k times and cost two full operations per factor.
// Operands too large for exact products take that running product in big floats.
std::string CombinationProduct(const ZZ& n, long k, const CancelToken& cancel) {
    return Guarded([&] {
        if (n <= kPrimeBinomialLimit)
            return FloatText(NTL::conv<RR>(BinomialByPrimes(NTL::conv<long>(n), k, cancel)));
        if (k * NumBits(n) <= kMaxProductBits) {
            ZZ exact = FallingProduct(n, k, cancel) / FallingProduct(ZZ(k), k, cancel);
            return FloatText(NTL::conv<RR>(exact));
        }
        RR c(1), u = NTL::conv<RR>(n), step;
        for (long i = 0; i < k; ++i) {
            if ((i & 255) == 255) cancel.Check();
            div(step, u, static_cast<double>(i + 1));
            c *= step;
            u -= 1;
        }
        return FloatText(c);
    });
}

}  // namespace

namespace bignum_detail {

ZZ FallingProduct(const ZZ& hi, long count, const CancelToken& cancel) {
    std::vector<ZZ> leaves;
    if (count <= 0) return ZZ(1);
    leaves.reserve(static_cast<size_t>(count));
    if (hi > 0 && hi < ZZ(1L << 31)) {
        // Small factors are first multiplied in machine words, a few to a leaf.
        long top = NTL::conv<long>(hi);
        long word = 1;
        for (long v = top; v > top - count; --v) {
            if (word > LONG_MAX / v) {
                leaves.emplace_back(word);
                word = 1;
            }
            word *= v;
        }
        leaves.emplace_back(word);
    } else {
        for (long i = 0; i < count; ++i) leaves.push_back(hi - i);
    }
    return ProductOf(std::move(leaves), cancel);
}

ZZ BinomialByPrimes(long n, long k, const CancelToken& cancel) {
    std::vector<char> composite(static_cast<size_t>(n) + 1, 0);
    std::vector<ZZ> leaves;
    long word = 1;
    for (long p = 2; p <= n; ++p) {
        if (composite[p]) continue;
        if ((p & 1023) == 1023 || p == 2) cancel.Check();
        for (long m = p * p; m <= n; m += p) composite[m] = 1;
        // The power of p in n! / (k! (n - k)!): one for each carry when adding k and n - k in
        // base p.
        long exponent = 0;
        for (long q = p; q <= n; q *= p) exponent += n / q - k / q - (n - k) / q;
        for (; exponent > 0; --exponent) {
            if (word > LONG_MAX / p) {
                leaves.emplace_back(word);
                word = 1;
            }
            word *= p;
        }
    }
    leaves.emplace_back(word);
    return ProductOf(std::move(leaves), cancel);
}

}  // namespace bignum_detail

std::string FactorialInteger(const ZZ& n, int bits, int digits, long threshold,
                             const CancelToken& cancel) {
    if (n < 0) Fail(BigFailure::InvalidInput, "factorial of a negative number");
    if (n <= threshold) {
        if (n > kExactFactorialLimit)
            Fail(BigFailure::Overflow, "exact factorial too long to show");
        return Guarded([&] { return IntegerText(FallingProduct(n, NTL::conv<long>(n), cancel)); });
    }
    ApplyPrecision(bits, digits);
    // Only the output digits are shown: working bits beyond them and a guard cost time (at the
    // largest precision, seconds) without changing a digit.
    const long shownBits = static_cast<long>(std::ceil(RR::OutputPrecision() * 3.3219280948873623));
    PrecisionScope shown(std::min(RR::precision(), shownBits + 64));
    if (n <= std::min(8 * RR::precision(), kProductBeforeStirling)) {
        // Where the product is the quicker of the two (measured: up to about 8 factors per bit,
        // and never beyond 80,000 factors), it is multiplied out. Rounded to 32 bits beyond the
        // working precision from a product good to 96: the same big float as the exact product
        // rounded, short of a one in 2^48 coincidence.
        RR rounded = Guarded([&] {
            RR approximate = FactorialToBits(NTL::conv<long>(n), RR::precision() + 96, cancel);
            RR r;
            ConvPrec(r, approximate, RR::precision() + 32);
            return r;
        });
        return NormalizedFromFloatText(FloatText(rounded), bits, digits);
    }
    // Stirling's series needs more terms the more digits are asked and the smaller n is; where
    // it would need many, the product of the prime powers is quicker and right to every digit.
    long terms = StirlingTerms(static_cast<double>(NumBits(n)) - 1, RR::precision() + 64);
    if (n <= kRoundedFactorialLimit && (terms == 0 || terms > kCheapStirlingTerms)) {
        RR rounded = Guarded(
            [&] { return RoundedFactorial(NTL::conv<long>(n), RR::precision() + 32, cancel); });
        return NormalizedFromFloatText(FloatText(rounded), bits, digits);
    }
    if (static_cast<double>(NumBits(n)) * 0.30103 > static_cast<double>(kMaxIntegerDigits))
        Fail(BigFailure::Overflow, "factorial beyond any exponent text");
    RR c;
    ZZ u;
    Guarded([&] {
        // A few roundings on the way; the text is rounded once, from these extra bits.
        PrecisionScope guard(RR::precision() + 32);
        RR fraction;
        {
            // g's integer part must not eat the bits of its fraction, the mantissa's logarithm.
            PrecisionScope scope(
                GuardedPrecision(RR::precision(), NumBits(n) + NTL::NumBits(NumBits(n))));
            RR x = NTL::conv<RR>(n);
            RR e = Exp(RR(1));
            RR g = x * Log10(x / e);
            u = FloorToInteger(g);
            fraction = FractionalPart(g, u);
        }
        RR x = NTL::conv<RR>(n);
        RR pi = BigPi();
        c = sqrt(2 * pi * x) * Exp(StirlingCorrection(x, cancel)) * TenTo(fraction);
        return 0;
    });
    return NormalizeExponentText(JoinExponent(c, u), bits, digits);
}

std::string FactorialText(const RR& x, int bits, int digits, const CancelToken& cancel) {
    if (x < 0) Fail(BigFailure::InvalidInput, "factorial of a negative number");
    if (x > TextToFloat("1.0e200")) {
        ApplyPrecision(bits, digits);
        ExponentParts dk = SplitExponentText(FloatText(x));
        RR c = Guarded([&] {
            RR k = NTL::conv<RR>(dk.exponent);
            RR value = dk.mantissa * (k + Log10(dk.mantissa / Exp(RR(1))));
            // log10(x!) also holds log10(2 pi x) / 2 and Stirling's correction terms; scaled by
            // 10^-k they reach the shown digits only while k is below the digits the precision
            // carries.
            if (dk.exponent < RR::precision() / 3 + 10) {
                RR scale = power(RR(10), NTL::conv<long>(dk.exponent));
                RR rest = (Log10(2 * BigPi() * dk.mantissa) + k) / 2 +
                          StirlingCorrection(dk.mantissa * scale, cancel) / Ln10();
                value += rest / scale;
            }
            return value;
        });
        return "1.0e(" + NormalizeExponentText(JoinExponent(c, dk.exponent), bits, digits) + ")";
    }
    return FactorialInteger(FloorToInteger(x), bits, digits, 10000, cancel);
}

ZZ SumToN(const ZZ& n) {
    CheckCurrentCancel();         // n may have half a million digits
    ZZ half = (n * (n + 1)) / 2;  // n(n + 1) is even, so the division is exact
    CheckCurrentCancel();
    return n > 0 ? half : ZZ(-half);
}

std::string CombinationsText(const ZZ& n, const ZZ& r, int bits, int digits,
                             const CancelToken& cancel) {
    ApplyPrecision(bits, digits);
    if (n < 0 && r < 0) Fail(BigFailure::InvalidInput, "nCr of two negative operands");
    if (n - r < kProductLimit || r < kProductLimit) {
        if (FitsInt32(n) && FitsInt32(r)) {
            // Operands are taken as unsigned 32-bit numbers: a negative n counts as 2^32 + n.
            uint32_t N = Low32(n), R = Low32(r);
            if (R == 0 || R == N) return "1";
            if (R > N) return "0";
            uint32_t k = R > N / 2 ? N - R : R;
            if (k >= kProductLimit)
                Fail(BigFailure::InvalidInput, "nCr of a negative n needs too many factors");
            return CombinationProduct(NTL::conv<ZZ>(static_cast<unsigned long>(N)),
                                      static_cast<long>(k), cancel);
        }
        if (n < 0) Fail(BigFailure::InvalidInput, "nCr of a large negative n");
        if (r < 0 || r > n) return "0";
        if (IsZero(r) || r == n) return "1";
        ZZ k = r < n - r ? r : ZZ(n - r);  // below kProductLimit by the path choice
        return CombinationProduct(n, NTL::conv<long>(k), cancel);
    }
    if (r > n) return "0";
    ExponentParts a = FactorialParts(n, bits, digits, cancel);
    ExponentParts b = FactorialParts(r, bits, digits, cancel);
    ExponentParts c = FactorialParts(n - r, bits, digits, cancel);
    RR mantissa = Guarded([&] { return RR(a.mantissa / (b.mantissa * c.mantissa)); });
    return NormalizeExponentText(JoinExponent(mantissa, a.exponent - (b.exponent + c.exponent)),
                                 bits, digits);
}

std::string PermutationsText(const ZZ& n, const ZZ& r, int bits, int digits,
                             const CancelToken& cancel) {
    ApplyPrecision(bits, digits);
    if (n < 0 && r < 0) Fail(BigFailure::InvalidInput, "nPr of two negative operands");
    if (r < kProductLimit) {
        if (FitsInt32(n) && FitsInt32(r)) {
            uint32_t N = Low32(n), R = Low32(r);
            if (R == 0) return "1";
            if (R > N) return "0";
            // R <= N with r >= 0 (both negative was refused), so R = r < kProductLimit.
            return Guarded(
                [&] { return IntegerText(FallingProduct(n, static_cast<long>(R), cancel)); });
        }
        if (n < 0) Fail(BigFailure::InvalidInput, "nPr of a large negative n");
        if (r < 0 || r > n) return "0";
        if (IsZero(r)) return "1";
        long count = NTL::conv<long>(r);
        if (count * NumBits(n) <= kMaxProductBits)
            return Guarded([&] { return IntegerText(FallingProduct(n, count, cancel)); });
        // Too long to show exactly: the same product in big floats, as an exponent text.
        RR product = Guarded([&] {
            RR p(1);
            for (long i = 0; i < count; ++i) {
                if ((i & 255) == 255) cancel.Check();
                p *= NTL::conv<RR>(n - i);
            }
            return p;
        });
        return NormalizeExponentText(FloatText(product), bits, digits);
    }
    if (r > n) return "0";
    ExponentParts a = FactorialParts(n, bits, digits, cancel);
    ExponentParts b = FactorialParts(n - r, bits, digits, cancel);
    RR mantissa = Guarded([&] { return RR(a.mantissa / b.mantissa); });
    return NormalizeExponentText(JoinExponent(mantissa, a.exponent - b.exponent), bits, digits);
}

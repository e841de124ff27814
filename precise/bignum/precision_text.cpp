#include <NTL/ZZ_limbs.h>
#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "big_number.h"
#include "bignum_detail.h"
#include "parallel.h"
#include "refusal_record.h"

using NTL::RR;
using NTL::ZZ;
using namespace bignum_detail;

// NTL's cached constants behind its decimal output; exported by the library, not declared in its
// headers.
namespace NTL {
void ComputeLn2(RR& result);
void ComputeLn10(RR& result);
}  // namespace NTL

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number taken apart: sign, significant digits without leading zeros, and the decimal
// exponent that makes the value 0.digits x 10^exponent.
struct DecimalParts {
    bool negative = false;
    std::string digits;  // empty for zero
    bool exponentHuge = false;
    long long pointExponent = 0;
};

// Checks t against: optional "-", digits with an optional ".", optional exponent ("e"/"E",
// optional sign, digits), at least one mantissa digit.
DecimalParts ParseDecimal(const std::string& t) {
    DecimalParts parts;
    size_t i = 0;
    if (i < t.size() && t[i] == '-') {
        parts.negative = true;
        ++i;
    }
    std::string mantissa;
    long long pointAt = -1;
    for (; i < t.size() && (IsDigit(t[i]) || t[i] == '.'); ++i) {
        if (t[i] == '.') {
            if (pointAt >= 0) Fail(BigFailure::InvalidInput, "two decimal points");
            pointAt = static_cast<long long>(mantissa.size());
        } else {
            mantissa += t[i];
        }
    }
    if (mantissa.empty()) Fail(BigFailure::InvalidInput, "no digits");
    if (pointAt < 0) pointAt = static_cast<long long>(mantissa.size());

    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) expNegative = t[i++] == '-';
        size_t start = i;
        while (i < t.size() && t[i] == '0') ++i;
        size_t significant = i;
        while (i < t.size() && IsDigit(t[i])) ++i;
        if (i == start) Fail(BigFailure::InvalidInput, "exponent without digits");
        if (i - significant > 18) {
            parts.exponentHuge = true;
        } else {
            for (size_t j = significant; j < i; ++j) exponent = exponent * 10 + (t[j] - '0');
            if (expNegative) exponent = -exponent;
        }
    }
    if (i != t.size()) Fail(BigFailure::InvalidInput, "not a number");

    size_t first = mantissa.find_first_not_of('0');
    if (first == std::string::npos) {
        parts.exponentHuge = false;
        return parts;  // zero, whatever its exponent
    }
    size_t last = mantissa.find_last_not_of('0');
    parts.digits = mantissa.substr(first, last - first + 1);
    parts.pointExponent = pointAt - static_cast<long long>(first) + exponent;
    return parts;
}

}  // namespace

namespace bignum_detail {

namespace {

// Numbers of up to this many digits are converted by GMP in one call (a few milliseconds);
// longer ones are cut in two at a power of ten, so that the token is looked at between the
// pieces: a million digits take GMP about 100 ms in one piece.
constexpr size_t kDigitsPerPiece = 65536;

// The powers 10^(kDigitsPerPiece 2^j) the conversions cut at, each made once by squaring the one
// before and kept for the process (a million digits use four of them, under a megabyte in all):
// cutting at any other power would make it afresh every time.
const ZZ& TenToPiece(int j) {
    static std::mutex lock;
    static std::vector<std::unique_ptr<ZZ>> powers;
    std::lock_guard<std::mutex> guard(lock);
    while (static_cast<int>(powers.size()) <= j) {
        auto next = std::make_unique<ZZ>();
        if (powers.empty())
            *next = power(ZZ(10), static_cast<long>(kDigitsPerPiece));
        else
            NTL::sqr(*next, *powers.back());
        powers.push_back(std::move(next));
    }
    return *powers[static_cast<size_t>(j)];
}

// Where a number of `digits` digits (more than kDigitsPerPiece) is cut: kDigitsPerPiece 2^j digits
// go to the lower part, the most that leaves at least as many to the upper one (or
// kDigitsPerPiece, below four times that).
int CutLevel(double digits) {
    int j = 0;
    while (static_cast<double>(kDigitsPerPiece) * std::ldexp(1.0, j + 1) <= digits / 2) ++j;
    return j;
}

ZZ WholeDigitsToInteger(const char* digits, size_t count) {
    if (count > kDigitsPerPiece) {
        CheckCurrentCancel();
        const int level = CutLevel(static_cast<double>(count));
        const size_t low = kDigitsPerPiece << level;
        if (PoolThreads() > 1) {
            // The lower part on the pool while this thread reads the upper one.
            ZZ high, lowPart;
            BigTaskGroup group;
            group.Run([&] { lowPart = WholeDigitsToInteger(digits + count - low, low); });
            high = WholeDigitsToInteger(digits, count - low);
            const ZZ& scale = TenToPiece(level);
            group.Wait();
            CheckCurrentCancel();
            high *= scale;
            high += lowPart;
            return high;
        }
        ZZ high = WholeDigitsToInteger(digits, count - low);
        CheckCurrentCancel();
        high *= TenToPiece(level);
        CheckCurrentCancel();
        high += WholeDigitsToInteger(digits + count - low, low);
        return high;
    }
    const std::string piece(digits, count);
    mpz_t value;
    mpz_init_set_str(value, piece.c_str(), 10);
    ZZ result;
    size_t limbs = mpz_size(value);
    if (limbs > 0) ZZ_limbs_set(result, mpz_limbs_read(value), static_cast<long>(limbs));
    mpz_clear(value);
    return result;
}

// The digits of n >= 0, at least `width` of them (leading zeros added).
void AppendDigits(std::string& out, const ZZ& n, size_t width) {
    const double digits = static_cast<double>(NumBits(n)) * 0.30102999566398120;
    if (digits > static_cast<double>(kDigitsPerPiece + 1)) {
        CheckCurrentCancel();
        // n >= 2^(bits - 1) > 10^(digits - 1) > 10^low (low is kDigitsPerPiece or at most half
        // the digits), so the upper part is never zero.
        const int level = CutLevel(digits);
        const size_t lowWidth = kDigitsPerPiece << level;
        ZZ high, rest;
        NTL::DivRem(high, rest, n, TenToPiece(level));
        CheckCurrentCancel();
        if (PoolThreads() > 1) {
            // The lower part is written on the pool.
            std::string lowText;
            BigTaskGroup group;
            group.Run([&] { AppendDigits(lowText, rest, lowWidth); });
            AppendDigits(out, high, width > lowWidth ? width - lowWidth : 0);
            group.Wait();
            out += lowText;
            return;
        }
        AppendDigits(out, high, width > lowWidth ? width - lowWidth : 0);
        CheckCurrentCancel();
        AppendDigits(out, rest, lowWidth);
        return;
    }
    std::string text = "0";
    if (!IsZero(n)) {
        mpz_t view;
        mpz_roinit_n(view, ZZ_limbs_get(n), n.size());
        text.assign(mpz_sizeinbase(view, 10) + 2, '\0');
        mpz_get_str(text.data(), 10, view);
        text.resize(std::strlen(text.c_str()));
    }
    if (text.size() < width) out.append(width - text.size(), '0');
    out += text;
}

}  // namespace

ZZ DecimalToInteger(const std::string& text) {
    size_t first = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) first = 1;
    ZZ result = WholeDigitsToInteger(text.c_str() + first, text.size() - first);
    if (negative) NTL::negate(result, result);
    return result;
}

double DecimalMagnitude(const RR& x) {
    if (IsZero(x)) return 0;
    double bits = static_cast<double>(x.exponent()) + static_cast<double>(NumBits(x.mantissa()));
    return std::max(0.0, bits * 0.30102999566398120);
}

std::string JoinExponent(const RR& m, const ZZ& k) {
    std::string text = FloatText(m);
    size_t e = text.find('e');
    if (e == std::string::npos) return text + "e" + IntegerText(k);
    return text.substr(0, e) + "e" + IntegerText(k + DecimalToInteger(text.substr(e + 1)));
}

}  // namespace bignum_detail

namespace {

// Debian's NTL is built without exceptions: a refused argument prints a message and aborts the
// whole program. The routines check their arguments first; this catches whatever still slips
// through, turning NTL's last word into the error the calculator shows. Throwing through NTL's
// frames is a last resort (NTL was not built to be unwound), so the fuzzing build records every
// refusal that gets here as a missing check.
[[noreturn]] void ThrowNtlRefusal(const char* message) {
    const std::string why = message ? message : "NTL error";
#ifdef NUMARIX_RECORD_REFUSALS
    RefusalRecord::Record("NTL: " + why);
#endif
    const bool tooLarge = why.find("overflow") != std::string::npos ||
                          why.find("out of memory") != std::string::npos ||
                          why.find("too big") != std::string::npos;
    throw BigNumberError(tooLarge ? BigFailure::Overflow : BigFailure::InvalidInput, why);
}

}  // namespace

void bignum_detail::InstallNtlErrorHandler() { NTL::ErrorMsgCallback = ThrowNtlRefusal; }

void ApplyPrecision(int bits, int digits) {
    // NTL keeps the handler per thread, as it keeps the precision.
    InstallNtlErrorHandler();
    RR::SetPrecision(std::clamp(bits, 53, kMaxPrecisionBits));
    RR::SetOutputPrecision(std::clamp(digits, 1, kMaxOutputDigits));
}

namespace {

// log2(10) as NTL's decimal output computes it at the small precision `bits`: ln 10 / ln 2 from
// NTL's own constants. Kept per thread for the last precision asked (nearly always 53 bits).
const RR& Log2Of10(long bits) {
    thread_local long cachedBits = 0;
    thread_local RR cached;
    if (bits != cachedBits) {
        PrecisionScope scope(bits);
        RR ln2, ln10;
        NTL::ComputeLn2(ln2);
        NTL::ComputeLn10(ln10);
        cached = ln10 / ln2;
        cachedBits = bits;
    }
    return cached;
}

// 10^digits at `bits` bits (exact: its odd part 5^digits fits), kept for the last pair asked.
const RR& TenToOutputDigits(long digits, long bits) {
    thread_local long cachedDigits = -1, cachedBits = 0;
    thread_local RR cached;
    if (digits != cachedDigits || bits != cachedBits) {
        PrecisionScope scope(bits);
        power(cached, NTL::to_RR(10), digits);
        cachedDigits = digits;
        cachedBits = bits;
    }
    return cached;
}

}  // namespace

// The steps, roundings and layout of NTL's decimal stream output, so that every text is the one
// NTL writes; only the digits of the final integer come from GMP's subquadratic conversion
// instead of one division by ten per digit (which made 10,000 digits take milliseconds).
std::string FloatText(const RR& x) {
    if (IsZero(x)) return "0";
    const long digits = RR::OutputPrecision();
    const long lg2 = NumBits(x.mantissa()) + x.exponent();
    if (x.exponent() >= 0 && static_cast<double>(lg2) <= static_cast<double>(digits) * 3.32) {
        // A whole number of at most `digits` digits (an exact nCr, a sum): NTL's steps come out
        // at its exact digits, so they are written straight away, laid out as NTL lays them out.
        std::string whole = IntegerText(abs(x.mantissa()) << x.exponent());
        const size_t last = whole.find_last_not_of('0');
        const size_t zeros = whole.size() - 1 - last;
        std::string text = sign(x) < 0 ? "-" : "";
        if (zeros > 3)
            text += "0." + whole.substr(0, last + 1) + "e" + std::to_string(whole.size());
        else
            text += whole;
        return text;
    }
    // newBits and log10x as NTL computes them at a small precision; the last answers are kept,
    // since a display writes values of the same output digits and similar size one after another.
    const long smallBits = std::max(NTL::NumBits(digits), NTL::NumBits(lg2)) + 10;
    thread_local long cachedDigits = -1, cachedSmall = 0, cachedNewBits = 0;
    thread_local long cachedLg2 = 0, cachedLgSmall = 0, cachedLog10 = 0;
    if (digits != cachedDigits || smallBits != cachedSmall) {
        const RR& log2of10 = Log2Of10(std::max(53L, smallBits));
        PrecisionScope scope(smallBits);
        cachedNewBits = NTL::to_long(RR::OutputPrecision() * log2of10) + 20;
        cachedDigits = digits;
        cachedSmall = smallBits;
    }
    if (lg2 != cachedLg2 || smallBits != cachedLgSmall) {
        const RR& log2of10 = Log2Of10(std::max(53L, smallBits));
        PrecisionScope scope(smallBits);
        cachedLog10 = NTL::to_long(lg2 / log2of10);
        cachedLg2 = lg2;
        cachedLgSmall = smallBits;
    }
    const long newBits = cachedNewBits, log10x = cachedLog10;
    PrecisionScope scope(newBits);
    RR b;
    const bool negative = sign(x) < 0;
    if (negative)
        NTL::negate(b, x);
    else
        NTL::conv(b, x);
    long k = digits - log10x;
    const RR& c = TenToOutputDigits(digits, newBits);
    if (log10x != 0) {  // 10^0 is exactly 1, and b / 1 is b
        // The last power is kept: successive results tend to share their magnitude. (Exact
        // reuse: it depends on nothing else.)
        thread_local long cachedPower = 0, cachedPowerBits = 0;
        thread_local RR d;
        if (log10x != cachedPower || newBits != cachedPowerBits) {
            power(d, NTL::to_RR(10), log10x);
            cachedPower = log10x;
            cachedPowerBits = newBits;
        }
        div(b, b, d);
    }
    mul(b, b, c);
    while (b < c) {
        mul(b, b, 10);
        k++;
    }
    while (b >= c) {
        div(b, b, 10);
        k--;
    }
    add(b, b, 0.5);
    k = -k;
    ZZ whole;
    NTL::conv(whole, b);
    std::string bp = IntegerText(whole);
    size_t last = bp.find_last_not_of('0');
    k += static_cast<long>(bp.size() - 1 - last);
    bp.resize(last + 1);
    const long len = static_cast<long>(bp.size());

    std::string text = negative ? "-" : "";
    if (k > 3 || k < -len - 3) {
        text += "0." + bp + "e" + std::to_string(k + len);
    } else if (k >= 0) {
        text += bp + std::string(static_cast<size_t>(k), '0');
    } else if (k <= -len) {
        text += "0." + std::string(static_cast<size_t>(-len - k), '0') + bp;
    } else {
        text += bp.substr(0, static_cast<size_t>(len + k)) + "." +
                bp.substr(static_cast<size_t>(len + k));
    }
    return text;
}

std::string IntegerText(const ZZ& n) {
    if (IsZero(n)) return "0";
    std::string text = sign(n) < 0 ? "-" : "";
    AppendDigits(text, abs(n), 0);
    return text;
}

RR TextToFloat(const std::string& t) {
    DecimalParts parts = ParseDecimal(t);
    if (parts.digits.empty()) return RR();
    if (parts.exponentHuge || parts.pointExponent > kMaxDecimalExponent ||
        parts.pointExponent < -kMaxDecimalExponent)
        Fail(BigFailure::Overflow, "decimal exponent beyond the big floats' range");

    // Digits beyond these cannot move the rounding at the working precision except through
    // whether anything nonzero follows, which one sticky digit keeps.
    size_t keep = static_cast<size_t>(RR::precision()) * 2 + 40;
    if (parts.digits.size() > keep) {
        parts.digits.resize(keep);
        parts.digits += '1';
    }
    // NTL's decimal input of "0.<digits>e<exponent>", step for step and with its roundings:
    // the digits over 10^count, then times 10^exponent, each at ten bits above the working
    // precision. Only the integers are built by GMP's subquadratic conversion and powering
    // instead of one multiplication by ten per digit.
    return Guarded([&] {
        const long p = RR::precision();
        ZZ a = DecimalToInteger(parts.digits);
        ZZ b = NTL::power(ZZ(10), static_cast<long>(parts.digits.size()));
        RR t1, t2, v;
        ConvPrec(t1, a, std::max(NumBits(a), 1L));
        ConvPrec(t2, b, NumBits(b));
        {
            PrecisionScope scope(p + 10);
            div(v, t1, t2);
            if (parts.negative) NTL::negate(v, v);
            power(t1, NTL::to_RR(10), static_cast<long>(parts.pointExponent));
            mul(v, v, t1);
        }
        RR value;
        NTL::conv(value, v);
        return value;
    });
}

RR ReadWholeNumber(const std::string& t) {
    RR rounded = TextToFloat(t);
    DecimalParts parts = ParseDecimal(t);
    // value = digits x 10^zeros
    long long zeros = parts.pointExponent - static_cast<long long>(parts.digits.size());
    if (parts.digits.empty() || zeros < 0 || parts.pointExponent > kMaxIntegerDigits)
        return rounded;
    return Guarded([&] {
        // 1e500000 is a power of ten of 1.7 million bits: the token is looked at around it.
        ZZ n = DecimalToInteger(parts.digits);
        CheckCurrentCancel();
        n *= power(ZZ(10), static_cast<long>(zeros));
        CheckCurrentCancel();
        if (parts.negative) NTL::negate(n, n);
        PrecisionScope scope(std::max(NumBits(n), 53L));
        return NTL::conv<RR>(n);
    });
}

ZZ FloorToInteger(const RR& x) {
    if (DecimalMagnitude(x) > static_cast<double>(kMaxIntegerDigits))
        Fail(BigFailure::Overflow, "integer part too long to show");
    return Guarded([&] { return FloorToZZ(x); });
}

ExponentParts SplitExponentText(const std::string& t) {
    size_t e = t.find('e');
    ExponentParts parts;
    parts.mantissa = TextToFloat(t.substr(0, e));
    if (e == std::string::npos) return parts;
    std::string exponent = t.substr(e + 1);
    size_t digitsAt = !exponent.empty() && (exponent[0] == '-' || exponent[0] == '+') ? 1 : 0;
    if (digitsAt == exponent.size() ||
        !std::all_of(exponent.begin() + static_cast<long>(digitsAt), exponent.end(), IsDigit))
        Fail(BigFailure::InvalidInput, "exponent is not an integer");
    if (static_cast<long>(exponent.size()) > kMaxIntegerDigits + 1)
        Fail(BigFailure::Overflow, "exponent too long");
    parts.exponent = DecimalToInteger(exponent.substr(exponent[0] == '+' ? 1 : 0));
    return parts;
}

std::string NormalizeExponentText(const std::string& t, int bits, int digits) {
    ApplyPrecision(bits, digits);
    ExponentParts parts = SplitExponentText(t);
    RR& m = parts.mantissa;
    if (sign(m) <= 0) Fail(BigFailure::InvalidInput, "mantissa must be positive");
    return Guarded([&] {
        long q = 0;
        // Far-off mantissas are brought near [1, 10] in one scaling; the last steps are the
        // single multiplications and divisions by ten that a near mantissa gets.
        long bits2 = m.exponent() + NumBits(m.mantissa());
        if (bits2 < -64 || bits2 > 64) {
            long shift = static_cast<long>(static_cast<double>(bits2) * 0.30102999566398120);
            shift += shift > 0 ? -1 : 1;
            m = m * power(RR(10), -shift);
            q = shift;  // m now stands for m x 10^q
        }
        if (m < 1) {
            while (m < 1) {
                m *= 10;
                --q;
            }
        } else if (m > 10) {
            while (m > 10) {
                m /= 10;
                ++q;
            }
        } else if (q == 0) {
            return t;
        }
        return JoinExponent(m, parts.exponent + q);
    });
}

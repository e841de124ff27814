// Values written as exact products (the constant and unit tables) at the working precision.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "big_number.h"
#include "bignum_detail.h"

using NTL::RR;
using NTL::ZZ;
using namespace bignum_detail;

namespace {

// Longest decimal a product may hold, and the largest power of ten it may carry: far beyond any
// table entry, small enough that the exact rational stays a few hundred bits.
constexpr size_t kMaxFactorDigits = 60;
constexpr long kMaxFactorExponent = 400;

[[noreturn]] void NotAProduct() { Fail(BigFailure::InvalidInput, "not a product of decimals"); }

// The product as mantissa x 10^exponent x pi^piPower, all exact.
struct Rational {
    ZZ numerator{1};
    ZZ denominator{1};
    long exponent = 0;
    long piPower = 0;
};

// A decimal number "123.45e-6" from t at i as digits x 10^exponent; moves i past it.
void ReadDecimal(const std::string& t, size_t& i, ZZ& digits, long& exponent) {
    std::string mantissa;
    long shift = 0;
    bool point = false;
    for (; i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.'); ++i) {
        if (t[i] == '.') {
            if (point) NotAProduct();
            point = true;
        } else {
            mantissa += t[i];
            if (point) --shift;
        }
    }
    if (mantissa.empty() || mantissa.size() > kMaxFactorDigits) NotAProduct();
    long e = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        const bool negative = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        const size_t start = i;
        for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) {
            e = e * 10 + (t[i] - '0');
            if (e > kMaxFactorExponent) NotAProduct();
        }
        if (i == start) NotAProduct();
        if (negative) e = -e;
    }
    digits = NTL::conv<ZZ>(mantissa.c_str());
    exponent = e + shift;
}

Rational ReadProduct(const std::string& t) {
    Rational r;
    size_t i = 0;
    char op = '*';
    for (;;) {
        ZZ digits(1);
        long exponent = 0;
        bool pi = false;
        if (t.compare(i, 2, "pi") == 0) {
            pi = true;
            i += 2;
        } else {
            ReadDecimal(t, i, digits, exponent);
        }
        long power = 1;
        if (i < t.size() && t[i] == '^') {
            if (i + 1 >= t.size() || t[i + 1] < '1' || t[i + 1] > '9') NotAProduct();
            power = t[i + 1] - '0';
            i += 2;
        }
        const long sign = op == '*' ? 1 : -1;
        if (pi) {
            r.piPower += sign * power;
        } else {
            NTL::power(digits, digits, power);
            if (IsZero(digits) && sign < 0) NotAProduct();
            (sign > 0 ? r.numerator : r.denominator) *= digits;
            r.exponent += sign * exponent * power;
        }
        if (i == t.size()) break;
        if (t[i] != '*' && t[i] != '/') NotAProduct();
        op = t[i++];
    }
    return r;
}

}  // namespace

RR TimesProduct(const RR& x, const std::string& product) {
    const Rational r = ReadProduct(product);
    return Guarded([&] {
        const long p = RR::precision();
        ZZ numerator = r.numerator;
        ZZ denominator = r.denominator;
        const ZZ ten(10);
        if (r.exponent >= 0)
            numerator *= NTL::power(ten, r.exponent);
        else
            denominator *= NTL::power(ten, -r.exponent);
        // Both integers exactly; every step then at 64 bits beyond the working precision, so the
        // single rounding to it at the end gives the value's own digits.
        RR a, b, v;
        ConvPrec(a, numerator, std::max(NumBits(numerator), 1L));
        ConvPrec(b, denominator, NumBits(denominator));
        {
            PrecisionScope scope(p + 64);
            mul(v, x, a);
            div(v, v, b);
            if (r.piPower != 0) {
                const RR pi = BigPi();
                RR piPower;
                NTL::power(piPower, pi, std::labs(r.piPower));
                if (r.piPower > 0)
                    mul(v, v, piPower);
                else
                    div(v, v, piPower);
            }
        }
        return ConvPrec(v, p);
    });
}

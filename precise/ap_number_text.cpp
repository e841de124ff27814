#include "ap_number_text.h"

namespace {

// A display value whose decimal exponent reaches this cannot be used as an operand: just below
// 2^28 binary digits, where the big floats' exponents are meant to end.
constexpr long long MAX_OPERAND_EXPONENT = 80800000;
// Exponent digits beyond this are not added up: the value is out of reach either way.
constexpr long long HUGE_EXPONENT = 100000000000LL;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits and point in front of the exponent, read from `at` on.
struct Mantissa {
    bool valid = false;    // at least one digit, at most one point
    bool nonZero = false;  // a digit other than 0
    // The value lies in [10^(magnitude - 1), 10^magnitude) when nonZero.
    long long magnitude = 0;
};

Mantissa ReadMantissa(const std::string& t, size_t& at) {
    Mantissa m;
    long long integerDigits = 0, leadingFractionZeros = 0, digits = 0;
    long long firstNonZero = 0;  // which integer digit is the first non-zero one, counted from 1
    bool point = false;
    for (; at < t.size(); ++at) {
        const char c = t[at];
        if (c == '.') {
            if (point) return m;
            point = true;
            continue;
        }
        if (!IsDigit(c)) break;
        ++digits;
        if (!point) ++integerDigits;
        if (!m.nonZero && c != '0') {
            m.nonZero = true;
            firstNonZero = point ? -leadingFractionZeros : integerDigits;
        } else if (!m.nonZero && point) {
            ++leadingFractionZeros;
        }
    }
    m.valid = digits > 0;
    // The magnitude of the integer part counts from its first non-zero digit to the point.
    m.magnitude = firstNonZero > 0 ? integerDigits - firstNonZero + 1 : firstNonZero;
    return m;
}

struct Exponent {
    bool valid = true;
    bool huge = false;  // more digits than any value in reach has
    long long value = 0;
};

// "e", an optional sign and digits from `at` to the end; none at all is an exponent of 0.
Exponent ReadExponent(const std::string& t, size_t at) {
    Exponent e;
    if (at == t.size()) return e;
    e.valid = false;
    if (t[at] != 'e' && t[at] != 'E') return e;
    ++at;
    bool negative = false;
    if (at < t.size() && (t[at] == '+' || t[at] == '-')) negative = t[at++] == '-';
    if (at == t.size()) return e;
    for (; at < t.size(); ++at) {
        if (!IsDigit(t[at])) return e;
        if (e.value > HUGE_EXPONENT)
            e.huge = true;
        else
            e.value = e.value * 10 + (t[at] - '0');
    }
    if (negative) e.value = -e.value;
    e.valid = true;
    return e;
}

}  // namespace

Reading CheckNumberText(const std::string& t) {
    size_t at = !t.empty() && t[0] == '-' ? 1 : 0;
    const Mantissa m = ReadMantissa(t, at);
    if (!m.valid) return Reading::NotANumber;
    const Exponent e = ReadExponent(t, at);
    if (!e.valid) return Reading::NotANumber;
    if (!m.nonZero) return Reading::Zero;
    if (e.huge) return e.value < 0 ? Reading::Zero : Reading::TooLarge;
    const long long magnitude = m.magnitude + e.value;
    if (magnitude - 1 >= MAX_OPERAND_EXPONENT) return Reading::TooLarge;
    if (magnitude <= -MAX_OPERAND_EXPONENT) return Reading::Zero;
    return Reading::Number;
}

bool ApReadsAsNumber(const wxString& text) {
    const std::string t = text.utf8_string();
    if (t.find("e(") != std::string::npos) return false;
    const Reading reading = CheckNumberText(t);
    return reading == Reading::Number || reading == Reading::Zero;
}

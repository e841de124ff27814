#include "ap_number_text.h"

namespace {

// A display value whose decimal exponent reaches this cannot be used as an operand: just below
// 2^28 binary digits, where the big floats' exponents are meant to end.
constexpr long long MAX_OPERAND_EXPONENT = 80800000;

}  // namespace

Reading CheckNumberText(const std::string& t) {
    size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    long long integerDigits = 0, leadingFractionZeros = 0, digits = 0;
    bool point = false, nonZero = false;
    long long firstNonZero = 0;  // decimal exponent of the first non-zero digit, plus one
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.') {
            if (point) return Reading::NotANumber;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        ++digits;
        if (!point) ++integerDigits;
        if (!nonZero && c != '0') {
            nonZero = true;
            firstNonZero = point ? -leadingFractionZeros : integerDigits;
        } else if (!nonZero && point) {
            ++leadingFractionZeros;
        }
    }
    if (digits == 0) return Reading::NotANumber;
    // The magnitude of the integer part counts from its first non-zero digit to the point.
    if (nonZero && firstNonZero > 0) firstNonZero = integerDigits - firstNonZero + 1;
    long long exponent = 0;
    bool hugeExponent = false;
    if (i < t.size()) {
        if (t[i] != 'e' && t[i] != 'E') return Reading::NotANumber;
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        if (i == t.size()) return Reading::NotANumber;
        for (; i < t.size(); ++i) {
            if (t[i] < '0' || t[i] > '9') return Reading::NotANumber;
            if (exponent > 100000000000LL)
                hugeExponent = true;
            else
                exponent = exponent * 10 + (t[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    if (!nonZero) return Reading::Zero;
    if (hugeExponent) return exponent < 0 ? Reading::Zero : Reading::TooLarge;
    // The value lies in [10^(magnitude - 1), 10^magnitude).
    const long long magnitude = firstNonZero + exponent;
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

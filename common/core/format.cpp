#include "format.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <string>

#include "platform.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithWord(const std::string& s, size_t at, const char* word) {
    for (size_t k = 0; word[k]; ++k)
        if (at + k >= s.size() || (s[at + k] | 0x20) != word[k]) return false;
    return true;
}

// Length of the longest prefix of s[from..] that is a plain decimal number or an infinity as
// FormatDouble writes it (so an overflowed result carries on as infinite), 0 if none.
size_t NumberPrefix(const std::string& s, size_t from) {
    size_t i = from;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (StartsWithWord(s, i, "infinity")) return i + 8 - from;
    if (StartsWithWord(s, i, "inf")) return i + 3 - from;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            i = j;
        }
    }
    return i - from;
}

wxString Chars(double x, std::chars_format format, int decimals) {
    // The longest fixed form of a double has 309 digits before the point.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, x, format, decimals);
    return wxString::FromAscii(buffer, result.ptr - buffer);
}

}  // namespace

double DisplayToDouble(const wxString& text) {
    const std::string s = text.utf8_string();
    size_t start = 0;
    while (start < s.size() && IsBlank(s[start])) ++start;
    const size_t length = NumberPrefix(s, start);
    if (length == 0) return 0;
    return CLocaleStrtod(s.substr(start, length));
}

wxString FormatDouble(double x) {
    // 2^63 is exact as a double; the range test keeps the conversion below defined.
    const double twoTo63 = 9223372036854775808.0;
    if (std::isfinite(x) && std::trunc(x) == x && x >= -twoTo63 && x < twoTo63)
        return FormatInt64(static_cast<long long>(x));
    if (x > 1e10 || x < -1e10 || (x > 0 && x < 1e-10) || (x < 0 && x > -1e-10))
        return Chars(x, std::chars_format::scientific, 10);
    return Chars(x, std::chars_format::fixed, 10);
}

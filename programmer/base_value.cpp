/*
 * Holds one signed 64-bit number together with its hexadecimal, decimal, octal and grouped binary
 * texts. Assign recomputes all four texts each time, so TextFor only hands back a stored string.
 * Text is parsed to an unsigned pattern, then read back as signed. Each operation works on
 * unsigned patterns and returns through Made, which goes back through Signed and Assign, so every
 * result carries fresh texts.
 */
#include "base_value.h"

#include <iterator>
#include <limits>

namespace {

// Indexed by NumberBase, so the order must stay HEX, DEC, OCT, BIN to match the enum values 0 to
// 3.
constexpr unsigned RADIX[] = {16, 10, 8, 2};
static_assert(std::size(RADIX) == NUMBER_BASE_COUNT, "one radix per base");

// Signed-to-unsigned conversion is modulo 2^64, so -1 becomes the all-ones pattern.
uint64_t Pattern(int64_t v) { return static_cast<uint64_t>(v); }

// The pattern read as signed, spelled out so that it does not rest on the conversion of an
// out-of-range unsigned value.
int64_t Signed(uint64_t u) {
    if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return static_cast<int64_t>(u);
    // Above INT64_MAX the complement is at most INT64_MAX, so negating it cannot overflow: all
    // ones gives -0 - 1 = -1, and 2^63 gives -(2^63 - 1) - 1 = INT64_MIN.
    return -static_cast<int64_t>(~u) - 1;
}

BaseValue Made(uint64_t pattern) {
    BaseValue result;
    result.Assign(Signed(pattern));
    return result;
}

// Digits are collected least significant first and emitted in reverse, so 255 in radix 16 collects
// F, F and returns "FF"; 64 slots cover the longest case, 64 binary digits.
wxString UnsignedDigits(uint64_t u, unsigned radix) {
    static const char ALPHABET[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    char digits[64];
    size_t count = 0;
    // A do-loop, so zero still yields the single digit "0".
    do {
        digits[count++] = ALPHABET[u % radix];
        u /= radix;
    } while (u != 0);
    wxString text;
    while (count > 0) text += digits[--count];
    return text;
}

bool IsBlank(wxUniChar c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The value of c as a digit of any radix up to 36, or 36 when it is none.
unsigned DigitValue(wxUniChar c) {
    // Upper and lower case letters share values, so "ff" reads in radix 16; 36 exceeds every radix
    // used, which makes the digit loop stop.
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c.GetValue() - '0');
    if (c >= 'a' && c <= 'z') return static_cast<unsigned>(c.GetValue() - 'a') + 10;
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned>(c.GetValue() - 'A') + 10;
    return 36;
}

// The number syntax of strtoull (blanks, a sign, "0x" in radix 16, digits), except that the text
// must end after the digits, bar blanks: a display reading "178" in octal is no number rather
// than 15.
bool ParseUnsigned(const wxString& text, unsigned radix, uint64_t* out) {
    const size_t length = text.length();
    size_t i = 0;
    while (i < length && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The prefix is skipped only when a hex digit follows, so "0x" alone reads a 0 and then fails
    // the end check on the x.
    if (radix == 16 && i + 2 < length && text[i] == '0' &&
        (text[i + 1] == 'x' || text[i + 1] == 'X') && DigitValue(text[i + 2]) < 16)
        i += 2;
    const size_t first = i;
    uint64_t magnitude = 0;
    const uint64_t max = std::numeric_limits<uint64_t>::max();
    for (; i < length; ++i) {
        const unsigned digit = DigitValue(text[i]);
        if (digit >= radix) break;
        // Checks magnitude * radix + digit <= 2^64 - 1 without overflowing. In radix 10,
        // 1844674407370955161 followed by 5 gives exactly the maximum, but followed by 6 it is
        // refused.
        if (magnitude > (max - digit) / radix) return false;
        magnitude = magnitude * radix + digit;
    }
    // No digits at all, as in "", "-" or blanks only, is refused.
    if (i == first) return false;
    while (i < length && IsBlank(text[i])) ++i;
    if (i != length) return false;
    *out = negative ? 0 - magnitude : magnitude;
    return true;
}

}  // namespace

wxString ToRadixText(int64_t v, unsigned radix) {
    // Negating the pattern gives the magnitude even for INT64_MIN, whose 2^63 does not fit in
    // int64_t.
    if (radix == 10 && v < 0) return "-" + UnsignedDigits(0 - Pattern(v), 10);
    return UnsignedDigits(Pattern(v), radix);
}

wxString ToGroupedBinary(int64_t v) {
    const uint64_t u = Pattern(v);
    wxString text;
    // Nibbles from most to least significant; leading zero nibbles are dropped, later ones kept,
    // so 5 gives "0101 " and 0 gives "0".
    for (int group = 15; group >= 0; --group) {
        const unsigned nibble = static_cast<unsigned>((u >> (4 * group)) & 0xF);
        if (text.empty() && nibble == 0) continue;
        for (int bit = 3; bit >= 0; --bit) text += ((nibble >> bit) & 1) ? '1' : '0';
        text += ' ';
    }
    return text.empty() ? wxString("0") : text;
}

BaseValue::BaseValue() { Assign(0); }

void BaseValue::Assign(int64_t v) {
    value_ = v;
    hexText_ = ToRadixText(v, 16);
    decText_ = ToRadixText(v, 10);
    octText_ = ToRadixText(v, 8);
    binText_ = ToGroupedBinary(v);
}

// Blanks are removed only in BIN, so grouped binary from the display reads back. Parsing into a
// local leaves the value untouched on failure, and "FFFFFFFFFFFFFFFF" in HEX assigns -1.
bool BaseValue::FromText(const wxString& text, NumberBase base) {
    wxString digits = text;
    if (base == BIN) digits.Replace(" ", "");
    uint64_t pattern = 0;
    if (!ParseUnsigned(digits, RADIX[base], &pattern)) return false;
    Assign(Signed(pattern));
    return true;
}

// DEC, and any value outside the enum, falls through to the decimal text.
const wxString& BaseValue::TextFor(NumberBase base) const {
    switch (base) {
        case HEX:
            return hexText_;
        case OCT:
            return octText_;
        case BIN:
            return binText_;
        case DEC:
            break;
    }
    return decText_;
}

// The unsigned sum keeps the same low 64 bits signed addition would, so INT64_MAX + 1 gives
// INT64_MIN.
BaseValue Add(const BaseValue& a, const BaseValue& b) {
    return Made(Pattern(a.Value()) + Pattern(b.Value()));
}

BaseValue Subtract(const BaseValue& a, const BaseValue& b) {
    return Made(Pattern(a.Value()) - Pattern(b.Value()));
}

BaseValue Multiply(const BaseValue& a, const BaseValue& b) {
    return Made(Pattern(a.Value()) * Pattern(b.Value()));
}

BaseValue Divide(const BaseValue& a, const BaseValue& b) {
    if (b.Value() == 0) return BaseValue();
    // The one quotient that does not fit is INT64_MIN / -1; negating the pattern wraps it.
    if (b.Value() == -1) return Negate(a);
    // With 0 and -1 excluded the signed quotient cannot overflow; it truncates toward zero, so -7
    // / 2 is -3.
    return Made(Pattern(a.Value() / b.Value()));
}

BaseValue Modulo(const BaseValue& a, const BaseValue& b) {
    // INT64_MIN % -1 overflows in C++, and every remainder by -1 is 0, the default value; -7 % 2
    // is -1.
    if (b.Value() == 0 || b.Value() == -1) return BaseValue();
    return Made(Pattern(a.Value() % b.Value()));
}

BaseValue BitAnd(const BaseValue& a, const BaseValue& b) {
    return Made(Pattern(a.Value()) & Pattern(b.Value()));
}

BaseValue BitOr(const BaseValue& a, const BaseValue& b) {
    return Made(Pattern(a.Value()) | Pattern(b.Value()));
}

BaseValue BitXor(const BaseValue& a, const BaseValue& b) {
    return Made(Pattern(a.Value()) ^ Pattern(b.Value()));
}

BaseValue BitNot(const BaseValue& a) { return Made(~Pattern(a.Value())); }

BaseValue BitNand(const BaseValue& a, const BaseValue& b) { return BitNot(BitAnd(a, b)); }

BaseValue BitNor(const BaseValue& a, const BaseValue& b) { return BitNot(BitOr(a, b)); }

BaseValue BitXnor(const BaseValue& a, const BaseValue& b) { return BitNot(BitXor(a, b)); }

BaseValue ShiftLeft(const BaseValue& a, const BaseValue& b) {
    // Masking keeps the count in 0 to 63, as shifting 64 bits by 64 or more is undefined; 65
    // shifts by 1.
    return Made(Pattern(a.Value()) << (Pattern(b.Value()) & 63));
}

BaseValue ShiftRight(const BaseValue& a, const BaseValue& b) {
    const uint64_t count = Pattern(b.Value()) & 63;
    const uint64_t u = Pattern(a.Value());
    // Shifting the complement of a negative pattern brings in zeros, which complement back to the
    // sign bits an arithmetic shift brings in.
    return Made(a.Value() < 0 ? ~(~u >> count) : u >> count);
}

BaseValue RotateLeft(const BaseValue& a) {
    const uint64_t u = Pattern(a.Value());
    // The top bit moves to bit 0, so INT64_MIN becomes 1.
    return Made((u << 1) | (u >> 63));
}

BaseValue RotateRight(const BaseValue& a) {
    const uint64_t u = Pattern(a.Value());
    return Made((u >> 1) | (u << 63));
}

// 0 - pattern wraps, so INT64_MIN negates to itself.
BaseValue Negate(const BaseValue& a) { return Made(0 - Pattern(a.Value())); }

// One signed 64-bit number with its texts in the four bases the programmer calculator shows, and
// the operations of its keys. Every operation wraps modulo 2^64 and is computed on the unsigned
// pattern, so no result depends on signed overflow.
#pragma once

#include <wx/string.h>

#include <cstdint>

// Also the index of the base selector's choices.
enum NumberBase { HEX = 0, DEC = 1, OCT = 2, BIN = 3 };

constexpr int NUMBER_BASE_COUNT = 4;

class BaseValue {
  public:
    BaseValue();

    // Stores `v` and regenerates all four texts.
    void Assign(int64_t v);
    // Reads `text` written in `base` and assigns it. Refuses, leaving this value as it was, a text
    // that is no whole number of the base (empty, a foreign digit, anything after the digits)
    // or whose magnitude exceeds 2^64 - 1.
    bool FromText(const wxString& text, NumberBase base);
    const wxString& TextFor(NumberBase base) const;
    int64_t Value() const { return value_; }

  private:
    wxString hexText_;
    wxString decText_;
    wxString octText_;
    wxString binText_;
    int64_t value_;
};

// Digits of `v` in radix 16, 10 or 8: a sign only in radix 10, the 64-bit pattern otherwise.
wxString ToRadixText(int64_t v, unsigned radix);
// The 64 bits in groups of four, each followed by a space, from the first non-zero group on.
wxString ToGroupedBinary(int64_t v);

BaseValue Add(const BaseValue& a, const BaseValue& b);
BaseValue Subtract(const BaseValue& a, const BaseValue& b);
BaseValue Multiply(const BaseValue& a, const BaseValue& b);
// Truncated toward zero. INT64_MIN / -1 wraps to INT64_MIN. A zero divisor gives 0; the engine
// never divides by zero, it shows an error instead.
BaseValue Divide(const BaseValue& a, const BaseValue& b);
// Remainder with the dividend's sign. INT64_MIN mod -1 is 0; a zero divisor gives 0.
BaseValue Modulo(const BaseValue& a, const BaseValue& b);
BaseValue BitAnd(const BaseValue& a, const BaseValue& b);
BaseValue BitOr(const BaseValue& a, const BaseValue& b);
BaseValue BitXor(const BaseValue& a, const BaseValue& b);
BaseValue BitNot(const BaseValue& a);
BaseValue BitNand(const BaseValue& a, const BaseValue& b);
BaseValue BitNor(const BaseValue& a, const BaseValue& b);
BaseValue BitXnor(const BaseValue& a, const BaseValue& b);
// Shifts count the low six bits of b's pattern: 64 shifts by nothing, -1 by 63.
BaseValue ShiftLeft(const BaseValue& a, const BaseValue& b);
// Arithmetic: copies of the sign bit come in from the left.
BaseValue ShiftRight(const BaseValue& a, const BaseValue& b);
// One bit round the 64-bit pattern.
BaseValue RotateLeft(const BaseValue& a);
BaseValue RotateRight(const BaseValue& a);
BaseValue Negate(const BaseValue& a);

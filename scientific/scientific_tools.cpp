// The Constants, Units and Misc menus: values put into the display, and the prime and factor
// tools on the display read as a 64-bit whole number.
#include <cstdint>
#include <limits>
#include <string>

#include "error_texts.h"
#include "format.h"
#include "integer_math.h"
#include "real_math.h"
#include "scientific_model.h"

namespace {

// The display read as strtoull reads base-10 text: blanks, a sign, then digits.
struct UnsignedReading {
    uint64_t n = 0;
    bool digits = false;    // at least one digit was read
    bool overflow = false;  // the digits do not fit in 64 bits
    bool whole = false;     // the entire text is that number
    bool negative = false;  // a "-" in front of a nonzero number

    // A negative number is not a whole number these tools can answer for: reading it as its
    // 64-bit two's-complement pattern would factor or test a different number than the one shown.
    bool Whole() const { return whole && !negative; }
    // Find All Factors takes the whole number in front of a point too.
    bool Readable() const { return digits && !overflow && !negative; }
};

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

UnsignedReading ReadUnsigned(const wxString& text) {
    const std::string s = text.utf8_string();
    UnsignedReading reading;
    size_t i = 0;
    while (i < s.size() && IsSpace(s[i])) ++i;
    bool minus = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) minus = s[i++] == '-';
    const size_t first = i;
    const uint64_t max = std::numeric_limits<uint64_t>::max();
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        const unsigned d = static_cast<unsigned>(s[i] - '0');
        if (reading.n > (max - d) / 10)
            reading.overflow = true;
        else if (!reading.overflow)
            reading.n = reading.n * 10 + d;
    }
    reading.digits = i > first;
    reading.negative = minus && reading.n != 0;
    reading.whole = reading.digits && !reading.overflow && i == s.size();
    return reading;
}

wxString RandomAnswer(const UnsignedReading&) { return FormatDouble(RandomFraction()); }

wxString IsPrimeAnswer(const UnsignedReading& r) {
    if (!r.Whole()) return ERROR_INVALID_INPUT;
    return IsPrime64(r.n) ? "1" : "0";
}

// 0: no prime below 2^64 follows.
wxString NextPrimeAnswer(const UnsignedReading& r) {
    if (!r.Whole()) return ERROR_INVALID_INPUT;
    const uint64_t next = NextPrime64(r.n);
    return next == 0 ? wxString(ERROR_OVERFLOW) : FormatUnsigned(next);
}

wxString PreviousPrimeAnswer(const UnsignedReading& r) {
    if (!r.Whole() || r.n <= 3) return ERROR_INVALID_INPUT;
    return FormatUnsigned(PreviousPrime64(r.n));
}

wxString FactorAnswer(const UnsignedReading& r) {
    if (!r.Whole() || r.n < 2) return ERROR_INVALID_INPUT;
    return FormatUnsigned(FindFactor(r.n));
}

wxString FactorsAnswer(const UnsignedReading& r) {
    if (!r.Readable() || r.n < 2) return ERROR_INVALID_INPUT;
    return FactorList(r.n);
}

// What each tool of the Misc menu (calc_menus.h) answers for the display.
struct ToolAnswer {
    int id;
    wxString (*answer)(const UnsignedReading& display);
};

const ToolAnswer TOOLS[] = {
    {MENU_RANDOM, RandomAnswer},        {MENU_IS_PRIME, IsPrimeAnswer},
    {MENU_NEXT_PRIME, NextPrimeAnswer}, {MENU_PREVIOUS_PRIME, PreviousPrimeAnswer},
    {MENU_FACTOR, FactorAnswer},        {MENU_FACTORS, FactorsAnswer},
};

}  // namespace

void ScientificModel::InsertConstant(double v) { entry_.display = FormatDouble(v); }

// An error text reads as 0, so a conversion ends an error.
void ScientificModel::ConvertUnit(double f) {
    entry_.display = DoubleValueText(DisplayToDouble(entry_.display) * f);
}

// On a blocked display the call only rings the bell; the tool still answers, and the history
// entry then carries the previous expression line.
void ScientificModel::NumberTool(const CalcMenuItem& tool) {
    for (const ToolAnswer& row : TOOLS) {
        if (row.id != tool.id) continue;
        ShowCall(tool.callName, tool.form);
        entry_.display = row.answer(ReadUnsigned(entry_.display));
        Record(false);
    }
}

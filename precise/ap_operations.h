// The arbitrary-precision calculator's binary operations and functions as rows: key,
// expression-line name, domain check and function. Each function gives the display text of its
// value, and runs on the thread that applied the window's precision; long work looks at the
// thread's current cancel token.
#pragma once

#include <NTL/RR.h>
#include <NTL/ZZ.h>
#include <wx/string.h>

#include "call_form.h"
#include "key_action.h"

// The precision fields' values, which the text forms of large results take.
struct ApPrecision {
    int bits;
    int digits;
};

struct ApOperator {
    KeyAction key;
    const char* symbol;  // written between the operands in the expression line
    // The operands are floored to integers, and the expression line shows them cut at the point.
    bool wholeOperands;
    // The error text for operands a, x outside the domain; null where there is none.
    const char* (*check)(const NTL::RR& a, const NTL::RR& x);
    // A refusal by `check` is recorded in the history (the division by 0 is not).
    bool recordsRefusal;
    wxString (*apply)(const NTL::RR& a, const NTL::RR& x, const ApPrecision& precision);
};

struct ApFunction {
    KeyAction key;
    const char* name;
    CallForm form;  // a whole argument is floored, as the expression line shows it
    const char* (*check)(const NTL::RR& x);  // as ApOperator::check
    wxString (*apply)(const NTL::RR& x, const ApPrecision& precision);
    bool endsEntry;  // the value replaces the entry: a digit after it starts a new number
};

const ApOperator* FindApOperator(KeyAction key);
const ApFunction* FindApFunction(KeyAction key);

// Shifts a big integer by a big count; the magnitude moves and the sign stays.
NTL::ZZ Shift(const NTL::ZZ& value, NTL::ZZ count, bool left);

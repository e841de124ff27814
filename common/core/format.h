// Display text <-> double, the one rule every calculator shares.
#pragma once

#include <wx/string.h>

// The display's text read as a number in the "C" locale: leading blanks, a sign, digits with an
// optional point, an optional exponent; or an infinity ("inf", as results are written). Reading
// stops at the first character that cannot continue the number; text with no number in front
// (NaN spellings and hexadecimal included) reads as 0. Out-of-range values give +-inf or the
// underflow value.
double DisplayToDouble(const wxString& text);

// Result text: integral values in the signed 64-bit range as plain integers, magnitudes above 1e10
// or below 1e-10 as "%0.10e", everything else as "%0.10f". Trailing zeros stay, so a result read
// back keeps ten decimals (1/3 continues as 0.3333333333).
wxString FormatDouble(double x);

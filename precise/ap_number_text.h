// The display's text as the arbitrary-precision engine judges it before NTL reads it: whether it
// is a number, and whether its value lies within the range the engine computes with.
#pragma once

#include <wx/string.h>

#include <string>

enum class Reading { Number, Zero, NotANumber, TooLarge };

// The shape NTL's decimal input accepts, and a value within range. Values too small to hold
// read as zero.
Reading CheckNumberText(const std::string& text);

// Whether the display could take `text` as an operand: a whole or decimal number with an optional
// sign and exponent, within the range the engine computes with.
bool ApReadsAsNumber(const wxString& text);

// A text of the big-number routines as the display shows it.
inline wxString Text(const std::string& text) { return wxString::FromUTF8(text); }

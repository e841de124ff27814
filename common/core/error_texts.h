// The error texts every calculator writes as its whole display text, and the one rule by which a
// display refuses the keys that would read or extend it.
#pragma once

#include <wx/string.h>

inline constexpr char ERROR_DIVIDE_BY_ZERO[] = "ERROR: CANT DIVIDE BY 0";
inline constexpr char ERROR_UNDEFINED[] = "ERROR: UNDEFINED";
inline constexpr char ERROR_INVALID_INPUT[] = "ERROR: INVALID INPUT";
inline constexpr char ERROR_OVERFLOW[] = "ERROR: OVERFLOW";
inline constexpr char ERROR_FUNCTION_FAILED[] = "ERROR: FUNCTION FAILED";

// Whether the display shows an error text.
inline bool ShowsError(const wxString& display) { return display.Contains("ERROR"); }

// An error text or a factor list ("2*2*3") is no number to compute with or to extend.
inline bool IsBlocked(const wxString& display) {
    return ShowsError(display) || display.Contains("*");
}

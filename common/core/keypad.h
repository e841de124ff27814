// Keypads are data: one row per key, from which the window builds its buttons and through which
// the model, the tests and the replay tool find a key's operation.
#pragma once

#include <wx/string.h>
#include <wx/translation.h>

struct Rgb {
    unsigned char red, green, blue;
};

// The key text colours, one per kind of key, shared by every keypad. These are the colours on a
// light theme; a dark theme derives its own from the same hues.
namespace KeyColour {
constexpr Rgb ClearEntry{230, 0, 50};
constexpr Rgb Clear{230, 0, 0};
constexpr Rgb Backspace{68, 34, 34};
constexpr Rgb Sign{0, 64, 128};
constexpr Rgb Memory{0, 0, 255};
constexpr Rgb Bits{25, 45, 145};
constexpr Rgb Trig{0, 64, 0};
constexpr Rgb Bitwise{0, 64, 0};
constexpr Rgb Combinatorics{81, 81, 164};
constexpr Rgb Function{145, 0, 145};
constexpr Rgb Digit{0, 0, 64};
constexpr Rgb Operator{128, 0, 64};
constexpr Rgb Point{0, 0, 0};
constexpr Rgb Equals{255, 128, 64};
// A key that shows no text; black is the toolkit's default button text.
constexpr Rgb Blank{0, 0, 0};
}  // namespace KeyColour

struct KeySpec {
    int id;
    const char* caption;  // UTF-8, padded exactly as written on the key
    int row;              // grid position, counted as the window lays it out
    int column;
    Rgb colour;  // text colour
    // What the key does, in words: its accessible name and tooltip. Marked with wxTRANSLATE and
    // translated where the window shows it.
    const char* name;
};

// The caption with its padding removed, as replay tokens name a key.
wxString TrimmedCaption(const char* caption);

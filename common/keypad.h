// Keypads are data: one row per key, from which the window builds its buttons and through which
// the model, the tests and the replay tool find a key's operation.
#pragma once

#include <wx/string.h>

struct Rgb {
    unsigned char red, green, blue;
};

struct KeySpec {
    int id;
    const char* caption;  // UTF-8, padded exactly as written on the key
    int row;              // grid position, counted as the window lays it out
    int column;
    Rgb colour;        // text colour
    const char* name;  // what the key does, in words: its accessible name and tooltip
};

// The caption with its padding removed, as replay tokens name a key.
wxString TrimmedCaption(const char* caption);

// Builds a keypad of buttons from its table.
#pragma once

#include <wx/button.h>
#include <wx/font.h>
#include <wx/sizer.h>

#include <vector>

#include "keypad.h"

struct Keypad {
    // Rows and columns as many as the table's positions reach, every cell of one size.
    wxGridSizer* grid = nullptr;
    std::vector<wxButton*> buttons;  // table order
};

// Creates one button per key as children of `parent`, in table order, with the key's caption,
// id, font, caption and face colours of the theme's palette, and its name as accessible name and
// tooltip, and places each in the grid at the key's row and column. A cell no key names stays
// empty.
Keypad BuildKeypad(wxWindow* parent, const KeySpec* keys, size_t count, const wxFont& font);

// Enables every button except those whose ids are listed. GTK would draw a disabled button's label
// in its key colour, as if it were usable, so a disabled key shows the palette's grey caption on
// the palette's disabled face, and gets its own colours back when enabled.
void EnableKeys(const std::vector<wxButton*>& buttons, const std::vector<int>& disabledIds);

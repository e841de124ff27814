// Builds a keypad of buttons from its table.
#pragma once

#include <wx/button.h>
#include <wx/font.h>
#include <wx/sizer.h>

#include <vector>

#include "keypad.h"

// Creates one button per key as children of `parent`, in table order, with the key's caption,
// id, font, caption and face colours of the theme's palette, and its name as accessible name and
// tooltip, and places each in `grid` (rows x columns as the table gives them, filled in table
// order). Returns the buttons in table order.
std::vector<wxButton*> BuildKeypad(wxWindow* parent, wxGridSizer* grid, const KeySpec* keys,
                                   size_t count, const wxFont& font);

// Enables every button except those whose ids are listed. GTK would draw a disabled button's label
// in its key colour, as if it were usable, so a disabled key shows the palette's grey caption on
// the palette's disabled face, and gets its own colours back when enabled.
void EnableKeys(const std::vector<wxButton*>& buttons, const std::vector<int>& disabledIds);

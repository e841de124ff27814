// The palette the windows take, chosen from the desktop theme's own colours, and the painting of
// controls with it. Every colour a calculator window sets comes from here.
#pragma once

#include <wx/colour.h>
#include <wx/window.h>

#include "theme.h"

// The dark palette when the theme draws light text on a dark ground, else the light one. Decided
// once, when the first window asks.
const Palette& ThemePalette();

wxColour ToColour(Rgb colour);
wxColour ToColour(const std::optional<Rgb>& colour);  // invalid when unset: the theme's own
Rgb ToRgb(const wxColour& colour);

// Text drawn flat on the window's ground: the display and expression line of the one-line
// calculators, the converter's fields.
void PaintFlat(wxWindow* control, Rgb text);
// A boxed text field: the theme's ground on a light theme, the palette's on a dark one.
void PaintField(wxWindow* control, Rgb text);

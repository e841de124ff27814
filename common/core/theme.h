// The colours of the calculator windows, one palette per kind of desktop theme. On a light theme
// the windows keep their own colours exactly; on a dark one every colour is derived from those:
// the same hue, its lightness turned round and then raised until the text reads on its ground.
// Plain arithmetic on colours, no windows: the choice of palette and the painting of controls are
// in theme_gui.h.
#pragma once

#include <optional>

#include "keypad.h"

// The least contrast of any text against what it is drawn on (WCAG's level AA for body text).
constexpr double READABLE_CONTRAST = 4.5;
// What a derived key caption is lifted to: the thin strokes of a small caption are drawn a shade
// off their colour, and still read at 4.5:1 on the screen.
constexpr double CAPTION_CONTRAST = 5.0;

struct Palette {
    bool dark;
    Rgb window;      // the frame, and the flat display, expression line and converter fields on it
    Rgb text;        // numbers, labels and the radio choices
    Rgb expression;  // the expression line's text
    // The ground of boxed text fields (the arbitrary-precision display, the precision fields);
    // none: the theme's own.
    std::optional<Rgb> field;
    Rgb keyFace;
    // A disabled key: its caption, and its face, which on a dark theme sinks to the window's ground
    // so that it is told from the quieter enabled captions by more than colour.
    Rgb disabledCaption;
    Rgb disabledFace;

    // A key's caption colour, from its colour in the key table.
    Rgb Caption(Rgb own) const;
};

// The windows' own colours, and the dark palette derived from them.
const Palette& LightPalette();
const Palette& DarkPalette();

// WCAG's relative luminance (0 black, 1 white) and contrast ratio (1 equal, 21 black on white).
double Luminance(Rgb colour);
double Contrast(Rgb a, Rgb b);
// True when a theme's ground is darker than its text: a dark theme, whatever its name.
bool DarkGround(Rgb ground, Rgb text);
// `colour` with its lightness turned round (black becomes white, dark blue light blue), its hue
// and saturation kept.
Rgb TurnedLightness(Rgb colour);
// `colour` with its lightness raised, hue and saturation kept, just until its contrast against the
// darker `ground` reaches `ratio`; unchanged when it already does, white when no lightness does.
Rgb LiftToContrast(Rgb colour, Rgb ground, double ratio);

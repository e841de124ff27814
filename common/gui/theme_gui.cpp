/*
 * Chooses a dark or light palette from the desktop theme's text-view colours, converts colours
 * between Rgb and wxColour, and paints controls with the chosen palette.
 */
#include "theme_gui.h"

#include <wx/settings.h>

const Palette& ThemePalette() {
    // A text view's ground and text: what a dark theme darkens first.
    static const bool dark =
        DarkGround(ToRgb(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)),
                   ToRgb(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)));
    // The static is set on the first call only, so a theme changed while the program runs keeps
    // the palette chosen first.
    return dark ? DarkPalette() : LightPalette();
}

wxColour ToColour(Rgb colour) { return wxColour(colour.red, colour.green, colour.blue); }

wxColour ToColour(const std::optional<Rgb>& colour) {
    return colour ? ToColour(*colour) : wxColour();
}

Rgb ToRgb(const wxColour& colour) { return {colour.Red(), colour.Green(), colour.Blue()}; }

void PaintFlat(wxWindow* control, Rgb text) {
    control->SetBackgroundColour(ToColour(ThemePalette().window));
    control->SetForegroundColour(ToColour(text));
}

void PaintField(wxWindow* control, Rgb text) {
    // With no field colour in the palette, the control keeps the theme's own background, and only
    // its text colour is set.
    if (ThemePalette().field) control->SetBackgroundColour(ToColour(ThemePalette().field));
    control->SetForegroundColour(ToColour(text));
}

// Text that fits its control: the display, labels and key captions keep their designed font size
// as the largest and shrink, down to a readable minimum, when the text would not fit otherwise.
#pragma once

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Below this many points text is no longer shrunk: a text field scrolls, a label wraps.
constexpr int MIN_TEXT_POINTS = 10;

// The width and height, in pixels, a text field has for its text (inside its padding).
wxSize TextAreaOf(wxTextCtrl* field);
// The largest size from `largest` down to `smallest` points at which `text` in `font` fits into
// `room` when `chrome` (padding and borders) is added; `smallest` when none does.
int FittingPoints(const wxWindow* window, const wxString& text, const wxFont& font, int largest,
                  int smallest, const wxSize& room, const wxSize& chrome = wxSize());

// Keeps a text field's text fitted: called whenever its text or size changes, it sets the font
// size at which the whole text fits, between `largest` and MIN_TEXT_POINTS.
void FitField(wxTextCtrl* field, int largest);
// A label given `width` pixels: shrunk to fit on one line, or wrapped at the smallest size.
void FitLabel(wxStaticText* label, int width, int largest);
// A key caption at the largest size, from `largest` down to `smallest`, at which it fits its
// button: a key whose caption fits keeps the designed size.
void FitCaption(wxButton* button, int largest, int smallest);
// The size a button needs for its caption at `points`, borders included.
wxSize CaptionNeeds(wxButton* button, int points);

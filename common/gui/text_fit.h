// Text that fits its control: the display, labels and key captions keep their designed font size
// as the largest and shrink, down to a readable minimum, when the text would not fit otherwise.
#pragma once

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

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
// `width` is the text area's width when known better than GTK knows it now (a new size not yet
// given to the field).
void FitField(wxTextCtrl* field, int largest, int width = -1);
// What a field takes of its width besides its text area: padding, border, icons.
int TextChromeWidth(wxTextCtrl* field);
// The height inside a field's padding and border, where its text goes; -1 before it is on screen.
int ContentHeightOf(wxTextCtrl* field);
// Makes a single-line field at least as tall as its text at `points` needs, once it is on screen;
// true when it had to grow.
bool HoldTextHeight(wxTextCtrl* field, int points);
// A label given `width` pixels: shrunk to fit on one line, or wrapped at the smallest size.
void FitLabel(wxStaticText* label, int width, int largest);
// A key caption at the largest size, from `largest` down to `smallest`, at which it fits its
// button: a key whose caption fits keeps the designed size.
void FitCaption(wxButton* button, int largest, int smallest);
// The size a button needs for its caption at `points`, borders included.
wxSize CaptionNeeds(wxButton* button, int points);

// A single-line field without the theme's tall padding, so that it can be as small as its text.
void MakeCompact(wxTextCtrl* field);

// A picture button drawn as its picture alone: no padding, no border, no least size of the
// theme's, so a button of the picture's size shows all of it.
void MakeBare(wxWindow* button);

// A borderless single-line field whose text keeps the theme's usual distance from its sides.
void PadSides(wxTextCtrl* field);

// Where each choice of a radio box is drawn, in its parent's client coordinates, in choice order;
// empty before the box is on screen.
std::vector<wxRect> ChoiceRects(wxRadioBox* box);

// Moving texts between a window's controls and its model.
#pragma once

#include <wx/frame.h>
#include <wx/textctrl.h>

// Writes a model's text into a control without a change event, so nothing flows back into the
// model; leaves the control alone when it already shows the text.
void ShowText(wxTextCtrl* control, const wxString& text);

// `text` in lines of `width` characters, the last one shorter. GTK cannot draw one line of a few
// hundred thousand digits (they come out piled on each other) and lays out many short lines far
// faster than one long one.
wxString InLines(const wxString& text, size_t width);
// The number a field shows, without the line breaks InLines laid it out with.
wxString NumberText(const wxTextCtrl* control);
// A position in the field's text as a position in NumberText.
long NumberPosition(const wxTextCtrl* control, long position);

// Refuses characters typed into `control` beyond `limit`. Unlike the control's own maximum length,
// which GTK also applies to text the program writes, it leaves error texts and long results whole.
void LimitTyping(wxTextCtrl* control, long limit);
// How far the one-line displays (standard, scientific, programmer) take typing; the keys write
// longer texts ("ERROR: ...", long results), which the control's own maximum length would cut.
inline constexpr long TYPING_LIMIT = 14;

// Makes the frame itself the focus window, so its char hook sees the next key.
void FocusFrame(wxFrame* frame);
// True while the frame holds the focus as FocusFrame left it (no control of its own has it).
bool FrameHasFocus(const wxFrame* frame);

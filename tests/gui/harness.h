// Driving real windows under Xvfb with real input events (XTest), for the GUI tests.
#pragma once

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <functional>
#include <string>

// Handles pending events for about `ms` milliseconds.
void Pump(int ms);
// Pumps until `condition` holds or `timeoutMs` has passed; returns the condition.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// Moves the real pointer to the middle of `window` and clicks the left button.
void ClickOn(wxWindow* window);
// Presses and releases one key, by wxWidgets key code, through the X server, with the modifier
// keys (wxMOD_ALT, wxMOD_CONTROL, ...) held.
void PressKey(int keyCode, int modifiers = 0);
// Types text on the keyboard, character by character.
void TypeText(const std::string& text);
// Makes sure the keypad sends digits (WXK_NUMPAD0..9) rather than cursor keys.
void EnsureNumLock();

// Asks a top-level window to close the way a window manager's close box does (WM_DELETE_WINDOW).
void RequestClose(wxTopLevelWindow* window);
// The same for a window of another process, found by its title; false if there is none.
bool RequestCloseByTitle(const std::string& title);
// True while some mapped window on the display carries this title.
bool WindowWithTitleShown(const std::string& title);

// The shown top-level window of this process with this title, or null.
wxTopLevelWindow* FindFrame(const wxString& title);
// The child window with this id under `parent`, or null.
template <class T>
T* FindChild(wxWindow* parent, int id) {
    return dynamic_cast<T*>(parent->FindWindow(id));
}

// The text on the clipboard, and putting text there (pumping until the clipboard has it).
wxString Clipboard();
void SetClipboard(const wxString& text);

// What a calculator window's model shows in one text field of its report ("display", "bits"), or
// its bell count, read through the window (never while a command runs).
class CalcFrame;
std::string Shown(const CalcFrame* calc, const char* field);
int ShownBells(const CalcFrame* calc);

// Shows the frame, waits until it is mapped and lets it settle, so input reaches it.
void ShowAndSettle(wxTopLevelWindow* frame);

// What the screen shows in the client area of `window` now, read back from the X server; its
// children's rectangles (GetRect) locate them in the image. Moves the pointer off the window.
wxImage CaptureWindow(wxWindow* window);
// WCAG's contrast ratio of two colours, from 1 (equal) to 21 (black on white).
double ContrastRatio(const wxColour& a, const wxColour& b);
// The colour of most pixels of `image` (the background), and the pixel that stands out most
// against it (the text), within `area` of the image.
wxColour MostCommonColour(const wxImage& image, const wxRect& area);
wxColour MostDistinctColour(const wxImage& image, const wxRect& area, const wxColour& from);

// Where a picture button draws its picture: the area GTK gives the picture inside the button, in
// the button's own coordinates.
wxRect PictureArea(wxWindow* button);
// How many pop-up windows (open menus) the X server shows now.
int PopupsShown();

// Saves the whole screen as PNG when NUMARIX_SCREENSHOTS names a folder (for looking, not checks).
void MaybeScreenshot(const std::string& name);

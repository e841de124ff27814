// The monkey's own line to the X server, beside the toolkit's: sends real input through XTest,
// pings a window and sees its answer, and resizes a window as a window manager does. Kept apart
// from the tests, whose headers do not mix with Xlib's macros.
//
// Input goes out at once, without the pauses wxUIActionSimulator makes after every key and button
// (a yield and 20 ms of sleep each): the monkey's round trip after each event is what waits for
// the window.
#pragma once

#include <wx/textctrl.h>
#include <wx/toplevel.h>

class MonkeyX {
  public:
    MonkeyX();
    ~MonkeyX();
    MonkeyX(const MonkeyX&) = delete;
    MonkeyX& operator=(const MonkeyX&) = delete;

    // Sends ping number `serial` to `window` (a client message, after every request sent
    // before it); Answered() reaches it once the window's GUI thread has read it in its loop.
    void Ping(wxTopLevelWindow* window, long serial);
    static long Answered();
    // Asks for the window's new size and position as a window manager does.
    void MoveResize(wxTopLevelWindow* window, int x, int y, int width, int height);
    // Where a single-line text field draws its text: the screen point at the left end of the
    // text, half way down.
    static wxPoint TextStart(wxTextCtrl* field);
    // Gives `window` the keyboard focus, as the first click into it would.
    void Focus(wxTopLevelWindow* window);

    // Real input through XTest. Buttons: 1 left, 2 middle, 3 right.
    void MovePointer(int x, int y);
    void Button(int button, bool down);
    void Click(int button) {
        Button(button, true);
        Button(button, false);
    }
    // Presses and releases one key by wxWidgets key code (WXK_..., or a character), with the
    // modifiers (wxMOD_SHIFT, wxMOD_CONTROL, wxMOD_ALT) held; a character that needs Shift on
    // the keyboard gets it. False when the keyboard has no such key.
    bool Key(int keyCode, int modifiers = 0);
    void PressEscape() { Key(WXK_ESCAPE); }

  private:
    void* display_;
};

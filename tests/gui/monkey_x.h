// The monkey's own line to the X server, beside the toolkit's: pings a window and sees its answer,
// resizes a window as a window manager does, and presses Escape. Kept apart from the tests, whose
// headers do not mix with Xlib's macros.
#pragma once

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
    // Presses and releases Escape through XTest.
    void PressEscape();

  private:
    void* display_;
};

// Menus of a frame's menu bar opened from the keyboard: Alt and a title's underlined letter, or
// F10 for the first menu, as GTK's own windows do, whichever control has the focus.
#pragma once

#include <wx/frame.h>

typedef struct _GtkWidget GtkWidget;

// The GTK menu bar of a frame, or null when it has none.
GtkWidget* FrameMenuBar(wxFrame* frame);

// Opens the menu that the key asks for and true; false when the frame has no such menu.
bool OpenMenuForKey(wxFrame* frame, int keyCode, bool alt);

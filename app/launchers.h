// The five calculators the home window launches.
#pragma once

#include <wx/frame.h>
#include <wx/string.h>

struct Launcher {
    int id;
    const char* imageName;  // picture Resources/src/<imageName>.svg, else Resources/<imageName>.png
    // English, marked for the catalogs; the home window shows them translated.
    const char* caption;
    const char* title;
    // Creates the calculator's frame, not shown; it destroys itself when closed.
    wxFrame* (*create)(const wxString& title);
};

extern const Launcher LAUNCHERS[5];

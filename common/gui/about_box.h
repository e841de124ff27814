#pragma once

#include <wx/window.h>

// The program's About box, modal over `parent`.
void ShowAboutBox(wxWindow* parent);

// The description line of the About box (both contact addresses).
wxString AboutDescription();

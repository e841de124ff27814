// What a screen reader says for a control, through the desktop's accessibility toolkit (ATK on
// GTK, which AT-SPI reads).
#pragma once

#include <wx/window.h>

// The control's accessible name (what it is or does) and description (the longer hint).
void SetAccessibleName(wxWindow* window, const wxString& name);
void SetAccessibleDescription(wxWindow* window, const wxString& description);

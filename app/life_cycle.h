// Where the program lives and how its windows come and go.
#pragma once

#include <wx/frame.h>
#include <wx/string.h>
#include <wx/toplevel.h>

// Directory of the running executable, without a trailing separator.
extern wxString ExeDir;
// False once a calculator has closed and the home window has to come back.
extern bool HomeShown;

// Records ExeDir from the executable's path.
void RecordExeDir();

// Icon kinds: 0 home, 1 standard, 2 scientific, 3 converter, 4 programmer, 5 arbitrary precision.
// A missing file or another kind leaves the frame with the platform's default icon.
void SetFrameIcon(wxTopLevelWindow* frame, int kind);

// The two steps that close a calculator back to the home window. Each calculator's static event
// table binds its close event to a member CloseToHome that calls this.
void CloseToHome(wxFrame* frame);

// Where the program lives and how its windows come and go.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/frame.h>
#include <wx/string.h>
#include <wx/toplevel.h>

#include "calculators.h"

// Directory of the running executable, without a trailing separator.
extern wxString ExeDir;
// False once a calculator has closed and the home window has to come back.
extern bool HomeShown;

// Records ExeDir from the executable's path.
void RecordExeDir();

// The resource file at `relative` (written as "\Resources\x.png") beside the executable, or an
// empty string when there is none. Every picture and icon is found through it.
wxString ResourceFile(const wxString& relative);

// The picture drawn in Resources/src/<name>.svg, at `size` pixels on a normal screen and sharp at
// any scale; the ready-made Resources/<name>.png where the drawing is missing, or an empty bundle
// when neither is there.
wxBitmapBundle LoadPicture(const wxString& name, const wxSize& size);

// The icon of a window of `kind` (IconPicture names it). Each size is drawn from the kind's SVG
// drawings (the 16-pixel one from its own small drawing); without them the ready-made ICO file
// serves. A missing file leaves the frame with the platform's default icon.
void SetFrameIcon(wxTopLevelWindow* frame, CalcKind kind);

// The two steps that close a calculator back to the home window. Each calculator's static event
// table binds its close event to a member CloseToHome that calls this.
void CloseToHome(wxFrame* frame);

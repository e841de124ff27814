// The windows the home window's launchers open, one per calculator row.
#pragma once

#include <wx/frame.h>
#include <wx/string.h>

#include "calculators.h"

// The window id of the launcher of `kind`'s calculator: the launchers take the ids from 1000 on,
// in the home window's order.
inline constexpr int FIRST_LAUNCHER_ID = 1000;
constexpr int LauncherId(CalcKind kind) {
    return FIRST_LAUNCHER_ID + static_cast<int>(kind) - static_cast<int>(CalcKind::Standard);
}

// Creates the frame of `kind`'s calculator titled `title`, not shown; it destroys itself when
// closed. nullptr for the home window, which the program makes once at start.
wxFrame* MakeCalcWindow(CalcKind kind, const wxString& title);

// Opening each calculator window for the tests of its look under another desktop setting.
#pragma once

#include <wx/button.h>
#include <wx/frame.h>

#include <functional>
#include <string>
#include <vector>

#include "calc_frame.h"

struct CalcWindowMaker {
    std::string name;
    std::function<CalcFrame*()> make;
};

// The standard, scientific, programmer and converter windows.
std::vector<CalcWindowMaker> CalcWindows();

// A key's caption without the padding written around it.
wxString VisibleCaption(const wxButton* button);

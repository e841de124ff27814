// The standard calculator's window: an expression line, the display and 28 keys, no menus.
#pragma once

#include "decimal_calc.h"

extern const DecimalWindow STANDARD_WINDOW;

// The decimal window of the standard kind, by its title.
class StandardCalc : public DecimalCalc {
  public:
    explicit StandardCalc(const wxString& title) : DecimalCalc(STANDARD_WINDOW, title) {}
};

// What the home window's Standard launcher creates (not shown yet).
wxFrame* CreateStandard(const wxString& title);

// The scientific calculator's window: the five menus, an expression line, the display and 56
// keys in 14 rows of 4.
#pragma once

#include "decimal_calc.h"

extern const DecimalWindow SCIENTIFIC_WINDOW;

// The decimal window of the scientific kind, by its title.
class ScientificCalc : public DecimalCalc {
  public:
    explicit ScientificCalc(const wxString& title) : DecimalCalc(SCIENTIFIC_WINDOW, title) {}
};

// What the home window's Scientific launcher creates (not shown yet).
wxFrame* CreateScientific(const wxString& title);

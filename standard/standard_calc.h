// The standard calculator's window: an expression line, the display and 28 keys.
#pragma once

#include "calc_frame.h"
#include "standard_model.h"

class StandardCalc : public CalcFrame {
  public:
    explicit StandardCalc(const wxString& title);

  private:
    StandardModel model_;
};

// What the home window's Standard launcher creates (not shown yet).
wxFrame* CreateStandard(const wxString& title);

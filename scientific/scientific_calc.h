// The scientific calculator's window: the five menus, an expression line, the display and 56
// keys in 14 rows of 4.
#pragma once

#include "calc_frame.h"
#include "scientific_model.h"

class ScientificCalc : public CalcFrame {
  public:
    explicit ScientificCalc(const wxString& title);

    const ScientificModel& Model() const { return model_; }

  private:
    ScientificModel model_;
};

// What the home window's Scientific launcher creates (not shown yet).
wxFrame* CreateScientific(const wxString& title);

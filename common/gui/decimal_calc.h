// The window of a double-precision calculator: the expression line, the display and the keypad of
// its model, under the five menus or none. The standard and scientific windows are this window
// with the data of their kind.
#pragma once

#include <memory>

#include "calc_frame.h"

struct DecimalWindow {
    CalcKind kind;     // its row: title, icon and menu bar (an empty bar where it has none)
    int keypadPoints;  // the size of the keys' captions
    std::unique_ptr<CalcModel> (*makeModel)();
};

class DecimalCalc : public CalcFrame {
  public:
    DecimalCalc(const DecimalWindow& kind, const wxString& title);

  private:
    // The model is made before the frame, which keeps a reference to it.
    DecimalCalc(const DecimalWindow& kind, const wxString& title, std::unique_ptr<CalcModel> model);

    std::unique_ptr<CalcModel> model_;
};

// The standard calculator: four operations, remainder, square, square root, reciprocal, sign and
// one memory, applied strictly left to right. The display text is the entry and the operand: it
// is read back as a number whenever an operation needs it.
#pragma once

#include "double_model.h"

class StandardModel : public DoubleModel {
  public:
    StandardModel();

    // The keyboard keys of the key map; no menu, no option.
    CalcInputs Inputs() const override;

  private:
    // A key press by wxWidgets key code; keys outside the key map do nothing.
    bool Key(int code) override;
};

// The standard calculator's window: an expression line, the display and 28 keys.
#pragma once

#include "calc_frame.h"
#include "standard_model.h"

class StandardCalc : public CalcFrame {
  public:
    explicit StandardCalc(const wxString& title);

  private:
    void TakeTypedText() override;
    void ShowModelTexts() override;
    int ModelBells() const override { return model_.Bells(); }
    std::vector<int> ModelDisabledIds() const override { return model_.DisabledIds(); }
    void PressId(int id) override { model_.Press(id); }
    void PressKeyCode(int code) override { model_.Key(code); }

    StandardModel model_;
};

// What the home window's Standard launcher creates (not shown yet).
wxFrame* CreateStandard(const wxString& title);

// The programmer calculator's window: an expression line, the display, the base selector with the
// number in all four bases beside it, and 42 keys.
#pragma once

#include <wx/radiobox.h>
#include <wx/stattext.h>

#include "calc_frame.h"
#include "programmer_model.h"

class BaseCalc : public CalcFrame {
  public:
    explicit BaseCalc(const wxString& title);

    wxRadioBox* baseSelector;                      // id 1280, choices in NumberBase order
    wxStaticText* radixLabels[NUMBER_BASE_COUNT];  // HEX, DEC, OCT, BIN

    const ProgrammerModel& Model() const { return model_; }

  private:
    void OnBaseSelected(wxCommandEvent& event);
    void ShowOwnFields(const CalcReport& report) override;
    // The labels too: each shrinks or wraps to stay inside the window.
    void FitTexts() override;
    // Moves each label beside its choice of the selector.
    void LineUpLabels();
    // The values wrap to whatever width the window has, so the keys and the selector with the
    // longest unbroken value beside it set the least width, not the values as wrapped now.
    wxSize LeastClientSize() const override;

    ProgrammerModel model_;
    int labelPoints_ = 0;  // the labels' designed size
    wxBoxSizer* labelColumn_ = nullptr;
    wxSizerItem* labelGaps_[NUMBER_BASE_COUNT] = {};  // the space above each label
    int gapHeights_[NUMBER_BASE_COUNT] = {};          // and its height
};

// What the home window's Programmer launcher creates (not shown yet).
wxFrame* CreateProgrammer(const wxString& title);

// The programmer calculator's window: an expression line, the display, the base selector with the
// number in all four bases beside it, and 42 keys.
#pragma once

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

#include "num_text.h"
#include "programmer_model.h"

class BaseCalc : public wxFrame {
  public:
    explicit BaseCalc(const wxString& title);

    wxTextCtrl* expressionLine;
    wxNumText* display;
    wxRadioBox* baseSelector;                      // id 1280, choices in NumberBase order
    wxStaticText* radixLabels[NUMBER_BASE_COUNT];  // HEX, DEC, OCT, BIN
    std::vector<wxButton*> buttons;                // keypad order, ids 1281 to 1322

    const ProgrammerModel& Model() const { return model_; }

  private:
    void OnButton(wxCommandEvent& event);
    void OnBaseSelected(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    // Typing into the display field itself.
    void CloseToHome(wxCloseEvent& event);
    // The model's texts, key states and bells into the controls; the focus back to the frame.
    void ShowModel();
    void TakeTypedText();

    ProgrammerModel model_;
    int bellsRung_ = 0;

    wxDECLARE_EVENT_TABLE();
};

// What the home window's Programmer launcher creates (not shown yet).
wxFrame* CreateProgrammer(const wxString& title);

// The standard calculator's window: an expression line, the display and 28 keys.
#pragma once

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <vector>

#include "num_text.h"
#include "standard_model.h"

class StandardCalc : public wxFrame {
  public:
    explicit StandardCalc(const wxString& title);

    wxTextCtrl* expressionLine;
    wxNumText* display;
    std::vector<wxButton*> buttons;  // keypad order, ids 1030 to 1057

  private:
    void OnButton(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void CloseToHome(wxCloseEvent& event);
    // The model's texts, key states and bells into the controls; the focus back to the frame.
    void ShowModel();
    void TakeTypedText();

    StandardModel model_;
    int bellsRung_ = 0;

    wxDECLARE_EVENT_TABLE();
};

// What the home window's Standard launcher creates (not shown yet).
wxFrame* CreateStandard(const wxString& title);

// The unit converter's window: a category list, two number fields with their unit lists, and a
// keypad of 15 keys.
#pragma once

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>

#include <vector>

#include "convertor_model.h"
#include "num_text.h"

class ConvertorCalc : public wxFrame {
  public:
    explicit ConvertorCalc(const wxString& title);

    wxChoice* categoryList;
    wxNumText* upperField;
    wxChoice* upperUnitList;
    wxNumText* lowerField;
    wxChoice* lowerUnitList;
    std::vector<wxButton*> buttons;  // keypad order, ids 1185 to 1199

  private:
    void OnButton(wxCommandEvent& event);
    void OnList(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnUpperFieldClick(wxMouseEvent& event);
    void OnLowerFieldClick(wxMouseEvent& event);
    void CloseToHome(wxCloseEvent& event);
    // The model's texts, lists, key states and bells into the controls; the focus back to the
    // frame.
    void ShowModel();
    void TakeTypedText();

    ConvertorModel model_;
    int shownCategory_ = -1;  // the category whose units the unit lists hold
    long bellsRung_ = 0;

    wxDECLARE_EVENT_TABLE();
};

// What the home window's Convertor launcher creates (not shown yet).
wxFrame* CreateConvertor(const wxString& title);

// The unit converter's window: a category list, two number fields with their unit lists, and a
// keypad of 15 keys.
#pragma once

#include <wx/choice.h>

#include "calc_frame.h"
#include "converter_model.h"

class ConvertorCalc : public CalcFrame {
  public:
    explicit ConvertorCalc(const wxString& title);

    wxChoice* categoryList;
    wxNumText* upperField;
    wxChoice* upperUnitList;
    wxNumText* lowerField;
    wxChoice* lowerUnitList;

  private:
    void OnList(wxCommandEvent& event);
    void OnUpperFieldClick(wxMouseEvent& event);
    void OnLowerFieldClick(wxMouseEvent& event);
    void ClickField(wxNumText* field);
    void ShowOwnFields(const CalcReport& report) override;
    // Keys the converter does not use pass on silently.
    bool TakesKey(int code) const override;
    // Copy and paste work on the input field.
    wxTextCtrl* EntryField() const override;

    ConvertorModel model_;
    int shownCategory_ = -1;  // the category whose units the unit lists hold
    UnitList shownUnits_;
    wxNumText* inputField_ = nullptr;  // the field that typing and pasting edit
};

// What the home window's Convertor launcher creates (not shown yet).
wxFrame* CreateConvertor(const wxString& title);

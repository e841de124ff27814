// The unit converter's window: a category list, two number fields with their unit lists, and a
// keypad of 15 keys.
#pragma once

#include <wx/choice.h>

#include "calc_frame.h"
#include "convertor_model.h"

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
    void TakeTypedText() override;
    void ShowModelTexts() override;
    int ModelBells() const override { return static_cast<int>(model_.Bells()); }
    std::vector<int> ModelDisabledIds() const override { return model_.DisabledKeys(); }
    void PressId(int id) override { model_.Press(id); }
    void PressKeyCode(int code) override { model_.Key(code); }
    // Keys the converter does not use pass on silently.
    bool TakesKey(int code) const override;
    // Copy and paste work on the input field.
    wxString CopiedText() const override;
    void PasteText(const wxString& text) override;

    ConvertorModel model_;
    int shownCategory_ = -1;  // the category whose units the unit lists hold
};

// What the home window's Convertor launcher creates (not shown yet).
wxFrame* CreateConvertor(const wxString& title);

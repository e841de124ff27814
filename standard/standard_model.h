// The standard calculator: four operations, remainder, square, square root, reciprocal, sign and
// one memory, applied strictly left to right. The display text is the entry and the operand: it
// is read back as a number whenever an operation needs it.
#pragma once

#include <wx/string.h>

#include <vector>

#include "calc_model.h"
#include "double_entry.h"
#include "standard_keys.h"

class StandardModel : public CalcModel, private DoubleEntry {
  public:
    StandardModel();

    std::vector<KeySpec> Keys() const override;
    CalcReport Report() const override;
    // The keyboard keys of the key map; no menu, no option.
    CalcInputs Inputs() const override;
    wxString EntryText() const override { return entry_.display; }
    // Ids of the disabled buttons, ascending.
    std::vector<int> DisabledIds() const override;

  private:
    // A click on the button with this id; false when the keypad has no such button. A disabled
    // button does nothing, as in the window.
    bool Press(int id) override;
    // A key press by wxWidgets key code; keys outside the key map do nothing.
    bool Key(int code) override;
    // The display's text becomes `text`, as typed into it (not filtered).
    void Type(const wxString& text) override { entry_.display = text; }
    bool EntryStartsAfresh() const override { return DigitStartsAfresh(); }
    bool ReadsAsNumber(const wxString& text) const override;
    // A pasted number is the entry, also right after an operator: 7 + paste = adds it.
    void TakePaste(const wxString& entry) override;
    void Beep() override { Bell(); }
};

// What the two double-precision calculators (standard and scientific) are alike in: a decimal
// entry whose operations are rows of tables, a keypad of a key table, the display as the field
// that typing and pasting edit, and one report. Each calculator adds its keyboard, and the
// scientific one its menus and history.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

#include "calc_model.h"
#include "double_entry.h"

class DoubleModel : public CalcModel, protected DoubleEntry {
  public:
    std::vector<KeySpec> Keys() const override;
    // The display, expression line and bells, the calculator's own fields, the disabled keys.
    CalcReport Report() const override;
    wxString EntryText() const override { return entry_.display; }
    // Ids of the disabled keys, ascending.
    std::vector<int> DisabledIds() const override;

  protected:
    // `keys` (`keyCount` of them) is the keypad in the window's order; see DoubleEntry for the
    // tables and `factorListShortens`.
    template <size_t N, size_t M>
    DoubleModel(const ActionKey* keys, size_t keyCount, const DoubleOperator (&operators)[N],
                const DoubleFunction (&functions)[M], bool factorListShortens)
        : DoubleEntry(operators, functions, factorListShortens), keys_(keys), keyCount_(keyCount) {}

    // A click on a key of the keypad (a disabled one does nothing); any other id goes to
    // PressOther.
    bool Press(int id) override;
    // An id no key has: false unless the calculator has a command of that id.
    virtual bool PressOther(int) { return false; }
    // The calculator's own report fields, between the bells and the disabled keys.
    virtual void ReportOwnFields(CalcReport&) const {}

  private:
    // The display's text becomes `text`, as typed into it (not filtered).
    void Type(const wxString& text) override { entry_.display = text; }
    bool EntryStartsAfresh() const override { return DigitStartsAfresh(); }
    // A number as the display writes one: sign, point, exponent, within the longest result.
    bool ReadsAsNumber(const wxString& text) const override;
    // A pasted number is the entry, also right after an operator: 7 + paste = adds it.
    void TakePaste(const wxString& entry) override;
    void Beep() override { Bell(); }

    const ActionKey* keys_;
    size_t keyCount_;
};

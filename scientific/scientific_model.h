// The calculation state of one scientific calculator window and the operations its buttons, keys
// and menu commands run. Headless: the window copies the texts and flags back into its controls,
// rings the bell as often as `bells` grew, and carries out the pending request.
#pragma once

#include <wx/string.h>

#include <vector>

#include "calc_menus.h"
#include "calc_model.h"
#include "double_entry.h"
#include "scientific_tables.h"

class ScientificModel : public CalcModel, public DoubleEntry {
  public:
    ScientificModel();

    // A button click or a menu command; false when the window has no such id. A click on a
    // disabled key (MC, MR with an empty memory) does nothing.
    bool Press(int id) override;
    // A key-down on the frame; false when the key table does not map it.
    bool Key(int code) override;
    // The display's text as the user typed it.
    void Type(const wxString& text) override { entry_.display = text; }

    std::vector<KeySpec> Keys() const override;
    CalcReport Report() const override;
    wxString EntryText() const override { return entry_.display; }
    bool EntryStartsAfresh() const override { return DigitStartsAfresh(); }
    wxString HistoryText() const override { return historyText_; }

    // Operations of the menus (scientific_tools.cpp). Each menu command leaves `newEntry` false.
    void InsertConstant(double v);
    void ConvertUnit(double f);
    // Random and the prime and factor tools of the Misc menu.
    void NumberTool(const CalcMenuItem& tool);

    const wxString& Display() const { return entry_.display; }
    const wxString& Expression() const { return entry_.expression; }
    // Ids of the keys that are disabled now, ascending.
    std::vector<int> DisabledIds() const override;

    // The request of the last menu command, cleared when taken. "Save Result" writes
    // ResultText(Expression(), Display()).
    CalcRequest TakeRequest() override;

  private:
    bool ReadsAsNumber(const wxString& text) const override;
    // A pasted number is the entry, also right after an operator: 7 + paste = adds it.
    void TakePaste(const wxString& entry) override;
    void Beep() override { Bell(); }
    bool MenuCommand(int id);
    void RunMenuItem(const CalcMenuItem& item);
    // Appends the expression line and the value to the history, also after a failure.
    void Record(bool binary) override;

    wxString historyText_;
    CalcRequest request_ = CalcRequest::None;
};

// The calculation state of one scientific calculator window and the operations its buttons, keys
// and menu commands run. Headless: the window copies the texts and flags back into its controls,
// rings the bell as often as `bells` grew, and carries out the pending request.
#pragma once

#include <wx/string.h>

#include "calc_menus.h"
#include "double_model.h"
#include "scientific_tables.h"

class ScientificModel : public DoubleModel {
  public:
    ScientificModel();

    // The File, Constants, Units, Misc and Help commands and the keyboard keys of the key table.
    CalcInputs Inputs() const override;
    wxString HistoryText() const override { return historyText_; }
    // The request of the last menu command, cleared when taken. "Save Result" writes
    // ResultText(expression, display).
    CalcRequest TakeRequest() override;

  private:
    // A menu command; false when the window has no such id. Every menu command ends the entry.
    bool PressOther(int id) override;
    // A key-down on the frame; false when the key table does not map it.
    bool Key(int code) override;
    // The history, after the bells.
    void ReportOwnFields(CalcReport& report) const override;

    // Operations of the menus (scientific_tools.cpp). Each menu command leaves `newEntry` false.
    void InsertConstant(double v);
    void ConvertUnit(double f);
    // Random and the prime and factor tools of the Misc menu.
    void NumberTool(const CalcMenuItem& tool);
    bool MenuCommand(int id);
    void RunMenuItem(const CalcMenuItem& item);
    // Appends the expression line and the value to the history, also after a failure.
    void Record(bool binary) override;

    wxString historyText_;
    CalcRequest request_ = CalcRequest::None;
};

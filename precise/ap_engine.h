// The arbitrary-precision calculator's operations on its state, behind ApModel: the shared decimal
// entry on big floats, and the operations of its tables (ap_operations.h). Long work looks at the
// one token of the event, which ApModel::Run makes the thread's current one (cancel.h). Every
// operation runs on the thread that called ApModel::Run, after the window's precision was applied
// there.
#pragma once

#include <NTL/RR.h>
#include <NTL/ZZ.h>
#include <wx/string.h>

#include <functional>

#include "ap_operations.h"
#include "ap_state.h"
#include "calc_menus.h"
#include "decimal_entry.h"

class ApEngine : public DecimalEntry {
  public:
    ApEngine();

    ApState state;
    // Finished calculations, appended only (see ap_state.h).
    wxString historyText;
    // Bells asked for since the window opened; never rolled back, so the window's count of bells
    // already rung stays below it.
    int bells = 0;
    // Told each new expression line on the thread that runs the event, before the work it names.
    std::function<void(const wxString&)> expressionShown;

    // Everything a command may change but the history and the bells.
    struct Snapshot {
        EntryState entry;
        ApState state;
    };
    Snapshot Save() const { return {entry_, state}; }
    void Restore(const Snapshot& snapshot);

    // The operation of a button or keyboard key (ap_engine.cpp).
    void RunKey(KeyAction key);
    // A menu command: files, history, Exit, About, constants, units, tools (ap_menu.cpp).
    void MenuCommand(int id);
    // Text typed into the display: the entry, even right after an operator.
    void TypeDisplay(const wxString& text);
    void ShowError(const wxString& text) { entry_.display = text; }

    // The precision in force (ap_display.cpp): the bits asked for, at least 53, and the digits
    // asked for, at most as many as those bits carry.
    int BitsValue() const;
    int DigitsValue() const;
    ApPrecision Precision() const { return {BitsValue(), DigitsValue()}; }
    // The precision fields show the precision in force, which becomes the one asked for.
    void ShowPrecisionInForce();
    void ShowTimeLabel();

  private:
    // The entry on big floats (ap_engine.cpp).
    void Beep() override { ++bells; }
    void Evaluate() override;
    wxString ResultText() const override { return state.resultText; }
    void TakeOperand() override;
    void ShowNegated() override;
    bool StoreMemory(bool negate) override;
    void RecallMemory() override;
    void ForgetMemory() override { state.memory = 0; }
    void ResetCalculation() override;
    void ApplyFunction(const ApFunction& function);

    // Reading and writing the display, the expression line and the history (ap_display.cpp).
    bool ReadDisplayValue(NTL::RR& x);
    void ShowFloat(const NTL::RR& v);
    void ShowInteger(const NTL::ZZ& n);
    void ShowExpression(const wxString& text) {
        entry_.expression = text;
        if (expressionShown) expressionShown(text);
    }
    bool ShowCall(const wxString& name, bool wholeArgument);
    void ShowName(const wxString& name, bool withParens);
    void AppendHistory(bool fromResult);

    // The Misc menu's number tools (ap_menu.cpp, ap_tools.cpp).
    void RunTool(const CalcMenuItem& tool);
    void NumberTool(const CalcMenuItem& tool, const NTL::RR& x);
};

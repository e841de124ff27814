// The standard calculator: four operations, remainder, square, square root, reciprocal, sign and
// one memory, applied strictly left to right. The display text is the entry and the operand: it
// is read back as a number whenever an operation needs it.
#pragma once

#include <wx/string.h>

#include <vector>

#include "calc_model.h"
#include "standard_keys.h"

class StandardModel : public CalcModel {
  public:
    // A click on the button with this id; false when the keypad has no such button. A disabled
    // button does nothing, as in the window.
    bool Press(int id) override;
    // A key press by wxWidgets key code; keys outside the key map do nothing.
    bool Key(int code) override;
    // The display's text becomes `text`, as typed into it (not filtered).
    void Type(const wxString& text) override;

    std::vector<KeySpec> Keys() const override;
    CalcReport Report() const override;
    wxString EntryText() const override { return display_; }

    const wxString& Display() const { return display_; }
    const wxString& Expression() const { return expression_; }
    const wxString& MemoryText() const { return memoryText_; }
    // Ids of the disabled buttons, ascending.
    std::vector<int> DisabledIds() const override;

    // The engine operations the keys run.
    void EnterDigit(char d);
    void EnterOperator(char op);
    void Equals();
    void EnterPoint();
    void ChangeSign();
    void ShowFunctionText(const char* name);
    void SquareRoot();
    void Square();
    void Reciprocal();
    void Backspace();
    void Clear(bool entryOnly);
    void MemoryStore(bool add);
    void MemoryClear();
    void MemoryRecall();

  private:
    bool ReadsAsNumber(const wxString& text) const override;
    // A pasted number is the entry, also right after an operator: 7 + paste = adds it.
    void TakePaste(const wxString& entry) override;
    void RunKey(const StandardKey& key);
    void Evaluate();
    void ShowExpression(const wxString& opText, const wxString& left, const wxString& right);
    // Error texts and factor lists block every key that would read or extend the display.
    bool InError() const;
    // An overflowed result, which reads back as infinite.
    bool ShowsInfinity() const;
    void Refuse() { Bell(); }
    double DisplayValue() const;
    void ShowValue(double x);

    wxString display_ = "0";
    wxString expression_;
    double accumulator_ = 0;
    double leftOperand_ = 0;
    wxString leftText_ = "0";
    bool startNewEntry_ = false;
    char pendingOp_ = 0;
    wxString memoryText_;
    bool memoryKeysEnabled_ = false;
};

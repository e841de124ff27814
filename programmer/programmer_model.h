// What the programmer calculator does behind its keys, without a window: the display and
// expression texts, the four radix labels, the keys enabled in the current base and the bells
// the window owes the user.
#pragma once

#include <wx/string.h>

#include <optional>
#include <vector>

#include "base_value.h"
#include "calc_model.h"
#include "error_texts.h"
#include "programmer_keys.h"
#include "programmer_ops.h"

// The display shows ERROR_INVALID_INPUT when its own text, typed or pasted into the field, is no
// number of the current base (empty, a digit of a larger base, or beyond 64 bits).

// The base selector's choices, as its options name them.
extern const char* const BASE_NAMES[NUMBER_BASE_COUNT];

// The base the calculator starts in, and the selector with it.
constexpr NumberBase PROGRAMMER_FIRST_BASE = DEC;

// The keys run the entry verbs (ProgrammerEntry), which only the model's own keys reach.
class ProgrammerModel : public CalcModel, private ProgrammerEntry {
  public:
    ProgrammerModel();

    std::vector<KeySpec> Keys() const override;
    CalcReport Report() const override;
    // The key codes of the keyboard table and the base selector.
    CalcInputs Inputs() const override;
    // Ids of the keys that are disabled now, ascending.
    std::vector<int> DisabledIds() const override;
    wxString EntryText() const override { return display_; }
    // The display without the blanks that group binary digits.
    wxString CopyText() const override;

  private:
    // A click on the button with this id; false when the keypad has no such button. A disabled
    // button does nothing.
    bool Press(int id) override;
    // A key press by wxWidgets key code. Digits pass the digit filter; keys that stand for no
    // button only beep (and give false).
    bool Key(int code) override;
    // The display's text as the user typed it into the field.
    void Type(const wxString& text) override;
    // "base" with HEX, DEC, OCT or BIN: a choice of the base selector. Choosing the selected base
    // again changes nothing, as the selector sends no event for it.
    bool Option(const wxString& name, const wxString& value) override;

    // What the keys run.
    void EnterDigit(char digit) override;
    void Backspace() override;
    void ChangeSign() override;
    void Clear(bool entryOnly) override;
    void Operator(BinaryOp op) override;
    void Function(UnaryOp op) override;
    void Equals() override;
    void MemoryStore(bool subtract) override;
    void MemoryRecall() override;
    void MemoryClear() override;

    // The base selector's choice: the shown number and the expression in the new base.
    void ChangeBase(NumberBase newBase);
    // Applies the pending operation to the shown number, into result_.
    void Compute();

    // A number of the current base that the display could show: its digits (grouped or not in
    // binary), a sign, within 64 bits.
    bool ReadsAsNumber(const wxString& text) const override;
    bool EntryStartsAfresh() const override;
    // A pasted number is shown in the current base's own writing, and in all four bases beside
    // it; it is the entry, also right after an operator.
    void TakePaste(const wxString& entry) override;
    bool ErrorShown() const;
    void Beep() { Bell(); }
    // The display's number in the current base; on text that is none, the display shows
    // ERROR_INVALID_INPUT and the result is empty.
    std::optional<BaseValue> ReadDisplay();
    // The display for a key that reads it; nothing, with the bell, while an error is shown or the
    // text is no number of the base.
    std::optional<BaseValue> ReadOperand();
    // Applies the pending operation and shows its result; false, with the bell, when an error is
    // shown before or after.
    bool ComputeAndShow();
    void Show(const BaseValue& v);
    void ShowLabels(const BaseValue& v);
    // v's text in `textBase` as the expression line writes it: binary text without its spaces.
    static wxString ExpressionText(const BaseValue& v, NumberBase textBase);
    void WriteBinaryExpression(const BaseValue& a, BinaryOp op, const BaseValue& b);
    void RewriteExpression(NumberBase oldBase, NumberBase newBase);

    BaseValue result_;
    BaseValue operand_;
    BaseValue memory_;
    NumberBase base_ = PROGRAMMER_FIRST_BASE;
    bool newEntry_ = false;
    std::optional<BinaryOp> pendingOp_;
    bool memoryStored_ = false;
    wxString display_ = "0";
    wxString expression_;
    wxString labels_[NUMBER_BASE_COUNT] = {"0", "0", "0", "0"};
};

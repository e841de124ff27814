// The decimal entry of the double-precision calculators (standard and scientific): values are
// carried from one operation to the next as display text, read with DisplayToDouble and written
// with FormatDouble, and each calculator's operations are rows of a table.
#pragma once

#include <wx/string.h>

#include <cstddef>

#include "call_form.h"
#include "decimal_entry.h"

// What an operation gives: a value, or the error text the display shows instead.
struct DoubleOutcome {
    DoubleOutcome(double v) : value(v) {}  // NOLINT: a value converts implicitly
    DoubleOutcome(const char* errorText) : error(errorText) {}
    double value = 0;
    const char* error = nullptr;
};

// A binary operation, applied to the left operand a and the display's value b.
struct DoubleOperator {
    KeyAction key;
    const char* symbol;  // written between the operands in the expression line
    bool wholeOperands;  // the expression line shows both operands cut at their point
    // The error text for operands outside the domain; null where there is none.
    const char* (*check)(double a, double b);
    DoubleOutcome (*apply)(double a, double b);
};

// A function of the display's value. A value that is no number lies outside the domain.
struct DoubleFunction {
    KeyAction key;
    const char* name;
    CallForm form;
    const char* (*check)(double x);  // as DoubleOperator::check
    double (*apply)(double x);
};

class DoubleEntry : public DecimalEntry {
  protected:
    // `factorListShortens`: see EntryRules.
    template <size_t N, size_t M>
    DoubleEntry(const DoubleOperator (&operators)[N], const DoubleFunction (&functions)[M],
                bool factorListShortens)
        : DecimalEntry(DoubleRules(factorListShortens)),
          operators_(operators),
          operatorCount_(N),
          functions_(functions),
          functionCount_(M) {}

    // Runs the key's entry operation, operator or function; false when the tables have none.
    bool RunKey(KeyAction key);
    // Writes the call into the expression line and the function's value, or its error, into the
    // display. On a blocked display both steps ring the bell.
    void ApplyFunction(const DoubleFunction& function);
    // The expression line shows name(display), the display cut at its point when `wholePart`.
    // False, after the bell, on a blocked display.
    bool ShowCall(const wxString& name, bool wholePart);
    bool ShowName(const wxString& name, bool withParens);
    bool ShowCall(const wxString& name, CallForm form);
    // What the calculator keeps of each finished calculation: nothing here.
    virtual void Record(bool binary);

    double result_ = 0;
    double operand_ = 0;
    // The display when the operator key was pressed: the left part of the expression line.
    wxString operandText_ = "0";
    double memory_ = 0;

  private:
    static EntryRules DoubleRules(bool factorListShortens);

    void Evaluate() override;
    wxString ResultText() const override;
    void TakeOperand() override;
    void ShowNegated() override;
    bool StoreMemory(bool negate) override;
    void RecallMemory() override;
    void ForgetMemory() override;
    void ResetCalculation() override;

    const DoubleOperator* FindOperator(KeyAction key) const;

    const DoubleOperator* operators_;
    size_t operatorCount_;
    const DoubleFunction* functions_;
    size_t functionCount_;
};

// A result that is no number (infinity minus infinity) has no text of its own: it shows as
// undefined, never as "nan".
wxString DoubleResultText(double v);
// A function value that is no number came from an argument outside the function's domain.
wxString DoubleValueText(double v);
// The digits before the first point, as the integer operations show their operands.
wxString CutAtPoint(const wxString& text);

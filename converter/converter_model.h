// The unit converter's state and operations, without any window: two number fields with a unit
// each, one of which is the input that typing edits and that the other field follows.
#pragma once

#include <wx/string.h>

#include <vector>

#include "calc_model.h"
#include "converter_keys.h"
#include "decimal_entry.h"
#include "unit_catalogue.h"

enum class ConvertorField { Upper, Lower };

class ConvertorModel : public CalcModel {
  public:
    ConvertorModel();
    // Its fields ring the bell of the model that made them.
    ConvertorModel(const ConvertorModel&) = delete;
    ConvertorModel& operator=(const ConvertorModel&) = delete;

    std::vector<KeySpec> Keys() const override;
    CalcReport Report() const override;
    // The keyboard keys of the key table and the three lists and the click on a field as options.
    CalcInputs Inputs() const override;
    wxString EntryText() const override { return Input().Text(); }
    // Ids of the keys the window shows disabled, ascending.
    std::vector<int> DisabledIds() const override { return {CONVERTOR_BLANK_KEY}; }

  private:
    // A click on a keypad key; false when no key has that id.
    bool Press(int id) override;
    // A key press with a wxWidgets key code; false (and nothing changes) when the key is not one
    // of the converter's.
    bool Key(int code) override;
    // The input field's text as the person typed it; it is read when the next operation needs
    // it, not converted at once.
    void Type(const wxString& text) override { Input().Text() = text; }
    // "click" with "upper" or "lower", "category", "upper-unit" and "lower-unit" with a list index.
    bool Option(const wxString& name, const wxString& value) override;
    // A number as the fields write one: sign, point, exponent, within the longest result.
    bool ReadsAsNumber(const wxString& text) const override;
    // A pasted number replaces the input and is converted at once, as the keypad's entry is.
    void TakePaste(const wxString& entry) override;

    // A click on a number field: that field becomes the input.
    void ClickField(ConvertorField field);
    // A choice in one of the three lists; false for an index the list does not hold.
    bool SelectCategory(int category);
    bool SelectUpperUnit(int unit);
    bool SelectLowerUnit(int unit);

    // One number field as the keypad edits it: the decimal entry under the converter's rules, its
    // display the field's text. A field computes nothing of its own; the model converts after the
    // keys that change a number.
    class Field : public DecimalEntry {
      public:
        Field(ConvertorModel& model, size_t digitLimit);
        wxString& Text() { return entry_.display; }
        const wxString& Text() const { return entry_.display; }

      private:
        static EntryRules Rules(size_t digitLimit);
        void Beep() override;
        // Rewritten in the result format, so "12." becomes "-12".
        void ShowNegated() override;
        void Evaluate() override {}
        wxString ResultText() const override { return entry_.display; }
        void TakeOperand() override {}
        bool StoreMemory(bool) override { return false; }
        void RecallMemory() override {}
        void ForgetMemory() override {}
        void ResetCalculation() override {}

        ConvertorModel& model_;
    };

    // The key's entry verb on the input field (CE clears the upper one), and the conversion.
    void RunKey(KeyAction action);
    Field& Input() { return upperIsInput_ ? upper_ : lower_; }
    const Field& Input() const { return upperIsInput_ ? upper_ : lower_; }
    // Re-expresses the input field's number in the other field's unit.
    void ConvertFromInput();
    // The lower field follows the upper one, whichever is the input.
    void ConvertUpperToLower();

    UnitList units_;
    int category_ = 1;
    int upperUnit_ = 0;
    int lowerUnit_ = 1;
    bool upperIsInput_ = true;
    Field upper_;
    Field lower_;
};

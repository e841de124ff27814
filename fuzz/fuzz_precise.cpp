// Fuzz target: the arbitrary-precision calculator's model, every button, key and menu command of
// its tables (constants, units and number tools included), the two precision fields and any typed
// or pasted text. Commands run with a cancel token that the watchdog sets 100 ms after they start.
#include <string>

#include "ap_keys.h"
#include "ap_model.h"
#include "constant_table.h"
#include "fuzz_driver.h"
#include "precise_replay.h"

namespace {

// What the window hands the model.
enum class PreciseInput { Command, Key, Display, Bits, Digits };

// The one place this target calls into the model, as the window's event body does; false for an
// id or key code the window does not have. `cancelled` tells whether the event was cancelled.
bool RunPreciseEvent(ApModel& model, PreciseInput input, int number, const wxString& text,
                     const CancelToken& cancel, bool* cancelled) {
    *cancelled = false;
    switch (input) {
        case PreciseInput::Command:
        case PreciseInput::Key: {
            const ApEvent event =
                input == PreciseInput::Command ? ApEvent::Press(number) : ApEvent::Key(number);
            const bool known = model.Run(event, cancel);
            *cancelled = model.LastCancelled();
            model.TakeRequest();  // saving, the history window, Exit and About are the window's
            return known;
        }
        case PreciseInput::Display:
            model.TypeDisplay(text);
            return true;
        case PreciseInput::Bits:
            model.TypeBits(text);
            return true;
        case PreciseInput::Digits:
            // Typing into the digits field ends with the key's release, which sets the bits.
            if (model.TypeDigits(text)) model.DigitsKeyReleased();
            return true;
    }
    return false;
}

// The model as numarix-replay's precise calculator drives it, with the tokens it reads.
class PreciseFuzzModel : public ReplayModel {
  public:
    std::vector<ReplayKey> Keys() const override {
        std::vector<ReplayKey> keys;
        for (const ApButton& button : AP_BUTTONS)
            keys.push_back({button.key.id, button.key.caption});
        return keys;
    }
    bool Press(int id) override { return Run(PreciseInput::Command, id, wxString()); }
    void Key(int code) override { Run(PreciseInput::Key, code, wxString()); }
    void Type(const wxString& text) override { Run(PreciseInput::Display, 0, text); }
    bool Option(const wxString& name, const wxString& value) override {
        if (name == "bits") return Run(PreciseInput::Bits, 0, value);
        if (name == "digits") return Run(PreciseInput::Digits, 0, value);
        return false;
    }
    void Report(JsonWriter& json) const override { ReportPrecise(json, model_); }

    bool Cancelled() const { return cancelled_; }

  private:
    bool Run(PreciseInput input, int number, const wxString& text) {
        return RunPreciseEvent(model_, input, number, text, CurrentCancelToken(), &cancelled_);
    }

    ApModel model_;
    bool cancelled_ = false;
};

std::unique_ptr<ReplayModel> MakeModel() { return std::make_unique<PreciseFuzzModel>(); }

bool LastCancelled(const ReplayModel& model) {
    return static_cast<const PreciseFuzzModel&>(model).Cancelled();
}

bool IsErrorText(const std::string& text) {
    return text == kErrorDivideByZero || text == kErrorUndefined || text == kErrorInvalidInput ||
           text == kErrorOverflow || text == kErrorFunctionFailed;
}

bool ShownTextValid(const std::string& field, const std::string& text) {
    if (field == "time") {
        const size_t blank = text.find(' ');
        return blank != std::string::npos && blank > 0 && text.substr(blank) == " msec" &&
               IsDecimalText(text.substr(0, blank));
    }
    if (IsErrorText(text) || IsDecimalText(text) || IsFactorList(text)) return true;
    // A power of ten beyond any exponent a number holds: "1.0e(4.5e1749)".
    const size_t open = text.find("e(");
    if (open != std::string::npos && text.back() == ')')
        return IsDecimalText(text.substr(0, open)) &&
               IsDecimalText(text.substr(open + 2, text.size() - open - 3));
    // The factors found, then what could not be split.
    const std::string failed = std::string(", ") + kErrorFunctionFailed;
    return text.size() > failed.size() &&
           text.compare(text.size() - failed.size(), failed.size(), failed) == 0 &&
           IsFactorList(text.substr(0, text.size() - failed.size()));
}

const FuzzCalculator& Calculator() {
    static const FuzzCalculator calculator = [] {
        FuzzCalculator c;
        c.name = "precise";
        c.make = MakeModel;
        for (const ApButton& button : AP_BUTTONS) c.keyIds.push_back(button.key.id);
        for (const ApMenuItem& item : AP_MENU_ITEMS) c.menuIds.push_back(item.id);
        for (const ConstantItem& item : CONSTANTS) c.menuIds.push_back(item.id);
        for (const UnitItem& item : UNITS) c.menuIds.push_back(item.id);
        for (size_t i = 0; i < AP_KEY_CODE_COUNT; ++i) c.keyCodes.push_back(AP_KEY_CODES[i].code);
        // Empty, 0, the field's largest, beyond it, and junk.
        c.options = {
            {"bits", {"", "0", "1", "53", "350", "1000", "20000", "99999", "1e9", "-5"}, true},
            {"digits", {"", "0", "1", "30", "100", "1000", "5000", "9999", "1e9", "-1"}, true}};
        c.numberFields = {"display", "time"};
        c.shownTextValid = ShownTextValid;
        c.lastCancelled = LastCancelled;
        return c;
    }();
    return calculator;
}

}  // namespace

NUMARIX_FUZZ_ENTRY_POINTS(Calculator)

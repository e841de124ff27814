// Fuzz target: the arbitrary-precision calculator's model, every button, key and menu command of
// its tables (constants, units and number tools included), the two precision fields and any typed
// or pasted text. Commands run with a cancel token that the watchdog sets 100 ms after they start.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "ap_keys.h"
#include "ap_model.h"
#include "constant_table.h"
#include "format.h"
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

// Open findings in the model, to be fixed with its single cancellable entry point. They are kept
// out so that this target goes on finding new ones meanwhile; NUMARIX_FUZZ_ALL=1 in the
// environment lets them all in again. Delete each guard with its fix.
bool AllFindings() {
    static const bool all = std::getenv("NUMARIX_FUZZ_ALL") != nullptr;
    return all;
}

// Above about 4000 bits the steps between two cancel checks grow past 100 ms (the arctangent's at
// 17500 bits run 200 ms); a text such as "1e9" takes the fields to NTL's largest precision, where
// one logarithm runs for minutes without a check. Such precision texts are refused here until then.
bool PrecisionOpen(const wxString& text, size_t characters, double largest) {
    return !AllFindings() && DisplayToDouble(text.Left(characters)) > largest;
}

// Decimal digits before the point of the number a display text shows, about.
long IntegerDigits(const wxString& display) {
    const std::string text = display.utf8_string();
    const size_t e = text.find_first_of("eE");
    long digits = 0;
    bool leading = true;
    for (size_t i = 0; i < text.size() && i < e && text[i] != '.'; ++i) {
        if (text[i] < '0' || text[i] > '9' || (leading && text[i] == '0')) continue;
        leading = false;
        ++digits;
    }
    if (e == std::string::npos) return digits;
    const long exponent = std::strtol(text.c_str() + e + 1, nullptr, 10);
    return std::clamp(exponent, -1000000000L, 1000000000L) + digits;
}

// A prime test, prime search or factor search on a number of thousands of digits spends minutes
// inside single big-number calls that cannot look at the cancel token; so does a random prime of
// as many bits as the display's value has (1e50000: 166000 bits). Refused here until they can.
bool NumberToolOpen(const ApModel& model, int id) {
    const bool tool = (id >= kToolIsPrime && id <= kToolFactors) || id == kToolRandomPrime;
    return !AllFindings() && tool && IntegerDigits(model.Display()) > 1000;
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
    bool Press(int id) override {
        return !NumberToolOpen(model_, id) && Run(PreciseInput::Command, id, wxString());
    }
    void Key(int code) override { Run(PreciseInput::Key, code, wxString()); }
    void Type(const wxString& text) override { Run(PreciseInput::Display, 0, text); }
    bool Option(const wxString& name, const wxString& value) override {
        if (name == "bits")
            return !PrecisionOpen(value, 5, 4000) && Run(PreciseInput::Bits, 0, value);
        if (name == "digits")
            return !PrecisionOpen(value, 4, 1100) && Run(PreciseInput::Digits, 0, value);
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

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MaybeWriteSeeds(Calculator());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return RunFuzzInput(Calculator(), data, size);
}

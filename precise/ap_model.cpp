// The entry point: precision, timing and rollback around every event, and the precision fields.
#include "ap_model.h"

#include <exception>
#include <optional>
#include <utility>

#include "ap_engine.h"
#include "ap_errors.h"
#include "ap_keys.h"
#include "ap_number_text.h"
#include "bignum/big_number.h"
#include "constant_table.h"
#include "format.h"
#include "function_keypad.h"
#include "option_names.h"
#include "platform.h"

namespace {

// What a precision field takes: digits only, so its value stays within what its length allows
// ("1e9" pasted would ask NTL for a billion bits).
bool WholeNumberText(const wxString& text) {
    for (wxUniChar c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The value of a precision field's text (digits only, within the field's length); 0 for a field
// someone has emptied or that holds 0, which asks for no precision.
int PrecisionOf(const wxString& text) {
    unsigned long value = 0;
    return text.ToULong(&value) ? static_cast<int>(value) : 0;
}

// GTK lays a display of more characters out for longer than a window may keep someone waiting
// (100,000 digits took 150 ms), so a paste that long is refused; results may still be longer.
constexpr size_t LONGEST_PASTE = 20000;

// Buttons whose duration the time label shows: everything that computes.
bool IsTimed(KeyAction action) {
    return action == KeyAction::Equals || FindApOperator(action) || FindApFunction(action);
}

}  // namespace

ApModel::ApModel() : engine_(std::make_unique<ApEngine>()) {}
ApModel::~ApModel() = default;

void ApModel::OnExpressionShown(std::function<void(const wxString&)> listener) {
    engine_->expressionShown = std::move(listener);
}

bool ApModel::Run(const CalcEvent& event, const CancelToken& cancel) {
    ApEngine& engine = *engine_;
    cancelled_ = false;
    // Routines deep inside the big-number layer look at the token through the scope.
    const CancelScope scope(cancel);
    std::optional<ApEngine::Snapshot> before;
    const size_t historyLength = engine.historyText.length();
    auto restore = [&] {
        if (before) engine.Restore(*before);
        engine.historyText.Truncate(historyLength);
    };
    bool known = true;
    const uint64_t started = NowMs();
    try {
        // Copying a display of a million digits can fail too; then nothing has changed yet.
        before.emplace(engine.Save());
        ApplyPrecision(engine.BitsValue(), engine.DigitsValue());
        known = CalcModel::Run(event, cancel);
    } catch (const OperationCancelled&) {
        restore();
        cancelled_ = true;
        // Everything is as before, except that the time label tells how long it ran.
        engine.state.elapsedMs = static_cast<uint32_t>(NowMs() - started);
        engine.ShowTimeLabel();
    } catch (...) {
        restore();
        try {
            engine.ShowError(FailureText(std::current_exception()));
        } catch (...) {
            engine.ShowError(ERROR_FUNCTION_FAILED);
        }
    }
    return known;
}

bool ApModel::Press(int id) {
    ApEngine& engine = *engine_;
    const ActionKey* key = FindApKey(id);
    if (!key) {
        if (!FindApMenuItem(id) && !FindConstant(id) && !FindUnit(id)) return false;
        engine.ShowPrecisionInForce();
        engine.MenuCommand(id);
        return true;
    }
    // A disabled key (MC and MR with nothing stored) cannot be pressed.
    if (!Enabled(id)) return true;
    // A key or command ends any editing of the precision fields: they show what it uses. A
    // refused event (an unknown id, a disabled key) leaves them as typed.
    engine.ShowPrecisionInForce();
    const uint64_t start = NowMs();
    engine.RunKey(key->action);
    if (IsTimed(key->action)) engine.state.elapsedMs = static_cast<uint32_t>(NowMs() - start);
    engine.ShowTimeLabel();
    return true;
}

bool ApModel::Key(int code) {
    const KeyAction action = FunctionKeyForCode(code);
    if (action == KeyAction::None) return false;
    engine_->ShowPrecisionInForce();
    // Keys pressed on the keyboard are not timed.
    engine_->RunKey(action);
    return true;
}

void ApModel::Type(const wxString& text) { engine_->TypeDisplay(text); }

bool ApModel::EntryStartsAfresh() const { return engine_->DigitStartsAfresh(); }

bool ApModel::Option(const wxString& name, const wxString& value) {
    if (name == OPTION_BITS) {
        TypeBits(value);
        return true;
    }
    if (name == OPTION_DIGITS) {
        if (TypeDigits(value)) DigitsKeyReleased();
        return true;
    }
    return false;
}

bool ApModel::ReadsAsNumber(const wxString& text) const {
    return text.length() <= LONGEST_PASTE && ApReadsAsNumber(text);
}

std::vector<KeySpec> ApModel::Keys() const { return KeySpecsOf(ApKeys()); }

CalcReport ApModel::Report() const {
    CalcReport report;
    report.Text("display", Display()).Text("expression", Expression()).Number("bells", Bells());
    report.Text("history", History()).Text("bits", Bits()).Text("digits", Digits());
    return report.Text("time", TimeLabel()).Ids("disabled", DisabledIds());
}

bool ApModel::TypeBits(const wxString& text) {
    // The field itself cuts what is pasted to its length.
    const wxString kept = text.Left(AP_BITS_FIELD_LENGTH);
    if (!WholeNumberText(kept)) {
        ++engine_->bells;
        return false;
    }
    engine_->state.bitsText = kept;
    if (const int bits = PrecisionOf(kept)) engine_->state.bits = bits;
    return true;
}

bool ApModel::TypeDigits(const wxString& text) {
    const wxString kept = text.Left(AP_DIGITS_FIELD_LENGTH);
    if (!WholeNumberText(kept)) {
        ++engine_->bells;
        return false;
    }
    engine_->state.digitsText = kept;
    if (const int digits = PrecisionOf(kept)) engine_->state.digits = digits;
    return true;
}

// A digits field being emptied or holding 0 leaves the bits as they are.
void ApModel::DigitsKeyReleased() {
    ApState& state = engine_->state;
    const int digits = PrecisionOf(state.digitsText);
    if (digits == 0) return;
    // 3.5 bits per digit, cut toward zero; at most 34,996 for the field's four digits.
    state.bits = digits * 7 / 2;
    state.bitsText = FormatDouble(state.bits);
}

const wxString& ApModel::Display() const { return engine_->Entry().display; }
const wxString& ApModel::Expression() const { return engine_->Entry().expression; }
const wxString& ApModel::History() const { return engine_->historyText; }
const wxString& ApModel::Bits() const { return engine_->state.bitsText; }
const wxString& ApModel::Digits() const { return engine_->state.digitsText; }
const wxString& ApModel::TimeLabel() const { return engine_->state.timeLabel; }
// The engine's bells and those of refused pastes.
int ApModel::Bells() const { return CalcModel::Bells() + engine_->bells; }

bool ApModel::Enabled(int id) const {
    const ActionKey* key = FindApKey(id);
    return !key || engine_->KeyEnabled(key->action);
}

std::vector<int> ApModel::DisabledIds() const { return engine_->DisabledKeyIds(ApKeys()); }

CalcRequest ApModel::TakeRequest() {
    const CalcRequest request = engine_->state.request;
    engine_->state.request = CalcRequest::None;
    return request;
}

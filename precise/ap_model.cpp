// The entry point: precision, timing and rollback around every event, and the precision fields.
#include "ap_model.h"

#include <climits>
#include <cmath>
#include <exception>

#include "ap_engine.h"
#include "ap_keys.h"
#include "bignum/big_number.h"
#include "constant_table.h"
#include "format.h"
#include "platform.h"

namespace {

// What a precision field takes: digits only, so its value stays within what its length allows
// ("1e9" pasted would ask NTL for a billion bits).
bool WholeNumberText(const wxString& text) {
    for (wxUniChar c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

ApModel::ApModel() : engine_(std::make_unique<ApEngine>()) {}
ApModel::~ApModel() = default;

bool ApModel::Run(const ApEvent& event, const CancelToken& cancel) {
    ApEngine& engine = *engine_;
    const ApButton* button = nullptr;
    const ApKeyCode* key = nullptr;
    if (event.source == ApEvent::Source::KeyCode) {
        key = FindApKeyCode(event.code);
        if (!key) return false;
    } else {
        button = FindApButton(event.code);
        if (!button && !FindApMenuItem(event.code) && !FindConstant(event.code) &&
            !FindUnit(event.code))
            return false;
    }
    // A disabled key (MC and MR with nothing stored) cannot be pressed.
    if (button && !Enabled(event.code)) return true;

    const ApState before = engine.state;
    const size_t historyLength = engine.historyText.length();
    cancelled_ = false;
    // Routines deep inside the big-number layer look at the token through the scope.
    const CancelScope scope(cancel);
    try {
        ApplyPrecision(engine.BitsValue(), engine.DigitsValue());
        if (key) {
            // Keys pressed on the keyboard are not timed.
            engine.RunAction(key->action, key->arg, cancel);
        } else if (button) {
            const uint64_t start = NowMs();
            engine.RunAction(button->action, button->arg, cancel);
            if (IsTimed(button->action))
                engine.state.elapsedMs = static_cast<uint32_t>(NowMs() - start);
            engine.ShowTimeLabel();
        } else {
            engine.MenuCommand(event.code, cancel);
        }
    } catch (const OperationCancelled&) {
        engine.state = before;
        engine.historyText.Truncate(historyLength);
        cancelled_ = true;
    } catch (...) {
        engine.state = before;
        engine.historyText.Truncate(historyLength);
        try {
            engine.state.display = FailureText(std::current_exception());
        } catch (...) {
            engine.state.display = kErrorFunctionFailed;
        }
    }
    return true;
}

void ApModel::TypeDisplay(const wxString& text) {
    engine_->state.display = text;
    engine_->state.newEntry = false;
}

bool ApModel::TypeBits(const wxString& text) {
    // The field itself cuts what is pasted to its length.
    const wxString kept = text.Left(kApBitsFieldLength);
    if (!WholeNumberText(kept)) {
        ++engine_->bells;
        return false;
    }
    engine_->state.bitsText = kept;
    return true;
}

bool ApModel::TypeDigits(const wxString& text) {
    const wxString kept = text.Left(kApDigitsFieldLength);
    if (!WholeNumberText(kept)) {
        ++engine_->bells;
        return false;
    }
    engine_->state.digitsText = kept;
    return true;
}

void ApModel::DigitsKeyReleased() {
    ApState& state = engine_->state;
    const double bits = DisplayToDouble(state.digitsText) * 3.5;
    int value = 0;
    if (bits >= static_cast<double>(INT_MAX))
        value = INT_MAX;
    else if (!std::isnan(bits) && bits > 0)
        value = static_cast<int>(bits);
    state.bitsText = FormatDouble(value);
}

const wxString& ApModel::Display() const { return engine_->state.display; }
const wxString& ApModel::Expression() const { return engine_->state.expression; }
const wxString& ApModel::History() const { return engine_->historyText; }
const wxString& ApModel::Bits() const { return engine_->state.bitsText; }
const wxString& ApModel::Digits() const { return engine_->state.digitsText; }
const wxString& ApModel::TimeLabel() const { return engine_->state.timeLabel; }
uint32_t ApModel::ElapsedMs() const { return engine_->state.elapsedMs; }
int ApModel::Bells() const { return engine_->bells; }

bool ApModel::Enabled(int id) const {
    if (id == kApMemoryClearId || id == kApMemoryRecallId) return engine_->state.memoryStored;
    return true;
}

std::vector<int> ApModel::DisabledKeys() const {
    if (engine_->state.memoryStored) return {};
    return {kApMemoryClearId, kApMemoryRecallId};
}

CalcRequest ApModel::TakeRequest() {
    const CalcRequest request = engine_->state.request;
    engine_->state.request = CalcRequest::None;
    return request;
}

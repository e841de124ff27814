#include "standard_model.h"

#include <charconv>
#include <cmath>

#include "format.h"

namespace {

const char CANT_DIVIDE[] = "ERROR: CANT DIVIDE BY 0";
const char UNDEFINED[] = "ERROR: UNDEFINED";
const char INVALID_INPUT[] = "ERROR: INVALID INPUT";

// A digit is refused once the display holds more than this many characters.
const size_t DIGIT_LIMIT = 14;
// A point is appended only while the display holds fewer than this many characters.
const size_t POINT_LIMIT = 19;

const char* OperatorText(char op) {
    switch (op) {
        case '+':
            return " + ";
        case '-':
            return " - ";
        case '*':
            return " * ";
        case '/':
            return " / ";
        default:
            return " Mod ";
    }
}

// What printf's "%f" writes, independent of the user's locale.
wxString SixDecimals(double x) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 6);
    return wxString::FromAscii(buffer, result.ptr - buffer);
}

// The digits before the first point, as the remainder's expression shows its operands.
wxString BeforePoint(const wxString& text) {
    const int point = text.Find('.');
    return point == wxNOT_FOUND ? text : text.Left(point);
}

}  // namespace

bool StandardModel::Press(int id) {
    const StandardKey* key = FindStandardKey(id);
    if (!key) return false;
    const bool memoryKey = id == STANDARD_MC_ID || id == STANDARD_MR_ID;
    if (memoryKey && !memoryKeysEnabled_) return true;
    RunKey(*key);
    return true;
}

bool StandardModel::Key(int code) {
    const int id = StandardIdForKeyCode(code);
    return id != 0 && Press(id);
}

void StandardModel::Type(const wxString& text) { display_ = text; }

std::vector<KeySpec> StandardModel::Keys() const { return KeySpecsOf(STANDARD_KEYS); }

CalcReport StandardModel::Report() const {
    CalcReport report;
    report.Text("display", display_).Text("expression", expression_).Number("bells", Bells());
    return report.Ids("disabled", DisabledIds());
}

// A number as the display writes one: sign, point, exponent, within the longest result.
bool StandardModel::ReadsAsNumber(const wxString& text) const {
    return IsDecimalNumber(text, kLongestDecimalText);
}

void StandardModel::TakePaste(const wxString& entry) {
    display_ = entry;
    startNewEntry_ = false;
}

std::vector<int> StandardModel::DisabledIds() const {
    if (memoryKeysEnabled_) return {};
    return {STANDARD_MC_ID, STANDARD_MR_ID};
}

void StandardModel::RunKey(const StandardKey& key) {
    switch (key.action) {
        case StandardAction::Digit:
            EnterDigit(key.symbol);
            break;
        case StandardAction::Operator:
            EnterOperator(key.symbol);
            break;
        case StandardAction::Equals:
            Equals();
            break;
        case StandardAction::Point:
            EnterPoint();
            break;
        case StandardAction::ChangeSign:
            ChangeSign();
            break;
        case StandardAction::SquareRoot:
            ShowFunctionText("sqrt");
            SquareRoot();
            break;
        case StandardAction::Square:
            ShowFunctionText("sqr");
            Square();
            break;
        case StandardAction::Reciprocal:
            ShowFunctionText("inv");
            Reciprocal();
            break;
        case StandardAction::Backspace:
            Backspace();
            break;
        case StandardAction::ClearEntry:
            Clear(true);
            break;
        case StandardAction::ClearAll:
            Clear(false);
            break;
        case StandardAction::MemoryPlus:
            MemoryStore(true);
            break;
        case StandardAction::MemoryMinus:
            MemoryStore(false);
            break;
        case StandardAction::MemoryClear:
            MemoryClear();
            break;
        case StandardAction::MemoryRecall:
            MemoryRecall();
            break;
    }
}

bool StandardModel::InError() const { return display_.Contains("ERROR") || display_.Contains("*"); }

bool StandardModel::ShowsInfinity() const { return display_.Contains("inf"); }

double StandardModel::DisplayValue() const { return DisplayToDouble(display_); }

// A result that is no number (infinity minus infinity, infinity times 0) has no text of its own.
void StandardModel::ShowValue(double x) { display_ = std::isnan(x) ? UNDEFINED : FormatDouble(x); }

void StandardModel::EnterDigit(char d) {
    if (InError()) return Refuse();
    if (startNewEntry_) {
        startNewEntry_ = false;
        accumulator_ = DisplayValue();
        display_ = wxString(d);
        return;
    }
    // An infinite result has no digits to extend: the digit starts the entry afresh.
    if (ShowsInfinity()) {
        display_ = wxString(d);
        return;
    }
    if (display_.length() > DIGIT_LIMIT) return Refuse();
    if (display_ == "0") display_.clear();
    display_ += d;
}

void StandardModel::EnterOperator(char op) {
    if (InError()) return Refuse();
    Evaluate();
    if (InError()) return Refuse();
    ShowValue(accumulator_);
    // The operand continues as displayed, so one third goes on as 0.3333333333.
    leftOperand_ = DisplayValue();
    leftText_ = display_;
    startNewEntry_ = true;
    pendingOp_ = op;
}

void StandardModel::Evaluate() {
    if (InError()) return Refuse();
    // Right after an operator there is no right operand yet.
    if (startNewEntry_) return;
    const double x = DisplayValue();
    wxString right = display_;
    switch (pendingOp_) {
        case 0:
            accumulator_ = x;
            return;
        case '+':
            accumulator_ = leftOperand_ + x;
            break;
        case '-':
            accumulator_ = leftOperand_ - x;
            break;
        case '*':
            accumulator_ = leftOperand_ * x;
            break;
        case '/':
            // NaN is not 0 and divides into NaN.
            if (x != 0)
                accumulator_ = leftOperand_ / x;
            else
                display_ = CANT_DIVIDE;
            break;
        case '%': {
            leftText_ = BeforePoint(leftText_);
            right = BeforePoint(right);
            // Both operands lose their fractions. fmod of the truncated values is the remainder
            // of a division truncated toward zero, exact for every finite double, so operands
            // beyond the 64-bit range still give their true remainder and no integer conversion
            // can overflow; the infinities have none.
            const double a = std::trunc(leftOperand_);
            const double b = std::trunc(x);
            if (std::isfinite(a) && std::isfinite(b) && b != 0)
                accumulator_ = std::fmod(a, b);
            else
                display_ = UNDEFINED;
            break;
        }
    }
    ShowExpression(OperatorText(pendingOp_), leftText_, right);
}

void StandardModel::ShowExpression(const wxString& opText, const wxString& left,
                                   const wxString& right) {
    expression_ = left + opText + right;
}

void StandardModel::Equals() {
    if (InError()) return Refuse();
    Evaluate();
    if (InError()) return Refuse();
    ShowValue(accumulator_);
    pendingOp_ = 0;
}

void StandardModel::EnterPoint() {
    if (InError()) return Refuse();
    if (ShowsInfinity()) {
        display_ = "0.";
        return;
    }
    if (display_.length() < POINT_LIMIT && !display_.Contains(".")) display_ += '.';
}

void StandardModel::ChangeSign() {
    if (InError()) return Refuse();
    ShowValue(-DisplayValue());
}

void StandardModel::ShowFunctionText(const char* name) {
    if (InError()) return Refuse();
    expression_ = wxString(name) + "(" + display_ + ")";
}

void StandardModel::SquareRoot() {
    if (InError()) return Refuse();
    const double x = DisplayValue();
    if (x < 0)
        display_ = INVALID_INPUT;
    else
        ShowValue(std::sqrt(x));
}

void StandardModel::Square() {
    if (InError()) return Refuse();
    const double x = DisplayValue();
    ShowValue(x * x);
}

void StandardModel::Reciprocal() {
    if (InError()) return Refuse();
    const double x = DisplayValue();
    if (x != 0)
        ShowValue(1 / x);
    else
        display_ = CANT_DIVIDE;
}

void StandardModel::Backspace() {
    // A factor list is not an error to this key: it just loses its last character.
    if (display_.Contains("ERROR")) return Clear(false);
    if (display_ == "0") return;
    // An infinite result is no string of digits to shorten.
    if (ShowsInfinity()) display_.clear();
    if (!display_.empty()) display_.RemoveLast();
    if (display_.empty() || display_ == "-") display_ = "0";
}

void StandardModel::Clear(bool entryOnly) {
    display_ = "0";
    if (entryOnly) return;
    leftOperand_ = 0;
    accumulator_ = 0;
    startNewEntry_ = false;
    pendingOp_ = 0;
    expression_.clear();
}

void StandardModel::MemoryStore(bool add) {
    if (InError()) return Refuse();
    const double v = DisplayValue();
    // The memory takes the value, it does not add to it: M- stores the negation.
    memoryText_ = SixDecimals(add ? v : -v);
    memoryKeysEnabled_ = true;
}

void StandardModel::MemoryClear() {
    memoryText_.clear();
    memoryKeysEnabled_ = false;
}

void StandardModel::MemoryRecall() { display_ = memoryText_; }

#include "scientific_model.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "constant_table.h"
#include "format.h"
#include "history_text.h"
#include "integer_math.h"
#include "real_math.h"

namespace {

const char* const CANT_DIVIDE = "ERROR: CANT DIVIDE BY 0";
const char* const UNDEFINED = "ERROR: UNDEFINED";
const char* const OVERFLOW_TEXT = "ERROR: OVERFLOW";
const char* const INVALID_INPUT = "ERROR: INVALID INPUT";

const double PI = 3.141592653589793;
const double TWO_TO_64 = 18446744073709551616.0;

const char* const OPERATOR_SYMBOLS[10] = {"",      " + ",   " - ",   " * ", " / ",
                                          " mod ", " nCr ", " nPr ", " ^ ", " yroot "};
const char* const TRIG_NAMES[16] = {"sin",   "cos",   "tan",   "pi",   "asin", "acos",
                                    "atan",  "pi/2",  "sinh",  "cosh", "tanh", "d2r",
                                    "asinh", "acosh", "atanh", "r2d"};
const char* const FUNCTION_NAMES[10] = {"Factorial", "SigmaN", "E",   "exp",  "log",
                                        "ln",        "qube",   "sqr", "sqrt", "inv"};
const char* const TOOL_NAMES[5] = {"IsPrime", "NextPrime", "PreviousPrime", "Factor", "Factors"};

wxString CutAtPoint(const wxString& text) { return text.BeforeFirst('.'); }

// A result that is no number (infinity minus infinity) has no text of its own: it shows as
// undefined, never as "nan".
wxString ResultText(double v) { return std::isnan(v) ? wxString(UNDEFINED) : FormatDouble(v); }

// "%f" in the "C" locale, whatever locale the toolkit has set.
wxString FormatFixedSix(double v) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 6);
    return wxString::FromAscii(buffer, result.ptr - buffer);
}

// The display read as strtoull reads base-10 text: blanks, a sign, then digits.
struct UnsignedReading {
    uint64_t n = 0;
    bool digits = false;    // at least one digit was read
    bool overflow = false;  // the digits do not fit in 64 bits
    bool whole = false;     // the entire text is that number
    bool negative = false;  // a "-" in front of a nonzero number
};

UnsignedReading ReadUnsigned(const wxString& text) {
    const std::string s = text.utf8_string();
    UnsignedReading reading;
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    bool minus = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) minus = s[i++] == '-';
    const size_t first = i;
    const uint64_t max = std::numeric_limits<uint64_t>::max();
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        const unsigned d = static_cast<unsigned>(s[i] - '0');
        if (reading.n > (max - d) / 10)
            reading.overflow = true;
        else if (!reading.overflow)
            reading.n = reading.n * 10 + d;
    }
    reading.digits = i > first;
    reading.negative = minus && reading.n != 0;
    reading.whole = reading.digits && !reading.overflow && i == s.size();
    return reading;
}

// x = (n + 1) * n / 2 for n = |x| truncated, with the sign of x.
double SigmaN(double x) {
    const double magnitude = std::trunc(std::fabs(x));
    double value;
    if (magnitude < TWO_TO_64) {
        const uint64_t n = static_cast<uint64_t>(magnitude);
        value = static_cast<double>(n + 1) * static_cast<double>(n) * 0.5;
    } else {
        value = (magnitude + 1) * magnitude * 0.5;  // infinite or beyond any 64-bit count
    }
    return x < 0 ? -value : value;
}

// y-th root of x. A negative x has a real root only for an odd whole degree (the y-th root of -8
// for y = 3 is -2); pow would give a non-number for it.
double RealRoot(double x, double y) {
    const bool oddWholeDegree = y == std::trunc(y) && std::fabs(std::fmod(y, 2.0)) == 1.0;
    if (x < 0 && oddWholeDegree) return -std::pow(-x, 1 / y);
    return std::pow(x, 1 / y);
}

// The display text of a computed value: a result that is not a number came from an argument
// outside the function's domain.
wxString ValueText(double v) { return std::isnan(v) ? wxString(INVALID_INPUT) : FormatDouble(v); }

}  // namespace

ScientificModel::ScientificModel() { MemoryClear(); }

bool ScientificModel::Press(int id) {
    if (const ScientificKey* key = FindScientificKey(id)) {
        if (!memoryEnabled_ && (id == SCIENTIFIC_MC_ID || id == SCIENTIFIC_MR_ID)) return true;
        RunOp(key->op, key->arg);
        return true;
    }
    if (const ConstantItem* constant = FindConstant(id))
        InsertConstant(constant->value);
    else if (const UnitItem* unit = FindUnit(id))
        ConvertUnit(unit->factor);
    else if (const ScientificMenuItem* item = FindScientificMenuItem(id))
        RunOp(item->op, item->arg);
    else
        return false;
    newEntry_ = false;
    return true;
}

bool ScientificModel::Key(int code) {
    const ScientificKeyCode* key = FindScientificKeyCode(code);
    if (!key) return false;
    RunOp(key->op, key->arg);
    return true;
}

void ScientificModel::RunOp(ScientificOp op, int arg) {
    switch (op) {
        case ScientificOp::None:
            break;
        case ScientificOp::ClearEntry:
            ClearKey(true);
            break;
        case ScientificOp::Clear:
            ClearKey(false);
            break;
        case ScientificOp::Backspace:
            BackspaceKey();
            break;
        case ScientificOp::Sign:
            SignKey();
            break;
        case ScientificOp::MemoryClear:
            MemoryClear();
            break;
        case ScientificOp::MemoryStore:
            MemoryStore(arg != 0);
            break;
        case ScientificOp::MemoryRecall:
            MemoryRecall();
            break;
        case ScientificOp::Trig:
            TrigKey(arg);
            break;
        case ScientificOp::Function:
            FunctionKey(arg);
            break;
        case ScientificOp::Operator:
            OperatorKey(arg);
            break;
        case ScientificOp::Digit:
            DigitKey(static_cast<char>(arg));
            break;
        case ScientificOp::Point:
            PointKey();
            break;
        case ScientificOp::Equals:
            EqualsKey();
            break;
        case ScientificOp::SaveResult:
            request_ = CalcRequest::SaveResult;
            break;
        case ScientificOp::ShowHistory:
            request_ = CalcRequest::ShowHistory;
            break;
        case ScientificOp::Exit:
            request_ = CalcRequest::Exit;
            break;
        case ScientificOp::About:
            request_ = CalcRequest::About;
            break;
        case ScientificOp::Random:
            RandomTool();
            break;
        case ScientificOp::NumberTool:
            NumberTool(arg);
            break;
    }
}

CalcRequest ScientificModel::TakeRequest() {
    const CalcRequest request = request_;
    request_ = CalcRequest::None;
    return request;
}

std::vector<KeySpec> ScientificModel::Keys() const { return KeySpecsOf(SCIENTIFIC_KEYS); }

CalcReport ScientificModel::Report() const {
    CalcReport report;
    report.Text("display", display_).Text("expression", expression_).Number("bells", Bells());
    return report.Text("history", historyText_).Ids("disabled", DisabledIds());
}

// A number as the display writes one: sign, point, exponent, within the longest result.
bool ScientificModel::ReadsAsNumber(const wxString& text) const {
    return IsDecimalNumber(text, kLongestDecimalText);
}

void ScientificModel::TakePaste(const wxString& entry) {
    display_ = entry;
    newEntry_ = false;
}

std::vector<int> ScientificModel::DisabledIds() const {
    if (memoryEnabled_) return {};
    return {SCIENTIFIC_MC_ID, SCIENTIFIC_MR_ID};
}

bool ScientificModel::IsBlocked() const {
    return display_.Contains("ERROR") || display_.Contains("*");
}

bool ScientificModel::ShowsInfinity() const { return display_.Contains("inf"); }

bool ScientificModel::ShowCall(const wxString& name, bool wholePart) {
    if (IsBlocked()) {
        Beep();
        return false;
    }
    const wxString t = wholePart ? CutAtPoint(display_) : display_;
    ShowExpression(name + "(" + t + ")");
    return true;
}

bool ScientificModel::ShowName(const wxString& name, bool withParens) {
    if (IsBlocked()) {
        Beep();
        return false;
    }
    ShowExpression(withParens ? name + "()" : name);
    return true;
}

void ScientificModel::AppendHistory(bool binary) {
    const wxString value = binary && !display_.Contains("ERROR") ? ResultText(result_) : display_;
    historyText_ += HistoryEntry(expression_, value);
}

// ---- entering a number

void ScientificModel::DigitKey(char d) {
    if (IsBlocked()) return Beep();
    if (newEntry_) {
        newEntry_ = false;
        display_ = wxString(d);
        return;
    }
    // An infinite result has no digits to extend: the digit starts the entry afresh.
    if (ShowsInfinity()) {
        display_ = wxString(d);
        return;
    }
    wxString t = display_;
    if (t.length() > 14) return Beep();
    if (t == "0") t.clear();
    display_ = t + d;
}

void ScientificModel::PointKey() {
    if (IsBlocked()) return Beep();
    if (ShowsInfinity()) {
        display_ = "0.";
        return;
    }
    if (display_.length() < 19 && !display_.Contains(".")) display_ += ".";
}

void ScientificModel::BackspaceKey() {
    if (IsBlocked()) return ClearKey(false);
    if (display_ == "0") return;
    // An infinite result is no string of digits to shorten.
    wxString t = ShowsInfinity() ? wxString() : display_;
    t.RemoveLast();
    display_ = t.empty() || t == "-" ? wxString("0") : t;
}

void ScientificModel::SignKey() {
    if (IsBlocked()) return Beep();
    display_ = FormatDouble(-DisplayToDouble(display_));
}

void ScientificModel::ClearKey(bool entryOnly) {
    display_ = "0";
    if (entryOnly) return;
    operand_ = 0;
    result_ = 0;
    newEntry_ = false;
    pendingOp_ = 0;
    expression_.clear();
}

// ---- binary operations

void ScientificModel::OperatorKey(int code) {
    if (IsBlocked()) return Beep();
    Evaluate();
    if (IsBlocked()) return Beep();
    display_ = ResultText(result_);
    operand_ = DisplayToDouble(display_);
    operandText_ = display_;
    newEntry_ = true;
    pendingOp_ = code;
}

void ScientificModel::EqualsKey() {
    if (IsBlocked()) return Beep();
    Evaluate();
    if (IsBlocked()) return Beep();
    display_ = ResultText(result_);
    pendingOp_ = 0;
}

void ScientificModel::Evaluate() {
    if (newEntry_) return;
    const double x = DisplayToDouble(display_);
    const wxString t = display_;
    switch (pendingOp_) {
        case 0:
            result_ = x;
            return;
        case 1:
            result_ = operand_ + x;
            break;
        case 2:
            result_ = operand_ - x;
            break;
        case 3:
            result_ = operand_ * x;
            break;
        case 4:
            if (x == 0)
                display_ = CANT_DIVIDE;
            else
                result_ = operand_ / x;
            break;
        case 5:
        case 6:
        case 7:
            EvaluateInteger(x, t, pendingOp_);
            return;
        case 8:
            result_ = std::pow(operand_, x);
            // Toward either infinity: (-10)^309 overflows as 10^309 does.
            if (std::fabs(result_) > 1.6332525973e308) display_ = OVERFLOW_TEXT;
            break;
        case 9:
            result_ = RealRoot(operand_, x);
            break;
        default:
            return;
    }
    // A negative base with a fractional exponent has no real power or root; inf - inf and
    // inf * 0 are left to ResultText, which calls them undefined.
    if ((pendingOp_ == 8 || pendingOp_ == 9) && std::isnan(result_)) display_ = INVALID_INPUT;
    ShowExpression(operandText_ + OPERATOR_SYMBOLS[pendingOp_] + t);
    AppendHistory(true);
}

// Mod, nCr and nPr act on the operands truncated toward zero. Nothing here converts a double
// outside the 64-bit range to an integer: the remainder is taken exactly in double (fmod), and
// the counts are range-checked first.
void ScientificModel::EvaluateInteger(double x, const wxString& shown, int code) {
    const double n = std::trunc(operand_);
    const double r = std::trunc(x);
    wxString left = operandText_;
    wxString right = shown;
    if (code == 5) {
        left = CutAtPoint(left);
        right = CutAtPoint(right);
        if (r == 0)
            display_ = UNDEFINED;
        else if (!std::isfinite(n) || !std::isfinite(r))
            display_ = UNDEFINED;
        else
            result_ = std::fmod(n, r);  // sign of the dividend: -10 mod 3 is -1
    } else if (std::isnan(n) || std::isnan(r) || n < 0 || r < 0) {
        display_ = INVALID_INPUT;
    } else if (r > n) {
        result_ = 0;
    } else if (r == 0) {
        result_ = 1;
    } else if (n >= TWO_TO_64) {
        display_ = OVERFLOW_TEXT;
    } else {
        const uint64_t count = static_cast<uint64_t>(n);
        const uint64_t chosen = static_cast<uint64_t>(r);
        result_ = code == 6 ? Combinations(count, chosen) : Permutations(count, chosen);
        if (result_ > 1.7e308) display_ = OVERFLOW_TEXT;
    }
    ShowExpression(left + OPERATOR_SYMBOLS[code] + right);
    AppendHistory(true);
}

// ---- functions

void ScientificModel::TrigKey(int kind) {
    if (kind == 3 || kind == 7)
        ShowName(TRIG_NAMES[kind], false);
    else
        ShowCall(TRIG_NAMES[kind], false);
    if (IsBlocked()) return Beep();
    const double x = DisplayToDouble(display_);
    double value = 0;
    bool inDomain = true;
    switch (kind) {
        case 0:
            value = std::sin(x);
            break;
        case 1:
            value = std::cos(x);
            break;
        case 2:
            value = std::tan(x);
            break;
        case 3:
            value = PI;
            break;
        case 4:
            inDomain = x >= -1 && x <= 1;
            value = inDomain ? std::asin(x) : 0;
            break;
        case 5:
            inDomain = x >= -1 && x <= 1;
            value = inDomain ? std::acos(x) : 0;
            break;
        case 6:
            value = std::atan(x);
            break;
        case 7:
            value = 1.5707963267948966;
            break;
        case 8:
            value = std::sinh(x);
            break;
        case 9:
            value = std::cosh(x);
            break;
        case 10:
            value = std::tanh(x);
            break;
        case 11:
            value = x / 180 * PI;
            break;
        case 12:
            value = std::asinh(x);
            break;
        case 13:
            inDomain = x >= 1;
            value = inDomain ? std::acosh(x) : 0;
            break;
        case 14:
            inDomain = x > -1 && x < 1;
            value = inDomain ? std::atanh(x) : 0;
            break;
        case 15:
            value = x / PI * 180;
            break;
        default:
            return;
    }
    // The infinities are outside the domain of the periodic functions.
    display_ = inDomain ? ValueText(value) : wxString(INVALID_INPUT);
    AppendHistory(false);
}

void ScientificModel::FunctionKey(int kind) {
    if (kind < 0 || kind > 9) return;
    ShowCall(FUNCTION_NAMES[kind], kind == 0);
    if (IsBlocked()) return Beep();
    const double x = DisplayToDouble(display_);
    const double magnitude = std::fabs(x);
    wxString text;  // an error text or "0"; empty when `value` is the answer
    double value = 0;
    switch (kind) {
        case 0:
            if (std::isnan(x) || x < 0)
                text = INVALID_INPUT;
            else if (x > 170)
                text = OVERFLOW_TEXT;
            else
                value = Factorial(static_cast<uint32_t>(x));
            break;
        case 1:
            value = SigmaN(x);
            break;
        case 2:
            if (magnitude > std::log10(1.7e308))
                text = OVERFLOW_TEXT;
            else
                value = std::pow(10.0, x);
            break;
        case 3:
            if (magnitude > std::log(1.7e308))
                text = OVERFLOW_TEXT;
            else
                value = std::exp(x);
            break;
        case 4:
        case 5:
            if (!(x > 0))
                text = INVALID_INPUT;
            else
                value = kind == 4 ? std::log10(x) : std::log(x);
            break;
        case 6:
            if (magnitude < 2.5712815906582353e-103)
                text = "0";
            else if (magnitude > 5.539658256754465e102)
                text = OVERFLOW_TEXT;
            else
                value = std::pow(x, 3);
            break;
        case 7:
            if (magnitude < 1.3038404810405297e-154)
                text = "0";
            else if (magnitude > 1.3038404810405298e154)
                text = OVERFLOW_TEXT;
            else
                value = std::pow(x, 2);
            break;
        case 8:
            if (x < 0)
                text = INVALID_INPUT;
            else
                value = std::sqrt(x);
            break;
        case 9:
            if (x == 0)
                text = CANT_DIVIDE;
            else
                value = 1 / x;
            break;
    }
    display_ = text.empty() ? ValueText(value) : text;
    AppendHistory(false);
}

// ---- memory

void ScientificModel::MemoryStore(bool negate) {
    if (IsBlocked()) return Beep();
    const double v = DisplayToDouble(display_);
    memoryText_ = FormatFixedSix(negate ? -v : v);
    memoryEnabled_ = true;
}

void ScientificModel::MemoryClear() {
    memoryText_.clear();
    memoryEnabled_ = false;
}

void ScientificModel::MemoryRecall() { display_ = memoryText_; }

// ---- menus

void ScientificModel::InsertConstant(double v) {
    display_ = FormatDouble(v);
    newEntry_ = false;
}

void ScientificModel::ConvertUnit(double f) {
    display_ = ValueText(DisplayToDouble(display_) * f);
    newEntry_ = false;
}

void ScientificModel::RandomTool() {
    ShowName("Random", true);
    display_ = FormatDouble(RandomFraction());
    AppendHistory(false);
}

// A negative number is not a whole number these tools can answer for: reading it as its 64-bit
// two's-complement pattern would factor or test a different number than the one shown.
void ScientificModel::NumberTool(int kind) {
    if (kind < IS_PRIME || kind > FIND_ALL_FACTORS) return;
    ShowCall(TOOL_NAMES[kind], kind == FIND_ALL_FACTORS);
    const UnsignedReading reading = ReadUnsigned(display_);
    const uint64_t n = reading.n;
    const bool whole = reading.whole && !reading.negative;
    switch (kind) {
        case IS_PRIME:
            display_ = !whole ? INVALID_INPUT : IsPrime64(n) ? "1" : "0";
            break;
        case NEXT_PRIME: {
            const uint64_t next = whole ? NextPrime64(n) : 0;
            display_ = !whole      ? wxString(INVALID_INPUT)
                       : next == 0 ? wxString(OVERFLOW_TEXT)
                                   : FormatUnsigned(next);
            break;
        }
        case PREVIOUS_PRIME:
            display_ =
                !whole || n <= 3 ? wxString(INVALID_INPUT) : FormatUnsigned(PreviousPrime64(n));
            break;
        case FIND_FACTOR:
            display_ = !whole || n < 2 ? wxString(INVALID_INPUT) : FormatUnsigned(FindFactor(n));
            break;
        case FIND_ALL_FACTORS: {
            const bool readable = reading.digits && !reading.overflow && !reading.negative;
            display_ = !readable || n < 2 ? wxString(INVALID_INPUT) : FactorList(n);
            break;
        }
    }
    AppendHistory(false);
}

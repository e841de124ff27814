#include "ap_model.h"

#include <NTL/RR.h>
#include <NTL/ZZ.h>

#include <climits>
#include <cmath>
#include <exception>
#include <new>
#include <string>

#include "ap_keys.h"
#include "bignum/big_number.h"
#include "constant_table.h"
#include "format.h"
#include "history_text.h"
#include "number_tools.h"
#include "platform.h"
#include "prime64.h"

using NTL::RR;
using NTL::ZZ;

const char* const kErrorDivideByZero = "ERROR: CANT DIVIDE BY 0";
const char* const kErrorUndefined = "ERROR: UNDEFINED";
const char* const kErrorInvalidInput = "ERROR: INVALID INPUT";
const char* const kErrorOverflow = "ERROR: OVERFLOW";
const char* const kErrorFunctionFailed = "ERROR: FUNCTION FAILED";

namespace {

// A display value whose decimal exponent reaches this cannot be used as an operand: just below
// 2^28 binary digits, where the big floats' exponents are meant to end.
constexpr long long kMaxDecimalExponent = 80800000;
// Shifted integers are held to the length the big-number routines allow any integer text
// (log2(10) bits per decimal digit).
constexpr long kMaxIntegerBits = static_cast<long>(kMaxIntegerDigits * 3.3219280948873623);
// The field lengths of the window: five characters of bits, four of digits.
constexpr size_t kBitsFieldLength = 5;
constexpr size_t kDigitsFieldLength = 4;
constexpr long kMaxHyperbolicExponent = 50;
// Powers whose decimal exponent reaches 10^100 are refused before the exponent text is built:
// such a text could never be read back, and building it pushes NTL past its exponent range,
// which ends the process in this NTL build.
const char* const kMaxPowerExponent = "1e100";
constexpr long kMersenneLimit = 74207281;
constexpr long kMaxRandomPrimeBits = 1048576;

wxString Text(const std::string& text) { return wxString::FromUTF8(text); }

wxString ErrorText(const BigNumberError& error) {
    return error.failure() == BigFailure::Overflow ? kErrorOverflow : kErrorInvalidInput;
}

// The error text for a failure caught by catch (...). Anything that is no computing failure (a
// cancellation) goes on up.
wxString FailureText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const BigNumberError& error) {
        return ErrorText(error);
    } catch (const std::bad_alloc&) {
        return kErrorOverflow;
    }
}

enum class Reading { Number, Zero, NotANumber, TooLarge };

// Checks a display text before NTL reads it: the shape NTL's decimal input accepts, and a value
// within the range the engine can compute with. Values too small to hold read as zero.
Reading CheckNumberText(const std::string& t) {
    size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    long long integerDigits = 0, leadingFractionZeros = 0, digits = 0;
    bool point = false, nonZero = false;
    long long firstNonZero = 0;  // decimal exponent of the first non-zero digit, plus one
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.') {
            if (point) return Reading::NotANumber;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        ++digits;
        if (!point) ++integerDigits;
        if (!nonZero && c != '0') {
            nonZero = true;
            firstNonZero = point ? -leadingFractionZeros : integerDigits;
        } else if (!nonZero && point) {
            ++leadingFractionZeros;
        }
    }
    if (digits == 0) return Reading::NotANumber;
    // The magnitude of the integer part counts from its first non-zero digit to the point.
    if (nonZero && firstNonZero > 0) firstNonZero = integerDigits - firstNonZero + 1;
    long long exponent = 0;
    bool hugeExponent = false;
    if (i < t.size()) {
        if (t[i] != 'e' && t[i] != 'E') return Reading::NotANumber;
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        if (i == t.size()) return Reading::NotANumber;
        for (; i < t.size(); ++i) {
            if (t[i] < '0' || t[i] > '9') return Reading::NotANumber;
            if (exponent > 100000000000LL)
                hugeExponent = true;
            else
                exponent = exponent * 10 + (t[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    if (!nonZero) return Reading::Zero;
    if (hugeExponent) return exponent < 0 ? Reading::Zero : Reading::TooLarge;
    // The value lies in [10^(magnitude - 1), 10^magnitude).
    const long long magnitude = firstNonZero + exponent;
    if (magnitude - 1 >= kMaxDecimalExponent) return Reading::TooLarge;
    if (magnitude <= -kMaxDecimalExponent) return Reading::Zero;
    return Reading::Number;
}

int FieldValue(const wxString& text) {
    const double value = DisplayToDouble(text);
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// "7.9" -> "7" for the expression line of the integer operations.
wxString IntegerPart(const wxString& text) {
    if (text.Find('.') == wxNOT_FOUND || text.Find('e') != wxNOT_FOUND) return text;
    return text.BeforeFirst('.');
}

bool Contains(const wxString& text, const char* part) { return text.Find(part) != wxNOT_FOUND; }

// Shifts a big integer by a big count; the magnitude moves and the sign stays.
ZZ Shift(const ZZ& value, ZZ count, bool left) {
    if (NTL::IsZero(value)) return value;
    if (NTL::sign(count) < 0) {
        left = !left;
        count = -count;
    }
    if (!left) {
        if (NTL::NumBits(count) > 62 || NTL::to_long(count) >= NTL::NumBits(value)) return ZZ(0);
        return value >> NTL::to_long(count);
    }
    if (NTL::NumBits(count) > 62 || NTL::NumBits(value) + NTL::to_long(count) > kMaxIntegerBits)
        throw BigNumberError(BigFailure::Overflow, "shifted integer too long");
    return value << NTL::to_long(count);
}

const char* const kSymbols[15] = {"",      " + ",   " - ",   " * ",  " / ",
                                  " mod ", " nCr ", " nPr ", " ^ ",  " yroot ",
                                  " lsh ", " rsh ", " AND ", " OR ", " XOR "};

bool IntegerOperands(int op) { return op == 5 || op == 6 || op == 7 || op >= 10; }

struct TrigRow {
    const char* name;
    bool nameOnly;  // pi and pi/2 take no argument
};
const TrigRow kTrig[16] = {{"sin", false},   {"cos", false},   {"tan", false},   {"pi", true},
                           {"asin", false},  {"acos", false},  {"atan", false},  {"pi/2", true},
                           {"sinh", false},  {"cosh", false},  {"tanh", false},  {"d2r", false},
                           {"asinh", false}, {"acosh", false}, {"atanh", false}, {"r2d", false}};

const char* const kMathNames[13] = {"Factorial", "SigmaN", "E",   "exp", "log", "ln", "qube",
                                    "sqr",       "sqrt",   "inv", "rol", "ror", "NOT"};

// Refuses a power 10^e whose decimal exponent e is out of reach.
void CheckDecimalExponent(const RR& e) {
    if (NTL::abs(e) >= TextToFloat(kMaxPowerExponent))
        throw BigNumberError(BigFailure::Overflow, "decimal exponent out of reach");
}

// The decimal exponent of x^y, y * log10|x|, for the check above.
void CheckPower(const RR& x, const RR& y) {
    if (NTL::IsZero(x) || NTL::IsZero(y)) return;
    const RR magnitude = NTL::abs(x);
    if (magnitude == 1) return;
    CheckDecimalExponent(y * NTL::log10(magnitude));
}

// Below 2^-(precision + 8) sin x and tan x round to x and cos x to 1; the routines spend
// minutes on arguments near 10^-80000000, so the engine answers those itself.
bool Vanishing(const RR& x) {
    return !NTL::IsZero(x) && NTL::abs(x) < NTL::power2_RR(-(NTL::RR::precision() + 8));
}

// The big-number routines' pi has NTL's digits and is much faster at high precision.
RR Pi() { return BigPi(); }

}  // namespace

ApModel::ApModel() { MemoryClear(); }

// ---------------------------------------------------------------- dispatch

bool ApModel::Press(int id, const CancelToken& cancel) {
    // A cancelled command leaves no trace: the texts and state are put back as they were.
    const RR operand = operand_, memory = memory_;
    const wxString resultText = resultText_, display = display_, expression = expression_,
                   timeLabel = timeLabel_;
    const size_t historyLength = historyText_.length();
    const int pendingOp = pendingOp_;
    const bool newEntry = newEntry_, memoryStored = memoryStored_;
    const uint32_t elapsedMs = elapsedMs_;
    cancelled_ = false;
    try {
        if (const ApButton* button = FindApButton(id)) {
            const uint64_t start = NowMs();
            RunAction(button->action, button->arg, cancel);
            if (IsTimed(button->action)) elapsedMs_ = static_cast<uint32_t>(NowMs() - start);
            ShowTimeLabel();
            return true;
        }
        if (FindApMenuItem(id) || FindConstant(id) || FindUnit(id)) {
            MenuCommand(id, cancel);
            return true;
        }
        return false;
    } catch (const OperationCancelled&) {
        operand_ = operand;
        memory_ = memory;
        resultText_ = resultText;
        display_ = display;
        expression_ = expression;
        timeLabel_ = timeLabel;
        historyText_.Truncate(historyLength);
        pendingOp_ = pendingOp;
        newEntry_ = newEntry;
        memoryStored_ = memoryStored;
        elapsedMs_ = elapsedMs;
        request_ = CalcRequest::None;
        cancelled_ = true;
        return true;
    } catch (...) {
        ShowError(FailureText(std::current_exception()));
        return true;
    }
}

bool ApModel::Key(int code) {
    const ApKeyCode* key = FindApKeyCode(code);
    if (!key) return false;
    try {
        RunAction(key->action, key->arg, CancelToken::Never());
    } catch (...) {
        ShowError(FailureText(std::current_exception()));
    }
    return true;
}

void ApModel::RunAction(ApAction action, int arg, const CancelToken& cancel) {
    switch (action) {
        case ApAction::Nothing:
            break;
        case ApAction::Clear:
            ClearKey(arg != 0);
            break;
        case ApAction::Backspace:
            BackspaceKey();
            break;
        case ApAction::Sign:
            SignKey();
            break;
        case ApAction::MemoryClear:
            MemoryClear();
            break;
        case ApAction::MemoryStore:
            MemoryStore(arg != 0);
            break;
        case ApAction::MemoryRecall:
            MemoryRecall();
            break;
        case ApAction::Digit:
            DigitKey(static_cast<char>(arg));
            break;
        case ApAction::Point:
            PointKey();
            break;
        case ApAction::Operator:
            OperatorKey(arg, cancel);
            break;
        case ApAction::Equals:
            EqualsKey(cancel);
            break;
        case ApAction::Trig:
            TrigFunction(arg, cancel);
            break;
        case ApAction::Math:
            MathFunction(arg, cancel);
            break;
    }
}

void ApModel::TypeDisplay(const wxString& text) {
    display_ = text;
    newEntry_ = false;
}

void ApModel::TypeBits(const wxString& text) { bitsText_ = text.Left(kBitsFieldLength); }

void ApModel::TypeDigits(const wxString& text) {
    digitsText_ = text.Left(kDigitsFieldLength);
    const double bits = DisplayToDouble(digitsText_) * 3.5;
    int value = 0;
    if (bits >= static_cast<double>(INT_MAX))
        value = INT_MAX;
    else if (bits <= static_cast<double>(INT_MIN))
        value = INT_MIN;
    else if (!std::isnan(bits))
        value = static_cast<int>(bits);
    bitsText_ = FormatDouble(value);
}

bool ApModel::Enabled(int id) const {
    if (id == kApMemoryClearId || id == kApMemoryRecallId) return memoryStored_;
    return true;
}

std::vector<int> ApModel::DisabledKeys() const {
    if (memoryStored_) return {};
    return {kApMemoryClearId, kApMemoryRecallId};
}

CalcRequest ApModel::TakeRequest() {
    const CalcRequest request = request_;
    request_ = CalcRequest::None;
    return request;
}

// ---------------------------------------------------------------- entry keys

void ApModel::DigitKey(char digit) {
    if (IsBlocked()) return Beep();
    if (newEntry_) {
        newEntry_ = false;
        display_ = wxString(digit);
        return;
    }
    if (display_ == "0") display_.clear();
    display_ += digit;
}

void ApModel::PointKey() {
    if (IsBlocked()) return Beep();
    if (display_.length() < 19 && display_.Find('.') == wxNOT_FOUND) display_ += '.';
}

void ApModel::BackspaceKey() {
    if (IsBlocked()) return ClearKey(false);
    if (display_ == "0") return;
    display_.RemoveLast();
    if (display_.empty() || display_ == "-") display_ = "0";
}

void ApModel::SignKey() {
    if (IsBlocked()) return Beep();
    // Read at the window's precision, so that a precision just raised is not lost to the
    // previous one.
    ApplyWindowPrecision();
    RR v;
    if (!ReadDisplayValue(v)) return;
    ShowFloat(-v);
}

void ApModel::ClearKey(bool entryOnly) {
    display_ = "0";
    if (entryOnly) return;
    operand_ = 0;
    resultText_ = "0";
    newEntry_ = false;
    pendingOp_ = 0;
    elapsedMs_ = 0;
    expression_.clear();
    ShowTimeLabel();
}

void ApModel::OperatorKey(int code, const CancelToken& cancel) {
    if (IsBlocked()) return Beep();
    Evaluate(cancel);
    if (IsBlocked()) return Beep();
    display_ = resultText_;
    ApplyWindowPrecision();
    // The operand is the value as printed, so the chain continues with what the user sees.
    RR value;
    if (ReadDisplayValue(value)) operand_ = value;
    newEntry_ = true;
    pendingOp_ = code;
}

void ApModel::EqualsKey(const CancelToken& cancel) {
    if (IsBlocked()) return Beep();
    Evaluate(cancel);
    if (IsBlocked()) return Beep();
    display_ = resultText_;
    pendingOp_ = 0;
}

void ApModel::MemoryStore(bool negate) {
    if (IsBlocked()) return Beep();
    ApplyWindowPrecision();
    RR value;
    if (!ReadDisplayValue(value)) return;
    memory_ = negate ? -value : value;
    memoryStored_ = true;
}

void ApModel::MemoryClear() {
    memory_ = 0;
    memoryStored_ = false;
}

void ApModel::MemoryRecall() {
    ApplyWindowPrecision();
    ShowFloat(memory_);
    newEntry_ = false;
}

// ---------------------------------------------------------------- engine steps

bool ApModel::IsBlocked() const { return Contains(display_, "ERROR") || Contains(display_, "*"); }

int ApModel::BitsValue() const { return FieldValue(bitsText_); }
int ApModel::DigitsValue() const { return FieldValue(digitsText_); }

void ApModel::ApplyWindowPrecision() const { ApplyPrecision(BitsValue(), DigitsValue()); }

bool ApModel::ReadDisplayValue(RR& x) {
    const std::string t = display_.utf8_string();
    if (t.find("e(") != std::string::npos) {
        ShowError(kErrorOverflow);
        return false;
    }
    switch (CheckNumberText(t)) {
        case Reading::NotANumber:
            ShowError(kErrorInvalidInput);
            return false;
        case Reading::TooLarge:
            ShowError(kErrorOverflow);
            return false;
        case Reading::Zero:
            x = 0;
            return true;
        case Reading::Number:
            break;
    }
    try {
        x = TextToFloat(t);
        return true;
    } catch (const BigNumberError& error) {
        ShowError(ErrorText(error));
        return false;
    }
}

void ApModel::ShowFloat(const RR& v) { display_ = Text(FloatText(v)); }

void ApModel::ShowInteger(const ZZ& n) { display_ = Text(IntegerText(n)); }

bool ApModel::ShowCall(const wxString& name, bool wholeArgument) {
    if (IsBlocked()) {
        Beep();
        return false;
    }
    RR v;
    if (!ReadDisplayValue(v)) {
        ShowExpression(name + "(" + display_ + ")");
        return false;
    }
    if (!wholeArgument) {
        ShowExpression(name + "(" + display_ + ")");
        return true;
    }
    try {
        v = ReadWholeNumber(display_.utf8_string());  // as the integer tools read it
        ShowExpression(name + "(" + Text(IntegerText(FloorToInteger(v))) + ")");
    } catch (const BigNumberError&) {
        ShowExpression(name + "(" + display_ + ")");
        throw;
    }
    return true;
}

void ApModel::ShowName(const wxString& name, bool withParens) {
    if (IsBlocked()) return Beep();
    ShowExpression(withParens ? name + "()" : name);
}

void ApModel::AppendHistory(bool fromResult) {
    historyText_ += HistoryEntry(expression_, fromResult ? resultText_ : display_);
}

void ApModel::ShowTimeLabel() { timeLabel_ = FormatUInt64(elapsedMs_) + " msec"; }

void ApModel::Evaluate(const CancelToken& cancel) {
    if (IsBlocked()) return Beep();
    if (newEntry_) return;
    ApplyWindowPrecision();
    // A display that cannot be read stays shown with its error; nothing is computed or
    // recorded with a value the user did not key.
    RR x;
    if (!ReadDisplayValue(x)) return;
    if (pendingOp_ == 0) {
        resultText_ = Text(FloatText(x));
        return;
    }
    if (pendingOp_ == 4 && NTL::IsZero(x)) {
        resultText_ = kErrorDivideByZero;
        display_ = resultText_;
        ShowExpression(Text(FloatText(operand_)) + " / " + "0");
        return;
    }
    resultText_ = BinaryResult(x, cancel);
    if (Contains(resultText_, "ERROR")) display_ = resultText_;
    wxString a = Text(FloatText(operand_)), b = Text(FloatText(x));
    if (IntegerOperands(pendingOp_)) {
        a = IntegerPart(a);
        b = IntegerPart(b);
    }
    ShowExpression(a + kSymbols[pendingOp_] + b);
    AppendHistory(true);
}

wxString ApModel::BinaryResult(const RR& x, const CancelToken& cancel) {
    const int bits = BitsValue(), digits = DigitsValue();
    try {
        switch (pendingOp_) {
            case 1:
                return Text(FloatText(operand_ + x));
            case 2:
                return Text(FloatText(operand_ - x));
            case 3:
                return Text(FloatText(operand_ * x));
            case 4:
                return Text(FloatText(operand_ / x));
            case 5: {
                const ZZ divisor = FloorToInteger(x);
                if (NTL::IsZero(divisor)) return kErrorUndefined;
                ZZ remainder;
                NTL::rem(remainder, FloorToInteger(operand_), divisor);
                return Text(IntegerText(remainder));
            }
            case 6:
                return Text(CombinationsText(FloorToInteger(operand_), FloorToInteger(x), bits,
                                             digits, cancel));
            case 7:
                return Text(PermutationsText(FloorToInteger(operand_), FloorToInteger(x), bits,
                                             digits, cancel));
            case 8:
                CheckPower(operand_, x);
                return Text(PowerText(operand_, x, bits, digits));
            case 9:
                // A root of degree 0 has no value.
                if (NTL::IsZero(x)) return kErrorInvalidInput;
                CheckPower(operand_, 1 / x);
                return Text(PowerText(operand_, 1 / x, bits, digits));
            case 10:
            case 11:
                return Text(IntegerText(
                    Shift(FloorToInteger(operand_), FloorToInteger(x), pendingOp_ == 10)));
            case 12:
                return Text(
                    IntegerText(NTL::abs(FloorToInteger(operand_)) & NTL::abs(FloorToInteger(x))));
            case 13:
                return Text(
                    IntegerText(NTL::abs(FloorToInteger(operand_)) | NTL::abs(FloorToInteger(x))));
            case 14:
                return Text(
                    IntegerText(NTL::abs(FloorToInteger(operand_)) ^ NTL::abs(FloorToInteger(x))));
        }
    } catch (...) {
        return FailureText(std::current_exception());
    }
    return Text(FloatText(x));
}

void ApModel::TrigFunction(int kind, const CancelToken& cancel) {
    // A blocked display refuses the key with one bell.
    if (IsBlocked()) return Beep();
    ApplyWindowPrecision();
    const TrigRow& row = kTrig[kind];
    if (row.nameOnly)
        ShowName(row.name, false);
    else
        ShowCall(row.name, false);
    if (IsBlocked()) return Beep();
    RR x;
    if (!ReadDisplayValue(x)) return;
    try {
        switch (kind) {
            case 0:
                ShowFloat(Vanishing(x) ? x : Sine(x));
                break;
            case 1:
                ShowFloat(Vanishing(x) ? RR(1) : Cosine(x));
                break;
            case 2:
                ShowFloat(Vanishing(x) ? x : Tangent(x));
                break;
            case 3:
                ShowFloat(Pi());
                newEntry_ = false;
                break;
            case 4:
                ShowFloat(ArcSin(x, cancel));
                break;
            case 5:
                ShowFloat(ArcCos(x, cancel));
                break;
            case 6:
                ShowFloat(ArcTan(x, cancel));
                break;
            case 7:
                ShowFloat(Pi() / 2);
                newEntry_ = false;
                break;
            case 8:
            case 9:
                // e^|x| beyond 2^(2^50) is past any exponent the big floats hold.
                if (NTL::abs(x) >= NTL::power2_RR(kMaxHyperbolicExponent))
                    throw BigNumberError(BigFailure::Overflow, "hyperbolic overflow");
                ShowFloat(Hyperbolic(x, kind == 8 ? 's' : 'c'));
                break;
            case 10:
                ShowFloat(Hyperbolic(x, 't'));
                break;
            case 11:
                ShowFloat(Pi() * (x / 180));
                break;
            case 12:
                ShowFloat(AreaSinh(x));
                break;
            case 13:
                ShowFloat(AreaCosh(x));
                break;
            case 14:
                ShowFloat(AreaTanh(x));
                break;
            case 15:
                ShowFloat((x / Pi()) * 180);
                break;
        }
    } catch (...) {
        ShowError(FailureText(std::current_exception()));
    }
    AppendHistory(false);
}

void ApModel::MathFunction(int kind, const CancelToken& cancel) {
    if (IsBlocked()) return Beep();
    ApplyWindowPrecision();
    const bool whole = kind == 0 ? (Contains(display_, ".") && !Contains(display_, "e"))
                                 : (kind == 1 || kind >= 10);
    const int bits = BitsValue(), digits = DigitsValue();
    try {
        ShowCall(kMathNames[kind], whole);
        if (IsBlocked()) return Beep();
        RR x;
        if (!ReadDisplayValue(x)) return;
        if (whole) x = ReadWholeNumber(display_.utf8_string());  // as its expression shows it
        switch (kind) {
            case 0:
                if (x < 0) throw BigNumberError(BigFailure::InvalidInput, "negative factorial");
                display_ = Text(FactorialText(x, bits, digits, cancel));
                break;
            case 1:
                ShowInteger(SumToN(FloorToInteger(x)));
                break;
            case 2:
                CheckDecimalExponent(x);
                display_ = Text(TenPowerText(x, bits, digits));
                break;
            case 3:
                CheckDecimalExponent(x);
                display_ = Text(ExpText(x, bits, digits));
                break;
            case 4:
            case 5:
                if (x <= 0) throw BigNumberError(BigFailure::InvalidInput, "logarithm of x <= 0");
                ShowFloat(kind == 4 ? DecimalLog(x) : NaturalLog(x));
                break;
            case 6:
                display_ = Text(PowerText(x, RR(3), bits, digits));
                break;
            case 7:
                display_ = Text(PowerText(x, RR(2), bits, digits));
                break;
            case 8:
                if (x < 0) throw BigNumberError(BigFailure::InvalidInput, "square root of x < 0");
                ShowFloat(NTL::SqrRoot(x));
                break;
            case 9:
                if (NTL::IsZero(x)) {
                    ShowError(kErrorDivideByZero);
                    break;
                }
                ShowFloat(1 / x);
                break;
            case 10:
                ShowInteger(Shift(FloorToInteger(x), ZZ(1), true));
                break;
            case 11:
                ShowInteger(Shift(FloorToInteger(x), ZZ(1), false));
                break;
            case 12:
                ShowInteger(-(FloorToInteger(x) + 1));
                break;
        }
    } catch (...) {
        ShowError(FailureText(std::current_exception()));
    }
    AppendHistory(false);
}

// ---------------------------------------------------------------- menus and tools

void ApModel::MenuCommand(int id, const CancelToken& cancel) {
    if (IsBlocked()) return Beep();
    ApplyWindowPrecision();
    if (const ApMenuItem* item = FindApMenuItem(id)) {
        // Saving, the history, Exit and About leave the display alone, so a shown result that
        // cannot be computed with can still be saved.
        switch (item->action) {
            case ApMenuAction::SaveResult:
                request_ = CalcRequest::SaveResult;
                break;
            case ApMenuAction::ShowHistory:
                request_ = CalcRequest::ShowHistory;
                break;
            case ApMenuAction::Exit:
                request_ = CalcRequest::Exit;
                break;
            case ApMenuAction::About:
                request_ = CalcRequest::About;
                break;
            case ApMenuAction::Tool: {
                RR x;
                const bool read = ReadDisplayValue(x);
                // The integer tools take every digit of a whole number, whatever the precision.
                if (read) x = ReadWholeNumber(display_.utf8_string());
                if (read || id == kToolRandom) NumberTool(id, read ? x : RR(0), cancel);
                break;
            }
        }
    } else if (const ConstantItem* constant = FindConstant(id)) {
        const RR c(299792458);
        switch (constant->kind) {
            case ConstantKind::Value:
                ShowFloat(NTL::to_RR(constant->value));
                break;
            case ConstantKind::Permittivity:
                ShowFloat(RR(10000000) / (((4 * c) * c) * Pi()));
                break;
            case ConstantKind::Permeability:
                ShowFloat((4 * Pi()) / 10000000);
                break;
        }
    } else if (const UnitItem* unit = FindUnit(id)) {
        RR x;
        if (ReadDisplayValue(x)) ShowFloat(x * NTL::to_RR(unit->factor));
    }
    newEntry_ = false;
    ShowTimeLabel();
}

void ApModel::NumberTool(int id, const RR& x, const CancelToken& cancel) {
    const uint64_t start = NowMs();
    try {
        switch (id) {
            case kToolRandom: {
                ShowName("Random", true);
                RR v;
                NTL::random(v);
                ShowFloat(v);
                break;
            }
            case kToolIsPrime:
                ShowCall("IsPrime", false);
                display_ = x >= 2 && IsProbablePrime(FloorToInteger(x), 10, cancel) ? "1" : "0";
                break;
            case kToolNextPrime:
                ShowCall("NextPrime", false);
                ShowInteger(x < 2 ? ZZ(2) : NextPrimeAfter(FloorToInteger(x), cancel));
                break;
            case kToolPreviousPrime:
                ShowCall("PreviousPrime", false);
                if (x <= 3) throw BigNumberError(BigFailure::InvalidInput, "no prime below");
                ShowInteger(PreviousPrimeBefore(FloorToInteger(x), cancel));
                break;
            case kToolFactor: {
                ShowCall("Factor", true);
                if (x < 2) throw BigNumberError(BigFailure::InvalidInput, "no factor below 2");
                const FactorResult found = FindBigFactor(FloorToInteger(x), cancel);
                if (found.found)
                    ShowInteger(found.factor);
                else
                    ShowError(kErrorFunctionFailed);
                break;
            }
            case kToolFactors: {
                ShowCall("Factors", true);
                if (x < 2) throw BigNumberError(BigFailure::InvalidInput, "no factor below 2");
                const Factorisation factors = FactorAll(FloorToInteger(x), cancel);
                wxString text;
                for (const ZZ& p : factors.primes) text += Text(IntegerText(p)) + "*";
                if (!factors.complete)
                    text += Text(IntegerText(factors.rest)) + ", " + kErrorFunctionFailed + "*";
                text.RemoveLast();
                display_ = text;
                break;
            }
            case kToolIsMersenne: {
                ShowCall("IsMersennePrime", true);
                if (x > kMersenneLimit) throw BigNumberError(BigFailure::Overflow, "above limit");
                if (x < 0) throw BigNumberError(BigFailure::InvalidInput, "negative exponent");
                const ZZ n = FloorToInteger(x);
                if (!IsPrime64(NTL::to_ulong(n)))
                    throw BigNumberError(BigFailure::InvalidInput, "exponent not prime");
                const unsigned long p = NTL::to_ulong(n);
                bool known = false;
                for (uint32_t e : MERSENNE_EXPONENTS) known = known || e == p;
                display_ = known ? "1" : "0";
                break;
            }
            case kToolRandomPrime: {
                ShowCall("RandomPrime", true);
                if (x < 1) throw BigNumberError(BigFailure::InvalidInput, "no size");
                const ZZ n = FloorToInteger(x);
                if (n <= 0) throw BigNumberError(BigFailure::InvalidInput, "no size");
                const ZZ b = FloorToInteger(NTL::log10(NTL::to_RR(n)) / NTL::log10(RR(2)));
                if (b < 2 || b > kMaxRandomPrimeBits)
                    throw BigNumberError(BigFailure::InvalidInput, "size outside 2 ... 2^20 bits");
                ShowInteger(RandomPrime(NTL::to_long(b), cancel));
                break;
            }
        }
    } catch (...) {
        ShowError(FailureText(std::current_exception()));
    }
    elapsedMs_ = static_cast<uint32_t>(NowMs() - start);
    AppendHistory(false);
}

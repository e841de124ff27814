#include "programmer_model.h"

#include <algorithm>
#include <iterator>

#include "option_names.h"
#include "programmer_keys.h"
#include "table_check.h"

namespace {

// Typed numbers hold at most this many characters.
constexpr size_t ENTRY_LIMIT = 15;
// The longest number each base writes: 16 hexadecimal digits and "0x", a minus and 19 decimal
// digits, 22 octal and 64 binary digits.
constexpr size_t LONGEST_DIGITS[] = {18, 20, 22, 64};
static_assert(std::size(LONGEST_DIGITS) == NUMBER_BASE_COUNT, "one length per base");

}  // namespace

constexpr const char* BASE_NAMES[] = {"HEX", "DEC", "OCT", "BIN"};
static_assert(EveryRow(BASE_NAMES, [](const char* r) { return r != nullptr; }),
              "a base has no name");

ProgrammerModel::ProgrammerModel() = default;

bool ProgrammerModel::Press(int id) {
    const ProgrammerKey* key = FindProgrammerKey(id);
    if (!key) return false;
    // A disabled button sends no click.
    const std::vector<int> disabled = DisabledIds();
    if (std::find(disabled.begin(), disabled.end(), id) != disabled.end()) return true;
    if (key->run) key->run(*this, *key);
    return true;
}

bool ProgrammerModel::Key(int code) {
    const ProgrammerKey* key = FindProgrammerKey(ProgrammerIdForKeyCode(code));
    if (!key) {
        Beep();
        return false;
    }
    if (key->action == ProgrammerAction::Digit && (ErrorShown() || !IsDigitOf(key->digit, base_))) {
        Beep();
        return true;
    }
    return Press(key->key.id);
}

void ProgrammerModel::Type(const wxString& text) { display_ = text; }

bool ProgrammerModel::Option(const wxString& name, const wxString& value) {
    if (name != OPTION_BASE) return false;
    for (int i = 0; i < NUMBER_BASE_COUNT; ++i) {
        if (value != BASE_NAMES[i]) continue;
        if (base_ != i) ChangeBase(static_cast<NumberBase>(i));
        return true;
    }
    return false;
}

std::vector<KeySpec> ProgrammerModel::Keys() const { return KeySpecsOf(PROGRAMMER_KEYS); }

CalcInputs ProgrammerModel::Inputs() const {
    CalcInputs inputs;
    for (const ProgrammerKeyCode& entry : PROGRAMMER_KEY_CODES)
        inputs.keyCodes.push_back(entry.code);
    inputs.options = {OPTION_BASE};
    return inputs;
}

CalcReport ProgrammerModel::Report() const {
    CalcReport report;
    report.Text("display", display_).Text("expression", expression_).Number("bells", Bells());
    return report.Texts("labels", {labels_, labels_ + NUMBER_BASE_COUNT})
        .Ids("disabled", DisabledIds());
}

wxString ProgrammerModel::CopyText() const {
    wxString text = display_;
    if (base_ == BIN) text.Replace(" ", "");
    return text;
}

// The display writes the pasted number as the base writes every value, so it says what the four
// labels say: decimal digits beyond the signed range read as their 64-bit pattern, as hexadecimal
// ones do (9223372036854775808 is shown as -9223372036854775808, "-1" in HEX as FFFFFFFFFFFFFFFF).
namespace {

// The digits a text writes, without binary groups and leading zeros: "0101 " and "101" write the
// same number.
wxString WrittenDigits(const wxString& text) {
    wxString digits = text.Upper();
    digits.Replace(" ", "");
    size_t first = 0;
    while (first + 1 < digits.length() && digits[first] == '0') ++first;
    return digits.Mid(first);
}

}  // namespace

void ProgrammerModel::TakePaste(const wxString& entry) {
    BaseValue value;
    if (!value.FromText(entry, base_)) return;
    newEntry_ = false;
    Show(value);
    // A text that already writes the value it holds stays as it was typed, so 101 typed in BIN is
    // not regrouped under the caret; a sign, a prefix or a pattern past 63 bits is shown as the
    // signed value the four labels show.
    if (WrittenDigits(entry) == WrittenDigits(display_)) display_ = entry;
    ShowLabels(value);
}

bool ProgrammerModel::EntryStartsAfresh() const {
    return !ErrorShown() && (newEntry_ || display_ == "0");
}

bool ProgrammerModel::ReadsAsNumber(const wxString& text) const {
    wxString digits = text;
    if (base_ == BIN) digits.Replace(" ", "");
    BaseValue value;
    return digits.length() <= LONGEST_DIGITS[base_] && digits == TrimBlanks(digits) &&
           value.FromText(digits, base_);
}

bool ProgrammerModel::ErrorShown() const { return IsBlocked(display_); }

std::optional<BaseValue> ProgrammerModel::ReadDisplay() {
    BaseValue v;
    if (v.FromText(display_, base_)) return v;
    display_ = ERROR_INVALID_INPUT;
    return std::nullopt;
}

std::optional<BaseValue> ProgrammerModel::ReadOperand() {
    if (ErrorShown()) {
        Beep();
        return std::nullopt;
    }
    std::optional<BaseValue> shown = ReadDisplay();
    if (!shown) Beep();
    return shown;
}

void ProgrammerModel::Show(const BaseValue& v) { display_ = v.TextFor(base_); }

void ProgrammerModel::ShowLabels(const BaseValue& v) {
    for (int i = 0; i < NUMBER_BASE_COUNT; ++i) labels_[i] = v.TextFor(static_cast<NumberBase>(i));
}

wxString ProgrammerModel::ExpressionText(const BaseValue& v, NumberBase textBase) {
    wxString text = v.TextFor(textBase);
    if (textBase == BIN) text.Replace(" ", "");
    return text;
}

void ProgrammerModel::WriteBinaryExpression(const BaseValue& a, BinaryOp op, const BaseValue& b) {
    expression_ = ExpressionText(a, base_) + " " + Word(op) + " " + ExpressionText(b, base_);
}

void ProgrammerModel::EnterDigit(char digit) {
    if (ErrorShown()) {
        Beep();
        return;
    }
    if (newEntry_) {
        // The number shown before the new entry starts is what the next operator continues from.
        const std::optional<BaseValue> shown = ReadDisplay();
        if (!shown) {
            Beep();
            return;
        }
        newEntry_ = false;
        result_ = *shown;
        display_ = wxString(digit);
    } else {
        if (display_.length() >= ENTRY_LIMIT) {
            Beep();
            return;
        }
        if (display_ == "0") display_.clear();
        display_ += digit;
    }
    const std::optional<BaseValue> entered = ReadDisplay();
    if (!entered) {
        Beep();
        return;
    }
    ShowLabels(*entered);
}

void ProgrammerModel::Compute() {
    if (ErrorShown()) {
        Beep();
        return;
    }
    if (newEntry_) return;
    const std::optional<BaseValue> k = ReadDisplay();
    if (!k) return;
    if (!pendingOp_) {
        result_ = *k;
        return;
    }
    const BinaryOp op = *pendingOp_;
    if ((op == BinaryOp::Divide || op == BinaryOp::Modulo) && k->Value() == 0)
        display_ = op == BinaryOp::Divide ? ERROR_DIVIDE_BY_ZERO : ERROR_UNDEFINED;
    else
        result_ = Apply(op, operand_, *k);
    WriteBinaryExpression(operand_, op, *k);
}

void ProgrammerModel::Operator(BinaryOp op) {
    if (!ComputeAndShow()) return;
    // The display now holds result's text, which reads back as result.
    operand_ = result_;
    newEntry_ = true;
    pendingOp_ = op;
}

bool ProgrammerModel::ComputeAndShow() {
    if (ErrorShown()) {
        Beep();
        return false;
    }
    Compute();
    if (ErrorShown()) {
        Beep();
        return false;
    }
    Show(result_);
    ShowLabels(result_);
    return true;
}

void ProgrammerModel::Equals() {
    if (!ComputeAndShow()) return;
    pendingOp_.reset();
}

void ProgrammerModel::Clear(bool entryOnly) {
    if (entryOnly) {
        display_ = "0";
        ShowLabels(BaseValue());
        return;
    }
    operand_ = BaseValue();
    result_ = BaseValue();
    newEntry_ = false;
    pendingOp_.reset();
    Show(result_);
    ShowLabels(result_);
    expression_.clear();
}

void ProgrammerModel::Backspace() {
    if (ShowsError(display_)) {
        Clear(false);
        return;
    }
    if (display_ == "0") return;
    if (!display_.empty()) display_.RemoveLast();
    if (display_.empty() || display_ == "-") display_ = "0";
    const std::optional<BaseValue> v = ReadDisplay();
    if (!v) {
        Beep();
        return;
    }
    ShowLabels(*v);
}

void ProgrammerModel::ChangeSign() {
    const std::optional<BaseValue> shown = ReadOperand();
    if (!shown) return;
    const BaseValue v = Negate(*shown);
    Show(v);
    ShowLabels(v);
}

void ProgrammerModel::Function(UnaryOp op) {
    const std::optional<BaseValue> shown = ReadOperand();
    if (!shown) return;
    // The value as displayed, so a grouped binary text keeps its spaces: "NOT(0101 )".
    expression_ = wxString(Word(op)) + "(" + shown->TextFor(base_) + ")";
    const BaseValue v = Apply(op, *shown);
    Show(v);
    ShowLabels(v);
}

void ProgrammerModel::MemoryStore(bool subtract) {
    const std::optional<BaseValue> shown = ReadOperand();
    if (!shown) return;
    // Wraps round 64 bits as + and - do.
    memory_ = subtract ? Subtract(memory_, *shown) : Add(memory_, *shown);
    memoryStored_ = true;
}

// After an operator the recalled value is the operand, as a typed number is.
void ProgrammerModel::MemoryRecall() {
    Show(memory_);
    ShowLabels(memory_);
    newEntry_ = false;
}

void ProgrammerModel::MemoryClear() {
    memory_ = BaseValue();
    memoryStored_ = false;
}

void ProgrammerModel::ChangeBase(NumberBase newBase) {
    if (ShowsError(display_)) Clear(false);
    const NumberBase oldBase = base_;
    RewriteExpression(oldBase, newBase);
    const std::optional<BaseValue> v = ReadDisplay();
    base_ = newBase;
    if (!v) {
        Beep();
        return;
    }
    Show(*v);
}

void ProgrammerModel::RewriteExpression(NumberBase oldBase, NumberBase newBase) {
    if (expression_.empty()) return;
    const int open = expression_.Find('(');
    if (open != wxNOT_FOUND) {
        const wxString rest = expression_.Mid(open + 1);
        BaseValue inner;
        if (!inner.FromText(rest.BeforeFirst(')'), oldBase)) return;
        expression_ = expression_.Left(open) + "(" + ExpressionText(inner, newBase) + ")";
        return;
    }
    const int first = expression_.Find(' ');
    if (first == wxNOT_FOUND) return;
    const int last = expression_.Find(' ', true);
    const size_t second = expression_.find(' ', first + 1);
    const wxString word = expression_.Mid(first + 1, second - first - 1);
    BaseValue a, b;
    if (!a.FromText(expression_.Left(first), oldBase) ||
        !b.FromText(expression_.Mid(last + 1), oldBase))
        return;
    expression_ = ExpressionText(a, newBase) + " " + word + " " + ExpressionText(b, newBase);
}

std::vector<int> ProgrammerModel::DisabledIds() const {
    std::vector<int> ids;
    for (const ProgrammerKey& key : PROGRAMMER_KEYS) {
        const bool foreignDigit =
            key.action == ProgrammerAction::Digit && !IsDigitOf(key.digit, base_);
        const bool emptyMemory =
            !memoryStored_ && (key.key.id == PROGRAMMER_MC_ID || key.key.id == PROGRAMMER_MR_ID);
        if (foreignDigit || emptyMemory) ids.push_back(key.key.id);
    }
    return ids;
}

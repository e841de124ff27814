#include "converter_model.h"

#include "format.h"
#include "option_names.h"

namespace {

// A digit typed into text longer than this rings the bell instead; the lower field allows more.
constexpr size_t UPPER_DIGIT_LIMIT = DOUBLE_DIGIT_LIMIT;
constexpr size_t LOWER_DIGIT_LIMIT = 18;

}  // namespace

// Error texts do not block a field, an infinite value has no digits to extend or shorten, and a
// field beyond its limit refuses every digit.
EntryRules ConvertorModel::Field::Rules(size_t digitLimit) {
    EntryRules rules = {digitLimit, ShowsInfinity, ShowsInfinity, ShowsInfinity, false, false};
    rules.textsBlock = false;
    rules.limitBeforeAfresh = true;
    return rules;
}

ConvertorModel::Field::Field(ConvertorModel& model, size_t digitLimit)
    : DecimalEntry(Rules(digitLimit)), model_(model) {}

void ConvertorModel::Field::Beep() { model_.Bell(); }

void ConvertorModel::Field::ShowNegated() {
    entry_.display = FormatDouble(-1 * DisplayToDouble(entry_.display));
}

ConvertorModel::ConvertorModel()
    : upper_(*this, UPPER_DIGIT_LIMIT), lower_(*this, LOWER_DIGIT_LIMIT) {
    LoadUnits(units_, category_);
}

bool ConvertorModel::Press(int id) {
    const ActionKey* key = FindConvertorKey(id);
    if (!key) return false;
    RunKey(key->action);
    return true;
}

void ConvertorModel::RunKey(KeyAction action) {
    Field& input = Input();
    if (const char digit = DigitOf(action)) {
        input.EnterDigit(digit);
        // Converted even after a refused digit, so the other field always matches what is shown.
        return ConvertFromInput();
    }
    switch (action) {
        case KeyAction::ClearEntry:
            upper_.Clear(true);
            return ConvertUpperToLower();
        case KeyAction::Backspace:
            // Nothing to shorten: nothing is converted either.
            if (input.Text() == "0") return;
            input.Backspace();
            return ConvertFromInput();
        case KeyAction::Point:
            return input.EnterPoint();
        case KeyAction::Sign:
            input.ChangeSign();
            return ConvertFromInput();
        default:
            return;  // the blank key
    }
}

bool ConvertorModel::Key(int code) {
    const int id = ConvertorIdForKeyCode(code);
    return id != 0 && Press(id);
}

bool ConvertorModel::Option(const wxString& name, const wxString& value) {
    if (name == OPTION_CLICK) {
        if (value != OPTION_CLICK_UPPER && value != OPTION_CLICK_LOWER) return false;
        ClickField(value == OPTION_CLICK_UPPER ? ConvertorField::Upper : ConvertorField::Lower);
        return true;
    }
    long index = 0;
    if (value.empty() || !value.ToLong(&index) || index < 0 || index > 1000) return false;
    const int i = static_cast<int>(index);
    if (name == OPTION_CATEGORY) return SelectCategory(i);
    if (name == OPTION_UPPER_UNIT) return SelectUpperUnit(i);
    if (name == OPTION_LOWER_UNIT) return SelectLowerUnit(i);
    return false;
}

std::vector<KeySpec> ConvertorModel::Keys() const { return KeySpecsOf(CONVERTOR_KEYS); }

CalcInputs ConvertorModel::Inputs() const {
    CalcInputs inputs;
    for (const ConvertorKeyCode& code : CONVERTOR_KEY_CODES) inputs.keyCodes.push_back(code.code);
    inputs.options = {OPTION_CATEGORY, OPTION_UPPER_UNIT, OPTION_LOWER_UNIT, OPTION_CLICK};
    return inputs;
}

CalcReport ConvertorModel::Report() const {
    CalcReport report;
    report.Text("upper", upper_.Text())
        .Text("lower", lower_.Text())
        .Text("category", units_.categoryName);
    report.Text("upperUnit", units_.unitNames[upperUnit_])
        .Text("lowerUnit", units_.unitNames[lowerUnit_]);
    return report.Number("bells", Bells()).Ids("disabled", DisabledIds());
}

bool ConvertorModel::ReadsAsNumber(const wxString& text) const {
    return IsDecimalNumber(text, kLongestDecimalText);
}

void ConvertorModel::TakePaste(const wxString& entry) {
    Input().Text() = entry;
    ConvertFromInput();
}

void ConvertorModel::ClickField(ConvertorField field) {
    upperIsInput_ = field == ConvertorField::Upper;
}

bool ConvertorModel::SelectCategory(int category) {
    if (category < 0 || category >= UNIT_CATEGORY_COUNT) return false;
    category_ = category;
    LoadUnits(units_, category_);
    upperUnit_ = 0;
    lowerUnit_ = 1;
    ConvertUpperToLower();
    return true;
}

bool ConvertorModel::SelectUpperUnit(int unit) {
    if (unit < 0 || unit >= UnitCount(category_)) return false;
    upperUnit_ = unit;
    upper_.Text() = FormatDouble(
        ConvertUnitValue(category_, DisplayToDouble(lower_.Text()), lowerUnit_, upperUnit_));
    return true;
}

bool ConvertorModel::SelectLowerUnit(int unit) {
    if (unit < 0 || unit >= UnitCount(category_)) return false;
    lowerUnit_ = unit;
    ConvertUpperToLower();
    return true;
}

void ConvertorModel::ConvertFromInput() {
    if (upperIsInput_) {
        ConvertUpperToLower();
    } else {
        upper_.Text() = FormatDouble(
            ConvertUnitValue(category_, DisplayToDouble(lower_.Text()), lowerUnit_, upperUnit_));
    }
}

void ConvertorModel::ConvertUpperToLower() {
    lower_.Text() = FormatDouble(
        ConvertUnitValue(category_, DisplayToDouble(upper_.Text()), upperUnit_, lowerUnit_));
}

/*
 * Keeps the converter's state with no window: a category and its unit names, a unit for each
 * field, each field's text, and which field is the input. Press turns a keypad id into an edit of
 * the input text, and every edit but the point then converts so the other field follows. Option
 * takes field clicks and the lists' choices by index, and Report reads the texts, unit names,
 * bells and disabled ids back.
 */
#include "converter_model.h"

#include "format.h"
#include "option_names.h"

namespace {

// A digit typed into text longer than this rings the bell instead; the lower field allows more.
constexpr size_t UPPER_DIGIT_LIMIT = 14;
// Length is checked before the digit is added and counts sign and point too: an upper text of 14
// characters takes a fifteenth digit, and at 15 the next digit rings the bell.
constexpr size_t LOWER_DIGIT_LIMIT = 18;
// A point is appended only to text of at most this length.
constexpr size_t POINT_LIMIT = 18;

}  // namespace

ConvertorModel::ConvertorModel() { LoadUnits(units_, category_); }

bool ConvertorModel::Press(int id) {
    const ConvertorKey* key = FindConvertorKey(id);
    // Only an unknown id returns false; the blank key's None still returns true with nothing
    // changed.
    if (!key) return false;
    switch (key->action) {
        case ConvertorAction::None:
            break;
        case ConvertorAction::ResetUpper:
            ResetUpper();
            break;
        case ConvertorAction::EraseLast:
            EraseLast();
            break;
        case ConvertorAction::Digit:
            TypeDigit(key->digit);
            break;
        case ConvertorAction::Point:
            TypePoint();
            break;
        case ConvertorAction::Negate:
            NegateInput();
            break;
    }
    return true;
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
    // The click token comes first since its value is no number. An index must read as a long from
    // 0 to 1000, so "1001", "-1" or "x" is refused.
    if (value.empty() || !value.ToLong(&index) || index < 0 || index > 1000) return false;
    const int i = static_cast<int>(index);
    if (name == OPTION_CATEGORY) return SelectCategory(i);
    if (name == OPTION_UPPER_UNIT) return SelectUpperUnit(i);
    if (name == OPTION_LOWER_UNIT) return SelectLowerUnit(i);
    return false;
}

std::vector<KeySpec> ConvertorModel::Keys() const { return KeySpecsOf(CONVERTOR_KEYS); }

CalcReport ConvertorModel::Report() const {
    CalcReport report;
    report.Text("upper", upperText_)
        .Text("lower", lowerText_)
        .Text("category", units_.categoryName);
    // The unit indexes read unitNames directly; SelectCategory sets the lower one to 1, so this
    // relies on every category having at least two units.
    report.Text("upperUnit", units_.unitNames[upperUnit_])
        .Text("lowerUnit", units_.unitNames[lowerUnit_]);
    return report.Number("bells", Bells()).Ids("disabled", DisabledIds());
}

bool ConvertorModel::ReadsAsNumber(const wxString& text) const {
    return IsDecimalNumber(text, kLongestDecimalText);
}

void ConvertorModel::TakePaste(const wxString& entry) {
    InputText() = entry;
    ConvertFromInput();
}

void ConvertorModel::ClickField(ConvertorField field) {
    upperIsInput_ = field == ConvertorField::Upper;
}

bool ConvertorModel::SelectCategory(int category) {
    if (category < 0 || category >= UNIT_CATEGORY_COUNT) return false;
    category_ = category;
    LoadUnits(units_, category_);
    // The upper text is kept and read in the first unit, and the lower field is recomputed from
    // it.
    upperUnit_ = 0;
    lowerUnit_ = 1;
    ConvertUpperToLower();
    return true;
}

bool ConvertorModel::SelectUpperUnit(int unit) {
    if (unit < 0 || unit >= UnitCount(category_)) return false;
    upperUnit_ = unit;
    // Unlike the lower list, a new upper unit keeps the lower value and recomputes the upper text
    // from it.
    upperText_ = FormatDouble(
        ConvertUnitValue(category_, DisplayToDouble(lowerText_), lowerUnit_, upperUnit_));
    return true;
}

bool ConvertorModel::SelectLowerUnit(int unit) {
    if (unit < 0 || unit >= UnitCount(category_)) return false;
    lowerUnit_ = unit;
    ConvertUpperToLower();
    return true;
}

void ConvertorModel::TypeDigit(char digit) {
    wxString& text = InputText();
    const size_t limit = upperIsInput_ ? UPPER_DIGIT_LIMIT : LOWER_DIGIT_LIMIT;
    if (text.length() > limit) {
        Bell();
    } else {
        // An infinite value has no digits to extend: the digit starts the number afresh.
        if (text == "0" || text.Contains("inf")) text.clear();
        text += digit;
    }
    // Converted even after a refused digit, so the other field always matches what is shown.
    ConvertFromInput();
}

// A point changes no number, so nothing is converted; a second point, or text over 18 characters,
// is ignored without a bell.
void ConvertorModel::TypePoint() {
    wxString& text = InputText();
    if (text.Contains("inf"))
        text = "0.";
    else if (text.length() <= POINT_LIMIT && !text.Contains("."))
        text += '.';
}

void ConvertorModel::EraseLast() {
    wxString& text = InputText();
    if (text == "0") return;
    // An infinite value is no string of digits to shorten.
    if (text.Contains("inf")) text.clear();
    if (!text.empty()) text.RemoveLast();
    // Erasing from "-5" leaves "-", which becomes "0", as does erasing the last digit.
    if (text.empty() || text == "-") text = "0";
    ConvertFromInput();
}

void ConvertorModel::NegateInput() {
    wxString& text = InputText();
    // Rewritten in the result format, so "12." becomes "-12".
    text = FormatDouble(-1 * DisplayToDouble(text));
    ConvertFromInput();
}

// CE always resets the upper field, even when the lower one is the input, and the lower field
// follows.
void ConvertorModel::ResetUpper() {
    upperText_ = "0";
    ConvertUpperToLower();
}

void ConvertorModel::ConvertFromInput() {
    if (upperIsInput_) {
        ConvertUpperToLower();
    } else {
        upperText_ = FormatDouble(
            ConvertUnitValue(category_, DisplayToDouble(lowerText_), lowerUnit_, upperUnit_));
    }
}

void ConvertorModel::ConvertUpperToLower() {
    lowerText_ = FormatDouble(
        ConvertUnitValue(category_, DisplayToDouble(upperText_), upperUnit_, lowerUnit_));
}

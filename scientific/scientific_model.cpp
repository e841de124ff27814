#include "scientific_model.h"

#include "constant_table.h"
#include "error_texts.h"
#include "function_keypad.h"
#include "history_text.h"
#include "scientific_operations.h"

ScientificModel::ScientificModel()
    : DoubleEntry(SCIENTIFIC_OPERATORS, SCIENTIFIC_FUNCTIONS, false) {}

bool ScientificModel::Press(int id) {
    if (const ActionKey* key = FindScientificKey(id)) {
        if (KeyEnabled(key->action)) RunKey(key->action);
        return true;
    }
    if (!MenuCommand(id)) return false;
    entry_.newEntry = false;
    return true;
}

bool ScientificModel::MenuCommand(int id) {
    if (const ConstantItem* constant = FindConstant(id))
        InsertConstant(constant->value);
    else if (const UnitItem* unit = FindUnit(id))
        ConvertUnit(unit->factor);
    else if (const CalcMenuItem* item = FindCalcMenuItem(MenuOwner::Scientific, id))
        RunMenuItem(*item);
    else
        return false;
    return true;
}

void ScientificModel::RunMenuItem(const CalcMenuItem& item) {
    if (item.request == CalcRequest::None)
        NumberTool(item);
    else
        request_ = item.request;
}

bool ScientificModel::Key(int code) {
    const KeyAction action = FunctionKeyForCode(code);
    if (action == KeyAction::None) return false;
    RunKey(action);
    return true;
}

CalcRequest ScientificModel::TakeRequest() {
    const CalcRequest request = request_;
    request_ = CalcRequest::None;
    return request;
}

std::vector<KeySpec> ScientificModel::Keys() const { return KeySpecsOf(ScientificKeys()); }

CalcReport ScientificModel::Report() const {
    CalcReport report;
    report.Text("display", Display()).Text("expression", Expression()).Number("bells", Bells());
    return report.Text("history", historyText_).Ids("disabled", DisabledIds());
}

// A number as the display writes one: sign, point, exponent, within the longest result.
bool ScientificModel::ReadsAsNumber(const wxString& text) const {
    return IsDecimalNumber(text, kLongestDecimalText);
}

void ScientificModel::TakePaste(const wxString& entry) {
    entry_.display = entry;
    entry_.newEntry = false;
}

std::vector<int> ScientificModel::DisabledIds() const { return DisabledKeyIds(ScientificKeys()); }

// A finished binary operation records its result as the display will show it.
void ScientificModel::Record(bool binary) {
    const bool shownResult = binary && !ShowsError(entry_.display);
    historyText_ +=
        HistoryEntry(entry_.expression, shownResult ? DoubleResultText(result_) : entry_.display);
}

/*
 * Connects a DoubleEntry to the CalcModel interface through a key table. Each key id maps to an
 * action, and a press runs that action only while the key is enabled. The report lists the
 * display, the expression line, the bells, the calculator's own fields and the disabled ids.
 */
#include "double_model.h"

std::vector<KeySpec> DoubleModel::Keys() const {
    std::vector<KeySpec> keys;
    for (size_t i = 0; i < keyCount_; ++i) keys.push_back(keys_[i].key);
    return keys;
}

CalcReport DoubleModel::Report() const {
    CalcReport report;
    report.Text("display", entry_.display)
        .Text("expression", entry_.expression)
        .Number("bells", Bells());
    ReportOwnFields(report);
    return report.Ids("disabled", DisabledIds());
}

std::vector<int> DoubleModel::DisabledIds() const {
    std::vector<int> ids;
    for (size_t i = 0; i < keyCount_; ++i)
        if (!KeyEnabled(keys_[i].action)) ids.push_back(keys_[i].key.id);
    return ids;
}

bool DoubleModel::Press(int id) {
    for (size_t i = 0; i < keyCount_; ++i)
        if (keys_[i].key.id == id) {
            // A disabled key still counts as handled, so its id never reaches PressOther.
            if (KeyEnabled(keys_[i].action)) RunKey(keys_[i].action);
            return true;
        }
    return PressOther(id);
}

bool DoubleModel::ReadsAsNumber(const wxString& text) const {
    return IsDecimalNumber(text, kLongestDecimalText);
}

void DoubleModel::TakePaste(const wxString& entry) {
    entry_.display = entry;
    entry_.newEntry = false;
}

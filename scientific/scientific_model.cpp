/*
 * Extends the shared double model with the scientific menus, its keyboard table, a pending request
 * and a history. A menu id is tried as a constant, then as a unit, then as one of the window's
 * menu items. An item with a request only stores it until TakeRequest; any other item runs a Misc
 * tool. Record appends each recorded step to historyText_, which HistoryText and the report
 * expose.
 */
#include "scientific_model.h"

#include "constant_table.h"
#include "error_texts.h"
#include "function_keypad.h"
#include "history_text.h"
#include "scientific_operations.h"

ScientificModel::ScientificModel()
    : DoubleModel(ScientificKeys().data(), ScientificKeys().size(), SCIENTIFIC_OPERATORS,
                  SCIENTIFIC_FUNCTIONS, false) {}

bool ScientificModel::PressOther(int id) {
    // An unknown id returns before newEntry is touched, so only recognised commands end the entry.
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
    // Items that carry no request run at once as a number tool; the rest wait for the window.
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
    // Read then reset, so each request is handed out once and a second call returns None.
    const CalcRequest request = request_;
    request_ = CalcRequest::None;
    return request;
}

CalcInputs ScientificModel::Inputs() const {
    CalcInputs inputs;
    inputs.menuIds = CalcMenuIds(MenuOwner::Scientific);
    inputs.keyCodes = FunctionKeyCodes();
    return inputs;
}

void ScientificModel::ReportOwnFields(CalcReport& report) const {
    report.Text("history", historyText_);
}

// A finished binary operation records its result as the display will show it.
void ScientificModel::Record(bool binary) {
    // Unary tools and errors keep the display text itself; after a binary error, that error text
    // is recorded.
    const bool shownResult = binary && !ShowsError(entry_.display);
    historyText_ +=
        HistoryEntry(entry_.expression, shownResult ? DoubleResultText(result_) : entry_.display);
}

// Menu commands: the window's requests (save, history, Exit, About), the constants, the unit
// conversions and the number tools of the Misc menu.
#include "ap_engine.h"
#include "big_number.h"
#include "constant_table.h"

using NTL::RR;

// Every menu command is refused on a blocked display.
void ApEngine::MenuCommand(int id) {
    if (IsBlocked()) return Beep();
    if (const CalcMenuItem* item = FindCalcMenuItem(MenuOwner::Precise, id)) {
        // Saving, the history, Exit and About leave the display alone, so a shown result that
        // cannot be computed with can still be saved.
        if (item->request == CalcRequest::None)
            RunTool(*item);
        else
            state.request = item->request;
    } else if (const ConstantItem* constant = FindConstant(id)) {
        // At the working precision from its exact product: 9.80665, not the double nearest it.
        ShowFloat(TimesProduct(RR(1), constant->product));
    } else if (const UnitItem* unit = FindUnit(id)) {
        RR x;
        if (ReadDisplayValue(x)) ShowFloat(TimesProduct(x, unit->product));
    }
    entry_.newEntry = false;
    ShowTimeLabel();
}

// The integer tools take every digit of a whole number, whatever the precision. Random reads
// no number.
void ApEngine::RunTool(const CalcMenuItem& tool) {
    RR x;
    const bool read = ReadDisplayValue(x);
    if (read) x = ReadWholeNumber(entry_.display.utf8_string());
    if (read || tool.form == CallForm::NoArgument) NumberTool(tool, read ? x : RR(0));
}

// Menu commands: the window's requests (save, history, Exit, About), the constants, the unit
// conversions and the number tools of the Misc menu.
#include "ap_engine.h"
#include "bignum/big_number.h"
#include "constant_table.h"

using NTL::RR;

void ApEngine::MenuCommand(int id) {
    if (IsBlocked()) return Beep();
    if (const ApMenuItem* item = FindApMenuItem(id)) {
        // Saving, the history, Exit and About leave the display alone, so a shown result that
        // cannot be computed with can still be saved.
        switch (item->action) {
            case ApMenuAction::SaveResult:
                state.request = CalcRequest::SaveResult;
                break;
            case ApMenuAction::ShowHistory:
                state.request = CalcRequest::ShowHistory;
                break;
            case ApMenuAction::Exit:
                state.request = CalcRequest::Exit;
                break;
            case ApMenuAction::About:
                state.request = CalcRequest::About;
                break;
            case ApMenuAction::Tool: {
                RR x;
                const bool read = ReadDisplayValue(x);
                // The integer tools take every digit of a whole number, whatever the precision.
                if (read) x = ReadWholeNumber(state.display.utf8_string());
                if (read || id == kToolRandom) NumberTool(id, read ? x : RR(0));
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
                ShowFloat(RR(10000000) / (((4 * c) * c) * BigPi()));
                break;
            case ConstantKind::Permeability:
                ShowFloat((4 * BigPi()) / 10000000);
                break;
        }
    } else if (const UnitItem* unit = FindUnit(id)) {
        RR x;
        if (ReadDisplayValue(x)) ShowFloat(x * NTL::to_RR(unit->factor));
    }
    state.newEntry = false;
    ShowTimeLabel();
}

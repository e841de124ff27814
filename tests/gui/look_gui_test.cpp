/*
 * Builds named factories for the standard, scientific, programmer and converter calculator
 * windows, and reads a button's caption without its surrounding whitespace.
 */
#include "look_gui_test.h"

#include "base_calc.h"
#include "converter_calc.h"
#include "scientific_calc.h"
#include "standard_calc.h"

std::vector<CalcWindowMaker> CalcWindows() {
    return {
        {"standard", [] { return new StandardCalc("Standard Calculator"); }},
        {"scientific", [] { return new ScientificCalc("Scientific Calculator"); }},
        {"programmer", [] { return new BaseCalc("Programmer Calculator"); }},
        {"converter", [] { return new ConvertorCalc("Convertor"); }},
    };
}

wxString VisibleCaption(const wxButton* button) {
    wxString caption = button->GetLabel();
    // Trim(true) strips the right end and Trim(false) the left, so "  7 " becomes "7".
    return caption.Trim(true).Trim(false);
}

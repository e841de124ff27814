// The shared table of menu commands against the two models that run it: each calculator answers
// every command its menu bar carries, and only those. A tool row whose model has no answer for it
// would show in the menu and do nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ap_model.h"
#include "calc_menus.h"
#include "model_steps.h"
#include "scientific_model.h"

namespace {

// One calculator under test: its name for trace messages, the MenuOwner that picks its rows out of
// CALC_MENU_ITEMS, and a factory, so that each row is checked on a fresh model and no command's
// state reaches the next.
struct Calculator {
    const char* name;
    MenuOwner owner;
    std::function<std::unique_ptr<CalcModel>()> make;
};

// Both calculators that share the menu table; every test walks all rows for each of them.
const Calculator CALCULATORS[] = {
    {"scientific", MenuOwner::Scientific, [] { return std::make_unique<ScientificModel>(); }},
    {"precise", MenuOwner::Precise, [] { return std::make_unique<ApModel>(); }},
};

// Not a whole number, so that the whole-number call forms differ from the plain one: "12.5" gives
// "f(12.5)" for Call and "f(12)" for CallWhole.
const char* const SHOWN = "12.5";

// The expression line a tool writes for the display SHOWN.
std::string CallOf(const CalcMenuItem& tool) {
    const std::string name(tool.callName);
    // Call passes the display as it stands, both whole forms pass its whole part 12, Name writes
    // the bare name and NoArgument adds empty parentheses. Only an enum value outside these cases
    // reaches the empty string below.
    switch (tool.form) {
        case CallForm::Call:
            return name + "(" + SHOWN + ")";
        case CallForm::CallWhole:
        case CallForm::CallWholeIfFraction:
            return name + "(12)";
        case CallForm::Name:
            return name;
        case CallForm::NoArgument:
            return name + "()";
    }
    return std::string();
}

// For each tool on a calculator's bar, Steps types SHOWN and presses "#id". The expression line
// must read as CallOf builds it, the display must change, and the history must get the entry "call
// = ", then the display, then a blank line. Rows carrying a window request are left to the next
// test.
TEST(MenuCommands, EachCalculatorAnswersTheToolsItsBarCarries) {
    for (const Calculator& calculator : CALCULATORS) {
        for (const CalcMenuItem& tool : CALC_MENU_ITEMS) {
            if (tool.request != CalcRequest::None || !Carries(calculator.owner, tool)) continue;
            SCOPED_TRACE(std::string(calculator.name) + " " + tool.text);
            const std::unique_ptr<CalcModel> model = calculator.make();
            const CalcReport report =
                Steps(*model, std::string("type:") + SHOWN + " #" + std::to_string(tool.id));
            const std::string display = report.TextOf("display").utf8_string();
            EXPECT_EQ(report.TextOf("expression").utf8_string(), CallOf(tool));
            EXPECT_NE(display, SHOWN);
            EXPECT_EQ(report.TextOf("history").utf8_string(),
                      CallOf(tool) + " = \n" + display + "\n\n");
        }
    }
}

// A request row must be accepted, hand its request out once through TakeRequest, then give None,
// and leave the report equal to the one taken before the press.
TEST(MenuCommands, RequestsReachTheWindowAndLeaveTheTextsAlone) {
    for (const Calculator& calculator : CALCULATORS) {
        for (const CalcMenuItem& item : CALC_MENU_ITEMS) {
            if (item.request == CalcRequest::None) continue;
            SCOPED_TRACE(std::string(calculator.name) + " " + item.text);
            const std::unique_ptr<CalcModel> model = calculator.make();
            const CalcReport before = Steps(*model, "7");
            EXPECT_TRUE(model->Run(CalcEvent::Press(item.id)));
            EXPECT_EQ(model->TakeRequest(), item.request);
            EXPECT_EQ(model->TakeRequest(), CalcRequest::None);
            EXPECT_EQ(model->Report(), before);
        }
    }
}

// Every row missing from this calculator's bar, whether a tool or a request, must make Run return
// false.
TEST(MenuCommands, ACalculatorRefusesTheCommandsOfTheOther) {
    for (const Calculator& calculator : CALCULATORS) {
        for (const CalcMenuItem& item : CALC_MENU_ITEMS) {
            if (FindCalcMenuItem(calculator.owner, item.id)) continue;
            SCOPED_TRACE(std::string(calculator.name) + " " + item.text);
            const std::unique_ptr<CalcModel> model = calculator.make();
            EXPECT_FALSE(model->Run(CalcEvent::Press(item.id)));
        }
    }
}

}  // namespace

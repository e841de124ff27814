// Copy and paste in all five calculator windows, with the real clipboard and real keys: what one
// window copies pastes back as the same number, and what a calculator cannot read whole as a
// number of its current kind is refused whole, with the bell.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

#include "ap_calc.h"
#include "base_calc.h"
#include "calc_clicks.h"
#include "converter_calc.h"
#include "display_io.h"
#include "harness.h"
#include "scientific_calc.h"
#include "standard_calc.h"

namespace {

void Settle(CalcFrame* calc) { SettleCalc(calc, 50); }

void Click(CalcFrame* calc, const std::vector<const char*>& captions) {
    ClickCaptions(calc, captions, 50);
}

// The text the window shows for its entry: the display, or the converter's input field.
std::string Entry(CalcFrame* calc) {
    if (auto* converter = dynamic_cast<ConvertorCalc*>(calc))
        return converter->upperField->GetValue().utf8_string();
    return calc->display->GetValue().utf8_string();
}

struct Window {
    const char* name;
    std::function<CalcFrame*()> open;
    std::vector<const char*> setup;  // key captions that make a result worth copying
    const char* copied;              // what Ctrl+C puts on the clipboard then
    const char* clear;               // the key caption that clears the entry
    std::vector<const char*> refused;
};

template <class Calc>
std::function<CalcFrame*()> Opener(const char* title) {
    return [title] {
        auto* calc = new Calc(title);
        ShowAndSettle(calc);
        const wxRect rect = calc->GetScreenRect();
        wxUIActionSimulator().MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetBottom() - 5);
        Pump(50);
        EnsureNumLock();
        return calc;
    };
}

const std::vector<Window> WINDOWS = {
    {"Standard",
     Opener<StandardCalc>("Standard"),
     {"2", "√"},
     "1.4142135624",
     "C",
     {"12a", "1.2.3", "1e999", "--3", "1e5 5"}},
    {"Scientific",
     Opener<ScientificCalc>("Scientific"),
     {"2", "√"},
     "1.4142135624",
     "C",
     {"12a", "nan", "inf", "1,5", "2*3"}},
    {"ProgrammerDecimal",
     Opener<BaseCalc>("Programmer"),
     {"2", "5", "5", "±"},
     "-255",
     "C",
     {"12a", "1.5", "18446744073709551616", "FF"}},
    {"Converter",
     Opener<ConvertorCalc>("Converter"),
     {"1", "2", ".", "5"},
     "12.5",
     "CE",
     {"2x", "1e999", "12.5.1", ""}},
    {"Precise",
     Opener<ApCalc>("AP Calculator"),
     {"2", "√"},
     "1.414213562373095048801688724209698078569671875376948073176679737990732478462107038850387"
     "534327641573",
     "C",
     {"1e(5)", "abc", "1..2", "1e99999999999"}},
};

void PrintTo(const Window& w, std::ostream* os) { *os << w.name; }

class Clipboards : public testing::TestWithParam<Window> {
  protected:
    void TearDown() override {
        for (wxWindow* window : wxTopLevelWindows) window->Destroy();
        Pump(50);
    }
};

std::string WindowName(const testing::TestParamInfo<Window>& info) { return info.param.name; }

TEST_P(Clipboards, CopiedResultPastesBackAsTheSameNumber) {
    const Window& w = GetParam();
    CalcFrame* calc = w.open();
    Click(calc, w.setup);
    const std::string shown = Entry(calc);
    PressKey('C', wxMOD_CONTROL);
    EXPECT_EQ(Clipboard().utf8_string(), w.copied);
    Click(calc, {w.clear});
    ASSERT_NE(Entry(calc), shown);
    PressKey('V', wxMOD_CONTROL);
    Settle(calc);
    EXPECT_EQ(Entry(calc), w.copied);
    // With blanks around it, as copied from elsewhere, it is the same number.
    Click(calc, {w.clear});
    SetClipboard(wxString::FromUTF8(" " + std::string(w.copied) + "\n"));
    PressKey('V', wxMOD_CONTROL);
    Settle(calc);
    EXPECT_EQ(Entry(calc), w.copied);
}

TEST_P(Clipboards, WhatIsNoNumberIsRefusedWhole) {
    const Window& w = GetParam();
    CalcFrame* calc = w.open();
    Click(calc, w.setup);
    const std::string shown = Entry(calc);
    for (const char* text : w.refused) {
        const int bells = ShownBells(calc);
        SetClipboard(wxString::FromUTF8(text));
        PressKey('V', wxMOD_CONTROL);
        Settle(calc);
        EXPECT_EQ(Entry(calc), shown) << text;
        EXPECT_EQ(ShownBells(calc), bells + 1) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Clipboards, testing::ValuesIn(WINDOWS), WindowName);

// The programmer's other bases: hexadecimal digits paste in HEX, and a binary number is copied
// without the blanks that group its digits on screen.
TEST(ProgrammerClipboard, EachBaseCopiesWhatItPastes) {
    auto* calc = dynamic_cast<BaseCalc*>(Opener<BaseCalc>("Programmer")());
    auto choose = [calc](int base) {
        wxCommandEvent event(wxEVT_RADIOBOX, calc->baseSelector->GetId());
        calc->baseSelector->SetSelection(base);
        event.SetInt(base);
        calc->baseSelector->GetEventHandler()->ProcessEvent(event);
        Pump(50);
    };
    choose(HEX);
    Click(calc, {"F", "F"});
    PressKey('C', wxMOD_CONTROL);
    EXPECT_EQ(Clipboard(), "FF");
    Click(calc, {"C"});
    PressKey('V', wxMOD_CONTROL);
    EXPECT_EQ(calc->display->GetValue(), "FF");
    EXPECT_EQ(calc->radixLabels[DEC]->GetLabel(), "255");
    choose(BIN);
    ASSERT_EQ(calc->display->GetValue(), "1111 1111 ");
    PressKey('C', wxMOD_CONTROL);
    EXPECT_EQ(Clipboard(), "11111111");
    Click(calc, {"C"});
    PressKey('V', wxMOD_CONTROL);
    EXPECT_EQ(calc->radixLabels[DEC]->GetLabel(), "255");
    SetClipboard("1010 0101");
    PressKey('V', wxMOD_CONTROL);
    EXPECT_EQ(calc->radixLabels[HEX]->GetLabel(), "A5");
    const int bells = ShownBells(calc);
    SetClipboard("102");
    PressKey('V', wxMOD_CONTROL);
    EXPECT_EQ(calc->radixLabels[HEX]->GetLabel(), "A5");
    EXPECT_EQ(ShownBells(calc), bells + 1);
}

// In the arbitrary-precision window, Ctrl+V reaches the display it was typed into, replacing the
// selection; the precision fields take only digits, whatever was selected.
TEST(PreciseClipboard, PastesIntoTheFocusedDisplayAndFields) {
    auto* calc = dynamic_cast<ApCalc*>(Opener<ApCalc>("AP Calculator")());
    Click(calc, {"1", "2", "3", "4"});
    ClickOn(calc->display);
    ASSERT_EQ(wxWindow::FindFocus(), calc->display);
    calc->display->SetSelection(1, 3);
    SetClipboard("99999");
    PressKey('V', wxMOD_CONTROL);
    Settle(calc);
    EXPECT_EQ(calc->display->GetValue(), "1999994");
    // A number of 20,000 digits.
    const std::string huge(20000, '7');
    SetClipboard(wxString::FromUTF8(huge));
    PressKey('V', wxMOD_CONTROL);
    Settle(calc);
    EXPECT_EQ(NumberText(calc->display).utf8_string(), huge);
    // Longer, it would hold the window up while GTK lays it out: refused with the bell.
    const int bellsBefore = ShownBells(calc);
    SetClipboard(wxString(wxUniChar('9'), 100000));
    PressKey('V', wxMOD_CONTROL);
    Settle(calc);
    EXPECT_EQ(NumberText(calc->display).utf8_string(), huge);
    EXPECT_EQ(ShownBells(calc), bellsBefore + 1);

    for (wxTextCtrl* field :
         {static_cast<wxTextCtrl*>(calc->bitsField), static_cast<wxTextCtrl*>(calc->digitsField)}) {
        const wxString before = field->GetValue();
        const int bells = ShownBells(calc);
        ClickOn(field);
        field->SelectAll();
        TypeText("a");
        Pump(100);
        EXPECT_EQ(field->GetValue(), before);
        EXPECT_EQ(ShownBells(calc), bells + 1);
    }
}

}  // namespace

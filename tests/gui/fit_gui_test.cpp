// Every control of every window shows its picture or text whole: at the desktop's text size and
// at larger ones (the test runs plain, with GDK_DPI_SCALE=1.5 and on a screen of twice the
// density with GDK_SCALE=2), at the size a window opens with and at its least size. Each window
// prints its worst fit margin, the fewest pixels any text or picture has to spare in it.
#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>

#include "ap_calc.h"
#include "base_calc.h"
#include "converter_calc.h"
#include "harness.h"
#include "home_window.h"
#include "keypad_gui.h"
#include "scientific_calc.h"
#include "standard_calc.h"
#include "text_fit.h"

namespace {

// The desktop setting this run of the test was started with, for the printed margins.
std::string Scale() {
    if (const char* scale = std::getenv("GDK_SCALE")) return std::string(scale) + "x density";
    if (const char* scale = std::getenv("GDK_DPI_SCALE")) return std::string(scale) + "x text";
    return "1x";
}

// The size of `text` in `window`'s font, line by line for a wrapped label.
wxSize ExtentOf(const wxWindow* window, const wxString& text) {
    const wxFont font = window->GetFont();
    wxSize extent;
    for (const wxString& line : wxSplit(text.empty() ? wxString("0") : text, '\n', '\0')) {
        int width = 0, height = 0;
        window->GetTextExtent(line.empty() ? wxString(" ") : line, &width, &height, nullptr,
                              nullptr, &font);
        extent.x = std::max(extent.x, width);
        extent.y += height;
    }
    return extent;
}

wxString Trimmed(wxString text) { return text.Trim(true).Trim(false); }

// The worst fit in one window: every control's spare pixels, the fewest kept with its name.
class FitRecord {
  public:
    explicit FitRecord(std::string window) : window_(std::move(window)) {}

    void Add(const std::string& control, int spare) {
        EXPECT_GE(spare, 0) << window_ << ": " << control << " is cut by " << -spare << " px";
        if (spare < worst_) worst_ = spare, worstControl_ = control;
    }
    void Print() const {
        std::cout << "[fit] " << window_ << " at " << Scale() << ": worst margin " << worst_
                  << " px (" << worstControl_ << ")" << std::endl;
    }

  private:
    std::string window_;
    int worst_ = INT_MAX;
    std::string worstControl_;
};

// How many pixels `inner` keeps inside `outer` on its tightest side.
int Spare(const wxSize& outer, const wxSize& inner) {
    return std::min(outer.x - inner.x, outer.y - inner.y);
}

void MeasureKey(FitRecord& record, wxButton* key) {
    const wxString caption = Trimmed(key->GetLabel());
    if (caption.empty()) return;
    // A pixel of air on each side, as the keys were fitted.
    record.Add("key \"" + caption.utf8_string() + "\"",
               Spare(key->GetSize(), ExtentOf(key, caption) + wxSize(2, 2)));
}

void MeasurePicture(FitRecord& record, wxBitmapButton* button) {
    const wxBitmap picture = button->GetBitmapLabel();
    const std::string name = "picture " + std::to_string(button->GetId());
    ASSERT_TRUE(picture.IsOk()) << name;
    const wxRect area = PictureArea(button);
    // Where the button draws its picture, and that area inside the button's own rectangle.
    record.Add(name, Spare(area.GetSize(), picture.GetLogicalSize()));
    record.Add(name + " inside its button",
               std::min({area.x, area.y, button->GetSize().x - area.GetRight() - 1,
                         button->GetSize().y - area.GetBottom() - 1}));
}

void MeasureLabel(FitRecord& record, wxStaticText* label, const wxSize& client) {
    const std::string name = "label \"" + label->GetLabel().utf8_string() + "\"";
    record.Add(name, Spare(label->GetSize(), ExtentOf(label, label->GetLabel())));
    const wxRect rect = label->GetRect();
    record.Add(name + " inside the window", std::min(client.x - rect.GetRight() - 1, rect.x));
}

void MeasureField(FitRecord& record, wxTextCtrl* field) {
    const std::string name = "field \"" + field->GetValue().Left(20).utf8_string() + "\"";
    const wxSize text = ExtentOf(field, field->GetValue());
    if (field->IsMultiLine()) {
        // A wrapping field needs one line's height at least; its width wraps the rest.
        record.Add(name, field->GetClientSize().y -
                             text.y / std::max(1, static_cast<int>(field->GetNumberOfLines())));
        return;
    }
    const wxSize area(TextAreaOf(field).x, ContentHeightOf(field));
    record.Add(name + " (text area " + std::to_string(area.x) + " x " + std::to_string(area.y) +
                   ", text " + std::to_string(text.x) + " x " + std::to_string(text.y) + ")",
               Spare(area, text));
}

// Any of a list's names may be the one it shows: each fits.
void MeasureList(FitRecord& record, wxChoice* list) {
    for (unsigned i = 0; i < list->GetCount(); ++i) {
        const wxString name = list->GetString(i);
        // The text with the list's padding (4 px above and below) and its arrow beside it.
        record.Add("list \"" + name.utf8_string() + "\"",
                   Spare(list->GetSize(), ExtentOf(list, name) + wxSize(40, 8)));
    }
}

void MeasureRadioBox(FitRecord& record, wxRadioBox* box) {
    record.Add("radio box", Spare(box->GetSize(), box->GetBestSize()));
    record.Add("radio box inside the window", box->GetPosition().x);
}

void MeasureAll(FitRecord& record, wxWindow* parent, const wxSize& client) {
    for (wxWindow* child : parent->GetChildren()) {
        if (!child->IsShown()) continue;
        if (auto* picture = dynamic_cast<wxBitmapButton*>(child))
            MeasurePicture(record, picture);
        else if (auto* key = dynamic_cast<wxButton*>(child))
            MeasureKey(record, key);
        else if (auto* label = dynamic_cast<wxStaticText*>(child))
            MeasureLabel(record, label, client);
        else if (auto* field = dynamic_cast<wxTextCtrl*>(child))
            MeasureField(record, field);
        else if (auto* list = dynamic_cast<wxChoice*>(child))
            MeasureList(record, list);
        else if (auto* box = dynamic_cast<wxRadioBox*>(child))
            MeasureRadioBox(record, box);
        MeasureAll(record, child, client);
    }
}

void MeasureWindow(const std::string& name, wxTopLevelWindow* window) {
    FitRecord record(name);
    MeasureAll(record, window, window->GetClientSize());
    record.Print();
}

// Each calculator window with texts as long as they get: what the test keys in, then measured
// as it opens and at its least size.
struct WindowCase {
    std::string name;
    std::function<CalcFrame*()> make;
    std::function<void(CalcFrame*)> fill;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

wxButton* Key(CalcFrame* calc, int id) {
    for (wxButton* button : calc->buttons)
        if (button->GetId() == id) return button;
    return nullptr;
}

class WindowFit : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowFit, EveryTextWholeAsItOpensAndAtItsLeastSize) {
    CalcFrame* calc = GetParam().make();
    ShowAndSettle(calc);
    EnsureNumLock();
    if (GetParam().fill) GetParam().fill(calc);
    Pump(200);
    MaybeScreenshot("fit-" + GetParam().name);
    MeasureWindow(GetParam().name, calc);

    calc->SetClientSize(wxSize(100, 100));
    Pump(400);
    MeasureWindow(GetParam().name + " at its least size", calc);
    MaybeScreenshot("fit-least-" + GetParam().name);
    calc->Destroy();
    Pump(50);
}

// The keypad takes its whole side of the window: a table counted from 1 once left an empty first
// row and column, and the keys shrank into the remaining corner.
TEST_P(WindowFit, KeypadReachesTheWindowsEdges) {
    CalcFrame* calc = GetParam().make();
    ShowAndSettle(calc);
    wxRect keys;
    int margin = INT_MAX;
    for (wxWindow* child : calc->GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->IsShown()) {
            keys = keys.IsEmpty() ? button->GetRect() : keys.Union(button->GetRect());
            margin = std::min({margin, button->GetSize().x, button->GetSize().y});
        }
    // Less than a key to spare: rows share out the height in whole pixels and a window may be
    // taller than its least size, but an empty row or column leaves a whole key's room.
    const wxSize client = calc->GetClientSize();
    ASSERT_FALSE(keys.IsEmpty());
    EXPECT_GE(keys.GetBottom(), client.y - margin) << GetParam().name;
    // The precise window's keypad is its right-hand column, the others' the full width.
    EXPECT_GE(keys.GetRight(), client.x - margin) << GetParam().name;
    if (GetParam().name != "precise") {
        EXPECT_LE(keys.GetLeft(), margin) << GetParam().name;
    }
    calc->Destroy();
    Pump(50);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, WindowFit,
    testing::Values(
        WindowCase{
            "standard", [] { return new StandardCalc("Standard Calculator"); },
            [](CalcFrame*) {
                for (int key : {WXK_NUMPAD1, WXK_NUMPAD2, WXK_NUMPAD3, WXK_NUMPAD_ADD, WXK_NUMPAD4})
                    PressKey(key);
            }},
        WindowCase{"scientific", [] { return new ScientificCalc("Scientific Calculator"); },
                   [](CalcFrame*) {
                       for (int key : {WXK_NUMPAD9, WXK_NUMPAD_MULTIPLY, WXK_NUMPAD8})
                           PressKey(key);
                   }},
        // -1: the longest value of each base, 64 binary digits.
        WindowCase{"programmer", [] { return new BaseCalc("Programmer Calculator"); },
                   [](CalcFrame* calc) {
                       PressKey(WXK_NUMPAD1);
                       ClickOn(Key(calc, 1286));  // ±
                   }},
        WindowCase{"converter", [] { return new ConvertorCalc("Convertor Calculator"); },
                   [](CalcFrame*) {
                       for (int key : {WXK_NUMPAD7, WXK_NUMPAD7, WXK_NUMPAD7}) PressKey(key);
                   }},
        // The longest time the label may show, as the busy count writes it.
        WindowCase{"precise", [] { return new ApCalc("AP Calculator"); },
                   [](CalcFrame* calc) {
                       static_cast<ApCalc*>(calc)->timeLabel->SetLabel("99999999 msec");
                   }}),
    [](const testing::TestParamInfo<WindowCase>& tested) { return tested.param.name; });

// Where the selector says each choice is: the rows of its own hit test, in the frame's client
// coordinates (independent of how the window measures them to place the labels).
std::vector<wxRect> ChoiceRows(wxRadioBox* box) {
    std::vector<wxRect> rows(box->GetCount());
    const wxSize size = box->GetSize();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; x += 4) {
            const int item = box->GetItemFromPoint(box->GetScreenPosition() + wxPoint(x, y));
            if (item < 0 || item >= static_cast<int>(rows.size())) continue;
            rows[item].Union(wxRect(box->GetPosition() + wxPoint(x, y), wxSize(1, 1)));
        }
    return rows;
}

// Each value beside its choice, inside the window, at every text size and window size.
void ExpectLabelsBesideTheirChoices(BaseCalc* calc, const std::string& when) {
    const std::vector<wxRect> choices = ChoiceRows(calc->baseSelector);
    ASSERT_EQ(choices.size(), 4u);
    int worst = 0;
    for (int i = 0; i < 4; ++i) {
        ASSERT_GT(choices[i].height, 1) << "choice " << i << " not found";
        // The first line's middle, for a label wrapped to more lines.
        const wxRect label = calc->radixLabels[i]->GetRect();
        int lineHeight = 0;
        calc->radixLabels[i]->GetTextExtent("0", nullptr, &lineHeight);
        const int offset = (label.y + lineHeight / 2) - (choices[i].y + choices[i].height / 2);
        worst = std::max(worst, std::abs(offset));
        EXPECT_LE(std::abs(offset), 2) << when << ": label " << i << " off its choice";
        EXPECT_GT(label.x, choices[i].GetRight()) << when;
        EXPECT_LE(label.GetRight(), calc->GetClientSize().x - 5) << when;
    }
    const wxRect box = calc->baseSelector->GetRect();
    EXPECT_GE(box.x, 5) << when << ": the box keeps the window's margin";
    EXPECT_GT(box.y, calc->display->GetRect().GetBottom()) << when;
    // A value of one line ends within the box.
    const wxRect last = calc->radixLabels[3]->GetRect();
    int lineHeight = 0;
    calc->radixLabels[3]->GetTextExtent("0", nullptr, &lineHeight);
    if (last.height < 2 * lineHeight) {
        EXPECT_LE(last.GetBottom(), box.GetBottom()) << when;
    }
    std::cout << "[align] programmer " << when << " at " << Scale() << ": worst offset " << worst
              << " px" << std::endl;
}

TEST(ProgrammerAlignment, ValuesBesideTheirChoices) {
    auto* calc = new BaseCalc("Programmer Calculator");
    ShowAndSettle(calc);
    Pump(300);
    ExpectLabelsBesideTheirChoices(calc, "as it opens");
    PressKey(WXK_NUMPAD1);
    ClickOn(calc->buttons.at(1286 - 1281));  // ±: 64 binary digits
    Pump(200);
    ExpectLabelsBesideTheirChoices(calc, "with -1");
    calc->SetClientSize(wxSize(100, 100));
    Pump(400);
    ExpectLabelsBesideTheirChoices(calc, "at its least size");
    calc->SetClientSize(wxSize(900, 800));
    Pump(400);
    ExpectLabelsBesideTheirChoices(calc, "at 900 x 800");
    calc->Destroy();
    Pump(50);
}

// The picture's outermost opaque pixels, left, right, top and bottom, are on the screen: nothing
// of it is covered by the button's border or cut by its size.
void ExpectEdgesShown(const wxImage& shot, wxTopLevelWindow* window, wxBitmapButton* button) {
    const wxImage picture = button->GetBitmapLabel().ConvertToImage();
    ASSERT_TRUE(picture.IsOk() && picture.HasAlpha());
    const wxRect area = PictureArea(button);
    const wxPoint origin =
        button->GetScreenPosition() - window->ClientToScreen(wxPoint(0, 0)) + area.GetPosition() +
        wxPoint((area.width - picture.GetWidth()) / 2, (area.height - picture.GetHeight()) / 2);
    wxPoint edges[4] = {wxPoint(INT_MAX, 0), wxPoint(-1, 0), wxPoint(0, INT_MAX), wxPoint(0, -1)};
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            if (picture.GetAlpha(x, y) != 255) continue;
            if (x < edges[0].x) edges[0] = wxPoint(x, y);
            if (x > edges[1].x) edges[1] = wxPoint(x, y);
            if (y < edges[2].y) edges[2] = wxPoint(x, y);
            if (y > edges[3].y) edges[3] = wxPoint(x, y);
        }
    for (const wxPoint& edge : edges) {
        const wxPoint at = origin + edge;
        ASSERT_TRUE(wxRect(shot.GetSize()).Contains(at)) << button->GetId();
        const int difference =
            std::abs(shot.GetRed(at.x, at.y) - picture.GetRed(edge.x, edge.y)) +
            std::abs(shot.GetGreen(at.x, at.y) - picture.GetGreen(edge.x, edge.y)) +
            std::abs(shot.GetBlue(at.x, at.y) - picture.GetBlue(edge.x, edge.y));
        EXPECT_LE(difference, 60) << "picture " << button->GetId() << " at " << edge.x << ", "
                                  << edge.y;
    }
}

void ExpectPictureEdgesShown(wxTopLevelWindow* window) {
    // On a screen of higher density the capture is scaled down and single pixels blur.
    if (std::getenv("GDK_SCALE")) return;
    const wxImage shot = CaptureWindow(window);
    ASSERT_TRUE(shot.IsOk());
    std::function<void(wxWindow*)> visit = [&](wxWindow* parent) {
        for (wxWindow* child : parent->GetChildren()) {
            if (auto* button = dynamic_cast<wxBitmapButton*>(child))
                ExpectEdgesShown(shot, window, button);
            visit(child);
        }
    };
    visit(window);
}

// A keypad is laid out from its keys' rows and columns, whatever order the table lists them in;
// a cell no key names stays empty.
TEST(KeypadLayout, KeysGoToTheirOwnCells) {
    const KeySpec keys[] = {
        {1, "A", 0, 0, KeyColour::Digit, "a"},
        {2, "B", 1, 0, KeyColour::Digit, "b"},
        {3, "C", 0, 1, KeyColour::Digit, "c"},
        {4, "D", 1, 2, KeyColour::Digit, "d"},
    };
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Keypad", wxDefaultPosition, wxSize(300, 200));
    Keypad keypad = BuildKeypad(frame, keys, 4, frame->GetFont());
    frame->SetSizer(keypad.grid);
    ShowAndSettle(frame);
    ASSERT_EQ(keypad.buttons.size(), 4u);
    EXPECT_EQ(keypad.grid->GetRows(), 2);
    EXPECT_EQ(keypad.grid->GetCols(), 3);
    const wxPoint a = keypad.buttons[0]->GetPosition(), b = keypad.buttons[1]->GetPosition(),
                  c = keypad.buttons[2]->GetPosition(), d = keypad.buttons[3]->GetPosition();
    EXPECT_EQ(a.x, b.x);  // one column
    EXPECT_GT(b.y, a.y);  // B below A
    EXPECT_EQ(c.y, a.y);  // C beside A
    EXPECT_GT(c.x, a.x);
    EXPECT_EQ(d.y, b.y);  // D in the last cell of the second row
    EXPECT_GT(d.x, c.x);
    frame->Destroy();
    Pump(50);
}

// The converter's numbers start a few pixels in from their fields' left edges, not flush.
TEST(ConverterFit, NumbersKeepClearOfTheFieldsLeftEdges) {
    auto* calc = new ConvertorCalc("Convertor Calculator");
    ShowAndSettle(calc);
    EnsureNumLock();
    PressKey(WXK_NUMPAD8);
    const wxImage shot = CaptureWindow(calc);
    for (wxTextCtrl* field : {calc->upperField, calc->lowerField}) {
        const wxRect rect = field->GetRect();
        const wxColour background = MostCommonColour(shot, rect);
        int left = rect.GetRight();
        for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y)
            for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x) {
                const wxColour colour(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y));
                if (ContrastRatio(colour, background) >= 3) left = std::min(left, x);
            }
        EXPECT_GE(left - rect.GetLeft(), 4) << field->GetValue();
        std::cout << "[pad] converter field \"" << field->GetValue() << "\" starts "
                  << left - rect.GetLeft() << " px in at " << Scale() << std::endl;
    }
    calc->Destroy();
    Pump(50);
}

TEST(HomeFit, EveryPictureAndCaptionWhole) {
    auto* home = new WinHome("NUMARIX");
    ShowAndSettle(home);
    MaybeScreenshot("fit-home");
    MeasureWindow("home", home);
    ExpectPictureEdgesShown(home);
    home->Destroy();
    Pump(50);
}

}  // namespace

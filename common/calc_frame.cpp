/*
 * A frame base for the calculator windows that lays out an expression line, a display, a keypad
 * grid and a menu bar built from the shared menu, constant and unit tables. Button clicks, menu
 * picks and keys all pass through RunEvent, which first takes any text typed into the display,
 * then runs the press, then redraws through ShowModel. A menu pick may also leave a request (save,
 * history, exit, about) that OnMenu carries out afterwards. Both the Exit request and closing the
 * window call Closing before ::CloseToHome.
 */
#include "calc_frame.h"

#include <wx/menu.h>
#include <wx/utils.h>

#include "about_box.h"
#include "constant_table.h"
#include "display_io.h"
#include "history_window.h"
#include "keypad_gui.h"
#include "life_cycle.h"

namespace {

// The icon kind for which the history window is opened with true as its second argument.
const int PRECISE_ICON = 5;

// Linear search over the five titles by exact text; it returns null on no match and callers append
// to the result directly, so every row's menu text and the "&Constants" and "&Units" literals must
// equal a title.
wxMenu* MenuTitled(wxMenu* const menus[], const char* title) {
    for (size_t i = 0; i < 5; ++i)
        if (wxString(CALC_MENU_TITLES[i]) == title) return menus[i];
    return nullptr;
}

}  // namespace

// One grey shared by the frame and both text lines, so that they show no visible edge.
const wxColour CalcFrame::BACKGROUND(240, 240, 240);

wxBEGIN_EVENT_TABLE(CalcFrame, wxFrame)
    EVT_CLOSE(CalcFrame::CloseToHome)
wxEND_EVENT_TABLE()

CalcFrame::CalcFrame(const wxString& title, int iconKind, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, size, wxDEFAULT_FRAME_STYLE),
      iconKind_(iconKind) {
    SetFrameIcon(this, iconKind);
    SetBackgroundColour(BACKGROUND);
    // On GTK the focused child gets the key-down events, so the frame listens before it does.
    Bind(wxEVT_CHAR_HOOK, &CalcFrame::OnKeyDown, this);
}

// The display starts at "0" and accepts at most typingLimit typed characters; the expression line
// is read-only, so only code writes to it.
void CalcFrame::AddCalcLines(wxSizer* column, long typingLimit) {
    const long style = wxTE_RICH | wxTE_RIGHT | wxBORDER_NONE;
    expressionLine =
        new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(280, 25), style);
    expressionLine->SetFont(
        wxFont(16, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    expressionLine->SetEditable(false);
    expressionLine->SetBackgroundColour(BACKGROUND);
    // A single-line GTK entry ignores text styles, so the grey is the control's own colour.
    expressionLine->SetForegroundColour(wxColour(80, 80, 80));

    display = new wxNumText(this, wxID_ANY, "0", wxDefaultPosition, wxSize(280, 50), style);
    display->SetFont(wxFont(28, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    // Caps what the user can type; text set by code is not limited here.
    LimitTyping(display, typingLimit);
    display->SetBackgroundColour(BACKGROUND);

    column->Add(expressionLine, 0, wxEXPAND | wxALL, 5);
    column->Add(display, 0, wxEXPAND | wxALL, 5);
}

// One Bind covers every id from the first key's to the last key's, so keys must be non-empty and
// ordered so that these two ids bound all the others.
void CalcFrame::AddKeypad(wxSizer* column, int rows, int columns, const std::vector<KeySpec>& keys,
                          int points, int border, wxFontWeight weight) {
    auto* grid = new wxGridSizer(rows, columns, 0, 0);
    // Replaces `buttons`, which ShowModel later enables and disables by id.
    buttons = BuildKeypad(this, grid, keys.data(), keys.size(),
                          wxFont(points, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, weight));
    Bind(wxEVT_BUTTON, &CalcFrame::OnButton, this, keys.front().id, keys.back().id);
    column->Add(grid, 1, wxEXPAND | wxALL, border);
}

// With preciseItems false only rows owned by Both are added; every constant and unit is added in
// either case.
void CalcFrame::AddCalcMenuBar(bool preciseItems) {
    auto* bar = new wxMenuBar;
    wxMenu* menus[5];
    for (wxMenu*& menu : menus) menu = new wxMenu;
    for (const CalcMenuItem& item : CALC_MENU_ITEMS)
        if (preciseItems || item.owner == MenuOwner::Both)
            MenuTitled(menus, item.menu)->Append(item.id, wxString::FromUTF8(item.text));
    for (const ConstantItem& constant : CONSTANTS)
        MenuTitled(menus, "&Constants")->Append(constant.id, wxString::FromUTF8(constant.text));
    // Units are matched to their submenu by exact group text, so a group with no matching unit
    // still gets an empty submenu.
    for (const char* group : UNIT_GROUPS) {
        auto* submenu = new wxMenu;
        for (const UnitItem& unit : UNITS)
            if (wxString(unit.group) == group)
                submenu->Append(unit.id, wxString::FromUTF8(unit.text));
        MenuTitled(menus, "&Units")->AppendSubMenu(submenu, group);
    }
    // The bar's order follows the title table, whatever the order of the rows.
    for (size_t i = 0; i < 5; ++i) bar->Append(menus[i], CALC_MENU_TITLES[i]);
    SetMenuBar(bar);
    // A single handler covers the whole menu id range; the ids in the shown tables run from 1501
    // to 1579.
    Bind(wxEVT_MENU, &CalcFrame::OnMenu, this, CALC_FIRST_MENU_ID, CALC_LAST_MENU_ID);
}

// The order matters: typed text reaches the model before the press acts on it, and the redraw
// comes after, so it shows the result.
void CalcFrame::RunEvent(const std::function<void()>& event) {
    TakeTypedText();
    event();
    ShowModel();
}

void CalcFrame::ShowModel() {
    ShowModelTexts();
    EnableKeys(buttons, ModelDisabledIds());
    RingModelBells();
    FocusFrame(this);
}

// bellsRung_ counts the bells already rung, so only new ones sound: if ModelBells() is 3 and
// bellsRung_ is 1, two bells ring and bellsRung_ ends at 3.
void CalcFrame::RingModelBells() {
    for (; bellsRung_ < ModelBells(); ++bellsRung_) wxBell();
}

// By default every key code goes to the keypad; OnKeyDown skips any code this rejects.
bool CalcFrame::TakesKey(int) const { return true; }

void CalcFrame::OnButton(wxCommandEvent& event) {
    const int id = event.GetId();
    RunEvent([this, id] { PressId(id); });
}

void CalcFrame::OnMenu(wxCommandEvent& event) {
    const int id = event.GetId();
    RunEvent([this, id] { PressId(id); });
    // The request is fetched only after RunEvent has redrawn, so Exit or Save Result act on the
    // updated texts.
    CarryOut(TakeRequest());
}

void CalcFrame::OnKeyDown(wxKeyEvent& event) {
    // A key the preview consumes is not skipped, so it goes no further.
    if (PreviewKey(event)) return;
    const int code = event.GetKeyCode();
    // Someone typing into the display edits it there; the next key or click hands it over.
    // Keys held with Alt or Ctrl belong to the menus and the desktop, never to the keypad.
    const bool withCommand = event.AltDown() || event.ControlDown() || event.MetaDown();
    if ((display && FindFocus() == display) || withCommand || !TakesKey(code)) {
        // Skipping lets the focused display, the menus or the desktop handle the key.
        event.Skip();
        return;
    }
    RunEvent([this, code] { PressKeyCode(code); });
}

void CalcFrame::CarryOut(CalcRequest request) {
    switch (request) {
        case CalcRequest::None:
            break;
        case CalcRequest::SaveResult:
            SaveResult(this, expressionLine, display);
            break;
        case CalcRequest::ShowHistory:
            // Its own top-level window, which stays open after the calculator closes.
            (new ApHistory(HistoryText(), iconKind_ == PRECISE_ICON))->Show();
            break;
        // Same steps as closing the window itself.
        case CalcRequest::Exit:
            Closing();
            ::CloseToHome(this);
            break;
        case CalcRequest::About:
            ShowAboutBox(this);
            break;
    }
}

void CalcFrame::CloseToHome(wxCloseEvent&) {
    Closing();
    ::CloseToHome(this);
}

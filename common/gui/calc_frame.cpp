#include "calc_frame.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <iterator>

#include "about_box.h"
#include "accessible.h"
#include "constant_table.h"
#include "display_io.h"
#include "history_window.h"
#include "keypad_gui.h"
#include "life_cycle.h"
#include "menu_keys.h"
#include "text_fit.h"
#include "theme_gui.h"
#include "translations.h"

namespace {

// Key captions shrink no further than this to fit their buttons.
const int MIN_KEY_POINTS = 8;
const int DISPLAY_POINTS = 28;
const int EXPRESSION_POINTS = 16;

wxString ClipboardText() {
    wxString text;
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
            text = data.GetText();
        wxTheClipboard->Close();
    }
    return text;
}

void PutOnClipboard(const wxString& text) {
    if (!wxTheClipboard->Open()) return;
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}

constexpr size_t MENU_COUNT = std::size(CALC_MENU_TITLES);

wxMenu* MenuTitled(wxMenu* const menus[], const char* title) {
    for (size_t i = 0; i < MENU_COUNT; ++i)
        if (wxString(CALC_MENU_TITLES[i]) == title) return menus[i];
    return nullptr;
}

}  // namespace

// Keys that only modify others, or switch a lock: alone they mean nothing to a calculator.
bool ModifierOnly(int code) {
    switch (code) {
        case WXK_NONE:
        case WXK_SHIFT:
        case WXK_ALT:
        case WXK_CONTROL:
        case WXK_MENU:
        case WXK_NUMLOCK:
        case WXK_CAPITAL:
        case WXK_SCROLL:
        case WXK_WINDOWS_LEFT:
        case WXK_WINDOWS_RIGHT:
        case WXK_WINDOWS_MENU:
            return true;
        default:
            return false;
    }
}

wxBEGIN_EVENT_TABLE(CalcFrame, wxFrame)
    EVT_CLOSE(CalcFrame::CloseToHome)
wxEND_EVENT_TABLE()

CalcFrame::CalcFrame(const wxString& title, CalcKind kind, CalcModel& calcModel, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, size, wxDEFAULT_FRAME_STYLE),
      calcModel_(calcModel),
      kind_(kind) {
    SetFrameIcon(this, kind);
    const CalcMenuBar menuBar = DescriptorOf(kind).menuBar;
    if (menuBar != CalcMenuBar::None)
        AddCalcMenuBar(menuBar == CalcMenuBar::Precise ? MenuOwner::Precise
                                                       : MenuOwner::Scientific);
    SetBackgroundColour(ToColour(ThemePalette().window));
    // On GTK the focused child gets the key-down events, so the frame listens before it does.
    Bind(wxEVT_CHAR_HOOK, &CalcFrame::OnKeyDown, this);
    // An open menu owns the keyboard, however it was opened.
    Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
        ++openMenus_;
        event.Skip();
    });
    Bind(wxEVT_MENU_CLOSE, [this](wxMenuEvent& event) {
        if (openMenus_ > 0) --openMenus_;
        event.Skip();
    });
}

CalcReport CalcFrame::Report() const { return calcModel_.Report(); }

void CalcFrame::AddCalcLines(wxSizer* column, LinesStyle lines) {
    // Every way into the display reaches the model: pasting from the field's own context menu
    // and a middle-click follow its paste rule as Ctrl+V does; typing, deleting, drops and input
    // methods its rule for edits.
    auto takePastes = [this](wxTextCtrl* field) {
        field->Bind(wxEVT_TEXT_PASTE,
                    [this](wxClipboardTextEvent&) { PasteText(ClipboardText()); });
        field->Bind(wxEVT_MIDDLE_DOWN, [this](wxMouseEvent&) { PasteText(PrimarySelection()); });
        WatchEdits(field, [this, field] { JudgeEdit(field); });
        RefuseInsertions(field,
                         [this, field](const wxString& before, long at, const wxString& inserted) {
                             return RefuseInsertion(field, before, at, inserted);
                         });
    };
    if (lines.multiLine) {
        // Long numbers wrap at any digit: GTK's default wrapping, by words then characters, takes
        // a minute to lay out a 35,660-digit 10000! and blocks the window meanwhile.
        const wxFont font(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
        expressionLine =
            new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           wxTE_MULTILINE | wxTE_RICH | wxTE_READONLY | wxTE_CHARWRAP);
        expressionLine->SetFont(font);
        PaintField(expressionLine, ThemePalette().expression);
        display = new wxNumText(this, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_RICH | wxTE_CHARWRAP);
        display->SetFont(font);
        PaintField(display, ThemePalette().text);
        if (lines.typingLimit > 0) LimitTyping(display, lines.typingLimit);
        SetAccessibleName(expressionLine, _("Expression"));
        SetAccessibleName(display, _("Display"));
        takePastes(display);
        if (column) {
            column->Add(expressionLine, 1, wxEXPAND | wxALL, 1);
            column->Add(display, 5, wxEXPAND | wxALL, 1);
        }
        return;
    }
    const long style = wxTE_RICH | wxTE_RIGHT | wxBORDER_NONE;
    expressionLine =
        new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(280, 25), style);
    expressionLine->SetFont(
        wxFont(EXPRESSION_POINTS, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    expressionLine->SetEditable(false);
    // A single-line GTK entry ignores text styles, so the grey is the control's own colour.
    PaintFlat(expressionLine, ThemePalette().expression);

    display = new wxNumText(this, wxID_ANY, "0", wxDefaultPosition, wxSize(280, 50), style);
    display->SetFont(
        wxFont(DISPLAY_POINTS, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    if (lines.typingLimit > 0) LimitTyping(display, lines.typingLimit);
    PaintFlat(display, ThemePalette().text);
    SetAccessibleName(expressionLine, _("Expression"));
    SetAccessibleName(display, _("Display"));
    takePastes(display);
    KeepFitted(expressionLine, EXPRESSION_POINTS);
    KeepFitted(display, DISPLAY_POINTS);

    column->Add(expressionLine, 0, wxEXPAND | wxALL, 5);
    column->Add(display, 0, wxEXPAND | wxALL, 5);
}

void CalcFrame::AddKeypad(wxSizer* column, int points, int border, wxFontWeight weight) {
    const std::vector<KeySpec> keys = calcModel_.Keys();
    Keypad keypad = BuildKeypad(this, keys.data(), keys.size(),
                                wxFont(points, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, weight));
    buttons = std::move(keypad.buttons);
    Bind(wxEVT_BUTTON, &CalcFrame::OnButton, this, keys.front().id, keys.back().id);
    for (wxButton* button : buttons)
        button->Bind(wxEVT_SIZE, [button, points](wxSizeEvent& event) {
            FitCaption(button, points, MIN_KEY_POINTS);
            event.Skip();
        });
    keypadGrid_ = keypad.grid;
    column->Add(keypad.grid, 1, wxEXPAND | wxALL, border);
}

void CalcFrame::AddCalcMenuBar(MenuOwner calculator) {
    auto* bar = new wxMenuBar;
    wxMenu* menus[MENU_COUNT];
    for (wxMenu*& menu : menus) menu = new wxMenu;
    for (const CalcMenuItem& item : CALC_MENU_ITEMS)
        if (Carries(calculator, item))
            MenuTitled(menus, item.menu)->Append(item.id, Translated(item.text));
    for (const ConstantItem& constant : CONSTANTS)
        MenuTitled(menus, "&Constants")->Append(constant.id, Translated(constant.text));
    for (const char* group : UNIT_GROUPS) {
        auto* submenu = new wxMenu;
        for (const UnitItem& unit : UNITS)
            if (wxString(unit.group) == group) submenu->Append(unit.id, Translated(unit.text));
        MenuTitled(menus, "&Units")->AppendSubMenu(submenu, Translated(group));
    }
    for (size_t i = 0; i < MENU_COUNT; ++i) bar->Append(menus[i], Translated(CALC_MENU_TITLES[i]));
    SetMenuBar(bar);
    Bind(wxEVT_MENU, &CalcFrame::OnMenu, this, CALC_FIRST_MENU_ID, CALC_LAST_MENU_ID);
}

void CalcFrame::KeepFitted(wxTextCtrl* field, int points) {
    fitted_.emplace_back(field, points);
    field->Bind(wxEVT_TEXT, [field, points](wxCommandEvent& event) {
        FitField(field, points);
        event.Skip();
    });
    // GTK gives the field its new text area only after the size event.
    field->Bind(wxEVT_SIZE, [this, field, points](wxSizeEvent& event) {
        // GTK may not have given the field its new width yet: fit to the size of the event.
        const int width = event.GetSize().x - TextChromeWidth(field);
        CallAfter([this, field, points, width] {
            FitField(field, points, width);
            KeepTallEnough(field, points);
        });
        event.Skip();
    });
}

void CalcFrame::KeepTallEnough(wxTextCtrl* field, int points) {
    // A designed height holds its text only at the desktop's usual text size.
    if (HoldTextHeight(field, points)) {
        SetMinClientSize(LeastClientSize());
        Layout();
    }
}

void CalcFrame::FitTexts() {
    for (const auto& [field, points] : fitted_) FitField(field, points);
}

void CalcFrame::RunEvent(const CalcEvent& event) {
    TakeTypedText();
    const bool known = calcModel_.Run(event);
    // A window hands its model only its own buttons, menu commands and controls.
    wxASSERT_MSG(known || event.kind == CalcEvent::Kind::Key, "an input the model does not have");
    wxUnusedVar(known);
    ShowModel();
    CarryOut(calcModel_.TakeRequest());
}

void CalcFrame::TakeTypedText() {
    const wxTextCtrl* field = EntryField();
    if (!field || !field->IsEditable()) return;
    const wxString typed = NumberText(field);
    if (typed != calcModel_.EntryText()) calcModel_.Run(CalcEvent::Edit(typed));
}

void CalcFrame::JudgeEdit(wxTextCtrl* field) {
    if (ModelBusy() || field != EntryField() || !field->IsEditable()) return;
    const wxString edited = NumberText(field);
    if (edited == calcModel_.EntryText()) return;
    calcModel_.Run(CalcEvent::Edit(edited));
    // The focus stays in the field for the next character.
    ShowModelTexts();
    FitTexts();
    EnableKeys(buttons, calcModel_.DisabledIds());
    RingModelBells();
    // The model's own text in place of the edit (the old one, or a digit in place of "0") puts the
    // caret after it, where the next typed digit belongs.
    if (NumberText(field) != edited) field->SetInsertionPointEnd();
}

// An insertion the model is sure to refuse is refused before GTK makes it. Only while the field
// shows the model's entry: the program's own writes, and the second step of a replacement, come
// when it does not.
bool CalcFrame::RefuseInsertion(wxTextCtrl* field, const wxString& before, long at,
                                const wxString& inserted) {
    if (ModelBusy() || field != EntryField() || !field->IsEditable()) return false;
    wxString shown = before;
    if (shown.Replace("\n", "") > 0) return false;  // a long number laid out in lines
    if (shown != calcModel_.EntryText() || at < 0 || at > static_cast<long>(shown.length()))
        return false;
    const wxString edited = shown.Left(at) + inserted + shown.Mid(at);
    if (!calcModel_.RefusesEdit(edited, inserted)) return false;
    calcModel_.Run(CalcEvent::Edit(edited));
    RingModelBells();
    return true;
}

void CalcFrame::ShowReport(const CalcReport& report) {
    if (display) ShowText(display, LaidOut(report.TextOf("display")));
    if (expressionLine) ShowText(expressionLine, LaidOut(report.TextOf("expression")));
    ShowOwnFields(report);
}

void CalcFrame::ShowModelTexts() { ShowReport(calcModel_.Report()); }

void CalcFrame::ShowModel() {
    const CalcReport report = calcModel_.Report();
    ShowReport(report);
    FitTexts();
    if (!lookFinished_) FinishLook();
    EnableKeys(buttons, report.IdsOf("disabled"));
    RingModelBells();
    FocusFrame(this);
}

void CalcFrame::RingModelBells() {
    for (; bellsRung_ < calcModel_.Bells(); ++bellsRung_) wxBell();
}

bool CalcFrame::TakesKey(int) const { return true; }

void CalcFrame::OnButton(wxCommandEvent& event) { RunEvent(CalcEvent::Press(event.GetId())); }

void CalcFrame::OnMenu(wxCommandEvent& event) { RunEvent(CalcEvent::Press(event.GetId())); }

// The first time the window shows its model, once every control is in place.
void CalcFrame::FinishLook() {
    lookFinished_ = true;
    // Labels are drawn on the window's own ground, which need not be the theme's.
    for (wxWindow* child : GetChildren())
        if (dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxRadioBox*>(child))
            child->SetForegroundColour(ToColour(ThemePalette().text));
    // Below this size the keys could not show their captions even at the smallest size.
    for (wxButton* button : buttons) button->SetMinSize(CaptionNeeds(button, MIN_KEY_POINTS));
    SetMinClientSize(LeastClientSize());
    Layout();
}

wxSize CalcFrame::LeastClientSize() const {
    return GetSizer() ? GetSizer()->GetMinSize() : wxDefaultSize;
}

void CalcFrame::OnKeyDown(wxKeyEvent& event) {
    // The keys of an open menu are the menu's alone: arrows move, Return chooses, Escape closes.
    // GTK sends them here first when the menu could not take the keyboard for itself.
    if (MenuOpen()) {
        event.Skip();
        return;
    }
    const int code = event.GetKeyCode();
    // Left to the focused control, a text field would keep them from the menu bar.
    if (!event.ControlDown() && !event.MetaDown() && OpenMenuForKey(this, code, event.AltDown()))
        return;
    if (PreviewKey(event)) return;
    if (ModifierOnly(code)) {
        event.Skip();
        return;
    }
    if (ClipboardKey(event)) return;
    // Keys held with Alt or Ctrl belong to the menus and the desktop, never to the keypad.
    if (event.AltDown() || event.ControlDown() || event.MetaDown()) {
        event.Skip();
        return;
    }
    // Someone typing into the display edits it there, digits and editing keys alike; the
    // keypad's operators, Enter and Escape hand the typed text over and act on the calculator.
    if (display && FindFocus() == display) {
        if (!LeavesDisplay(code)) {
            event.Skip();
            return;
        }
        if (code == WXK_ESCAPE) {
            RunEvent(CalcEvent::Type(display->GetValue()));
            return;
        }
    }
    if (!TakesKey(code)) {
        event.Skip();
        return;
    }
    RunEvent(CalcEvent::Key(code));
}

bool CalcFrame::LeavesDisplay(int code) const {
    switch (code) {
        case WXK_ESCAPE:
        case WXK_NUMPAD_ENTER:
        case WXK_NUMPAD_ADD:
        case WXK_NUMPAD_SUBTRACT:
        case WXK_NUMPAD_MULTIPLY:
        case WXK_NUMPAD_DIVIDE:
        case WXK_NUMPAD_DECIMAL:
        case WXK_ADD:
        case WXK_SUBTRACT:
        case WXK_MULTIPLY:
        case WXK_DIVIDE:
        case WXK_DECIMAL:
            return true;
        default:
            return false;
    }
}

bool CalcFrame::ClipboardKey(const wxKeyEvent& event) {
    const int code = event.GetKeyCode();
    const bool control = event.ControlDown() && !event.AltDown() && !event.MetaDown();
    const bool shift = event.GetModifiers() == wxMOD_SHIFT;
    const bool copy = control && (code == 'C' || code == WXK_INSERT);
    const bool paste = (control && code == 'V') || (shift && code == WXK_INSERT);
    auto* field = dynamic_cast<wxTextCtrl*>(FindFocus());
    if (copy) {
        // A selection in a text field is copied as selected; otherwise the whole entry, as it
        // pastes back. While a command runs the entry is the one shown.
        if (field && field->CanCopy())
            field->Copy();
        else if (ModelBusy())
            PutOnClipboard(EntryField()->GetValue());
        else {
            TakeTypedText();
            PutOnClipboard(calcModel_.CopyText());
        }
        return true;
    }
    if (paste) {
        // A window's own editable fields (the precision fields) take the paste themselves and
        // judge it as they judge typing.
        if (field && field != EntryField() && field->IsEditable()) return false;
        PasteText(ClipboardText());
        return true;
    }
    return false;
}

void CalcFrame::PasteText(const wxString& text) {
    wxTextCtrl* entry = EntryField();
    long from = 0, to = -1;
    if (entry && FindFocus() == entry) {
        entry->GetSelection(&from, &to);
        from = NumberPosition(entry, from);
        to = NumberPosition(entry, to);
    }
    // The event body hands typed text over first, so the selection is one of the model's entry.
    RunEvent(from < to ? CalcEvent::Paste(text, from, to) : CalcEvent::Paste(text));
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
            (new ApHistory(calcModel_.HistoryText(), kind_))->Show();
            break;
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

#include "standard_calc.h"

#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "calc_lines.h"
#include "display_io.h"
#include "keypad_gui.h"
#include "life_cycle.h"

namespace {

const wxColour BACKGROUND(240, 240, 240);
// The display control refuses typing beyond this, before the engine's own limits apply.
const long TYPING_LIMIT = 14;

}  // namespace

wxBEGIN_EVENT_TABLE(StandardCalc, wxFrame)
    EVT_CLOSE(StandardCalc::CloseToHome)
wxEND_EVENT_TABLE()

StandardCalc::StandardCalc(const wxString& title)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(440, 570),
              wxDEFAULT_FRAME_STYLE) {
    SetFrameIcon(this, 1);
    SetBackgroundColour(BACKGROUND);
    // On GTK the focused child gets the key-down events, so the frame listens before it does.
    Bind(wxEVT_CHAR_HOOK, &StandardCalc::OnKeyDown, this);
    SetMenuBar(new wxMenuBar);

    auto* column = new wxBoxSizer(wxVERTICAL);
    const CalcLines lines = AddCalcLines(this, column, BACKGROUND, TYPING_LIMIT);
    expressionLine = lines.expressionLine;
    display = lines.display;

    auto* grid = new wxGridSizer(7, 4, 0, 0);
    std::vector<KeySpec> keys;
    for (const StandardKey& key : STANDARD_KEYS) keys.push_back(key.key);
    buttons = BuildKeypad(this, grid, keys.data(), keys.size(),
                          wxFont(18, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    Bind(wxEVT_BUTTON, &StandardCalc::OnButton, this, keys.front().id, keys.back().id);
    column->Add(grid, 1, wxEXPAND | wxALL, 5);
    SetSizer(column);

    Centre(wxBOTH);
    ShowModel();
}

void StandardCalc::TakeTypedText() {
    if (display->GetValue() != model_.Display()) model_.Type(display->GetValue());
}

void StandardCalc::ShowModel() {
    ShowText(display, model_.Display());
    ShowText(expressionLine, model_.Expression());
    EnableKeys(buttons, model_.DisabledIds());
    for (; bellsRung_ < model_.Bells(); ++bellsRung_) wxBell();
    FocusFrame(this);
}

void StandardCalc::OnButton(wxCommandEvent& event) {
    TakeTypedText();
    model_.Press(event.GetId());
    ShowModel();
}

void StandardCalc::OnKeyDown(wxKeyEvent& event) {
    // Someone typing into the display edits it there; the next key or click hands it over.
    if (FindFocus() == display) {
        event.Skip();
        return;
    }
    TakeTypedText();
    model_.Key(event.GetKeyCode());
    ShowModel();
}

void StandardCalc::CloseToHome(wxCloseEvent&) { ::CloseToHome(this); }

wxFrame* CreateStandard(const wxString& title) { return new StandardCalc(title); }

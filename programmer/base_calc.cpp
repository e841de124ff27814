#include "base_calc.h"

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "calc_lines.h"
#include "display_io.h"
#include "keypad_gui.h"
#include "life_cycle.h"
#include "programmer_keys.h"

namespace {

const wxColour BACKGROUND(240, 240, 240);
// Typing into the display stops at this length; the keys write longer texts ("ERROR: ...", 64-bit
// patterns), which the control's own maximum length would cut on GTK.
const long TYPING_LIMIT = 14;
// Space above the first label and between labels, so each sits beside its choice.
const int LABELS_TOP = 20;
const int LABEL_GAP = 6;

}  // namespace

wxBEGIN_EVENT_TABLE(BaseCalc, wxFrame)
    EVT_CLOSE(BaseCalc::CloseToHome)
wxEND_EVENT_TABLE()

BaseCalc::BaseCalc(const wxString& title)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(440, 570),
              wxDEFAULT_FRAME_STYLE) {
    SetFrameIcon(this, 4);
    SetBackgroundColour(BACKGROUND);
    // On GTK the focused child gets the key-down events, so the frame listens before it does.
    Bind(wxEVT_CHAR_HOOK, &BaseCalc::OnKeyDown, this);
    SetMenuBar(new wxMenuBar);

    auto* column = new wxBoxSizer(wxVERTICAL);
    const CalcLines lines = AddCalcLines(this, column, BACKGROUND, TYPING_LIMIT);
    expressionLine = lines.expressionLine;
    display = lines.display;

    const wxString choices[NUMBER_BASE_COUNT] = {"HEX", "DEC", "OCT", "BIN"};
    baseSelector = new wxRadioBox(this, PROGRAMMER_BASE_ID, "BASE", wxDefaultPosition,
                                  wxDefaultSize, NUMBER_BASE_COUNT, choices, 1, wxRA_SPECIFY_COLS);
    baseSelector->SetSelection(model_.Base());
    Bind(wxEVT_RADIOBOX, &BaseCalc::OnBaseSelected, this, PROGRAMMER_BASE_ID);
    auto* labelColumn = new wxBoxSizer(wxVERTICAL);
    labelColumn->AddSpacer(LABELS_TOP);
    for (int i = 0; i < NUMBER_BASE_COUNT; ++i) {
        radixLabels[i] = new wxStaticText(this, wxID_ANY, "0");
        labelColumn->AddSpacer(LABEL_GAP);
        labelColumn->Add(radixLabels[i]);
    }
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(baseSelector);
    row->Add(labelColumn);
    column->Add(row);

    auto* grid = new wxGridSizer(7, 6, 0, 0);
    std::vector<KeySpec> keys;
    for (const ProgrammerKey& key : PROGRAMMER_KEYS) keys.push_back(key.key);
    buttons = BuildKeypad(this, grid, keys.data(), keys.size(),
                          wxFont(15, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    Bind(wxEVT_BUTTON, &BaseCalc::OnButton, this, keys.front().id, keys.back().id);
    column->Add(grid, 1, wxEXPAND | wxALL, 5);
    SetSizer(column);

    Centre(wxBOTH);
    ShowModel();
}

void BaseCalc::TakeTypedText() {
    if (display->GetValue() != model_.Display()) model_.Type(display->GetValue());
}

void BaseCalc::ShowModel() {
    ShowText(display, model_.Display());
    ShowText(expressionLine, model_.Expression());
    for (int i = 0; i < NUMBER_BASE_COUNT; ++i) {
        const wxString& label = model_.Label(static_cast<NumberBase>(i));
        if (radixLabels[i]->GetLabel() != label) radixLabels[i]->SetLabel(label);
    }
    EnableKeys(buttons, model_.DisabledIds());
    for (; bellsRung_ < model_.Bells(); ++bellsRung_) wxBell();
    FocusFrame(this);
}

void BaseCalc::OnButton(wxCommandEvent& event) {
    TakeTypedText();
    model_.Press(event.GetId());
    ShowModel();
}

void BaseCalc::OnBaseSelected(wxCommandEvent& event) {
    TakeTypedText();
    model_.OnBaseChange(static_cast<NumberBase>(event.GetSelection()));
    ShowModel();
}

void BaseCalc::OnKeyDown(wxKeyEvent& event) {
    // Someone typing into the display edits it there; the next key or click hands it over.
    if (FindFocus() == display) {
        event.Skip();
        return;
    }
    TakeTypedText();
    model_.Key(event.GetKeyCode());
    ShowModel();
}

void BaseCalc::CloseToHome(wxCloseEvent&) { ::CloseToHome(this); }

wxFrame* CreateProgrammer(const wxString& title) { return new BaseCalc(title); }

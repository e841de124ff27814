#include "base_calc.h"

#include <wx/menu.h>

#include "accessible.h"
#include "display_io.h"
#include "programmer_keys.h"
#include "text_fit.h"

namespace {

// Typing into the display stops at this length; the keys write longer texts ("ERROR: ...", 64-bit
// patterns), which the control's own maximum length would cut on GTK.
const long TYPING_LIMIT = 14;
// Space above the first label and between labels, so each sits beside its choice.
const int LABELS_TOP = 20;
const int LABEL_GAP = 6;

}  // namespace

BaseCalc::BaseCalc(const wxString& title) : CalcFrame(title, 4, model_) {
    SetMenuBar(new wxMenuBar);

    auto* column = new wxBoxSizer(wxVERTICAL);
    AddCalcLines(column, {TYPING_LIMIT, false});

    const wxString choices[NUMBER_BASE_COUNT] = {BASE_NAMES[0], BASE_NAMES[1], BASE_NAMES[2],
                                                 BASE_NAMES[3]};
    baseSelector = new wxRadioBox(this, PROGRAMMER_BASE_ID, "BASE", wxDefaultPosition,
                                  wxDefaultSize, NUMBER_BASE_COUNT, choices, 1, wxRA_SPECIFY_COLS);
    baseSelector->SetSelection(model_.Base());
    Bind(wxEVT_RADIOBOX, &BaseCalc::OnBaseSelected, this, PROGRAMMER_BASE_ID);
    auto* labelColumn = new wxBoxSizer(wxVERTICAL);
    labelColumn->AddSpacer(LABELS_TOP);
    for (int i = 0; i < NUMBER_BASE_COUNT; ++i) {
        radixLabels[i] = new wxStaticText(this, wxID_ANY, "0");
        SetAccessibleName(radixLabels[i], choices[i] + " value");
        labelColumn->AddSpacer(LABEL_GAP);
        labelColumn->Add(radixLabels[i]);
    }
    labelPoints_ = radixLabels[0]->GetFont().GetPointSize();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(baseSelector);
    row->Add(labelColumn);
    column->Add(row);

    AddKeypad(column, 7, 6, 15);
    SetSizer(column);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        CallAfter([this] { FitTexts(); });
        event.Skip();
    });

    Centre(wxBOTH);
    ShowModel();
}

void BaseCalc::ShowModelTexts() {
    ShowText(display, model_.Display());
    ShowText(expressionLine, model_.Expression());
    for (int i = 0; i < NUMBER_BASE_COUNT; ++i) {
        const wxString& label = model_.Label(static_cast<NumberBase>(i));
        if (radixLabels[i]->GetLabel() != label) radixLabels[i]->SetLabel(label);
    }
}

void BaseCalc::FitTexts() {
    CalcFrame::FitTexts();
    const int margin = 5;
    for (wxStaticText* label : radixLabels) {
        const int width = GetClientSize().x - label->GetPosition().x - margin;
        if (width > 0) FitLabel(label, width, labelPoints_);
    }
    Layout();
}

void BaseCalc::OnBaseSelected(wxCommandEvent& event) {
    RunEvent(CalcEvent::Option("base", BASE_NAMES[event.GetSelection()]));
}

wxFrame* CreateProgrammer(const wxString& title) { return new BaseCalc(title); }

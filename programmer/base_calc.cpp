#include "base_calc.h"

#include <wx/menu.h>

#include <algorithm>

#include "accessible.h"
#include "display_io.h"
#include "option_names.h"
#include "programmer_keys.h"
#include "text_fit.h"
#include "translations.h"

namespace {

// The window's margin around its parts, and the room between the selector and its labels.
const int MARGIN = 5;
const int LABEL_INDENT = 10;
// The longest value that cannot wrap: 64 bits in octal, which has no groups.
const char* const LONGEST_RUN = "1777777777777777777777";

}  // namespace

BaseCalc::BaseCalc(const wxString& title) : CalcFrame(title, CalcKind::Programmer, model_) {
    SetMenuBar(new wxMenuBar);

    auto* column = new wxBoxSizer(wxVERTICAL);
    AddCalcLines(column, {TYPING_LIMIT, false});

    const wxString choices[NUMBER_BASE_COUNT] = {BASE_NAMES[0], BASE_NAMES[1], BASE_NAMES[2],
                                                 BASE_NAMES[3]};
    baseSelector = new wxRadioBox(this, PROGRAMMER_BASE_ID, _("BASE"), wxDefaultPosition,
                                  wxDefaultSize, NUMBER_BASE_COUNT, choices, 1, wxRA_SPECIFY_COLS);
    baseSelector->SetSelection(PROGRAMMER_FIRST_BASE);
    Bind(wxEVT_RADIOBOX, &BaseCalc::OnBaseSelected, this, PROGRAMMER_BASE_ID);
    // Each label goes beside its choice: the space above it is measured from where the selector
    // draws the choice, which depends on the desktop's text size and theme (LineUpLabels).
    labelColumn_ = new wxBoxSizer(wxVERTICAL);
    for (int i = 0; i < NUMBER_BASE_COUNT; ++i) {
        radixLabels[i] = new wxStaticText(this, wxID_ANY, "0");
        SetAccessibleName(radixLabels[i], wxString::Format(_("%s value"), choices[i]));
        labelGaps_[i] = labelColumn_->AddSpacer(0);
        labelColumn_->Add(radixLabels[i]);
    }
    labelPoints_ = radixLabels[0]->GetFont().GetPointSize();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(baseSelector);
    row->Add(labelColumn_, 0, wxLEFT, LABEL_INDENT);
    column->Add(row, 0, wxLEFT | wxRIGHT, MARGIN);

    AddKeypad(column, 15);
    SetSizer(column);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        CallAfter([this] { FitTexts(); });
        event.Skip();
    });
    // The selector places its choices only once it has its size on screen.
    baseSelector->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        CallAfter([this] { LineUpLabels(); });
        event.Skip();
    });

    Centre(wxBOTH);
    ShowModel();
}

void BaseCalc::ShowOwnFields(const CalcReport& report) {
    const std::vector<wxString> labels = report.TextsOf("labels");
    for (size_t i = 0; i < labels.size() && i < NUMBER_BASE_COUNT; ++i) {
        const wxString& label = labels[i];
        if (radixLabels[i]->GetLabel() != label) radixLabels[i]->SetLabel(label);
    }
}

void BaseCalc::FitTexts() {
    CalcFrame::FitTexts();
    for (wxStaticText* label : radixLabels) {
        const int width = GetClientSize().x - label->GetPosition().x - MARGIN;
        if (width > 0) FitLabel(label, width, labelPoints_);
    }
    Layout();
    LineUpLabels();
}

void BaseCalc::LineUpLabels() {
    const std::vector<wxRect> choices = ChoiceRects(baseSelector);
    if (choices.size() != NUMBER_BASE_COUNT) return;
    // Each label's first line centred on its choice; a label wrapped to more lines goes on below,
    // and pushes those after it down rather than cover them.
    int bottom = labelColumn_->GetPosition().y;
    bool moved = false;
    for (int i = 0; i < NUMBER_BASE_COUNT; ++i) {
        int lineHeight = 0;
        radixLabels[i]->GetTextExtent("0", nullptr, &lineHeight);
        const int top = std::max(bottom, choices[i].y + (choices[i].height - lineHeight) / 2);
        if (gapHeights_[i] != top - bottom) {
            gapHeights_[i] = top - bottom;
            labelGaps_[i]->AssignSpacer(wxSize(0, gapHeights_[i]));
            moved = true;
        }
        bottom = top + radixLabels[i]->GetSize().y;
    }
    if (moved) Layout();
    // Labels wrapped at a narrow width make the row taller: the keys keep their least size.
    if (GetMinClientSize() != LeastClientSize()) SetMinClientSize(LeastClientSize());
}

wxSize BaseCalc::LeastClientSize() const {
    wxSize least = CalcFrame::LeastClientSize();
    wxFont smallest = radixLabels[0]->GetFont();
    smallest.SetPointSize(std::min(labelPoints_, MIN_TEXT_POINTS));
    int longestRun = 0;
    GetTextExtent(LONGEST_RUN, &longestRun, nullptr, nullptr, nullptr, &smallest);
    least.x = std::max({display->GetMinSize().x, expressionLine->GetMinSize().x,
                        KeypadGrid()->GetMinSize().x,
                        baseSelector->GetBestSize().x + LABEL_INDENT + longestRun}) +
              2 * MARGIN;
    return least;
}

void BaseCalc::OnBaseSelected(wxCommandEvent& event) {
    RunEvent(CalcEvent::Option(OPTION_BASE, BASE_NAMES[event.GetSelection()]));
}

wxFrame* CreateProgrammer(const wxString& title) { return new BaseCalc(title); }

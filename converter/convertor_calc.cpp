#include "convertor_calc.h"

#include <wx/arrstr.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "display_io.h"
#include "keypad_gui.h"
#include "life_cycle.h"

namespace {

const wxColour BACKGROUND(240, 240, 240);
const wxSize LIST_SIZE(150, 25);
const wxSize FIELD_SIZE(280, 50);

wxChoice* MakeList(wxWindow* parent, int id) {
    auto* list = new wxChoice(parent, id, wxDefaultPosition, LIST_SIZE);
    // GTK's themed drop-down is taller than 25 pixels; the smaller variant keeps its text whole.
    list->SetWindowVariant(wxWINDOW_VARIANT_SMALL);
    return list;
}

wxNumText* MakeField(wxWindow* parent, int id) {
    auto* field = new wxNumText(parent, id, "0", wxDefaultPosition, FIELD_SIZE,
                                wxTE_RICH | wxTE_LEFT | wxBORDER_NONE);
    field->SetFont(wxFont(28, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    field->SetBackgroundColour(BACKGROUND);
    return field;
}

wxArrayString Strings(const std::vector<wxString>& texts) {
    wxArrayString strings;
    for (const wxString& text : texts) strings.Add(text);
    return strings;
}

}  // namespace

wxBEGIN_EVENT_TABLE(ConvertorCalc, wxFrame)
    EVT_CLOSE(ConvertorCalc::CloseToHome)
wxEND_EVENT_TABLE()

ConvertorCalc::ConvertorCalc(const wxString& title)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(440, 570),
              wxDEFAULT_FRAME_STYLE) {
    SetFrameIcon(this, 3);
    SetBackgroundColour(BACKGROUND);
    // On GTK the focused child gets the key-down events, so the frame listens before it does.
    Bind(wxEVT_CHAR_HOOK, &ConvertorCalc::OnKeyDown, this);
    SetMenuBar(new wxMenuBar);

    categoryList = MakeList(this, CONVERTOR_CATEGORY_LIST);
    for (int c = 0; c < UNIT_CATEGORY_COUNT; ++c) categoryList->Append(CategoryName(c));
    upperField = MakeField(this, CONVERTOR_UPPER_FIELD);
    upperUnitList = MakeList(this, CONVERTOR_UPPER_UNIT_LIST);
    lowerField = MakeField(this, CONVERTOR_LOWER_FIELD);
    lowerUnitList = MakeList(this, CONVERTOR_LOWER_UNIT_LIST);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(10);
    column->Add(categoryList, 0, wxALIGN_CENTER_HORIZONTAL);
    column->Add(upperField, 0, wxEXPAND | wxALL, 5);
    column->Add(upperUnitList, 0, wxALIGN_CENTER_HORIZONTAL);
    column->Add(lowerField, 0, wxEXPAND | wxALL, 5);
    column->Add(lowerUnitList, 0, wxALIGN_CENTER_HORIZONTAL);

    auto* grid = new wxGridSizer(5, 3, 0, 0);
    std::vector<KeySpec> keys;
    for (const ConvertorKey& key : CONVERTOR_KEYS) keys.push_back(key.key);
    buttons = BuildKeypad(this, grid, keys.data(), keys.size(),
                          wxFont(18, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    column->Add(grid, 1, wxEXPAND | wxALL, 5);
    SetSizer(column);

    Bind(wxEVT_BUTTON, &ConvertorCalc::OnButton, this, keys.front().id, keys.back().id);
    Bind(wxEVT_CHOICE, &ConvertorCalc::OnList, this, CONVERTOR_CATEGORY_LIST,
         CONVERTOR_LOWER_UNIT_LIST);
    // Mouse events do not travel up to the frame, so each field gets its own handler.
    upperField->Bind(wxEVT_LEFT_DOWN, &ConvertorCalc::OnUpperFieldClick, this);
    lowerField->Bind(wxEVT_LEFT_DOWN, &ConvertorCalc::OnLowerFieldClick, this);

    // A frame with focusable children hands its focus on to one of them, and GTK would then give
    // that child the keys and a caret. No control here takes the focus, so the frame keeps it.
    for (wxWindow* child : GetChildren()) child->SetCanFocus(false);
    Centre(wxBOTH);
    ShowModel();
}

void ConvertorCalc::TakeTypedText() {
    if (upperField->GetValue() != model_.UpperText())
        model_.SetFieldText(ConvertorField::Upper, upperField->GetValue());
    if (lowerField->GetValue() != model_.LowerText())
        model_.SetFieldText(ConvertorField::Lower, lowerField->GetValue());
}

void ConvertorCalc::ShowModel() {
    if (shownCategory_ != model_.Category()) {
        const wxArrayString names = Strings(model_.Units().unitNames);
        upperUnitList->Set(names);
        lowerUnitList->Set(names);
        shownCategory_ = model_.Category();
    }
    categoryList->SetSelection(model_.Category());
    upperUnitList->SetSelection(model_.UpperUnit());
    lowerUnitList->SetSelection(model_.LowerUnit());
    ShowText(upperField, model_.UpperText());
    ShowText(lowerField, model_.LowerText());
    EnableKeys(buttons, model_.DisabledKeys());
    for (; bellsRung_ < model_.Bells(); ++bellsRung_) wxBell();
    FocusFrame(this);
}

void ConvertorCalc::OnButton(wxCommandEvent& event) {
    TakeTypedText();
    model_.Press(event.GetId());
    ShowModel();
}

void ConvertorCalc::OnList(wxCommandEvent& event) {
    TakeTypedText();
    const int choice = event.GetSelection();
    switch (event.GetId()) {
        case CONVERTOR_CATEGORY_LIST:
            model_.SelectCategory(choice);
            break;
        case CONVERTOR_UPPER_UNIT_LIST:
            model_.SelectUpperUnit(choice);
            break;
        case CONVERTOR_LOWER_UNIT_LIST:
            model_.SelectLowerUnit(choice);
            break;
    }
    ShowModel();
}

void ConvertorCalc::OnKeyDown(wxKeyEvent& event) {
    // Keys the converter does not use pass on silently.
    if (!ConvertorIdForKeyCode(event.GetKeyCode())) {
        event.Skip();
        return;
    }
    TakeTypedText();
    model_.Key(event.GetKeyCode());
    ShowModel();
}

// A click only chooses the input field: it is not skipped, so the field shows no caret and its
// text is not selected.
void ConvertorCalc::OnUpperFieldClick(wxMouseEvent&) {
    TakeTypedText();
    model_.ClickField(ConvertorField::Upper);
    ShowModel();
}

void ConvertorCalc::OnLowerFieldClick(wxMouseEvent&) {
    TakeTypedText();
    model_.ClickField(ConvertorField::Lower);
    ShowModel();
}

void ConvertorCalc::CloseToHome(wxCloseEvent&) { ::CloseToHome(this); }

wxFrame* CreateConvertor(const wxString& title) { return new ConvertorCalc(title); }

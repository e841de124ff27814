#include "converter_calc.h"

#include <wx/arrstr.h>
#include <wx/menu.h>

#include <algorithm>
#include <initializer_list>

#include "accessible.h"
#include "display_io.h"
#include "option_names.h"
#include "text_fit.h"
#include "theme_gui.h"
#include "translations.h"

namespace {

const wxSize LIST_SIZE(150, 25);
const wxSize FIELD_SIZE(280, 50);
const int FIELD_POINTS = 28;
// What a drop-down needs around its text, top and bottom together.
const int LIST_TEXT_PADDING = 10;

wxChoice* MakeList(wxWindow* parent, int id) {
    auto* list = new wxChoice(parent, id, wxDefaultPosition, LIST_SIZE);
    // GTK's themed drop-down is taller than 25 pixels; the smaller variant keeps its text whole,
    // and with larger desktop text the list grows to keep it so.
    list->SetWindowVariant(wxWINDOW_VARIANT_SMALL);
    int width = 0, height = 0;
    list->GetTextExtent("Ag", &width, &height);
    list->SetMinSize(wxSize(LIST_SIZE.x, std::max(LIST_SIZE.y, height + LIST_TEXT_PADDING)));
    return list;
}

// The three lists as wide as the longest name any of them holds, so that a name shows whole in any
// language; never narrower than designed. All three alike, one under the other.
void WidenLists(std::initializer_list<wxChoice*> lists) {
    int text = 0;
    for (wxChoice* list : lists)
        for (unsigned i = 0; i < list->GetCount(); ++i)
            text = std::max(text, list->GetTextExtent(list->GetString(i)).x);
    for (wxChoice* list : lists) {
        const int width = std::max(LIST_SIZE.x, list->GetSizeFromTextSize(text).x);
        list->SetMinSize(wxSize(width, list->GetMinSize().y));
    }
}

wxNumText* MakeField(wxWindow* parent, int id) {
    auto* field = new wxNumText(parent, id, "0", wxDefaultPosition, FIELD_SIZE,
                                wxTE_RICH | wxTE_LEFT | wxBORDER_NONE);
    field->SetFont(
        wxFont(FIELD_POINTS, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    PaintFlat(field, ThemePalette().text);
    // Its text is selected and copied like any text, but only the keypad changes it.
    field->SetEditable(false);
    // Without a frame GTK would set the number flush against the left edge.
    PadSides(field);
    return field;
}

// The model's English names as the lists show them, in the desktop's language.
wxArrayString Strings(const std::vector<wxString>& texts) {
    wxArrayString strings;
    for (const wxString& text : texts) strings.Add(wxGetTranslation(text));
    return strings;
}

// The index of the category with this name; 0 when none has it.
int CategoryIndex(const wxString& name) {
    for (int c = 0; c < UNIT_CATEGORY_COUNT; ++c)
        if (CategoryName(c) == name) return c;
    return 0;
}

// The index of the unit with this name in `units`; 0 when none has it.
int UnitIndex(const UnitList& units, const wxString& name) {
    for (size_t i = 0; i < units.unitNames.size(); ++i)
        if (units.unitNames[i] == name) return static_cast<int>(i);
    return 0;
}

}  // namespace

ConvertorCalc::ConvertorCalc(const wxString& title)
    : CalcFrame(title, CalcKind::Converter, model_) {
    SetMenuBar(new wxMenuBar);

    categoryList = MakeList(this, CONVERTOR_CATEGORY_LIST);
    for (int c = 0; c < UNIT_CATEGORY_COUNT; ++c)
        categoryList->Append(wxGetTranslation(CategoryName(c)));
    upperField = MakeField(this, CONVERTOR_UPPER_FIELD);
    inputField_ = upperField;
    SetAccessibleName(upperField, _("Upper value"));
    SetAccessibleName(categoryList, _("Category"));
    upperUnitList = MakeList(this, CONVERTOR_UPPER_UNIT_LIST);
    lowerField = MakeField(this, CONVERTOR_LOWER_FIELD);
    lowerUnitList = MakeList(this, CONVERTOR_LOWER_UNIT_LIST);
    SetAccessibleName(upperUnitList, _("Upper unit"));
    SetAccessibleName(lowerField, _("Lower value"));
    SetAccessibleName(lowerUnitList, _("Lower unit"));
    KeepFitted(upperField, FIELD_POINTS);
    KeepFitted(lowerField, FIELD_POINTS);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(10);
    column->Add(categoryList, 0, wxALIGN_CENTER_HORIZONTAL);
    column->Add(upperField, 0, wxEXPAND | wxALL, 5);
    column->Add(upperUnitList, 0, wxALIGN_CENTER_HORIZONTAL);
    column->Add(lowerField, 0, wxEXPAND | wxALL, 5);
    column->Add(lowerUnitList, 0, wxALIGN_CENTER_HORIZONTAL);

    AddKeypad(column, 18);
    SetSizer(column);

    Bind(wxEVT_CHOICE, &ConvertorCalc::OnList, this, CONVERTOR_CATEGORY_LIST,
         CONVERTOR_LOWER_UNIT_LIST);
    // Mouse events do not travel up to the frame, so each field gets its own handler.
    upperField->Bind(wxEVT_LEFT_DOWN, &ConvertorCalc::OnUpperFieldClick, this);
    lowerField->Bind(wxEVT_LEFT_DOWN, &ConvertorCalc::OnLowerFieldClick, this);
    // A middle-click pastes the desktop's primary selection into the field clicked, by the same
    // rule as the clipboard; GTK would refuse it outright, the fields taking no typing.
    for (wxNumText* field : {upperField, lowerField})
        field->Bind(wxEVT_MIDDLE_DOWN, [this, field](wxMouseEvent&) {
            ClickField(field);
            PasteText(PrimarySelection());
        });

    // A frame with focusable children hands its focus on to one of them, and GTK would then give
    // that child the keys. Only the fields take the focus, for selecting their text, and they
    // take no typing.
    for (wxWindow* child : GetChildren())
        if (child != upperField && child != lowerField) child->SetCanFocus(false);
    Centre(wxBOTH);
    ShowModel();
}

// The report names the category and units as the catalogue does; the lists hold them by index.
void ConvertorCalc::ShowOwnFields(const CalcReport& report) {
    const int category = CategoryIndex(report.TextOf("category"));
    if (shownCategory_ != category) {
        LoadUnits(shownUnits_, category);
        const wxArrayString names = Strings(shownUnits_.unitNames);
        upperUnitList->Set(names);
        lowerUnitList->Set(names);
        shownCategory_ = category;
        WidenLists({categoryList, upperUnitList, lowerUnitList});
        SetMinClientSize(LeastClientSize());
        Layout();
    }
    categoryList->SetSelection(category);
    upperUnitList->SetSelection(UnitIndex(shownUnits_, report.TextOf("upperUnit")));
    lowerUnitList->SetSelection(UnitIndex(shownUnits_, report.TextOf("lowerUnit")));
    ShowText(upperField, report.TextOf("upper"));
    ShowText(lowerField, report.TextOf("lower"));
}

void ConvertorCalc::OnList(wxCommandEvent& event) {
    const wxString choice = wxString::Format("%d", event.GetSelection());
    switch (event.GetId()) {
        case CONVERTOR_CATEGORY_LIST:
            return RunEvent(CalcEvent::Option(OPTION_CATEGORY, choice));
        case CONVERTOR_UPPER_UNIT_LIST:
            return RunEvent(CalcEvent::Option(OPTION_UPPER_UNIT, choice));
        case CONVERTOR_LOWER_UNIT_LIST:
            return RunEvent(CalcEvent::Option(OPTION_LOWER_UNIT, choice));
    }
}

bool ConvertorCalc::TakesKey(int code) const { return ConvertorIdForKeyCode(code) != 0; }

// A click chooses the input field and then goes on to the field, so a drag selects its text.
void ConvertorCalc::OnUpperFieldClick(wxMouseEvent& event) {
    ClickField(upperField);
    event.Skip();
}

void ConvertorCalc::OnLowerFieldClick(wxMouseEvent& event) {
    ClickField(lowerField);
    event.Skip();
}

// The model takes every click on a field; the window keeps which field it made the input.
void ConvertorCalc::ClickField(wxNumText* field) {
    inputField_ = field;
    RunEvent(CalcEvent::Option(OPTION_CLICK,
                               field == upperField ? OPTION_CLICK_UPPER : OPTION_CLICK_LOWER));
}

wxTextCtrl* ConvertorCalc::EntryField() const { return inputField_; }

wxFrame* CreateConvertor(const wxString& title) { return new ConvertorCalc(title); }

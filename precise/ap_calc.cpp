#include "ap_calc.h"

#include <wx/clipbrd.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>

#include "accessible.h"
#include "ap_keys.h"
#include "display_io.h"
#include "option_names.h"
#include "platform.h"
#include "text_fit.h"
#include "theme_gui.h"
#include "translations.h"

namespace {

const wxSize FRAME_SIZE(650, 520);
// A command that ends within this many milliseconds shows its result without the busy state
// flashing up; the GUI thread waits that long for it.
const int QUICK_MS = 50;
// How often the time label counts up while a command runs.
const int TICK_MS = 100;

// The longest time the label may have to show: eight digits are more than a day.
const char* const LONGEST_TIME = "99999999 msec";

// Texts up to this long are left to GTK's own wrapping at any character; longer ones (integer
// results of up to a million digits) are laid out in lines here, each as many characters as fit
// the display's width, so they look the same. GTK draws one line of a few hundred thousand
// digits as digits piled on each other, and took over a second to set a million-digit line.
const size_t WRAPPED_BY_GTK = 10000;

wxFont TextFont() {
    return wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
}

}  // namespace

ApCalc::ApCalc(const wxString& title)
    : CalcFrame(title, CalcKind::Precise, model_, FRAME_SIZE), busyTimer_(this) {
    BuildControls();
    // What a command computes shows while it runs; once it has ended, the model's texts stand.
    model_.OnExpressionShown([this](const wxString& text) {
        CallAfter([this, text] {
            if (running_) ShowText(expressionLine, LaidOut(text));
        });
    });
    Bind(wxEVT_TIMER, &ApCalc::OnBusyTick, this, busyTimer_.GetId());
    Centre(wxBOTH);
    ShowModel();
}

ApCalc::~ApCalc() {
    // A window destroyed without closing (its program ending) still stops its command first.
    if (cancel_) cancel_->Cancel();
    worker_.Stop();
}

void ApCalc::BuildControls() {
    // Numbers of any length: the display takes whatever is typed or pasted.
    AddCalcLines(nullptr, {0, true});
    auto* precisionLabel = new wxStaticText(this, wxID_ANY, _("Precision: "));
    precisionLabel->SetFont(TextFont());
    timeLabel = new wxStaticText(this, wxID_ANY, "0 msec", wxDefaultPosition, wxDefaultSize,
                                 wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    timeLabel->SetFont(TextFont());
    // Room for the longest time a command may show, so the unit never drops off.
    timeLabel->SetMinSize(timeLabel->GetTextExtent(LONGEST_TIME));
    bitsField = MakePrecisionField("350", AP_BITS_FIELD_LENGTH, _("Working precision in bits"));
    digitsField = MakePrecisionField("100", AP_DIGITS_FIELD_LENGTH, _("Digits shown in results"));
    PaintField(bitsField, ThemePalette().text);
    PaintField(digitsField, ThemePalette().text);
    bitsField->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnFieldText(bitsField); });
    digitsField->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnFieldText(digitsField); });
    for (wxTextCtrl* field : {static_cast<wxTextCtrl*>(display), expressionLine}) {
        field->Bind(wxEVT_TEXT_COPY,
                    [this, field](wxClipboardTextEvent&) { CopyNumber(field, false); });
        field->Bind(wxEVT_TEXT_CUT,
                    [this, field](wxClipboardTextEvent&) { CopyNumber(field, true); });
    }
    // A long number is laid out again at the display's new width.
    display->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        CallAfter([this] {
            if (!running_ && !closing_) ShowModelTexts();
        });
        event.Skip();
    });

    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* expressionRow = new wxBoxSizer(wxHORIZONTAL);
    expressionRow->Add(expressionLine, 1, wxEXPAND | wxALL, 1);
    left->Add(expressionRow, 1, wxEXPAND);
    left->Add(display, 5, wxEXPAND | wxALL, 1);

    // The keypad's quarter of the window holds the precision fields but not the time beside
    // them: the time goes below, right-aligned.
    auto* precisionRow = new wxBoxSizer(wxHORIZONTAL);
    precisionRow->Add(precisionLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    precisionRow->Add(bitsField, 0, wxALL, 1);
    precisionRow->Add(digitsField, 0, wxALL, 1);
    auto* precision = new wxBoxSizer(wxVERTICAL);
    precision->Add(precisionRow);
    precision->Add(timeLabel, 0, wxALIGN_RIGHT | wxALL, 1);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(precision, 0, wxEXPAND | wxALL, 1);
    AddKeypad(right, 12, 1, wxFONTWEIGHT_NORMAL);

    // Created after the keypad, so it comes last when tabbing; it only appears while busy.
    cancelButton = new wxButton(this, wxID_ANY, _("Cancel"));
    cancelButton->SetFont(TextFont());
    cancelButton->Hide();
    cancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CancelCommand(); });
    expressionRow->Add(cancelButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);

    columns_ = new wxBoxSizer(wxHORIZONTAL);
    columns_->Add(left, 3, wxEXPAND | wxALL, 4);
    columns_->Add(right, 1, wxEXPAND | wxALL, 0);
    SetSizer(columns_);
}

wxNumText* ApCalc::MakePrecisionField(const wxString& text, long length, const wxString& name) {
    auto* field = new wxNumText(this, wxID_ANY, text);
    field->SetMaxLength(length);
    field->SetFont(TextFont());
    // As tall as its text and as wide as its longest number, with the field's own padding.
    MakeCompact(field);
    field->SetMinSize(field->GetSizeFromTextSize(field->GetTextExtent(wxString('9', length)).x));
    field->Bind(wxEVT_SIZE, [this, field](wxSizeEvent& event) {
        CallAfter([this, field] { KeepTallEnough(field, field->GetFont().GetPointSize()); });
        event.Skip();
    });
    SetAccessibleName(field, name);
    field->SetToolTip(name);
    return field;
}

wxSize ApCalc::LeastClientSize() const {
    // The columns side by side at their own least widths: below the designed size the display
    // gives up its three quarters before anything is cut.
    wxSize least;
    for (wxSizerItem* column : columns_->GetChildren()) {
        column->CalcMin();
        const wxSize size = column->GetMinSizeWithBorder();
        least.x += size.x;
        least.y = std::max(least.y, size.y);
    }
    return least;
}

// ---------------------------------------------------------------- the model's side

CalcReport ApCalc::Report() const { return running_ ? CalcReport() : model_.Report(); }

wxString ApCalc::LaidOut(const wxString& text) const {
    if (text.length() <= WRAPPED_BY_GTK) return text;
    // The characters that fit beside the scroll bar, with room to spare for the field's margins.
    const int width =
        display->GetClientSize().x - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) - 12;
    const int digit = std::max(1, display->GetTextExtent("0").x);
    return InLines(text, static_cast<size_t>(std::max(10, width / digit)));
}

void ApCalc::CopyNumber(wxTextCtrl* field, bool cut) {
    long from = 0, to = 0;
    field->GetSelection(&from, &to);
    if (from >= to) return;
    wxString number = field->GetRange(from, to);
    number.Replace("\n", "");
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(number));
        wxTheClipboard->Close();
    }
    if (cut && field->IsEditable()) field->Remove(from, to);
}

void ApCalc::ShowOwnFields(const CalcReport& report) {
    ShowText(bitsField, report.TextOf("bits"));
    ShowText(digitsField, report.TextOf("digits"));
    const wxString time = report.TextOf("time");
    if (timeLabel->GetLabel() != time) timeLabel->SetLabel(time);
}

bool ApCalc::TakesKey(int) const {
    // Someone typing a precision keeps the keys in the field.
    const wxWindow* focus = FindFocus();
    return focus != bitsField && focus != digitsField;
}

// ---------------------------------------------------------------- commands on the worker

void ApCalc::RunEvent(const CalcEvent& event) {
    if (closing_) return;
    // Refused before anything reaches the model, which the worker holds.
    if (running_) return Refuse();
    TakeTypedText();
    cancel_ = std::make_unique<CancelToken>();
    running_ = true;
    startedMs_ = NowMs();
    const CancelToken& cancel = *cancel_;
    worker_.Start([this, event, &cancel] { model_.Run(event, cancel); },
                  [this] { CallAfter(&ApCalc::OnCommandDone); });
    if (worker_.WaitIdle(QUICK_MS))
        FinishCommand();
    else
        ShowBusy(true);
}

void ApCalc::OnCommandDone() {
    // A command finished while the GUI thread waited for it was shown then already.
    if (running_ && !closing_ && worker_.Idle()) FinishCommand();
}

void ApCalc::FinishCommand() {
    running_ = false;
    // The model never lets a failure out; should one escape all the same (memory running out
    // while it puts the texts back), the display says so and every other text stays.
    if (worker_.TakeFailure()) model_.Run(CalcEvent::Type(ERROR_FUNCTION_FAILED));
    ShowBusy(false);
    ShowModel();
    CarryOut(calcModel_.TakeRequest());
}

void ApCalc::CancelCommand() {
    if (running_) cancel_->Cancel();
    FocusFrame(this);
}

void ApCalc::Refuse() {
    ++refusedWhileBusy_;
    wxBell();
}

bool ApCalc::PreviewKey(wxKeyEvent& event) {
    const int code = event.GetKeyCode();
    if (code == WXK_ESCAPE) {
        CancelCommand();
        return true;
    }
    if (!running_) return false;
    // Alt and Ctrl combinations still open the menus; their commands ring the bell.
    if (event.AltDown() || event.ControlDown() || event.MetaDown()) return false;
    if (!ModifierOnly(code)) Refuse();
    return true;
}

void ApCalc::Closing() {
    if (closing_) return;
    closing_ = true;
    if (running_) cancel_->Cancel();
    // The worker stops within a moment of the cancel; after it has ended, nothing touches the
    // window any more.
    worker_.Stop();
    busyTimer_.Stop();
    running_ = false;
}

void ApCalc::ShowBusy(bool busy) {
    if (cancelButton->IsShown() == busy) return;
    const wxCursor cursor = busy ? wxCursor(wxCURSOR_ARROWWAIT) : wxNullCursor;
    SetCursor(cursor);
    for (wxWindow* child : GetChildren())
        if (child != cancelButton) child->SetCursor(cursor);
    // Nothing typed or pasted may reach the model while the worker holds it.
    display->SetEditable(!busy);
    bitsField->SetEditable(!busy);
    digitsField->SetEditable(!busy);
    cancelButton->Show(busy);
    Layout();
    if (busy)
        busyTimer_.Start(TICK_MS);
    else
        busyTimer_.Stop();
}

void ApCalc::OnBusyTick(wxTimerEvent&) {
    if (running_) timeLabel->SetLabel(FormatUInt64(NowMs() - startedMs_) + " msec");
}

// ---------------------------------------------------------------- precision fields

// Precision texts are judged as they are typed, on this thread: the worker is idle, and the
// field's text may not wait for it. Whatever brought the text (a key, a drop, a middle-click, an
// input method's commit), GTK reports a replacement of the selection as one change, so a refused
// text goes back whole.
void ApCalc::OnFieldText(wxNumText* field) {
    if (running_ || closing_) return;
    const bool bits = field == bitsField;
    model_.Run(CalcEvent::Option(bits ? OPTION_BITS : OPTION_DIGITS, field->GetValue()));
    // A refused text goes back to what the field held; the digits set the bits.
    ShowOwnFields(model_.Report());
    RingModelBells();
}

wxFrame* CreatePrecise(const wxString& title) { return new ApCalc(title); }

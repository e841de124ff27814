#include "history_window.h"

#include <wx/clipbrd.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/translation.h>

#include <algorithm>

#include "display_io.h"
#include "history_text.h"
#include "life_cycle.h"

namespace {

wxString AskWithDialog(wxWindow* parent) {
    wxFileDialog dialog(parent, _("Save As"), "", "", _("Numarix (*.txt)") + "|*.txt",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

SavePathPrompt& Prompt() {
    static SavePathPrompt prompt = AskWithDialog;
    return prompt;
}

// A failed save is the one failure told in a dialog, as every desktop application tells it: the
// person believes the file saved otherwise.
void ShowSaveFailure(wxWindow* parent, const wxString& path, const wxString& reason) {
    wxMessageDialog dialog(parent, wxString::Format(_("The file \"%s\" could not be saved."), path),
                           _("Save As"), wxOK | wxICON_ERROR);
    dialog.SetExtendedMessage(reason);
    dialog.ShowModal();
}

SaveFailureNotice& Notice() {
    static SaveFailureNotice notice = ShowSaveFailure;
    return notice;
}

// Writes `text` to the file the person chooses over `parent`, and tells them when it fails.
void SaveTo(wxWindow* parent, const wxString& text) {
    const wxString path = AskSavePath(parent);
    if (path.empty()) return;
    wxString reason;
    if (!WriteTextFile(path, text, &reason)) Notice()(parent, path, reason);
}

}  // namespace

void SetSaveFailureNotice(SaveFailureNotice notice) {
    Notice() = notice ? notice : ShowSaveFailure;
}

void SetSavePathPrompt(SavePathPrompt prompt) { Prompt() = prompt ? prompt : AskWithDialog; }

wxString AskSavePath(wxWindow* parent) { return Prompt()(parent); }

namespace {

// Lines up to this long are left to GTK's own wrapping; longer ones (results of thousands of
// digits) are cut here, so opening the window and resizing it stay quick.
const size_t WRAPPED_BY_GTK = 1000;

const int SAVE_HISTORY_ID = 2000;

}  // namespace

ApHistory::ApHistory(const wxString& text, CalcKind kind)
    : wxFrame(nullptr, wxID_ANY, _("Ap Calc History"), wxDefaultPosition, wxSize(440, 370),
              wxDEFAULT_FRAME_STYLE),
      text_(text) {
    SetFrameIcon(this, kind);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SaveHistory(this); }, SAVE_HISTORY_ID);
    historyView = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                 wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH);
    historyView->Bind(wxEVT_TEXT_COPY, [this](wxClipboardTextEvent&) { CopySelection(); });
    // The long lines are cut again at the view's new width.
    historyView->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        CallAfter([this] { LayOut(); });
        event.Skip();
    });
    saveButton = new wxButton(this, SAVE_HISTORY_ID, _("Save History"));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(historyView, 5, wxEXPAND | wxALL, 5);
    column->AddSpacer(5);
    column->Add(saveButton, 0, wxALIGN_CENTER_HORIZONTAL, 5);
    column->AddSpacer(5);
    SetSizer(column);
    Layout();
    LayOut();
    Centre(wxBOTH);
}

void ApHistory::LayOut() {
    // The characters that fit beside the scroll bar, with room to spare for the view's margins.
    const int room =
        historyView->GetClientSize().x - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) - 12;
    const int digit = std::max(1, historyView->GetTextExtent("0").x);
    const size_t width = static_cast<size_t>(std::max(10, room / digit));
    if (width == width_) return;
    // The same character stays at the insertion point.
    const long at = UncutPosition(breaks_, historyView->GetInsertionPoint());
    const bool cut = !breaks_.empty();
    width_ = width;
    const wxString shown = LongLinesCut(text_, WRAPPED_BY_GTK, width_, &breaks_);
    if (!cut && breaks_.empty() && historyView->GetValue() == shown) return;
    historyView->ChangeValue(shown);
    long position = at;
    for (long b : breaks_)
        if (b < position) ++position;
    historyView->SetInsertionPoint(position);
    historyView->ShowPosition(position);
}

// Copies the selected part of the history as kept, without the added line breaks.
void ApHistory::CopySelection() {
    long from = 0, to = 0;
    historyView->GetSelection(&from, &to);
    if (from >= to) return;
    const long start = UncutPosition(breaks_, from);
    const wxString part = text_.Mid(start, UncutPosition(breaks_, to) - start);
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(part));
        wxTheClipboard->Close();
    }
}

void SaveHistory(ApHistory* window) { SaveTo(window, window->Text()); }

void SaveResult(wxWindow* parent, const wxTextCtrl* expressionLine, const wxTextCtrl* display) {
    SaveTo(parent, ResultText(NumberText(expressionLine), NumberText(display)));
}

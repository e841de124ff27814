/*
 * Saves calculator text to a file the person picks, and shows the history in a window of its own.
 * The path prompt and the failure notice are hooks held in function-local statics, and every save
 * goes through them. SaveTo asks the prompt, stops on an empty path, writes the file and hands any
 * failure reason to the notice. The history window's button and SaveResult both end in SaveTo.
 */
#include "history_window.h"

#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/translation.h>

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
    // Being function-local, the hook is built on first use, so it exists before any caller reaches
    // it, whatever order statics start in.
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
    // An empty path means the dialog was cancelled: nothing is written and no notice is shown.
    if (path.empty()) return;
    wxString reason;
    if (!WriteTextFile(path, text, &reason)) Notice()(parent, path, reason);
}

}  // namespace

void SetSaveFailureNotice(SaveFailureNotice notice) {
    // An empty function brings back the dialog, so a test can undo its replacement by passing an
    // empty one.
    Notice() = notice ? notice : ShowSaveFailure;
}

void SetSavePathPrompt(SavePathPrompt prompt) { Prompt() = prompt ? prompt : AskWithDialog; }

wxString AskSavePath(wxWindow* parent) { return Prompt()(parent); }

ApHistory::ApHistory(const wxString& text, bool fromApCalc)
    : wxFrame(nullptr, wxID_ANY, _("Ap Calc History"), wxDefaultPosition, wxSize(440, 370),
              wxDEFAULT_FRAME_STYLE) {
    SetFrameIcon(this, fromApCalc ? 5 : 2);
    // The handler is bound on the frame by the button's id, 2000, so a click on the save button
    // below reaches SaveHistory with this window.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SaveHistory(this); }, 2000);
    historyView = new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                 wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH);
    saveButton = new wxButton(this, 2000, _("Save History"));
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Proportion 5 against the button's 0 gives the view all the height the button leaves.
    column->Add(historyView, 5, wxEXPAND | wxALL, 5);
    column->AddSpacer(5);
    column->Add(saveButton, 0, wxALIGN_CENTER_HORIZONTAL, 5);
    column->AddSpacer(5);
    SetSizer(column);
    Centre(wxBOTH);
}

void SaveHistory(ApHistory* window) { SaveTo(window, window->historyView->GetValue()); }

void SaveResult(wxWindow* parent, const wxTextCtrl* expressionLine, const wxTextCtrl* display) {
    SaveTo(parent, ResultText(NumberText(expressionLine), NumberText(display)));
}

#include "history_window.h"

#include <wx/filedlg.h>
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
    static SavePathPrompt prompt = AskWithDialog;
    return prompt;
}

}  // namespace

void SetSavePathPrompt(SavePathPrompt prompt) { Prompt() = prompt ? prompt : AskWithDialog; }

wxString AskSavePath(wxWindow* parent) { return Prompt()(parent); }

ApHistory::ApHistory(const wxString& text, bool fromApCalc)
    : wxFrame(nullptr, wxID_ANY, _("Ap Calc History"), wxDefaultPosition, wxSize(440, 370),
              wxDEFAULT_FRAME_STYLE) {
    SetFrameIcon(this, fromApCalc ? 5 : 2);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SaveHistory(this); }, 2000);
    historyView = new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                 wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH);
    saveButton = new wxButton(this, 2000, _("Save History"));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(historyView, 5, wxEXPAND | wxALL, 5);
    column->AddSpacer(5);
    column->Add(saveButton, 0, wxALIGN_CENTER_HORIZONTAL, 5);
    column->AddSpacer(5);
    SetSizer(column);
    Centre(wxBOTH);
}

void SaveHistory(ApHistory* window) {
    const wxString path = AskSavePath(window);
    if (!path.empty()) WriteTextFile(path, window->historyView->GetValue());
}

void SaveResult(wxWindow* parent, const wxTextCtrl* expressionLine, const wxTextCtrl* display) {
    const wxString path = AskSavePath(parent);
    if (!path.empty())
        WriteTextFile(path, ResultText(NumberText(expressionLine), NumberText(display)));
}

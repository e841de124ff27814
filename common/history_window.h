// The history window and the two save commands.
#pragma once

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <functional>

class ApHistory : public wxFrame {
  public:
    // Hidden until the caller shows it; keeps its own copy of `text`.
    ApHistory(const wxString& text, bool fromApCalc);

    wxTextCtrl* historyView;
    wxButton* saveButton;
};

// The save prompt: the chosen path, or "" when cancelled. Tests replace it.
using SavePathPrompt = std::function<wxString(wxWindow* parent)>;
void SetSavePathPrompt(SavePathPrompt prompt);
wxString AskSavePath(wxWindow* parent);

// Tells the person that a save failed: which file and the system's reason. Tests replace it.
using SaveFailureNotice =
    std::function<void(wxWindow* parent, const wxString& path, const wxString& reason)>;
void SetSaveFailureNotice(SaveFailureNotice notice);

void SaveHistory(ApHistory* window);
void SaveResult(wxWindow* parent, const wxTextCtrl* expressionLine, const wxTextCtrl* display);

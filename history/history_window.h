// The history window and the two save commands.
#pragma once

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <functional>
#include <vector>

#include "calculators.h"

class ApHistory : public wxFrame {
  public:
    // The history of a window of `kind`, whose icon it wears. Hidden until the caller shows it;
    // keeps its own copy of `text`.
    ApHistory(const wxString& text, CalcKind kind);

    // The history as kept, without the line breaks long numbers are shown with.
    const wxString& Text() const { return text_; }

    wxTextCtrl* historyView;
    wxButton* saveButton;

  private:
    // Shows the history with its long lines cut to the view's width.
    void LayOut();
    void CopySelection();

    wxString text_;
    size_t width_ = 0;          // characters per cut line now shown
    std::vector<long> breaks_;  // where the shown text has added line breaks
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

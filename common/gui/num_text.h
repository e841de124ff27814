// The display control of every calculator, and of the converter's and precision fields. What
// enters it is the calculator's to judge: it filters nothing itself, and GTK's offer to insert an
// emoji is taken away from it.
#pragma once

#include <wx/textctrl.h>

#include <functional>

class wxNumText : public wxTextCtrl {
  public:
    wxNumText(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = 0, const wxString& name = wxTextCtrlNameStr);
};

// Calls `edited` once after each whole edit a person makes in `field`: typing or deleting, a cut,
// a drop, an input method's commit. A replacement (a selection typed or dropped over) comes as one
// edit, never as its deletion alone. Text the program writes with ChangeValue is no edit.
void WatchEdits(wxTextCtrl* field, std::function<void()> edited);

// Asks `refuses(before, inserted)` before GTK inserts text a person types or drops into `field`,
// `before` being the field's text at that moment; on true the text is not inserted at all. GTK lays
// out what it inserts, which for thousands of characters of a foreign script takes a tenth of a
// second, only to have them taken back when the edit is refused.
using InsertionJudge =
    std::function<bool(const wxString& before, long at, const wxString& inserted)>;
void RefuseInsertions(wxTextCtrl* field, InsertionJudge refuses);

// The primary selection of the desktop (the text last selected anywhere), what a middle-click
// pastes; empty when there is none.
wxString PrimarySelection();

// The display control of every calculator: typing accepts digits only; program code and the
// clipboard are not filtered.
#pragma once

#include <wx/textctrl.h>

class wxNumText : public wxTextCtrl {
  public:
    wxNumText(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = 0, const wxString& name = wxTextCtrlNameStr);
};

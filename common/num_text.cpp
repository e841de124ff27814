#include "num_text.h"

#include <wx/valtext.h>

namespace {

wxTextValidator DigitsOnly() {
    wxTextValidator validator(wxFILTER_INCLUDE_CHAR_LIST);
    validator.SetCharIncludes("0123456789");
    return validator;
}

}  // namespace

wxNumText::wxNumText(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                     const wxSize& size, long style, const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style, DigitsOnly(), name) {}

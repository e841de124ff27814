/*
 * Turns a key table into buttons, then later greys keys out or restores them by id. BuildKeypad
 * stores each button's table colour on it as client data, and EnableKeys reads that colour back
 * when a key is enabled again. A button without that data is drawn in the system's grey text
 * colour even when it is enabled.
 */
#include "keypad_gui.h"

#include <wx/clntdata.h>
#include <wx/settings.h>

#include <algorithm>

namespace {

// A key's own text colour, kept with its button.
struct KeyColour : wxClientData {
    explicit KeyColour(const wxColour& colour) : colour(colour) {}
    wxColour colour;
};

}  // namespace

std::vector<wxButton*> BuildKeypad(wxWindow* parent, wxGridSizer* grid, const KeySpec* keys,
                                   size_t count, const wxFont& font) {
    std::vector<wxButton*> buttons;
    buttons.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const KeySpec& key = keys[i];
        auto* button = new wxButton(parent, key.id, wxString::FromUTF8(key.caption));
        button->SetFont(font);
        const wxColour colour(key.colour.red, key.colour.green, key.colour.blue);
        button->SetForegroundColour(colour);
        // The button takes ownership of the KeyColour and deletes it along with itself.
        button->SetClientObject(new KeyColour(colour));
        grid->Add(button, 0, wxEXPAND);
        buttons.push_back(button);
    }
    return buttons;
}

void EnableKeys(const std::vector<wxButton*>& buttons, const std::vector<int>& disabledIds) {
    for (wxButton* button : buttons) {
        const bool disabled =
            std::find(disabledIds.begin(), disabledIds.end(), button->GetId()) != disabledIds.end();
        // Enabling and colour are changed only when they differ, so a repeated call with the same
        // list changes nothing.
        if (button->IsEnabled() == disabled) button->Enable(!disabled);
        const auto* own = static_cast<const KeyColour*>(button->GetClientObject());
        const wxColour colour =
            disabled || !own ? wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT) : own->colour;
        if (button->GetForegroundColour() != colour) button->SetForegroundColour(colour);
    }
}

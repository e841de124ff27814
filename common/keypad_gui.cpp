#include "keypad_gui.h"

#include <algorithm>

std::vector<wxButton*> BuildKeypad(wxWindow* parent, wxGridSizer* grid, const KeySpec* keys,
                                   size_t count, const wxFont& font) {
    std::vector<wxButton*> buttons;
    buttons.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const KeySpec& key = keys[i];
        auto* button = new wxButton(parent, key.id, wxString::FromUTF8(key.caption));
        button->SetFont(font);
        button->SetForegroundColour(wxColour(key.colour.red, key.colour.green, key.colour.blue));
        grid->Add(button, 0, wxEXPAND);
        buttons.push_back(button);
    }
    return buttons;
}

void EnableKeys(const std::vector<wxButton*>& buttons, const std::vector<int>& disabledIds) {
    for (wxButton* button : buttons) {
        const bool disabled =
            std::find(disabledIds.begin(), disabledIds.end(), button->GetId()) != disabledIds.end();
        if (button->IsEnabled() == disabled) button->Enable(!disabled);
    }
}

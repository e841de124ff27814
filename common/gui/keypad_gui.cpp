/*
 * Turns a key table into buttons placed in a grid sizer, and keeps their colours in step with
 * which keys are enabled. BuildKeypad gives each button its caption, font, palette colours,
 * accessible name and tooltip, and stores the key's own caption colour on the button as client
 * data. EnableKeys reads that stored colour back to restore a key's caption once it is enabled
 * again. A GTK style provider strips themed text shadows from each button and its label.
 */
#include "keypad_gui.h"

#include <gtk/gtk.h>
#include <wx/clntdata.h>
#include <wx/tooltip.h>

#include <algorithm>

#include "accessible.h"
#include "theme_gui.h"
#include "translations.h"

namespace {

// A key's own text colour, kept with its button.
struct KeyCaptionColour : wxClientData {
    explicit KeyCaptionColour(const wxColour& own) : colour(own) {}
    wxColour colour;
};

// Some themes draw a shadow under button captions, made for their own text colour; under the keys'
// own captions on their own face it smears them.
void DropCaptionShadow(wxButton* button) {
    // The provider is built once, on the first call, and shared by every button of every keypad.
    static GtkCssProvider* const provider = [] {
        GtkCssProvider* css = gtk_css_provider_new();
        gtk_css_provider_load_from_data(css, "button, button label { text-shadow: none; }", -1,
                                        nullptr);
        return css;
    }();
    // Application priority ranks above the theme's own rules, so the theme's shadow is overridden.
    gtk_style_context_add_provider(
        gtk_widget_get_style_context(static_cast<GtkWidget*>(button->GetHandle())),
        GTK_STYLE_PROVIDER(provider), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // A theme can style the label node apart from the button, so the label gets the rule too; a
    // button without a child keeps only the button's rule.
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(button->GetHandle()));
    if (label)
        gtk_style_context_add_provider(gtk_widget_get_style_context(label),
                                       GTK_STYLE_PROVIDER(provider),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

}  // namespace

Keypad BuildKeypad(wxWindow* parent, const KeySpec* keys, size_t count, const wxFont& font) {
    // Every keypad counts its rows and columns from 0.
    int rows = 0, columns = 0;
    for (size_t i = 0; i < count; ++i) {
        rows = std::max(rows, keys[i].row + 1);
        columns = std::max(columns, keys[i].column + 1);
    }
    // A grid sizer takes its items in reading order, so each button goes to the slot of its cell.
    std::vector<wxButton*> cells(static_cast<size_t>(rows * columns), nullptr);
    Keypad keypad;
    keypad.buttons.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const KeySpec& key = keys[i];
        auto* button = new wxButton(parent, key.id, wxString::FromUTF8(key.caption));
        button->SetFont(font);
        const wxColour colour = ToColour(ThemePalette().Caption(key.colour));
        button->SetForegroundColour(colour);
        button->SetBackgroundColour(ToColour(ThemePalette().keyFace));
        DropCaptionShadow(button);
        const wxString name = Translated(key.name);
        SetAccessibleName(button, name);
        if (!name.empty()) button->SetToolTip(name);
        // The button owns the client object; EnableKeys reads the colour back from it.
        button->SetClientObject(new KeyCaptionColour(colour));
        // Row-major slot: with 4 columns, the key at row 2, column 1 goes to slot 2 * 4 + 1 = 9.
        wxButton*& cell = cells[static_cast<size_t>(key.row * columns + key.column)];
        wxASSERT_MSG(!cell, "two keys in one cell");
        cell = button;
        keypad.buttons.push_back(button);
    }
    keypad.grid = new wxGridSizer(rows, columns, 0, 0);
    // Empty cells get a spacer so that every later button still lands in its own cell.
    for (wxButton* cell : cells) {
        if (cell)
            keypad.grid->Add(cell, 0, wxEXPAND);
        else
            keypad.grid->AddSpacer(0);
    }
    return keypad;
}

void EnableKeys(const std::vector<wxButton*>& buttons, const std::vector<int>& disabledIds) {
    for (wxButton* button : buttons) {
        const bool disabled =
            std::find(disabledIds.begin(), disabledIds.end(), button->GetId()) != disabledIds.end();
        // Enable is called only when the state actually changes.
        if (button->IsEnabled() == disabled) button->Enable(!disabled);
        const auto* own = static_cast<const KeyCaptionColour*>(button->GetClientObject());
        const Palette& palette = ThemePalette();
        // A button with no stored colour, one not made by BuildKeypad, gets the disabled caption
        // colour even while enabled.
        const wxColour colour = disabled || !own ? ToColour(palette.disabledCaption) : own->colour;
        // Colours are set only when they differ from the current ones.
        if (button->GetForegroundColour() != colour) button->SetForegroundColour(colour);
        const wxColour face = ToColour(disabled ? palette.disabledFace : palette.keyFace);
        if (button->GetBackgroundColour() != face) button->SetBackgroundColour(face);
    }
}

#include "num_text.h"

#include <gtk/gtk.h>
#include <wx/clipbrd.h>

namespace {

GtkWidget* TextWidget(wxTextCtrl* field) {
    // A multi-line control's handle is its scrolled window; the text view is the widget it
    // connects its events to.
    return field->GetConnectWidget();
}

// The emoji chooser opens from the context menu and from Ctrl+. and Ctrl+;, and on a GtkEntry it
// deletes the selection before it inserts, in two steps that each look like a whole edit.
void NoEmoji(GtkWidget* widget) {
    if (!widget) return;
    GtkInputHints hints = GTK_INPUT_HINT_NONE;
    g_object_get(widget, "input-hints", &hints, nullptr);
    g_object_set(widget, "input-hints", GtkInputHints(hints | GTK_INPUT_HINT_NO_EMOJI), nullptr);
    g_signal_connect(widget, "insert-emoji", G_CALLBACK(+[](GtkWidget* self, gpointer) {
                         g_signal_stop_emission_by_name(self, "insert-emoji");
                     }),
                     nullptr);
}

void OnUserActionEnd(GtkTextBuffer*, gpointer data) {
    (*static_cast<std::function<void()>*>(data))();
}

void ForgetEdited(gpointer data, GClosure*) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

wxNumText::wxNumText(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                     const wxSize& size, long style, const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style, wxDefaultValidator, name) {
    NoEmoji(TextWidget(this));
}

void WatchEdits(wxTextCtrl* field, std::function<void()> edited) {
    if (!field->IsMultiLine()) {
        // A GtkEntry reports a replacement as one change, once both of its steps are done, and
        // wxWidgets keeps the changes the program makes quiet.
        field->Bind(wxEVT_TEXT, [edited](wxCommandEvent& event) {
            edited();
            event.Skip();
        });
        return;
    }
    // A text view reports each step of a replacement as a change of its own; every edit a person
    // makes is one user action of its buffer, which ends once the edit is whole.
    GtkWidget* view = TextWidget(field);
    if (!view || !GTK_IS_TEXT_VIEW(view)) return;
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
    g_signal_connect_data(buffer, "end-user-action", G_CALLBACK(OnUserActionEnd),
                          new std::function<void()>(std::move(edited)), ForgetEdited,
                          GConnectFlags(0));
}

wxString PrimarySelection() {
    wxString text;
    wxTheClipboard->UsePrimarySelection(true);
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
            text = data.GetText();
        wxTheClipboard->Close();
    }
    wxTheClipboard->UsePrimarySelection(false);
    return text;
}

#include "num_text.h"

#include <gtk/gtk.h>
#include <wx/clipbrd.h>

#include <cstring>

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

void ForgetJudge(gpointer data, GClosure*) { delete static_cast<InsertionJudge*>(data); }

bool Refused(gpointer judge, const char* before, long at, const gchar* text, gint bytes) {
    const wxString inserted =
        wxString::FromUTF8(text, bytes < 0 ? std::strlen(text) : static_cast<size_t>(bytes));
    return (*static_cast<InsertionJudge*>(judge))(wxString::FromUTF8(before), at, inserted);
}

void OnEntryInsert(GtkEditable* entry, const gchar* text, gint bytes, gint* position,
                   gpointer judge) {
    if (Refused(judge, gtk_entry_get_text(GTK_ENTRY(entry)), *position, text, bytes))
        g_signal_stop_emission_by_name(entry, "insert-text");
}

void OnBufferInsert(GtkTextBuffer* buffer, GtkTextIter* location, const gchar* text, gint bytes,
                    gpointer judge) {
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    gchar* before = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
    const bool refused = Refused(judge, before, gtk_text_iter_get_offset(location), text, bytes);
    g_free(before);
    if (refused) g_signal_stop_emission_by_name(buffer, "insert-text");
}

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

void RefuseInsertions(wxTextCtrl* field, InsertionJudge refuses) {
    GtkWidget* widget = TextWidget(field);
    if (!widget) return;
    gpointer instance = widget;
    GCallback handler = G_CALLBACK(OnEntryInsert);
    if (GTK_IS_TEXT_VIEW(widget)) {
        instance = gtk_text_view_get_buffer(GTK_TEXT_VIEW(widget));
        handler = G_CALLBACK(OnBufferInsert);
    } else if (!GTK_IS_ENTRY(widget)) {
        return;
    }
    g_signal_connect_data(instance, "insert-text", handler, new InsertionJudge(std::move(refuses)),
                          ForgetJudge, GConnectFlags(0));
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

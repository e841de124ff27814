/*
 * Opens a frame's GTK menus from the keyboard by finding the GtkMenuBar in the widget tree and
 * activating a title's mnemonic. FrameMenuBar searches under the wxMenuBar's own handle first,
 * then the whole frame. OpenMenuForKey maps F10 to the first usable title, and Alt plus a
 * printable ASCII character to the title whose underlined letter matches, both compared in lower
 * case.
 */
#include "menu_keys.h"

#include <gtk/gtk.h>
#include <wx/menu.h>

namespace {

// A depth-first search that returns the first menu bar found.
GtkWidget* FindMenuBar(GtkWidget* widget) {
    if (GTK_IS_MENU_BAR(widget)) return widget;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GtkWidget* found = nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* node = children; node && !found; node = node->next)
        found = FindMenuBar(GTK_WIDGET(node->data));
    g_list_free(children);
    return found;
}

// The title whose underlined letter is `keyval`, or the first title for 0.
GtkWidget* FindTitle(GtkWidget* bar, guint keyval) {
    GtkWidget* found = nullptr;
    GList* items = gtk_container_get_children(GTK_CONTAINER(bar));
    for (GList* node = items; node && !found; node = node->next) {
        GtkWidget* item = GTK_WIDGET(node->data);
        // Hidden or insensitive titles are skipped, so F10 opens the first usable menu.
        if (!gtk_widget_get_visible(item) || !gtk_widget_get_sensitive(item)) continue;
        if (keyval == 0) {
            found = item;
            break;
        }
        GtkWidget* label = gtk_bin_get_child(GTK_BIN(item));
        if (label && GTK_IS_LABEL(label) &&
            gdk_keyval_to_lower(gtk_label_get_mnemonic_keyval(GTK_LABEL(label))) == keyval)
            found = item;
    }
    g_list_free(items);
    return found;
}

}  // namespace

GtkWidget* FrameMenuBar(wxFrame* frame) {
    GtkWidget* bar =
        frame->GetMenuBar() ? FindMenuBar(GTK_WIDGET(frame->GetMenuBar()->GetHandle())) : nullptr;
    return bar ? bar : FindMenuBar(GTK_WIDGET(frame->GetHandle()));
}

bool OpenMenuForKey(wxFrame* frame, int keyCode, bool alt) {
    const bool f10 = keyCode == WXK_F10 && !alt;
    // With Alt, only codes 33 to 126 count as letters; Alt+F10 matches neither case and is left to
    // others.
    const bool letter = alt && keyCode > ' ' && keyCode < 127;
    if (!frame->GetMenuBar() || (!f10 && !letter)) return false;
    GtkWidget* bar = FrameMenuBar(frame);
    if (!bar) return false;
    const guint keyval = f10 ? 0 : gdk_keyval_to_lower(gdk_unicode_to_keyval(keyCode));
    GtkWidget* title = FindTitle(bar, keyval);
    if (!title) return false;
    // As the underlined letter does: the menu drops down in keyboard mode, on its first item.
    gtk_widget_mnemonic_activate(title, FALSE);
    return true;
}

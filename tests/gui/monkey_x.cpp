/*
 * Drives the window under test through the monkey's own X connection and tracks when the GUI
 * thread has caught up with it. The constructor opens that connection, interns the ping atom and
 * installs PingFilter on every GDK window, so it must run after GDK is set up. Ping syncs both
 * connections, then sends a client message carrying a serial to the window. PingFilter runs on the
 * GUI thread, catches that message and stores the serial where Answered reads it. Pointer and key
 * input goes through XTest on the same connection and is flushed at once.
 */
#include "monkey_x.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <atomic>
#include <utility>
#include <vector>

namespace {

Atom g_pingAtom = 0;
// Atomic because PingFilter writes it on the GUI thread while Answered may be read from another
// thread.
std::atomic<long> g_answered{0};

// Sees the ping among the events GDK reads, before any window does.
GdkFilterReturn PingFilter(GdkXEvent* native, GdkEvent*, gpointer) {
    const XEvent* event = static_cast<const XEvent*>(native);
    if (event->type == ClientMessage && event->xclient.message_type == g_pingAtom) {
        // Holds the latest serial seen, not the largest: each ping overwrites the one before.
        g_answered = event->xclient.data.l[0];
        // Removing the message keeps it away from every window's own handlers.
        return GDK_FILTER_REMOVE;
    }
    return GDK_FILTER_CONTINUE;
}

Display* X(void* display) { return static_cast<Display*>(display); }

Window XWindowOf(wxTopLevelWindow* window) {
    GdkWindow* gdkWindow = gtk_widget_get_window(window->GetHandle());
    // Returns 0 while the widget has no GdkWindow yet, which Focus checks for.
    return gdkWindow ? GDK_WINDOW_XID(gdkWindow) : 0;
}

// The keysym of a wxWidgets key code: the keys the monkey presses, and characters.
KeySym KeySymOf(int code) {
    struct Named {
        int code;
        KeySym sym;
    };
    static const Named kNamed[] = {
        {WXK_NUMPAD0, XK_KP_0},
        {WXK_NUMPAD1, XK_KP_1},
        {WXK_NUMPAD2, XK_KP_2},
        {WXK_NUMPAD3, XK_KP_3},
        {WXK_NUMPAD4, XK_KP_4},
        {WXK_NUMPAD5, XK_KP_5},
        {WXK_NUMPAD6, XK_KP_6},
        {WXK_NUMPAD7, XK_KP_7},
        {WXK_NUMPAD8, XK_KP_8},
        {WXK_NUMPAD9, XK_KP_9},
        {WXK_NUMPAD_ADD, XK_KP_Add},
        {WXK_NUMPAD_SUBTRACT, XK_KP_Subtract},
        {WXK_NUMPAD_MULTIPLY, XK_KP_Multiply},
        {WXK_NUMPAD_DIVIDE, XK_KP_Divide},
        {WXK_NUMPAD_DECIMAL, XK_KP_Decimal},
        {WXK_NUMPAD_ENTER, XK_KP_Enter},
        {WXK_RETURN, XK_Return},
        {WXK_BACK, XK_BackSpace},
        {WXK_DELETE, XK_Delete},
        {WXK_ESCAPE, XK_Escape},
        {WXK_TAB, XK_Tab},
        {WXK_LEFT, XK_Left},
        {WXK_RIGHT, XK_Right},
        {WXK_UP, XK_Up},
        {WXK_DOWN, XK_Down},
        {WXK_HOME, XK_Home},
        {WXK_END, XK_End},
        {WXK_SPACE, XK_space},
        {WXK_F10, XK_F10},
        {WXK_NUMLOCK, XK_Num_Lock},
    };
    // The named keys are searched first. WXK_SPACE (0x20) is found only here, because the
    // character range below starts above it; for example '+' (0x2B) falls through and becomes
    // keysym 0x2B.
    for (const Named& named : kNamed)
        if (named.code == code) return named.sym;
    // Latin-1 characters are their own keysyms.
    return code > 0x20 && code < 0x7F ? static_cast<KeySym>(code) : NoSymbol;
}

}  // namespace

MonkeyX::MonkeyX() : display_(XOpenDisplay(nullptr)) {
    g_pingAtom = XInternAtom(X(display_), "NUMARIX_MONKEY_PING", False);
    gdk_window_add_filter(nullptr, PingFilter, nullptr);
}

MonkeyX::~MonkeyX() {
    gdk_window_remove_filter(nullptr, PingFilter, nullptr);
    XCloseDisplay(X(display_));
}

void MonkeyX::Ping(wxTopLevelWindow* window, long serial) {
    // Input sent through the toolkit's own connection reaches the server first.
    XSync(GDK_DISPLAY_XDISPLAY(gdk_display_get_default()), False);
    // Syncing the monkey's own connection makes the server handle the XTest input sent earlier
    // before the ping.
    XSync(X(display_), False);
    XEvent ping = {};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = XWindowOf(window);
    ping.xclient.message_type = g_pingAtom;
    // Format 32 makes data.l hold longs, so the serial travels in data.l[0].
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = serial;
    // With NoEventMask the event goes only to the client that created the window, which is the
    // toolkit's connection.
    XSendEvent(X(display_), ping.xclient.window, False, NoEventMask, &ping);
    XFlush(X(display_));
}

long MonkeyX::Answered() { return g_answered; }

void MonkeyX::MoveResize(wxTopLevelWindow* window, int x, int y, int width, int height) {
    XMoveResizeWindow(X(display_), XWindowOf(window), x, y, width, height);
    XFlush(X(display_));
}

void MonkeyX::Focus(wxTopLevelWindow* window) {
    if (const Window target = XWindowOf(window))
        XSetInputFocus(X(display_), target, RevertToPointerRoot, CurrentTime);
    XFlush(X(display_));
}

wxPoint MonkeyX::TextStart(wxTextCtrl* field) {
    const wxRect rect = field->GetScreenRect();
    GtkWidget* widget = static_cast<GtkWidget*>(field->GetHandle());
    // When the widget is not a GtkEntry, the text is taken to start 8 pixels in from the left
    // edge.
    int x = 8;
    if (GTK_IS_ENTRY(widget)) {
        int y = 0;
        gtk_entry_get_layout_offsets(GTK_ENTRY(widget), &x, &y);
    }
    return wxPoint(rect.x + x, rect.y + rect.height / 2);
}

void MonkeyX::MovePointer(int x, int y) {
    XTestFakeMotionEvent(X(display_), -1, x, y, CurrentTime);
    XFlush(X(display_));
}

void MonkeyX::Button(int button, bool down) {
    XTestFakeButtonEvent(X(display_), static_cast<unsigned>(button), down, CurrentTime);
    XFlush(X(display_));
}

bool MonkeyX::Key(int keyCode, int modifiers) {
    Display* display = X(display_);
    const KeySym sym = KeySymOf(keyCode);
    // XKeysymToKeycode gives 0 when no key on the keyboard carries the keysym, and that is what
    // makes Key return false.
    const KeyCode key = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (!key) return false;
    // A character on the shifted level of its key ('+', ':') needs Shift; the keypad's keys are
    // left as they are (Num Lock picks their level).
    if (sym < 0x100 && XkbKeycodeToKeysym(display, key, 0, 0) != sym &&
        XkbKeycodeToKeysym(display, key, 0, 1) == sym)
        modifiers |= wxMOD_SHIFT;
    // Modifiers are pressed in the order Control, Alt, Shift and released in reverse. On a US
    // layout ':' sits on level 1 of the ';' key, so Shift is added above.
    std::vector<KeyCode> held;
    for (const auto& [flag, modifier] : {std::pair<int, KeySym>{wxMOD_CONTROL, XK_Control_L},
                                         {wxMOD_ALT, XK_Alt_L},
                                         {wxMOD_SHIFT, XK_Shift_L}})
        if (modifiers & flag) held.push_back(XKeysymToKeycode(display, modifier));
    for (KeyCode modifier : held) XTestFakeKeyEvent(display, modifier, True, CurrentTime);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        XTestFakeKeyEvent(display, *it, False, CurrentTime);
    // One flush sends every press and release together.
    XFlush(display);
    return true;
}

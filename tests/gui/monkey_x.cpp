#include "monkey_x.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <atomic>

namespace {

Atom g_pingAtom = 0;
std::atomic<long> g_answered{0};

// Sees the ping among the events GDK reads, before any window does.
GdkFilterReturn PingFilter(GdkXEvent* native, GdkEvent*, gpointer) {
    const XEvent* event = static_cast<const XEvent*>(native);
    if (event->type == ClientMessage && event->xclient.message_type == g_pingAtom) {
        g_answered = event->xclient.data.l[0];
        return GDK_FILTER_REMOVE;
    }
    return GDK_FILTER_CONTINUE;
}

Display* X(void* display) { return static_cast<Display*>(display); }

Window XWindowOf(wxTopLevelWindow* window) {
    GdkWindow* gdkWindow = gtk_widget_get_window(window->GetHandle());
    return gdkWindow ? GDK_WINDOW_XID(gdkWindow) : 0;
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
    XSync(X(display_), False);
    XEvent ping = {};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = XWindowOf(window);
    ping.xclient.message_type = g_pingAtom;
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = serial;
    XSendEvent(X(display_), ping.xclient.window, False, NoEventMask, &ping);
    XFlush(X(display_));
}

long MonkeyX::Answered() { return g_answered; }

void MonkeyX::MoveResize(wxTopLevelWindow* window, int x, int y, int width, int height) {
    XMoveResizeWindow(X(display_), XWindowOf(window), x, y, width, height);
    XFlush(X(display_));
}

void MonkeyX::PressEscape() {
    const KeyCode escape = XKeysymToKeycode(X(display_), XK_Escape);
    XTestFakeKeyEvent(X(display_), escape, True, CurrentTime);
    XTestFakeKeyEvent(X(display_), escape, False, CurrentTime);
    XFlush(X(display_));
}

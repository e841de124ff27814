/*
 * Drives the GUI tests through the real X display. Pump and WaitFor run the wxWidgets event loop
 * by wall-clock time, and each simulated click, key press or close request ends with a pump so its
 * effects are handled before the caller checks anything. Windows are found by their UTF-8 title in
 * the X window tree and asked to close with the same client message a window manager sends.
 * CaptureWindow reads the window's client area back from the root window's pixels, and the colour
 * helpers measure that image.
 */
#include "harness.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <thread>

#include "theme_gui.h"

namespace {

// The X connection behind GDK's default display, so these X calls go to the same display as GTK's
// windows.
Display* XDisplayOf() { return GDK_DISPLAY_XDISPLAY(gdk_display_get_default()); }

Window XWindowOf(wxTopLevelWindow* window) {
    // Takes the GDK window of the frame's widget, so the frame needs to have been shown first.
    return GDK_WINDOW_XID(gtk_widget_get_window(window->GetHandle()));
}

// Sends a WM_PROTOCOLS message carrying WM_DELETE_WINDOW, as a close button does, so the program's
// own close handling runs; XFlush sends it at once instead of with the next request.
void SendDeleteWindow(Window target) {
    Display* display = XDisplayOf();
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, target, False, NoEventMask, &event);
    XFlush(display);
}

std::string TitleOf(Display* display, Window window) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    // The length is counted in 32-bit units, so titles of up to 4096 bytes are read; a window
    // without _NET_WM_NAME gives an empty title.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

// Depth-first search for a mapped window with this title.
Window FindByTitle(Display* display, Window root, const std::string& title) {
    Window parent, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    // A failed query counts as not found.
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        // A viewable window whose title matches exactly ends the search; any other window,
        // matching but unmapped ones included, is searched below, because a window manager may
        // reparent the titled window into a frame.
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable && TitleOf(display, children[i]) == title)
            found = children[i];
        else
            found = FindByTitle(display, children[i], title);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

// The do-while makes at least one pass even for 0 ms. Each pass handles queued events, native
// events, then idle handlers, and the 2 ms sleep keeps it from spinning, so Pump(50) makes at most
// about 25 passes.
void Pump(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        wxTheApp->ProcessPendingEvents();
        while (wxTheApp->Pending()) wxTheApp->Dispatch();
        wxTheApp->ProcessIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < end);
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        // The condition is checked once more after the deadline, so one that came true during the
        // last pump still counts.
        if (std::chrono::steady_clock::now() > end) return condition();
        Pump(10);
    }
    return true;
}

void ClickOn(wxWindow* window) {
    wxUIActionSimulator simulator;
    const wxRect rect = window->GetScreenRect();
    // The pointer goes to the window's centre in screen coordinates; the pauses let the toolkit
    // see the move before the press and the press before the release.
    simulator.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    Pump(50);
    simulator.MouseDown();
    Pump(50);
    simulator.MouseUp();
    Pump(80);
}

void PressKey(int keyCode, int modifiers) {
    wxUIActionSimulator simulator;
    simulator.Char(keyCode, modifiers);
    Pump(60);
}

void TypeText(const std::string& text) {
    wxUIActionSimulator simulator;
    simulator.Text(text.c_str());
    Pump(60);
}

// Numpad key codes only give digits with Num Lock on, and pressing Num Lock toggles it, so it is
// pressed only when it is off.
void EnsureNumLock() {
    Display* display = XDisplayOf();
    unsigned int state = 0;
    XkbGetIndicatorState(display, XkbUseCoreKbd, &state);
    // Num Lock is the second indicator of the core keyboard.
    if (!(state & 2)) PressKey(WXK_NUMLOCK);
}

void RequestClose(wxTopLevelWindow* window) {
    SendDeleteWindow(XWindowOf(window));
    Pump(30);
}

bool RequestCloseByTitle(const std::string& title) {
    Display* display = XDisplayOf();
    const Window target = FindByTitle(display, DefaultRootWindow(display), title);
    // Does not pump, so the caller must pump for the close to be handled.
    if (!target) return false;
    SendDeleteWindow(target);
    return true;
}

bool WindowWithTitleShown(const std::string& title) {
    Display* display = XDisplayOf();
    return FindByTitle(display, DefaultRootWindow(display), title) != 0;
}

wxTopLevelWindow* FindFrame(const wxString& title) {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* frame = dynamic_cast<wxTopLevelWindow*>(window);
        // Frames already scheduled for destruction are skipped, since a destroyed frame stays in
        // wxTopLevelWindows until idle time.
        if (frame && frame->IsShown() && frame->GetTitle() == title &&
            !wxTheApp->IsScheduledForDestruction(frame))
            return frame;
    }
    return nullptr;
}

void ShowAndSettle(wxTopLevelWindow* frame) {
    frame->Show();
    // Waits until GDK reports the window viewable, then pumps 150 ms more so the events that
    // showing it queued are handled.
    WaitFor([frame] {
        GdkWindow* gdkWindow = gtk_widget_get_window(frame->GetHandle());
        return gdkWindow && gdk_window_is_viewable(gdkWindow);
    });
    Pump(150);
}

// Does nothing unless NUMARIX_SCREENSHOTS is set; grabs the whole root window with ImageMagick's
// import, and a failed command is ignored.
void MaybeScreenshot(const std::string& name) {
    const char* folder = std::getenv("NUMARIX_SCREENSHOTS");
    if (!folder) return;
    Pump(200);
    const std::string command =
        "import -window root '" + std::string(folder) + "/" + name + ".png' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return;
}

wxImage CaptureWindow(wxWindow* window) {
    // The pointer out of the way: no key drawn hovered, no tooltip over the keys.
    wxUIActionSimulator().MouseMove(0, 0);
    Pump(300);
    // The client area in screen coordinates, read from the root window, so the image is what the
    // screen shows there.
    const wxRect rect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y,
                                                   rect.width, rect.height);
    if (!pixbuf) return wxImage();
    // On a screen of higher density the pixels are more than the window's logical size.
    const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    wxImage image(width, height);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Only the first three channels are read, so an alpha channel, when there is one, is
            // ignored.
            const guchar* p = pixels + y * stride + x * channels;
            image.SetRGB(x, y, p[0], p[1], p[2]);
        }
    g_object_unref(pixbuf);
    // With GDK_SCALE=2 a 200 x 100 client area gives a 400 x 200 pixbuf, which box averaging
    // scales back to 200 x 100, so pixel coordinates match the window's layout.
    if (width != rect.width || height != rect.height)
        image.Rescale(rect.width, rect.height, wxIMAGE_QUALITY_BOX_AVERAGE);
    return image;
}

double ContrastRatio(const wxColour& a, const wxColour& b) { return Contrast(ToRgb(a), ToRgb(b)); }

wxColour MostCommonColour(const wxImage& image, const wxRect& area) {
    std::map<unsigned long, int> counts;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            ++counts[(static_cast<unsigned long>(image.GetRed(x, y)) << 16) |
                     (image.GetGreen(x, y) << 8) | image.GetBlue(x, y)];
    unsigned long best = 0;
    int most = -1;
    for (const auto& [rgb, count] : counts)
        if (count > most) most = count, best = rgb;
    return wxColour((best >> 16) & 255, (best >> 8) & 255, best & 255);
}

wxColour MostDistinctColour(const wxImage& image, const wxRect& area, const wxColour& from) {
    wxColour distinct = from;
    // Starting at ratio 1 means `from` itself is returned when no pixel contrasts with it; on
    // equal ratios the first pixel in row order wins.
    double contrast = 1;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            const wxColour colour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
            const double ratio = ContrastRatio(colour, from);
            if (ratio > contrast) contrast = ratio, distinct = colour;
        }
    return distinct;
}

wxRect PictureArea(wxWindow* button) {
    GtkWidget* widget = static_cast<GtkWidget*>(button->GetHandle());
    // A GtkButton is a bin whose child draws the picture; the rectangle is that child's
    // allocation, placed relative to the button, or empty when there is no child.
    GtkWidget* picture = GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    if (!picture) return wxRect();
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(picture, widget, 0, 0, &x, &y);
    GtkAllocation allocation;
    gtk_widget_get_allocation(picture, &allocation);
    return wxRect(x, y, allocation.width, allocation.height);
}

int PopupsShown() {
    Display* display = XDisplayOf();
    Window root = DefaultRootWindow(display), parent, *children = nullptr;
    unsigned int count = 0;
    int shown = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // Only direct children of the root are counted: viewable override-redirect windows, such
        // as menus and tooltips, which bypass the window manager.
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable && attributes.override_redirect)
            ++shown;
    }
    if (children) XFree(children);
    return shown;
}

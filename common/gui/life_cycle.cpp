/*
 * Holds the executable's directory and the home-window flag, and finds resource files beside the
 * executable. RecordExeDir has to run before any lookup, since ResourceFile builds every path from
 * ExeDir. Pictures and icons prefer SVG drawings and fall back to PNG or ICO files. All loading
 * runs under wxLogNull, so a broken or unreadable file yields an empty result without log
 * messages.
 */
#include "life_cycle.h"

#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/log.h>

#include "platform.h"

wxString ExeDir;
bool HomeShown = false;

void RecordExeDir() { ExeDir = ExecutableDirectory(); }

wxString ResourceFile(const wxString& relative) {
    const wxString path = ResourcePath(ExeDir, relative);
    return wxFileExists(path) ? path : wxString();
}

wxBitmapBundle LoadPicture(const wxString& name, const wxSize& size) {
    const wxString drawing = ResourceFile("\\Resources\\src\\" + name + ".svg");
    if (!drawing.empty()) {
        wxLogNull quiet;
        const wxBitmapBundle bundle = wxBitmapBundle::FromSVGFile(drawing, size);
        // An SVG that fails to load falls through to the PNG.
        if (bundle.IsOk()) return bundle;
    }
    const wxString picture = ResourceFile("\\Resources\\" + name + ".png");
    wxImage image;
    if (!picture.empty()) {
        // The PNG handler is registered the first time it is needed.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        wxLogNull quiet;
        image.LoadFile(picture, wxBITMAP_TYPE_PNG);
    }
    // An empty bundle results when neither file is present or the PNG cannot be read.
    return image.IsOk() ? wxBitmapBundle(wxBitmap(image)) : wxBitmapBundle();
}

namespace {

// The icon of one kind at every size a desktop asks for, from its drawings; empty without them.
wxIconBundle DrawnIcons(const wxString& name) {
    wxIconBundle icons;
    wxString large = ResourceFile("\\Resources\\src\\" + name + "-icon.svg");
    if (large.empty()) large = ResourceFile("\\Resources\\src\\" + name + ".svg");
    const wxString small = ResourceFile("\\Resources\\src\\" + name + "-small.svg");
    if (large.empty()) return icons;
    wxLogNull quiet;
    for (int size : {16, 24, 32, 48, 64, 96, 128, 256}) {
        // Only the 16-pixel size uses the small drawing, and only when that drawing exists.
        const wxString& drawing = size <= 16 && !small.empty() ? small : large;
        const wxBitmap bitmap =
            wxBitmapBundle::FromSVGFile(drawing, wxSize(size, size)).GetBitmap(wxSize(size, size));
        // One size that fails to render discards the whole set, so SetFrameIcon falls back to the
        // ICO file rather than keeping a partial set.
        if (!bitmap.IsOk()) return wxIconBundle();
        wxIcon icon;
        icon.CopyFromBitmap(bitmap);
        icons.AddIcon(icon);
    }
    return icons;
}

}  // namespace

void SetFrameIcon(wxTopLevelWindow* frame, CalcKind kind) {
    const char* const name = IconPicture(kind);
    wxIconBundle icons = DrawnIcons(name);
    if (icons.IsEmpty()) {
        const wxString path = ResourceFile(wxString("\\Resources\\icons\\") + name + ".ico");
        if (!path.empty()) {
            if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO)) wxImage::AddHandler(new wxICOHandler);
            wxLogNull quiet;
            // Every size in the file, so the desktop picks the one it needs.
            icons.AddIcon(path, wxBITMAP_TYPE_ICO);
        }
    }
    frame->SetIcons(icons);
}

void CloseToHome(wxFrame* frame) {
    // The flag is cleared before the frame goes; Destroy on a top-level window defers the deletion
    // until pending events have been handled.
    HomeShown = false;
    frame->Destroy();
}

/*
 * Holds the two globals the windows share. RecordExeDir must run before SetFrameIcon, which looks
 * up icons under ExeDir. HomeShown is cleared by CloseToHome and read by the home window's timer.
 */
#include "life_cycle.h"

#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include "platform.h"

wxString ExeDir;
bool HomeShown = false;

void RecordExeDir() {
    const wxString path = wxStandardPaths::Get().GetExecutablePath();
    const size_t separator = path.find_last_of("/\\");
    // A path with no separator leaves ExeDir empty; "/opt/n/numarix" gives "/opt/n".
    ExeDir = separator == wxString::npos ? wxString() : path.Left(separator);
}

void SetFrameIcon(wxTopLevelWindow* frame, int kind) {
    static const char* const files[] = {
        "\\Resources\\icons\\numarix.ico",  "\\Resources\\icons\\StanCalc.ico",
        "\\Resources\\icons\\SciCalc.ico",  "\\Resources\\icons\\ConvertorCalc.ico",
        "\\Resources\\icons\\BascCalc.ico", "\\Resources\\icons\\ApCalc.ico",
    };
    wxIconBundle icons;
    // Any other kind keeps the bundle empty, so the platform's default icon stays.
    if (kind >= 0 && kind <= 5) {
        const wxString path = ResourcePath(ExeDir, files[kind]);
        if (wxFileExists(path)) {
            // The ICO handler is registered on the first icon only.
            if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO)) wxImage::AddHandler(new wxICOHandler);
            wxLogNull quiet;
            // Every size in the file, so the desktop picks the one it needs.
            icons.AddIcon(path, wxBITMAP_TYPE_ICO);
        }
    }
    frame->SetIcons(icons);
}

void CloseToHome(wxFrame* frame) {
    HomeShown = false;
    frame->Destroy();
}

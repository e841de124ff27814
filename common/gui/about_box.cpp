#include "about_box.h"

#include <wx/aboutdlg.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "build_settings.h"
#include "life_cycle.h"
#include "platform.h"

wxString AboutDescription() {
    return "\n" + wxString::Format(_("Email: %s,\n%s"), NUMARIX_EMAIL_1, NUMARIX_EMAIL_2) + "\n";
}

void ShowAboutBox(wxWindow* parent) {
    wxAboutDialogInfo info;
    wxIcon icon;
    const wxString path = ResourcePath(ExeDir, "\\Resources\\icons\\numarix.ico");
    if (wxFileExists(path)) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO)) wxImage::AddHandler(new wxICOHandler);
        wxLogNull quiet;
        // The file holds several sizes; a dialog shows the 64-pixel one, not the 256-pixel one.
        icon = wxIconBundle(path, wxBITMAP_TYPE_ICO)
                   .GetIcon(wxSize(64, 64), wxIconBundle::FALLBACK_NEAREST_LARGER);
    }
    info.SetWebSite(NUMARIX_WEB_SITE);
    if (icon.IsOk()) info.SetIcon(icon);
    info.SetName("NUMARIX");
    info.SetVersion(NUMARIX_VERSION);
    info.SetCopyright(NUMARIX_COPYRIGHT);
    info.AddDeveloper(NUMARIX_DEVELOPER);
    info.SetDescription(AboutDescription());
    // Shown modally on every platform (GTK's own about boxes are modeless), so the call returns
    // only when the box is closed and the calculator can take the focus back.
    wxGenericAboutDialog dialog(info, parent);
    dialog.ShowModal();
}

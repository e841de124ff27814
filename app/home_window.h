// The first window: five launchers and the maker's links.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/frame.h>
#include <wx/timer.h>

class WinHome : public wxFrame {
  public:
    explicit WinHome(const wxString& title);

  private:
    void OnLaunch(wxCommandEvent& event);
    void OnLink(wxCommandEvent& event);
    void OnHomeTimer(wxTimerEvent& event);
    void OnHomeClose(wxCloseEvent& event);

    wxBitmapBundle launcherPictures_[5];
    wxBitmapBundle linkPictures_[4];
    wxTimer timer_;

    wxDECLARE_EVENT_TABLE();
};

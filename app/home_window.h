// The first window: five launchers and the maker's links.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/frame.h>
#include <wx/timer.h>

class WinHome : public wxFrame {
  public:
    explicit WinHome(const wxString& title);

    // The frame most recently created by each launcher (never used again by the home window).
    wxFrame* lastLaunched[5] = {};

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

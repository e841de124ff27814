// The first window: a launcher for each calculator and the maker's links.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "calculators.h"

// The maker's links under the launchers: three round ones and Donate.
inline constexpr size_t HOME_LINK_COUNT = 4;

class WinHome : public wxFrame {
  public:
    explicit WinHome(const wxString& title);

  private:
    void OnLaunch(wxCommandEvent& event);
    void OnLink(wxCommandEvent& event);
    void OnHomeTimer(wxTimerEvent& event);
    void OnHomeClose(wxCloseEvent& event);

    wxBitmapBundle launcherPictures_[CALCULATOR_COUNT];
    wxBitmapBundle linkPictures_[HOME_LINK_COUNT];
    wxTimer timer_;

    wxDECLARE_EVENT_TABLE();
};

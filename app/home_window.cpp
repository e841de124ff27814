#include "home_window.h"

#include <wx/bmpbuttn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "accessible.h"
#include "build_settings.h"
#include "launchers.h"
#include "life_cycle.h"
#include "platform.h"
#include "text_fit.h"
#include "translations.h"

namespace {

// Window ids beside the launchers' (1000 on, app/launchers.h).
enum HomeId : int {
    TIMER_ID = 1010,
    FACEBOOK_ID = 1011,
    TWITTER_ID = 1012,
    GOOGLE_ID = 1013,
    DONATE_ID = 1014,
};
// The home window polls HomeShown; 10 ms is the shortest period a desktop timer offers and keeps
// the return to the home window within one frame or two without spinning the processor.
const int TIMER_PERIOD_MS = 10;

struct Link {
    int id;
    const char* picture;
    wxSize size;
    const char* address;
    const char* name;  // what a screen reader says for the picture, and its tooltip
};

// The round links first, Donate last.
const Link LINKS[] = {
    {FACEBOOK_ID, "facebook", wxSize(70, 70), NUMARIX_FACEBOOK_URL, wxTRANSLATE("Facebook page")},
    {TWITTER_ID, "twitter", wxSize(70, 70), NUMARIX_TWITTER_URL, wxTRANSLATE("Twitter page")},
    {GOOGLE_ID, "google", wxSize(70, 70), NUMARIX_GOOGLE_URL, wxTRANSLATE("Google+ page")},
    {DONATE_ID, "donate", wxSize(200, 70), NUMARIX_DONATE_URL, wxTRANSLATE("Donate")},
};
static_assert(sizeof LINKS / sizeof LINKS[0] == HOME_LINK_COUNT, "one picture per link");
const size_t DONATE_LINK = HOME_LINK_COUNT - 1;

// The first row of launchers holds three of them, the second the rest.
const size_t FIRST_ROW_LAUNCHERS = 3;

const wxSize LAUNCHER_PICTURE(100, 100);

}  // namespace

wxBEGIN_EVENT_TABLE(WinHome, wxFrame)
    EVT_CLOSE(WinHome::OnHomeClose)
wxEND_EVENT_TABLE()

WinHome::WinHome(const wxString& title)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(450, 550),
              wxCAPTION | wxMINIMIZE_BOX | wxCLOSE_BOX | wxTAB_TRAVERSAL) {
    SetFrameIcon(this, CalcKind::Home);
    Bind(wxEVT_TIMER, &WinHome::OnHomeTimer, this, TIMER_ID);
    timer_.SetOwner(this, TIMER_ID);

    auto* mainPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxTAB_TRAVERSAL | wxBORDER_NONE);

    wxPanel* launcherPanels[CALCULATOR_COUNT];
    for (size_t i = 0; i < CALCULATOR_COUNT; ++i) {
        const CalcDescriptor& calculator = CALCULATORS[i];
        const int id = LauncherId(calculator.kind);
        Bind(wxEVT_BUTTON, &WinHome::OnLaunch, this, id);
        launcherPanels[i] = new wxPanel(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxTAB_TRAVERSAL | wxBORDER_NONE);
        // A missing picture leaves the button empty, silently.
        launcherPictures_[i] = LoadPicture(calculator.picture, LAUNCHER_PICTURE);
        // As large as the picture with the button's border and padding around it, so the
        // border never covers the picture's edges.
        auto* button = new wxBitmapButton(launcherPanels[i], id, launcherPictures_[i],
                                          wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
        button->SetMinSize(button->GetBestSize());
        // A picture alone says nothing to a screen reader: the button is named after its window.
        SetAccessibleName(button, Translated(calculator.title));
        auto* label = new wxStaticText(launcherPanels[i], wxID_ANY, Translated(calculator.caption));
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(button, 4, wxALIGN_CENTER_HORIZONTAL);
        column->Add(label, 1, wxALIGN_CENTER_HORIZONTAL);
        launcherPanels[i]->SetSizer(column);
    }

    wxBitmapButton* linkButtons[HOME_LINK_COUNT];
    for (size_t i = 0; i < HOME_LINK_COUNT; ++i) {
        Bind(wxEVT_BUTTON, &WinHome::OnLink, this, LINKS[i].id);
        linkPictures_[i] = LoadPicture(LINKS[i].picture, LINKS[i].size);
        linkButtons[i] = new wxBitmapButton(mainPanel, LINKS[i].id, linkPictures_[i],
                                            wxDefaultPosition, LINKS[i].size, wxBORDER_NONE);
        // The picture is the whole button: the theme's padding would cut its edges.
        MakeBare(linkButtons[i]);
        linkButtons[i]->SetCursor(wxCursor(wxCURSOR_HAND));
        SetAccessibleName(linkButtons[i], Translated(LINKS[i].name));
        linkButtons[i]->SetToolTip(Translated(LINKS[i].name));
    }

    auto* linkRow = new wxBoxSizer(wxHORIZONTAL);
    linkRow->Add(linkButtons[DONATE_LINK], 0);
    linkRow->AddStretchSpacer(1);
    // The stretch spacer before them keeps the round links at the right edge.
    for (size_t i = 0; i < DONATE_LINK; ++i) linkRow->Add(linkButtons[i], 0);
    linkRow->AddSpacer(10);

    auto launcherRow = [&launcherPanels](size_t first, size_t end) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->AddStretchSpacer(1);
        for (size_t i = first; i < end; ++i) {
            row->Add(launcherPanels[i], 1);
            row->AddStretchSpacer(1);
        }
        return row;
    };

    auto* mainColumn = new wxBoxSizer(wxVERTICAL);
    mainColumn->AddStretchSpacer(1);
    // The rows span the window's width, so their spacers centre the launchers and hold the links
    // at both edges.
    mainColumn->Add(launcherRow(0, FIRST_ROW_LAUNCHERS), 1, wxEXPAND);
    mainColumn->AddStretchSpacer(1);
    mainColumn->Add(launcherRow(FIRST_ROW_LAUNCHERS, CALCULATOR_COUNT), 1, wxEXPAND);
    mainColumn->AddStretchSpacer(1);
    mainColumn->Add(linkRow, 0, wxEXPAND);
    mainPanel->SetSizer(mainColumn);

    Centre(wxBOTH);
    HomeShown = true;
    timer_.Start(TIMER_PERIOD_MS);
}

void WinHome::OnLaunch(wxCommandEvent& event) {
    Hide();
    for (const CalcDescriptor& calculator : CALCULATORS)
        if (LauncherId(calculator.kind) == event.GetId())
            MakeCalcWindow(calculator.kind, Translated(calculator.title))->Show();
}

void WinHome::OnLink(wxCommandEvent& event) {
    for (const Link& link : LINKS)
        if (link.id == event.GetId()) wxLaunchDefaultBrowser(link.address, wxBROWSER_NOBUSYCURSOR);
}

void WinHome::OnHomeTimer(wxTimerEvent&) {
    if (!HomeShown) {
        HomeShown = true;
        Show();
    }
}

void WinHome::OnHomeClose(wxCloseEvent&) {
    timer_.Stop();
    Destroy();
}

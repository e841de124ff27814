// The GUI tests run inside a real wxWidgets application on the X display that xvfb-run gave them.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/log.h>

#include "life_cycle.h"

namespace {

class GuiTestApp : public wxApp {
public:
    bool OnInit() override {
        RecordExeDir();
        // The default logger would pop up modal dialogs.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new GuiTestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 1;
    const int status = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return status;
}

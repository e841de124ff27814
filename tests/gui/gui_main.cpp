// The GUI tests run inside a real wxWidgets application on the X display that xvfb-run gave them.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/log.h>

#include "life_cycle.h"

namespace {

// A failed wxWidgets assertion would open a modal dialog and hang the test: make it a test
// failure instead.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "wxWidgets assertion in " << func.utf8_string() << ": " << cond.utf8_string() << " "
        << msg.utf8_string();
}

class GuiTestApp : public wxApp {
  public:
    bool OnInit() override {
        wxSetAssertHandler(FailOnAssert);
        RecordExeDir();
        // The default logger would pop up modal dialogs.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest's discovery) needs no display and no toolkit.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    wxApp::SetInstance(new GuiTestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 1;
    int status;
    {
        // Tests pump this loop themselves; without an active loop pending events would wait.
        wxEventLoop loop;
        wxEventLoopActivator activator(&loop);
        status = RUN_ALL_TESTS();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return status;
}

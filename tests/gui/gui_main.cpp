// The GUI tests run inside a real wxWidgets application on the X display that xvfb-run gave them.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/log.h>

#include <cstdlib>
#include <cstring>

#include "life_cycle.h"
#include "translations.h"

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
        // The windows speak the language the test's desktop asks for, as the program does.
        UseDesktopLanguage(ExeDir);
        // The default logger would pop up modal dialogs.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        return true;
    }
};

// The desktop's language for the whole run, set before the toolkit reads it: English unless the
// test is started with --language=LANGUAGE (and --locale=LOCALE for the locale of everything
// else, a comma-decimal one for German), as a desktop session in that language sets them.
void SetDesktopLanguage(int& argc, char** argv) {
    setenv("LANGUAGE", "en", 1);
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--language=", 11) == 0)
            setenv("LANGUAGE", argv[i] + 11, 1);
        else if (std::strncmp(argv[i], "--locale=", 9) == 0)
            setenv("LC_ALL", argv[i] + 9, 1);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    SetDesktopLanguage(argc, argv);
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

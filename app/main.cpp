#include <wx/app.h>

#include <cstdio>
#include <string>

#include "command_line.h"
#include "home_window.h"
#include "life_cycle.h"
#include "platform.h"
#include "translations.h"

class MyApp : public wxApp {
  public:
    bool OnInit() override {
        (new WinHome("NUMARIX"))->Show();
        return true;
    }
};

wxIMPLEMENT_APP_NO_MAIN(MyApp);

// --help and --version are answered before the toolkit starts, so they work without a display;
// --help already speaks the desktop's language.
int main(int argc, char** argv) {
    KeepMemoryForBigNumbers();
    RecordExeDir();
    UseDesktopLanguage(ExeDir);
    std::string out, err;
    const int status = HandleCommandLine(argc, argv, out, err);
    if (status >= 0) {
        std::fputs(out.c_str(), stdout);
        std::fputs(err.c_str(), stderr);
        return status;
    }
    return wxEntry(argc, argv);
}

#include <wx/app.h>

#include "home_window.h"
#include "life_cycle.h"

class MyApp : public wxApp {
  public:
    bool OnInit() override {
        RecordExeDir();
        (new WinHome("NUMARIX"))->Show();
        return true;
    }
};

wxIMPLEMENT_APP(MyApp);

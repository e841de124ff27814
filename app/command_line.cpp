/*
 * Reads the command line before the application object exists, sending the parser's messages into
 * a CollectedOutput so that a refused option's text ends up in err. The status tells the caller
 * what to do: 0 after help or version with their text in out, 2 for a refused option with its
 * message and the usage in err, and -1 when nothing was asked, so the windows start.
 */
#include "command_line.h"

#include <wx/cmdline.h>
#include <wx/msgout.h>
#include <wx/translation.h>

#include "build_settings.h"

namespace {

// wxCmdLineParser reports a refused option through wxMessageOutput, which has no target before
// the application object exists: collect its text instead.
class CollectedOutput : public wxMessageOutput {
  public:
    // Appends, so several reports during one parse are all kept, in order.
    void Output(const wxString& text) override { collected += text; }
    wxString collected;
};

// The parser looks up the option texts in the catalogs itself.
const wxCmdLineEntryDesc OPTIONS[] = {
    {wxCMD_LINE_SWITCH, "h", "help", wxTRANSLATE("show this help and exit"), wxCMD_LINE_VAL_NONE,
     wxCMD_LINE_OPTION_HELP},
    {wxCMD_LINE_SWITCH, nullptr, "version", wxTRANSLATE("show the version and exit"),
     wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
};

}  // namespace

int HandleCommandLine(int argc, char** argv, std::string& out, std::string& err) {
    wxCmdLineParser parser(OPTIONS, argc, argv);
    parser.SetLogo(wxString::Format(_("NUMARIX %s: standard, scientific, programmer, unit "
                                      "converter and arbitrary-precision calculators.\nWithout "
                                      "options it opens the home window.\n"),
                                    NUMARIX_VERSION));
    CollectedOutput collector;
    // Set hands back the earlier target, restored right after Parse so later output goes where it
    // went before.
    wxMessageOutput* previous = wxMessageOutput::Set(&collector);
    // With false the parser prints no usage itself; it returns -1 for help, 0 on success and
    // anything else on an error.
    const int parsed = parser.Parse(false);
    wxMessageOutput::Set(previous);

    if (parsed == -1) {
        out = parser.GetUsageString().utf8_string();
        return 0;
    }
    if (parsed != 0) {
        err = collector.collected.utf8_string();
        // Keeps the usage on a line of its own, even if the message ends without a newline.
        if (!err.empty() && err.back() != '\n') err += '\n';
        err += parser.GetUsageString().utf8_string();
        return 2;
    }
    if (parser.Found("version")) {
        out = "NUMARIX " NUMARIX_VERSION "\n";
        return 0;
    }
    return -1;
}

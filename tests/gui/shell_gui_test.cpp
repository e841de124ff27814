/*
 * Tests the home window, the pictures drawn for its buttons, keyboard routing after a click, the
 * history window's display and saving, the about box, and the whole program started as a separate
 * process. Each fixture or test builds real top-level windows, shows them through the harness,
 * checks them, then destroys them and gives the event loop time to finish. The history tests swap
 * the save-path prompt and failure notice for lambdas and restore the defaults in TearDown. The
 * program tests spawn the executable, wait for its home window, close it and check the exit
 * status.
 */
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "about_box.h"
#include "harness.h"
#include "history_window.h"
#include "home_window.h"
#include "launchers.h"
#include "life_cycle.h"

// Passed to posix_spawn so the started program inherits this test's environment, including its
// display.
extern char** environ;

namespace {

// Reads the whole file unchanged; a file that cannot be opened yields an empty string, so a
// missing save shows up as a mismatch rather than a crash.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Depth-first: a child's own label comes before the labels of its descendants, in child order, so
// callers that compare against an exact vector depend on that order.
std::vector<wxString> StaticTexts(wxWindow* parent) {
    std::vector<wxString> texts;
    for (wxWindow* child : parent->GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child)) texts.push_back(text->GetLabel());
        for (const wxString& inner : StaticTexts(child)) texts.push_back(inner);
    }
    return texts;
}

class HomeWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        home = new WinHome("NUMARIX");
        ShowAndSettle(home);
    }
    void TearDown() override {
        // Destroy is deferred, so pumping lets the window really go before the next test builds
        // another.
        home->Destroy();
        Pump(50);
    }
    WinHome* home;
};

TEST_F(HomeWindowTest, OpensAtItsFixedSizeWithoutResizeBorder) {
    EXPECT_EQ(home->GetTitle(), "NUMARIX");
    EXPECT_EQ(home->GetSize(), wxSize(450, 550));
    EXPECT_FALSE(home->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(home->HasFlag(wxMAXIMIZE_BOX));
    // Checks the native GTK window as well, not only the wx style flags.
    EXPECT_FALSE(gtk_window_get_resizable(GTK_WINDOW(home->GetHandle())));
    EXPECT_TRUE(HomeShown);
    const std::vector<wxString> expected = {"Standard", "Scientific", "Convertor", "Programmer",
                                            "Precise"};
    EXPECT_EQ(StaticTexts(home), expected);
}

// The program draws its pictures from their drawings; the committed PNGs were rendered from the
// same drawings by a full SVG renderer. Where the two differ, the program lost part of a drawing
// (its picture loader draws no text, so the word on the Donate picture once went missing).
TEST(HomePictures, DrawnAsTheFullRendererDrawsThem) {
    const struct {
        const char* name;
        wxSize size;
    } pictures[] = {
        {"StanCalc", {100, 100}}, {"SciCalc", {100, 100}}, {"ConvertorCalc", {100, 100}},
        {"BascCalc", {100, 100}}, {"ApCalc", {100, 100}},  {"facebook", {70, 70}},
        {"twitter", {70, 70}},    {"google", {70, 70}},    {"donate", {200, 70}}};
    // Registered only once, since the guard keeps repeated runs from adding a second PNG handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    for (const auto& picture : pictures) {
        const wxImage drawn =
            LoadPicture(picture.name, picture.size).GetBitmap(picture.size).ConvertToImage();
        const wxImage rendered(ExeDir + "/Resources/" + picture.name + ".png", wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(drawn.IsOk() && rendered.IsOk()) << picture.name;
        ASSERT_EQ(drawn.GetSize(), rendered.GetSize()) << picture.name;
        int differing = 0, shown = 0;
        for (int y = 0; y < drawn.GetHeight(); ++y)
            for (int x = 0; x < drawn.GetWidth(); ++x) {
                // Pixels that are mostly transparent in the reference (alpha under 200) are
                // skipped, so only visibly drawn pixels are compared.
                if (rendered.HasAlpha() && rendered.GetAlpha(x, y) < 200) continue;
                ++shown;
                // A pixel's difference is its largest channel gap; for example, (10,200,30)
                // against (10,90,30) gives 110, which is above 96, so it counts as differing.
                const int difference =
                    std::max({std::abs(drawn.GetRed(x, y) - rendered.GetRed(x, y)),
                              std::abs(drawn.GetGreen(x, y) - rendered.GetGreen(x, y)),
                              std::abs(drawn.GetBlue(x, y) - rendered.GetBlue(x, y))});
                // The test then requires differing < shown / 50, that is under 2%: with 10000
                // visible pixels, at most 199 may differ.
                if (difference > 96) ++differing;
            }
        // Edges are smoothed a little differently by the two renderers.
        EXPECT_LT(differing, shown / 50)
            << picture.name << ": " << differing << " of " << shown << " pixels differ";
    }
}

TEST_F(HomeWindowTest, LaunchersAndLinksAreInPlace) {
    for (const CalcDescriptor& calculator : CALCULATORS) {
        const int id = LauncherId(calculator.kind);
        auto* launcher = FindChild<wxBitmapButton>(home, id);
        ASSERT_NE(launcher, nullptr) << id;
        EXPECT_TRUE(launcher->GetBitmap().IsOk()) << "picture of launcher " << id;
        // The button's border and padding go around the picture, not over its edges.
        const wxRect area = PictureArea(launcher);
        EXPECT_GE(area.width, 100) << id;
        EXPECT_GE(area.height, 100) << id;
        EXPECT_GE(area.x, 1) << id;
        // Together with the x check, this keeps at least one pixel of button on each side of the
        // picture.
        EXPECT_LT(area.GetRight(), launcher->GetSize().x - 1) << id;
        // Drawn afresh for a screen of twice the density, not blown up from 100 pixels.
        EXPECT_EQ(launcher->GetBitmapLabel().GetSize(), wxSize(100, 100)) << id;
    }
    // Asking the bundle for 200×200 must give a bitmap of that size, drawn at the requested size
    // rather than stretched.
    const wxBitmapBundle drawing = LoadPicture("StanCalc", wxSize(100, 100));
    EXPECT_EQ(drawing.GetBitmap(wxSize(200, 200)).GetSize(), wxSize(200, 200));
    EXPECT_TRUE(wxFileExists(ExeDir + "/Resources/src/StanCalc.svg"));
    // 1014 is the Donate picture at 200×70; the other three are the 70×70 round links.
    const int linkIds[] = {1011, 1012, 1013, 1014};
    for (int id : linkIds) {
        auto* link = FindChild<wxBitmapButton>(home, id);
        ASSERT_NE(link, nullptr) << id;
        EXPECT_EQ(link->GetSize(), id == 1014 ? wxSize(200, 70) : wxSize(70, 70)) << id;
        GdkCursor* cursor = link->GetCursor().GetCursor();
        ASSERT_NE(cursor, nullptr) << id;
        EXPECT_EQ(gdk_cursor_get_cursor_type(cursor), GDK_HAND2) << id;
    }
    // Donate stays at the left edge, the round links at the right edge 10 pixels in.
    const wxRect client = home->GetClientRect();
    EXPECT_EQ(FindChild<wxWindow>(home, 1014)->GetPosition().x, 0);
    // GetRight is the last pixel column, inclusive, for both rectangles, so the link's right edge
    // sits exactly 10 pixels inside the client area.
    EXPECT_EQ(FindChild<wxWindow>(home, 1013)->GetRect().GetRight(), client.GetRight() - 10);
}

TEST_F(HomeWindowTest, TimerBringsTheHomeWindowBackAfterACalculatorCloses) {
    // Hiding the window first mimics what launching a calculator does, so the test can see the
    // home window come back.
    home->Hide();
    Pump(100);
    EXPECT_FALSE(home->IsShown()) << "a launched calculator keeps the home window hidden";
    auto* calculator = new wxFrame(nullptr, wxID_ANY, "Calculator");
    ShowAndSettle(calculator);
    CloseToHome(calculator);
    // Polls for up to 1000 ms, because the home window reappears from a timer rather than at once.
    EXPECT_TRUE(WaitFor([this] { return home->IsShown(); }, 1000));
    EXPECT_TRUE(HomeShown);
}

// The keyboard approach every calculator uses: after a click, the frame takes the focus back and
// its char hook sees the keypad keys.
class KeyProbe : public wxFrame {
  public:
    KeyProbe() : wxFrame(nullptr, wxID_ANY, "Key probe", wxDefaultPosition, wxSize(300, 200)) {
        button = new wxButton(this, 1, "Press");
        Bind(
            wxEVT_BUTTON,
            [this](wxCommandEvent&) {
                ++clicks;
                SetFocus();
            },
            1);
        // The hook records each code and does not skip the event, so the keys go no further than
        // this frame.
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) { codes.push_back(event.GetKeyCode()); });
    }
    wxButton* button;
    int clicks = 0;
    std::vector<int> codes;
};

TEST(Keyboard, KeypadKeyAfterAClickReachesTheFramesKeyHandler) {
    auto* probe = new KeyProbe;
    ShowAndSettle(probe);
    // Keypad keys arrive as WXK_NUMPAD codes only with NumLock on.
    EnsureNumLock();
    ClickOn(probe->button);
    EXPECT_EQ(probe->clicks, 1);
    // Cleared so that only the three presses below are compared.
    probe->codes.clear();
    PressKey(WXK_NUMPAD5);
    PressKey(WXK_NUMPAD_ENTER);
    PressKey('7');
    const std::vector<int> expected = {WXK_NUMPAD5, WXK_NUMPAD_ENTER, '7'};
    EXPECT_EQ(probe->codes, expected);
    probe->Destroy();
    Pump(50);
}

class HistoryWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, which is why the pattern is a writable array and
        // not a string literal.
        char pattern[] = "/tmp/numarix-gui-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // Resetting both hooks matters because each test's lambdas capture its locals by reference
        // and must not stay installed after the test ends.
        SetSavePathPrompt(nullptr);
        SetSaveFailureNotice(nullptr);
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    std::string dir;
};

TEST_F(HistoryWindowTest, ShowsItsTextAndSavesItWithTheButton) {
    // The √ is saved as its UTF-8 bytes, E2 88 9A, as the expected file contents below spell out.
    const wxString text = wxString::FromUTF8("2 + 3 = \n5\n\n√16 = \n4\n\n");
    auto* window = new ApHistory(text, CalcKind::Scientific);
    ShowAndSettle(window);
    EXPECT_EQ(window->GetTitle(), "Ap Calc History");
    EXPECT_EQ(window->GetSize(), wxSize(440, 370));
    EXPECT_EQ(window->historyView->GetValue(), text);
    MaybeScreenshot("history");
    EXPECT_EQ(window->saveButton->GetLabel(), "Save History");
    EXPECT_EQ(window->saveButton->GetId(), 2000);

    const std::string path = dir + "/history.txt";
    wxWindow* askedOver = nullptr;
    // Records the window the prompt was asked over and answers with a path inside the temporary
    // directory.
    SetSavePathPrompt([&](wxWindow* parent) {
        askedOver = parent;
        return wxString(path);
    });
    ClickOn(window->saveButton);
    EXPECT_EQ(askedOver, window);
    EXPECT_EQ(ReadBytes(path),
              "2 + 3 = \n5\n\n\xE2\x88\x9A"
              "16 = \n4\n\n");

    // Cancelled: nothing happens, and nothing is told.
    int notices = 0;
    SetSaveFailureNotice([&](wxWindow*, const wxString&, const wxString&) { ++notices; });
    // An empty path stands for a cancelled prompt.
    SetSavePathPrompt([](wxWindow*) { return wxString(); });
    ClickOn(window->saveButton);
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(window->historyView->GetValue(), text);
    EXPECT_TRUE(window->IsShown());
    window->Destroy();
    Pump(50);
}

// Results of thousands of digits are shown in lines as wide as the view, laid out again when it
// is resized; what is copied or saved is the history as kept, without those line breaks.
TEST_F(HistoryWindowTest, LongResultsAreShownInLinesButCopiedAndSavedWhole) {
    std::string digits;
    // Digit i is (i × 7) mod 10, so the digits repeat 0 7 4 1 8 5 2 9 6 3; for example i = 2 gives
    // 14 mod 10, which is 4.
    for (int i = 0; i < 30000; ++i) digits += static_cast<char>('0' + i * 7 % 10);
    const wxString text = "10 ^ 29999 = \n" + digits + "\n\n2 + 3 = \n5\n\n";
    auto* window = new ApHistory(text, CalcKind::Precise);
    ShowAndSettle(window);
    wxTextCtrl* view = window->historyView;
    auto widest = [view] {
        int longest = 0;
        for (int line = 0; line < view->GetNumberOfLines(); ++line)
            longest = std::max(longest, view->GetLineLength(line));
        return longest;
    };
    EXPECT_GT(view->GetNumberOfLines(), 300);
    const int before = widest();
    EXPECT_LE(view->GetLineText(1).length(), 100u);  // what fits 440 pixels
    EXPECT_GT(view->GetLineText(1).length(), 20u);
    EXPECT_TRUE(view->GetLineText(0) == "10 ^ 29999 = ");
    MaybeScreenshot("history-long-result");
    window->SetSize(wxSize(900, 370));
    Pump(200);
    // After widening to 900 pixels, the view must lay the digits out again into longer rows.
    EXPECT_GT(widest(), before + 20);

    // A selection across line breaks, the one shown and the entries' own, copies the kept text.
    const long start = view->XYToPosition(0, 1) + 5;
    // The text ends with "\n\n", so its last four lines are "2 + 3 = ", "5" and two empty lines.
    const long lastLine = view->GetNumberOfLines() - 4;  // "2 + 3 = "
    EXPECT_TRUE(view->GetLineText(lastLine) == "2 + 3 = ") << view->GetLineText(lastLine);
    view->SetFocus();
    // Ends three characters into "2 + 3 = ", which gives "2 +".
    view->SetSelection(start, view->XYToPosition(3, lastLine));
    SetClipboard("");
    PressKey('c', wxMOD_CONTROL);
    Pump(100);
    // The copied digits start at index 5 with none of the wrapping breaks, followed by the
    // history's own blank line.
    EXPECT_EQ(Clipboard().utf8_string(), digits.substr(5) + "\n\n2 +");

    const std::string path = dir + "/history.txt";
    SetSavePathPrompt([&](wxWindow*) { return wxString(path); });
    ClickOn(window->saveButton);
    EXPECT_EQ(ReadBytes(path), text.utf8_string());
    window->Destroy();
    Pump(50);
}

// A save that fails keeps the old file and tells the person which file and why, over the window
// that saved.
TEST_F(HistoryWindowTest, AFailedSaveKeepsTheFileAndSaysWhy) {
    auto* window = new ApHistory("2 + 3 = \n5\n\n", CalcKind::Precise);
    ShowAndSettle(window);
    const std::string kept = dir + "/kept.txt";
    // The temporary stream writes "old" and closes at the end of the statement, before any save is
    // tried.
    std::ofstream(kept) << "old";
    struct Told {
        wxWindow* parent;
        wxString path, reason;
    };
    std::vector<Told> told;
    SetSaveFailureNotice([&](wxWindow* parent, const wxString& path, const wxString& reason) {
        told.push_back({parent, path, reason});
    });
    // Three ways the save fails: the path is the directory itself, its parent directory is
    // missing, or a regular file stands where a directory should be. Each expects the system's
    // error text.
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir, "Is a directory"},
        {dir + "/missing/history.txt", "No such file or directory"},
        {kept + "/history.txt", "Not a directory"},
    };
    for (const auto& failure : cases) {
        told.clear();
        // Capturing failure by reference is valid here because the prompt is only called during
        // this iteration's click.
        SetSavePathPrompt([&](wxWindow*) { return wxString(failure.path); });
        ClickOn(window->saveButton);
        ASSERT_EQ(told.size(), 1u) << failure.path;
        EXPECT_EQ(told[0].parent, window);
        EXPECT_EQ(told[0].path, failure.path);
        EXPECT_EQ(told[0].reason, failure.reason);
    }
    // None of the failed saves may have created, truncated or replaced the existing file.
    EXPECT_EQ(ReadBytes(kept), "old");

    // The notice as the person sees it: an error dialog over the window, closed with Return.
    SetSaveFailureNotice(nullptr);
    // Saving to the directory fails, so with the default notice a real error dialog appears.
    SetSavePathPrompt([this](wxWindow*) { return wxString(dir); });
    bool shown = false;
    wxTimer closer;
    // The click blocks inside the modal dialog, so this timer, polling every 100 ms, is what finds
    // the dialog and presses Return. It stops itself first so that it fires only once.
    closer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!WindowWithTitleShown("Save As")) return;
        shown = true;
        closer.Stop();
        MaybeScreenshot("save-failed");
        PressKey(WXK_RETURN);
    });
    closer.Start(100);
    ClickOn(window->saveButton);  // returns once the dialog is closed
    // Stopped again in case the dialog never appeared and the timer is still running.
    closer.Stop();
    EXPECT_TRUE(shown);
    window->Destroy();
    Pump(50);
}

TEST(AboutBox, ShowsNameAndVersionModallyOverItsParent) {
    auto* parent = new wxFrame(nullptr, wxID_ANY, "Parent");
    ShowAndSettle(parent);
    wxString title, texts;
    wxTimer closer;
    // ShowAboutBox blocks until the box closes, so the first shown dialog among the top-level
    // windows is read and closed from this timer.
    closer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            if (!dialog || !dialog->IsShown()) continue;
            title = dialog->GetTitle();
            for (const wxString& text : StaticTexts(dialog)) texts += text + "|";
            closer.Stop();
            MaybeScreenshot("about");
            RequestClose(dialog);
        }
    });
    closer.Start(100);
    ShowAboutBox(parent);  // returns only once the box is closed
    EXPECT_EQ(title, "About NUMARIX");
    EXPECT_NE(texts.Find("NUMARIX 2018"), wxNOT_FOUND) << texts;
    EXPECT_NE(texts.Find("Email: "), wxNOT_FOUND) << texts;
    parent->Destroy();
    Pump(50);
}

// The whole program, as a person starts it.
class ProgramTest : public testing::Test {
  protected:
    // A failed spawn is recorded as a test failure, but the pid is still returned, 0 in that case.
    pid_t Start(const std::string& executable) {
        char* argv[] = {const_cast<char*>(executable.c_str()), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, executable.c_str(), nullptr, nullptr, argv, environ), 0);
        return pid;
    }
    // Exit status, or -1 if the program is still running after the timeout.
    int WaitExit(pid_t pid, int timeoutMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        int status = 0;
        // With WNOHANG, waitpid returns 0 while the child runs. Pumping between polls keeps this
        // process's own event loop served.
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                // The killed child is reaped so that it does not linger as a zombie.
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return -1;
            }
            Pump(20);
        }
        // A death by signal also gives -1, so only a normal exit with status 0 passes the callers'
        // check.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void OpensAndClosesHome(const std::string& executable) {
        const pid_t pid = Start(executable);
        // Allows up to 15 s for start-up, then 300 ms more so that the window settles before it is
        // closed.
        ASSERT_TRUE(WaitFor([] { return WindowWithTitleShown("NUMARIX"); }, 15000));
        Pump(300);
        ASSERT_TRUE(RequestCloseByTitle("NUMARIX"));
        EXPECT_EQ(WaitExit(pid, 10000), 0);
    }
};

TEST_F(ProgramTest, ClosingTheHomeWindowEndsTheProgram) {
    OpensAndClosesHome(std::string(ExeDir.utf8_string()) + "/numarix");
}

TEST_F(ProgramTest, StartsWithoutItsResourcesFolder) {
    // Only the executable is copied into a fresh directory, so no Resources folder sits beside it.
    char pattern[] = "/tmp/numarix-bare-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    ASSERT_EQ(
        std::system(("cp '" + std::string(ExeDir.utf8_string()) + "/numarix' " + dir).c_str()), 0);
    OpensAndClosesHome(dir + "/numarix");
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace

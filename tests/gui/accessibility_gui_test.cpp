// What a screen reader finds in the calculator windows, read through AT-SPI by a separate
// program, as a screen reader would. The test runs on a session bus of its own, on which the
// accessibility bus starts.
#include <glib.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "base_calc.h"
#include "harness.h"
#include "home_window.h"
#include "scientific_calc.h"
#include "scientific_tables.h"

// Checks what a separate reader program finds in the calculator windows over AT-SPI, as a screen
// reader would. ReadAccessibleNames spawns the reader with this program's name and environment,
// sends its standard output to a temporary file, and keeps handling events while the reader
// queries this process. It then returns the file's text. Reports looks for one name in that text,
// and each test opens its windows, reads the report, checks the expected names, then destroys the
// windows.
extern char** environ;

namespace {

// The reader's report on this program, or empty when it found none.
std::string ReadAccessibleNames() {
    // mkstemp replaces the trailing XXXXXX in place, so the name must be a writable array.
    char pattern[] = "/tmp/numarix-a11y-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) return "";
    // Only the name is needed: the child reopens the file as its descriptor 1, truncated.
    close(fd);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, pattern, O_WRONLY | O_TRUNC, 0600);
    const std::string application = g_get_prgname() ? g_get_prgname() : "";
    char* argv[] = {const_cast<char*>(NUMARIX_PYTHON3), const_cast<char*>(READER_SCRIPT),
                    const_cast<char*>(application.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, NUMARIX_PYTHON3, &actions, nullptr, argv, environ) != 0) return "";
    posix_spawn_file_actions_destroy(&actions);
    // The reader asks this program over the bus: keep answering until it is done.
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // WNOHANG lets the loop keep pumping; without Pump the reader's questions go unanswered, and
    // it stalls until the 60-second limit.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            // Reaped after the kill, so the status check below fails instead of passing on a zero
            // status.
            waitpid(pid, &status, 0);
            break;
        }
        Pump(20);
    }
    std::ifstream in(pattern);
    const std::string report((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    unlink(pattern);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "reader status " << status;
    return report;
}

// Wrapping the report in newlines lets its first and last lines match. Requiring a tab or newline
// after the line keeps "button\tfactorial" from matching a longer name such as "button\tfactorial
// of n".
bool Reports(const std::string& report, const std::string& line) {
    return ("\n" + report + "\n").find("\n" + line + "\t") != std::string::npos ||
           ("\n" + report + "\n").find("\n" + line + "\n") != std::string::npos;
}

TEST(Accessibility, KeysAreNamedForWhatTheyDoAndTheDisplayIsRead) {
    auto* scientific = new ScientificCalc("Scientific Calculator");
    ShowAndSettle(scientific);
    auto* programmer = new BaseCalc("Programmer Calculator");
    ShowAndSettle(programmer);
    // Without Num Lock the keypad keys would not type digits.
    EnsureNumLock();
    PressKey(WXK_NUMPAD4);
    PressKey(WXK_NUMPAD2);
    ASSERT_EQ(programmer->display->GetValue(), "42");

    const std::string report = ReadAccessibleNames();
    for (const char* name : {"combinations", "y-th root of x", "sum from 1 to N", "factorial",
                             "inverse hyperbolic tangent", "bitwise not and", "rotate left",
                             "memory recall", "digit 7"})
        EXPECT_TRUE(Reports(report, std::string("button\t") + name)) << name << "\n" << report;
    // Both displays are read: the programmer window shows 42, while the scientific one still shows
    // 0.
    EXPECT_TRUE(Reports(report, "text\tDisplay\t42")) << report;
    EXPECT_TRUE(Reports(report, "text\tDisplay\t0")) << report;

    // The same words as the key's tooltip.
    for (const ActionKey& key : ScientificKeys()) {
        const wxWindow* button = scientific->FindWindow(key.key.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetToolTipText(), wxString::FromUTF8(key.key.name)) << key.key.id;
    }
    programmer->Destroy();
    scientific->Destroy();
    Pump(50);
}

TEST(Accessibility, HomePicturesAreNamedForWhatTheyOpen) {
    auto* home = new WinHome("NUMARIX");
    ShowAndSettle(home);
    const std::string report = ReadAccessibleNames();
    for (const char* name : {"Standard Calculator", "Scientific Calculator", "Convertor Calculator",
                             "Programmer Calculator", "AP Calculator", "Facebook page",
                             "Twitter page", "Google+ page", "Donate"})
        EXPECT_TRUE(Reports(report, std::string("button\t") + name)) << name << "\n" << report;
    home->Destroy();
    Pump(50);
}

}  // namespace

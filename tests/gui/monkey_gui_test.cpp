// A monkey on the real windows: random real input events (clicks on any control, keyboard and
// keypad keys, Alt and the menus, hostile texts pasted through the clipboard, middle-clicked as the
// primary selection and dragged onto a field, typing into any text field, a field's context menu,
// Escape and Cancel while busy, resizing, closing and reopening from the home window) for a
// bounded time per calculator, drawn from a seed. After every event: the window answers an X round
// trip within 100 ms unless it shows its busy state with Cancel, and the busy state ends within
// 100 ms of Escape or Cancel. A crash or a sanitizer report ends the process; either way the seed
// and the events so far are printed, with the command line that runs them again.
//
//   NUMARIX_MONKEY_SECONDS  seconds per window (default 20)
//   NUMARIX_MONKEY_MIN_EVENTS  go on past that time until this many events (at most three times
//                           as long); fewer in the end fail the run
//   NUMARIX_MONKEY_SEED     the seed (default: from the clock, printed)
//   NUMARIX_MONKEY_EVENTS   stop after this many events (to replay a finding's events only)
//   NUMARIX_MONKEY_SLOW_MS  print every answer slower than this, late or not
#include <gtest/gtest.h>
#include <time.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "fuzz_texts.h"
#include "harness.h"
#include "history_window.h"
#include "home_window.h"
#include "launchers.h"
#include "monkey_x.h"

// Present in the sanitizer builds only.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

// How late an answer may be.
constexpr double kAnswerMs = 100;
// A late answer counts when the window's own thread computed that long meanwhile (so neither a
// machine busy with other work nor the calculator's worker and pool threads, which compute beside
// the window, make findings), or when it is this many times late whatever the cause.
constexpr double kPlainlyLate = 10;
// How much slower the sanitizer build computes than the program people run: its computing time
// is divided by this before it is held against kAnswerMs (opening the About box takes 85 ms of
// processor time in the plain build and 110 ms in this one; a pasted 100,000-digit number, 12 ms
// and 37 ms). Since the answer counts the handling of the input, the relayout and text fitting
// that follow a paste, a resize or a long label are charged too, and our instrumented code that
// measures texts runs up to about four times slower here.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSlowdown = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr double kSlowdown = 4;
#else
constexpr double kSlowdown = 1;
#endif
#else
constexpr double kSlowdown = 1;
#endif
// No answer at all for this long is a freeze: the reproducer is printed and the process ends.
constexpr int kFreezeMs = 20000;

double WallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The processor time of the window's thread, which runs the monkey too.
double WindowThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// ---------------------------------------------------------------- the reproducer

// What a finding, a crash or a sanitizer report prints. Kept global: the sanitizers' death
// callback and the freeze watchdog print it from wherever the process is.
struct Log {
    std::mutex mutex;
    std::string window;  // the test's parameter name
    uint64_t seed = 0;
    std::vector<std::string> events;
    std::atomic<long> progress{0};  // grows with every answered round trip
    std::atomic<bool> running{false};
} g_log;

void PrintReproducer(const char* what) {
    std::lock_guard<std::mutex> lock(g_log.mutex);
    if (!g_log.running) return;
    std::fprintf(stderr,
                 "numarix-monkey: FINDING in the %s window at event %zu: %s\n"
                 "reproduce: NUMARIX_MONKEY_SEED=%llu NUMARIX_MONKEY_EVENTS=%zu "
                 "xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' build-fuzz/bin/test_gui_monkey "
                 "--gtest_filter='*/%s'\nevents:\n",
                 g_log.window.c_str(), g_log.events.size(), what,
                 static_cast<unsigned long long>(g_log.seed), g_log.events.size(),
                 g_log.window.c_str());
    for (size_t i = 0; i < g_log.events.size(); ++i)
        std::fprintf(stderr, "  %zu. %s\n", i + 1, g_log.events[i].c_str());
    std::fflush(stderr);
}

void OnSanitizerDeath() { PrintReproducer("the process ended (crash or sanitizer report above)"); }

// ---------------------------------------------------------------- X round trips

// Modal dialogs (About, a wxWidgets assertion) run a loop of their own inside the event that
// opened them: a timer there closes them with a real Escape once they have been up a moment.
class ModalCloser : public wxEvtHandler {
  public:
    explicit ModalCloser(MonkeyX& x) : x_(x), timer_(this) {
        Bind(wxEVT_TIMER, &ModalCloser::OnTick, this);
        timer_.Start(100);
    }

  private:
    void OnTick(wxTimerEvent&) {
        bool modal = false;
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            if (dialog && dialog->IsShown() && dialog->IsModal()) modal = true;
        }
        ticks_ = modal ? ticks_ + 1 : 0;
        if (ticks_ < 3) return;
        x_.PressEscape();
        ticks_ = 0;
    }

    MonkeyX& x_;
    wxTimer timer_;
    int ticks_ = 0;
};

// ---------------------------------------------------------------- the monkey

const char* const kHostileTexts[] = {"",
                                     "0",
                                     "-",
                                     "--5",
                                     "1e9",
                                     "1e999999999999",
                                     "-1e-99999",
                                     "3.14159",
                                     "1,5",
                                     " 42 ",
                                     "+7",
                                     "0x7FFFFFFFFFFFFFFF",
                                     "9223372036854775808",
                                     "-9223372036854775809",
                                     "18446744073709551616",
                                     "NaN",
                                     "inf",
                                     "-inf",
                                     "1.0e(4.5e1749)",
                                     "2*2*3",
                                     "ERROR: OVERFLOW",
                                     "12\n34",
                                     "\t",
                                     "\xd9\xa1\xd9\xa2\xd9\xa3",              // Arabic-Indic digits
                                     "\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93",  // full-width digits
                                     "\xe2\x80\x8f\x31\x32\x33",  // a right-to-left mark, then 123
                                     "\xf0\x9f\x92\xa5",
                                     "%s%n%x",
                                     "' OR 1=1; --",
                                     "1e2000",
                                     "99999",
                                     "9999",
                                     "0.000000000000000001",
                                     "FFFFFFFF",
                                     "101010",
                                     "777"};

const int kKeys[] = {WXK_NUMPAD0,
                     WXK_NUMPAD1,
                     WXK_NUMPAD2,
                     WXK_NUMPAD3,
                     WXK_NUMPAD4,
                     WXK_NUMPAD5,
                     WXK_NUMPAD6,
                     WXK_NUMPAD7,
                     WXK_NUMPAD8,
                     WXK_NUMPAD9,
                     WXK_NUMPAD_ADD,
                     WXK_NUMPAD_SUBTRACT,
                     WXK_NUMPAD_MULTIPLY,
                     WXK_NUMPAD_DIVIDE,
                     WXK_NUMPAD_DECIMAL,
                     WXK_NUMPAD_ENTER,
                     WXK_RETURN,
                     WXK_BACK,
                     WXK_DELETE,
                     WXK_ESCAPE,
                     WXK_TAB,
                     WXK_LEFT,
                     WXK_RIGHT,
                     WXK_UP,
                     WXK_DOWN,
                     WXK_HOME,
                     WXK_END,
                     WXK_SPACE,
                     WXK_F10,
                     '0',
                     '1',
                     '5',
                     '9',
                     'a',
                     'b',
                     'c',
                     'd',
                     'e',
                     'f',
                     'x',
                     '+',
                     '-',
                     '.',
                     ','};

class MonkeyRun {
  public:
    explicit MonkeyRun(int launcher) : launcher_(launcher), random_(g_log.seed), closer_(x_) {
        // Save Result and the history's Save write into a folder of their own.
        saveFolder_ = std::filesystem::temp_directory_path() / "numarix-monkey";
        std::filesystem::create_directories(saveFolder_);
        SetSavePathPrompt(
            [this](wxWindow*) { return wxString((saveFolder_ / "saved.txt").string()); });
    }
    ~MonkeyRun() {
        SetSavePathPrompt(nullptr);
        // The toolkit frees the clipboard's data when it ends, but not the primary selection's.
        wxTheClipboard->UsePrimarySelection(true);
        wxTheClipboard->Clear();
        wxTheClipboard->UsePrimarySelection(false);
    }

    void Run(double seconds, long minEvents, long maxEvents) {
        home_ = new WinHome("NUMARIX");
        ShowAndSettle(home_);
        EnsureNumLock();
        ASSERT_TRUE(Open());
        MakeDragSource();
        x_.Focus(Calculator());
        const double start = WallMs(), end = start + seconds * 1000,
                     cap = start + 3 * seconds * 1000;
        auto events = [] { return static_cast<long>(g_log.events.size()); };
        while ((WallMs() < end || (events() < minEvents && WallMs() < cap)) &&
               events() < maxEvents) {
            const std::string finding = Step();
            if (!finding.empty()) {
                PrintReproducer(finding.c_str());
                ADD_FAILURE() << finding;
                break;
            }
        }
        const double elapsed = (WallMs() - start) / 1000;
        std::fprintf(
            stderr,
            "numarix-monkey: the %s window: seed %llu, %ld events in %.1f s (%.1f events/s), "
            "%d while busy, %d of them Escape or Cancel\n",
            g_log.window.c_str(), static_cast<unsigned long long>(g_log.seed), events(), elapsed,
            events() / elapsed, busyEvents_, cancelChecks_);
        std::string kinds;
        for (const auto& [kind, count] : kinds_)
            kinds += (kinds.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
        std::fprintf(stderr, "numarix-monkey: the %s window's events: %s\n", g_log.window.c_str(),
                     kinds.c_str());
        if (!testing::Test::HasFailure()) {
            EXPECT_GE(events(), std::min(minEvents, maxEvents))
                << "too few events in " << elapsed << " s";
        }
    }

  private:
    wxTopLevelWindow* Calculator() { return FindFrame(CALCULATORS[launcher_].title); }

    // Clicks the home window's launcher and waits for the calculator, which gets the keyboard
    // as a window manager gives it to a new window.
    bool Open() {
        ClickOn(home_->FindWindow(LauncherId(CALCULATORS[launcher_].kind)));
        if (!WaitFor([this] { return Calculator() != nullptr; }, 5000)) return false;
        ShowAndSettle(Calculator());
        x_.Focus(Calculator());
        return true;
    }

    size_t Pick(size_t count) {
        return std::uniform_int_distribution<size_t>(0, count - 1)(random_);
    }
    bool Chance(int percent) { return static_cast<int>(Pick(100)) < percent; }

    // Records an event of this kind (the kinds are counted for the report).
    void Record(const std::string& event, const char* kind) {
        ++kinds_[kind];
        std::lock_guard<std::mutex> lock(g_log.mutex);
        g_log.events.push_back(event);
    }

    // A hostile text as the fuzz targets make them (numbers, hostile words, foreign digits,
    // control characters, long junk), from random bytes of the seed.
    std::string HostileText() {
        std::string bytes(48, '\0');
        for (char& byte : bytes) byte = static_cast<char>(Pick(256));
        fuzz::ByteReader reader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        return fuzz::MakeText(reader);
    }

    // Every control a person can point at: the leaves of the window tree that are shown.
    static void CollectControls(wxWindow* parent, std::vector<wxWindow*>& out) {
        for (wxWindow* child : parent->GetChildren()) {
            if (!child->IsShown() || child->IsTopLevel()) continue;
            if (child->GetChildren().empty())
                out.push_back(child);
            else
                CollectControls(child, out);
        }
    }
    static std::string Describe(wxWindow* control) {
        wxString label = control->GetLabel();
        if (dynamic_cast<wxTextCtrl*>(control)) label = "text field";
        label.Trim().Trim(false);
        return std::string(wxString(control->GetClassInfo()->GetClassName()).utf8_str()) + " \"" +
               std::string(label.Left(20).utf8_str()) + "\" #" + std::to_string(control->GetId());
    }
    wxButton* ShownCancel(wxWindow* frame) {
        if (!frame) return nullptr;
        for (wxWindow* child : frame->GetChildren()) {
            auto* button = dynamic_cast<wxButton*>(child);
            if (button && button->IsShown() && button->GetLabel() == "Cancel") return button;
        }
        return nullptr;
    }

    // Each real input is one event of the checks: it is sent, then the window is pinged, and the
    // answer must come in time unless the window shows its busy state.
    template <class Input>
    void Measured(Input input) {
        const double wall = WallMs(), cpu = WindowThreadCpuMs();
        input();
        wxTopLevelWindow* frame = Calculator();
        // The frame may be gone (closed, or Exit): the home window answers then.
        const Answer answer = RoundTrip(frame ? frame : home_, wall, cpu);
        if (answer.wallMs > slowMs_ && !g_log.events.empty())
            std::fprintf(
                stderr, "numarix-monkey: %.0f ms (window thread %.0f ms) at event %zu: %s\n",
                answer.wallMs, answer.cpuMs, g_log.events.size(), g_log.events.back().c_str());
        frame = Calculator();
        if (answer.late() && !(frame && ShownCancel(frame)) && finding_.empty())
            finding_ = "no answer to an X round trip for " + std::to_string(answer.wallMs) +
                       " ms (the window's thread computed " + std::to_string(answer.cpuMs) + " ms)";
    }
    // Input that is sent and answered like any other, but whose time is not held against the
    // window.
    template <class Input>
    void Unchecked(Input input) {
        input();
        wxTopLevelWindow* frame = Calculator();
        RoundTrip(frame ? frame : home_, WallMs(), WindowThreadCpuMs());
    }
    void Click(wxWindow* control, int button = 1) {
        const wxRect rect = control->GetScreenRect();
        x_.MovePointer(rect.x + rect.width / 2, rect.y + rect.height / 2);
        Measured([&] { x_.Click(button); });
    }
    void Key(int code, int modifiers = 0) {
        Measured([&] { x_.Key(code, modifiers); });
    }
    void Type(const std::string& text) {
        for (char c : text) Key(c);
    }
    void Paste(const std::string& text) {
        if (wxTheClipboard->Open()) {
            wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
            wxTheClipboard->Close();
        }
        Key('v', wxMOD_CONTROL);
    }

    // A hostile text made the X primary selection (as selecting it in another program does),
    // then the middle button on the field, which pastes the primary selection there.
    void MiddleClick(wxTextCtrl* field) {
        const std::string text = HostileText();
        Record("middle-click " + Quoted(text) + " (the primary selection) into " + Describe(field),
               "middle-clicks");
        wxTheClipboard->UsePrimarySelection(true);
        if (wxTheClipboard->Open()) {
            wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
            wxTheClipboard->Close();
        }
        wxTheClipboard->UsePrimarySelection(false);
        Click(field, 2);
    }

    // A hostile text dragged with the mouse from a text field of another window (the monkey's
    // own, at the bottom right of the screen) and dropped onto the field.
    // The source's own work (drawing the text, the picture that follows the pointer) is the
    // other program's, so only the drop is held to the answer time; the press and the moves
    // before it are sent and waited for all the same.
    void DragOnto(wxTextCtrl* field) {
        const wxRect target = field->GetScreenRect();
        const wxPoint drop(target.x + target.width / 2, target.y + target.height / 2);
        if (dragSource_->GetScreenRect().Contains(drop)) return;
        std::string text = HostileText();
        // The drag starts on the selected text, so there must be some to select.
        if (wxString::FromUTF8(text).Strip(wxString::both).empty()) text = "1e9";
        Record("drag " + Quoted(text) + " from another window onto " + Describe(field),
               "drags and drops");
        dragText_->ChangeValue(wxString::FromUTF8(text));
        dragText_->SelectAll();
        dragSource_->Raise();
        // On the first character, which is selected.
        const wxPoint from = MonkeyX::TextStart(dragText_) + wxPoint(3, 0);
        Unchecked([&] { x_.MovePointer(from.x, from.y); });
        Unchecked([&] { x_.Button(1, true); });
        // Past the drag threshold, then across to the field in a few steps, each seen by both.
        const int steps = 5;
        for (int i = 0; i <= steps; ++i) {
            const int x = i == 0 ? from.x + 12 : from.x + (drop.x - from.x) * i / steps;
            const int y = i == 0 ? from.y : from.y + (drop.y - from.y) * i / steps;
            Unchecked([&] { x_.MovePointer(x, y); });
            Settle(5);
        }
        Measured([&] { x_.Button(1, false); });
        Settle(10);
        // The other window keeps the keyboard after its drag, as on a desktop; the person turns
        // back to the calculator before the next key (an Escape would otherwise go to the other
        // window and cancel nothing).
        if (Calculator()) x_.Focus(Calculator());
    }

    // The other window texts are dragged from (a text field at the bottom right of the screen).
    void MakeDragSource() {
        dragSource_ =
            new wxFrame(nullptr, wxID_ANY, "drag source", wxPoint(960, 940), wxSize(300, 60));
        dragText_ = new wxTextCtrl(dragSource_, wxID_ANY);
        ShowAndSettle(dragSource_);
        // A press on the selection of a field that has the focus starts a drag.
        dragText_->SetFocus();
    }

    // A text field's context menu: the right button on it, then down to one of its items and
    // Return (now and then Escape instead), then Escape for whatever the item opened (the emoji
    // chooser).
    void ContextMenu(wxTextCtrl* field) {
        const size_t down = Pick(8);
        const bool choose = Chance(85);
        Record("context menu of " + Describe(field) + ", down " + std::to_string(down) +
                   (choose ? ", Return, Escape" : ", Escape"),
               "context menus");
        const int popups = PopupsShown();
        Click(field, 3);
        WaitForPopup(popups);
        for (size_t i = 0; i < down; ++i) Key(WXK_DOWN);
        if (choose) Key(WXK_RETURN);
        Key(WXK_ESCAPE);
    }

    // One random event on the calculator `frame`, recorded before it is sent.
    void SendEvent(wxTopLevelWindow* frame) {
        std::vector<wxWindow*> controls;
        CollectControls(frame, controls);
        // Editable fields are typed into; any field, read-only ones too, gets the mouse's ways
        // in (middle-click, drag and drop, context menu), which a person may try on any.
        std::vector<wxTextCtrl*> fields, texts;
        for (wxWindow* control : controls)
            if (auto* field = dynamic_cast<wxTextCtrl*>(control)) {
                texts.push_back(field);
                if (field->IsEditable()) fields.push_back(field);
            }
        wxMenuBar* bar =
            dynamic_cast<wxFrame*>(frame) ? static_cast<wxFrame*>(frame)->GetMenuBar() : nullptr;
        const size_t kind = Pick(100);
        // While busy, Escape and Cancel come often, so their checks are made.
        wxButton* cancel = ShownCancel(frame);
        if (cancel && Chance(40)) {
            Record(Chance(50) ? "click Cancel" : "key Escape", "cancels while busy");
            if (g_log.events.back() == "click Cancel")
                Click(cancel);
            else
                Key(WXK_ESCAPE);
        } else if (kind < 30 && !controls.empty()) {
            wxWindow* control = controls[Pick(controls.size())];
            Record("click " + Describe(control), "clicks");
            Click(control);
        } else if (kind < 52) {
            const int code = kKeys[Pick(std::size(kKeys))];
            const int modifiers = Chance(10) ? wxMOD_SHIFT : 0;
            Record("key " + std::to_string(code) + (modifiers ? " with Shift" : ""), "keys");
            Key(code, modifiers);
        } else if (kind < 58 && bar && bar->GetMenuCount() > 0) {
            SendMenuEvent(bar);
        } else if (kind < 62 && SendLongCommand(frame, bar)) {
        } else if (kind < 69) {
            const std::string text = Pick(8) == 0 ? std::string(Pick(2) ? 20000 : 100000, '9')
                                                  : kHostileTexts[Pick(std::size(kHostileTexts))];
            wxTextCtrl* field =
                !fields.empty() && Chance(60) ? fields[Pick(fields.size())] : nullptr;
            Record("paste " + Quoted(text) + (field ? " into " + Describe(field) : ""), "pastes");
            if (field) Click(field);
            Paste(text);
        } else if (kind < 76 && !fields.empty()) {
            wxTextCtrl* field = fields[Pick(fields.size())];
            const char* const typed[] = {"9999",
                                         "99999",
                                         "0",
                                         "1",
                                         "53",
                                         "350",
                                         "12.5",
                                         "abc",
                                         "1e9",
                                         "-5",
                                         "7777777777777777777777"};
            const std::string text = typed[Pick(std::size(typed))];
            Record("type " + Quoted(text) + " into " + Describe(field), "typed texts");
            Click(field);
            Key('a', wxMOD_CONTROL);
            Type(text);
        } else if (kind < 80 && !texts.empty()) {
            MiddleClick(texts[Pick(texts.size())]);
        } else if (kind < 83 && !texts.empty()) {
            DragOnto(texts[Pick(texts.size())]);
        } else if (kind < 87 && !texts.empty()) {
            ContextMenu(texts[Pick(texts.size())]);
        } else if (kind < 92) {
            if (cancel) {
                Record("click Cancel", "Escape or Cancel");
                Click(cancel);
            } else {
                Record("key Escape", "Escape or Cancel");
                Key(WXK_ESCAPE);
            }
        } else if (kind < 96) {
            const int width = 80 + static_cast<int>(Pick(1200));
            const int height = 80 + static_cast<int>(Pick(900));
            Record("resize to " + std::to_string(width) + "x" + std::to_string(height), "resizes");
            // As a window manager asks it. GTK lays the window out again in the frames that
            // follow; that relayout settles before the next event, so it is not charged to an
            // event that did not ask for it.
            Measured([&] { x_.MoveResize(frame, 0, 0, width, height); });
            Settle(100);
        } else if (kind < 98) {
            Record("Ctrl+C", "copies");
            Key('c', wxMOD_CONTROL);
        } else {
            Record("close the window, then reopen it from the home window", "closes");
            Measured([&] { RequestClose(frame); });
        }
    }

    // Items a person reaches with the arrow keys: separators are skipped.
    static std::vector<wxMenuItem*> Reachable(wxMenu* menu) {
        std::vector<wxMenuItem*> items;
        for (wxMenuItem* item : menu->GetMenuItems())
            if (!item->IsSeparator()) items.push_back(item);
        return items;
    }

    // A menu item chosen from the keyboard: Alt and the letter of the first menu that has one
    // (menus open on their first item), Left across to the menu (Misc has no letter) and
    // down to the item, into its submenu if it has one, then Return; now and then Escape instead.
    // `menuIndex` < 0 picks any menu.
    void SendMenuEvent(wxMenuBar* bar, int menuIndex = -1) {
        int lettered = -1;
        char letter = 0;
        for (size_t i = 0; i < bar->GetMenuCount() && lettered < 0; ++i) {
            const wxString label = bar->GetMenuLabel(i);
            const int amp = label.Find('&');
            if (amp != wxNOT_FOUND && amp + 1 < static_cast<int>(label.length())) {
                lettered = static_cast<int>(i);
                letter = static_cast<char>(wxTolower(label[amp + 1]));
            }
        }
        if (lettered < 0) return;
        const int menu = menuIndex >= 0 ? menuIndex : static_cast<int>(Pick(bar->GetMenuCount()));
        const std::vector<wxMenuItem*> items = Reachable(bar->GetMenu(menu));
        if (items.empty()) return;
        const size_t down = Pick(items.size());
        wxMenuItem* item = items[down];
        std::vector<wxMenuItem*> subItems;
        size_t subDown = 0;
        if (item->GetSubMenu()) {
            subItems = Reachable(item->GetSubMenu());
            if (!subItems.empty()) subDown = Pick(subItems.size());
        }
        const bool choose = Chance(90);
        std::string what = std::string(bar->GetMenuLabelText(menu).utf8_str()) + " > " +
                           std::string(item->GetItemLabelText().utf8_str());
        if (!subItems.empty())
            what += " > " + std::string(subItems[subDown]->GetItemLabelText().utf8_str());
        Record("menu " + what + (choose ? "" : ", then Escape"), "menu items");
        const int popups = PopupsShown();
        Key(letter, wxMOD_ALT);
        WaitForPopup(popups);  // the menu appears
        // Always leftwards, round the end of the bar: Right on an item with a submenu (Units'
        // first) would open the submenu instead.
        const int count = static_cast<int>(bar->GetMenuCount());
        for (int i = 0; i < (lettered - menu + count) % count; ++i) Key(WXK_LEFT);
        for (size_t i = 0; i < down; ++i) Key(WXK_DOWN);
        if (!subItems.empty()) {
            const int shown = PopupsShown();
            Key(WXK_RETURN);
            WaitForPopup(shown);  // the submenu appears, on its first item
            for (size_t i = 0; i < subDown; ++i) Key(WXK_DOWN);
        }
        if (choose) {
            Key(WXK_RETURN);
        } else {
            for (int i = 0; i < 3; ++i) Key(WXK_ESCAPE);
        }
    }

    // The shown button with this caption (blanks around it aside), or null.
    static wxButton* FindKey(wxWindow* frame, const char* caption) {
        std::vector<wxWindow*> controls;
        CollectControls(frame, controls);
        for (wxWindow* control : controls) {
            auto* button = dynamic_cast<wxButton*>(control);
            if (button && button->GetLabel().Strip(wxString::both) == wxString::FromUTF8(caption))
                return button;
        }
        return nullptr;
    }

    // Work that takes seconds: 10^2000 from the keypad (C, then 2, 0, 0, 0 and 10ˣ), then a
    // number tool of the Misc menu on it (Next Prime, Find All Factors, ...), where a window has
    // that menu and those keys.
    bool SendLongCommand(wxTopLevelWindow* frame, wxMenuBar* bar) {
        wxButton* clear = FindKey(frame, "C");
        wxButton* tenPower = FindKey(frame, "10ˣ");
        if (!bar || bar->FindMenu("Misc") == wxNOT_FOUND || !clear || !tenPower) return false;
        Record("C, keypad 2 0 0 0, 10ˣ", "long commands");
        Click(clear);
        for (int key : {WXK_NUMPAD2, WXK_NUMPAD0, WXK_NUMPAD0, WXK_NUMPAD0}) Key(key);
        Click(tenPower);
        SendMenuEvent(bar, bar->FindMenu("Misc"));
        return true;
    }

    static std::string Quoted(const std::string& text) {
        std::string out = "\"";
        for (char c : text.size() > 40 ? text.substr(0, 20) + "..." : text) {
            if (c == '\n')
                out += "\\n";
            else if (c == '\t')
                out += "\\t";
            else
                out += c;
        }
        out += "\"";
        if (text.size() > 40) out += " (" + std::to_string(text.size()) + " bytes)";
        return out;
    }

    // Handles events until one more pop-up window than `before` shows (a menu opens), for at
    // most 300 ms.
    static void WaitForPopup(int before) {
        const double end = WallMs() + 300;
        while (PopupsShown() <= before && WallMs() < end) Settle(1);
    }

    // Handles events for about `ms` milliseconds.
    static void Settle(int ms) {
        const double end = WallMs() + ms;
        do {
            wxTheApp->ProcessPendingEvents();
            while (wxTheApp->Pending()) wxTheApp->Dispatch();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (WallMs() < end);
        wxTheApp->ProcessIdle();
    }

    struct Answer {
        double wallMs = 0, cpuMs = 0;
        bool late() const {
            return wallMs > kAnswerMs &&
                   (cpuMs / kSlowdown > kAnswerMs || wallMs > kPlainlyLate * kAnswerMs);
        }
    };
    // Pings `frame` and handles events until it answered; the time counts from `startWall`.
    Answer RoundTrip(wxTopLevelWindow* frame, double startWall, double startCpu) {
        const long serial = ++serial_;
        x_.Ping(frame, serial);
        while (MonkeyX::Answered() < serial) {
            wxTheApp->ProcessPendingEvents();
            if (wxTheApp->Pending())
                wxTheApp->Dispatch();
            else
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // GDK reads the ping with the input before it, which may wait in its queue still: the
        // answer counts once the window has handled all of it.
        while (wxTheApp->Pending()) wxTheApp->Dispatch();
        wxTheApp->ProcessPendingEvents();
        ++g_log.progress;
        return {WallMs() - startWall, WindowThreadCpuMs() - startCpu};
    }

    // One event and its checks; what went wrong, or "".
    std::string Step() {
        wxTopLevelWindow* frame = Calculator();
        if (!frame) return "the calculator window is gone";
        const bool busyBefore = ShownCancel(frame) != nullptr;
        const size_t first = g_log.events.size();
        finding_.clear();
        SendEvent(frame);
        if (g_log.events.size() == first) return "";
        if (!finding_.empty()) return finding_;
        const std::string& event = g_log.events.back();
        const bool cancelling = event == "click Cancel" || event == "key Escape";
        wxTopLevelWindow* now = Calculator();

        if (busyBefore) ++busyEvents_;
        if (busyBefore && cancelling && now == frame) {
            ++cancelChecks_;
            const double wall = WallMs(), cpu = ProcessCpuMs();
            WaitFor([this, frame] { return Calculator() != frame || !ShownCancel(frame); },
                    kFreezeMs);
            const Answer stop{WallMs() - wall, ProcessCpuMs() - cpu};
            if (ShownCancel(frame)) return "the busy state did not end after a cancel";
            if (stop.late())
                return "the busy state ended " + std::to_string(stop.wallMs) +
                       " ms after the cancel (the process computed " + std::to_string(stop.cpuMs) +
                       " ms)";
        }
        // What the event started (timers, a history window) has a moment to go on; the round
        // trip above already waited for the input itself.
        Settle(3);
        // Windows opened by the event (history windows) are closed again; the calculator gets
        // the keyboard back.
        // (Closing handles events, which may end windows: the list is taken first.)
        std::vector<wxTopLevelWindow*> others;
        for (wxWindow* window : wxTopLevelWindows) {
            auto* other = dynamic_cast<wxTopLevelWindow*>(window);
            if (other && other != home_ && other != Calculator() && other != dragSource_ &&
                other->IsShown() && !dynamic_cast<wxDialog*>(other) &&
                !wxTheApp->IsScheduledForDestruction(other))
                others.push_back(other);
        }
        for (wxTopLevelWindow* other : others)
            if (wxTopLevelWindows.Find(other)) RequestClose(other);
        if (!others.empty() && Calculator()) {
            Calculator()->Raise();
            x_.Focus(Calculator());
        }
        if (!Calculator()) {
            if (!WaitFor([this] { return home_->IsShown(); }, 3000))
                return "the home window did not come back after the calculator closed";
            if (!Open()) return "the home window's launcher opened no calculator";
        }
        return "";
    }

    int launcher_;
    std::mt19937_64 random_;
    MonkeyX x_;
    ModalCloser closer_;
    wxFrame* dragSource_ = nullptr;  // the other window texts are dragged from
    wxTextCtrl* dragText_ = nullptr;
    std::map<std::string, int> kinds_;  // events by kind
    WinHome* home_ = nullptr;
    long serial_ = 0;
    int busyEvents_ = 0, cancelChecks_ = 0;  // events sent while busy; of them Escape or Cancel
    std::string finding_;                    // of the event now sent
    // Answers slower than this are printed (to see where the time goes).
    const double slowMs_ = static_cast<double>(EnvNumber("NUMARIX_MONKEY_SLOW_MS", 1L << 30));
    std::filesystem::path saveFolder_;
};

// Prints the reproducer and ends the process when no round trip has been answered for a while.
void WatchForFreezes() {
    std::thread([] {
        long seen = -1;
        double since = WallMs();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            const long progress = g_log.progress;
            if (progress != seen || !g_log.running) {
                seen = progress;
                since = WallMs();
            } else if (WallMs() - since > kFreezeMs) {
                PrintReproducer("the window froze: no answer for 20 s");
                std::_Exit(3);
            }
        }
    }).detach();
}

class Monkey : public testing::TestWithParam<int> {
  protected:
    void TearDown() override {
        g_log.running = false;
        for (wxWindow* window : wxTopLevelWindows) window->Destroy();
        Pump(100);
    }
};

TEST_P(Monkey, RandomRealInput) {
    static const bool once = [] {
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(OnSanitizerDeath);
        std::set_terminate([] {
            PrintReproducer("an exception ended the program");
            std::abort();
        });
        WatchForFreezes();
        return true;
    }();
    (void)once;
    {
        std::lock_guard<std::mutex> lock(g_log.mutex);
        g_log.window = CALCULATORS[GetParam()].caption;
        g_log.seed = static_cast<uint64_t>(EnvNumber(
            "NUMARIX_MONKEY_SEED", static_cast<long>(std::random_device()() & 0x7FFFFFFF)));
        g_log.events.clear();
        g_log.running = true;
    }
    MonkeyRun run(GetParam());
    run.Run(static_cast<double>(EnvNumber("NUMARIX_MONKEY_SECONDS", 20)),
            EnvNumber("NUMARIX_MONKEY_MIN_EVENTS", 0),
            EnvNumber("NUMARIX_MONKEY_EVENTS", 1L << 30));
}

// One run per calculator, named as numarix-replay --list names it (scripts/monkey-check.sh).
INSTANTIATE_TEST_SUITE_P(Window, Monkey, testing::Range(0, static_cast<int>(CALCULATOR_COUNT)),
                         [](const testing::TestParamInfo<int>& tested) {
                             return std::string(CALCULATORS[tested.param].name);
                         });

}  // namespace

#include "fuzz_driver.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "json.h"
#include "replay.h"
#include "refusal_record.h"

namespace {

using Clock = std::chrono::steady_clock;

// Events per input: room for long sequences, while one input still runs in a moment.
constexpr int kMaxEvents = 64;
// Every event ends within kDeadlineMs or, cancelled kCancelAfterMs after it starts, returns
// within kCancelGraceMs more with every text as before. All three count the processor time of the
// thread that runs the event, so that a machine busy with other work does not make findings. The
// grace counts only the time the thread spends in its own code: the sanitizer's allocator maps
// fresh pages for every large block, and in a virtual machine the kernel's faults on them add
// tens of milliseconds the calculator itself never spends. A late return counts once one of two
// fresh runs of the same input is late too.
constexpr int kDeadlineMs = 2000;
constexpr int kCancelAfterMs = 100;
constexpr int kCancelGraceMs = 100;
// An event that waits instead of computing is stopped by the wall clock after this.
constexpr int kWaitLimitMs = 60000;

Clock::duration Ms(int ms) { return std::chrono::milliseconds(ms); }

// ---------------------------------------------------------------- bytes to events

class ByteReader {
  public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    // 0 once the input is used up, so every input decodes.
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    size_t Index(size_t count) {
        if (count <= 256) return Byte() % count;
        const size_t low = Byte();
        return (low | static_cast<size_t>(Byte()) << 8) % count;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// Small deterministic generator for long junk texts, so kilobytes of text cost two input bytes.
uint32_t NextJunk(uint32_t& state) {
    state = state * 1103515245u + 12345u;
    return state >> 8;
}

void AppendCodePoint(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One input byte as a character of typed text: printable ASCII as it is, the rest spread over
// control characters and a few non-ASCII blocks. Never NUL, which no command line can carry.
void AppendByteChar(std::string& out, uint8_t b) {
    if (b >= 0x20 && b < 0x7F) return AppendCodePoint(out, b);
    if (b > 0 && b < 0x20) return AppendCodePoint(out, b);
    static const uint32_t kBlocks[4] = {0xA0, 0x660, 0xFF10, 0x1D7CE};
    AppendCodePoint(out, kBlocks[b & 3] + (b >> 2 & 0x1F) % 10);
}

const char* const kHostileWords[] = {
    "-",
    ".",
    "-.",
    "+",
    "e",
    "E5",
    "1e",
    "1e+",
    "--1",
    "nan",
    "-nan",
    "NaN",
    "nan(0x1)",
    "inf",
    "-inf",
    "+inf",
    "infinity",
    "-Infinity",
    "0x1F",
    "0b101",
    "1,5",
    "1.2.3",
    " 5",
    "5 ",
    "0",
    "-0",
    "0.",
    "00000",
    "1e9",
    "1e-9",
    "9e18",
    "9223372036854775807",
    "-9223372036854775808",
    "18446744073709551615",
    "18446744073709551616",
    "FFFFFFFFFFFFFFFF",
    "8000000000000000",
    "1111 0000 ",
    "0777",
    "99999",
    "9999",
    "65536",
    "2*2*3",
    "1.5e(3)",
    "ERROR: UNDEFINED",
    "ERROR",
    "1e308",
    "1.7976931348623157e308",
    "4.9e-324",
    "2.2250738585072014e-308",
    "1e-400",
    "1e400",
    "-1e400",
    "1e99999999999",
    "1e-99999999999",
    "1e2147483648",
    "1e80800000",
    "1e1000000000000001",
    "12abc",
    "\xD9\xA1\xD9\xA2",
    "\xEF\xBC\x91\xEF\xBC\x92",
    "\xC2\xB2",
    "\xE2\x88\x92"
    "5",
    "5\xE2\x80\x8B",
    "\xEF\xBB\xBF"
    "7",
    "\xC2\xA0"
    "3",
    "\t4",
    "4\n",
    "\r",
    "\x1B",
    "\x7F",
    "1\x01"
    "2",
    "3000!",
    "1e3000",
    "-1e3000",
};
constexpr size_t kHostileWordCount = sizeof kHostileWords / sizeof kHostileWords[0];

std::string Digits(ByteReader& in, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += static_cast<char>('0' + (in.Byte() + i) % 10);
    return out;
}

// The ways a text reaches a field: typed, pasted, or junk. Template 0 is a literal the seed
// writer uses for the texts of the test tables.
enum TextTemplate {
    kLiteral,
    kEmpty,
    kWord,
    kManyDigits,
    kHugeExponent,
    kNumber,
    kForeignDigits,
    kControlMix,
    kJunk,
    kRawBytes,
    kTwoTexts,
    kTextTemplateCount,
};

std::string MakeText(ByteReader& in, int depth = 0) {
    std::string out;
    switch (in.Byte() % kTextTemplateCount) {
        case kLiteral: {
            const size_t length = in.Byte();
            std::string raw;
            for (size_t i = 0; i < length && !in.Empty(); ++i) raw += static_cast<char>(in.Byte());
            // Kept as it is where it is clean UTF-8 (the seeds), spread byte by byte otherwise.
            const wxString text = wxString::FromUTF8(raw);
            if (!raw.empty() && raw.find('\0') == std::string::npos && !text.empty()) return raw;
            for (char c : raw) AppendByteChar(out, static_cast<uint8_t>(c));
            return out;
        }
        case kEmpty:
            return out;
        case kWord:
            return kHostileWords[in.Index(kHostileWordCount)];
        case kManyDigits: {
            // Up to 510 digits, with a sign and a point somewhere.
            const size_t count = 2 * static_cast<size_t>(in.Byte()) + 1;
            const uint8_t shape = in.Byte();
            if (shape & 1) out += '-';
            out += Digits(in, count);
            if (shape & 2) out.insert(out.size() - std::min<size_t>(count, shape >> 2), ".");
            return out;
        }
        case kHugeExponent: {
            const uint8_t shape = in.Byte();
            if (shape & 1) out += '-';
            out += Digits(in, 1 + shape % 3);
            out += (shape & 2) ? 'E' : 'e';
            if (shape & 4) out += (shape & 8) ? '-' : '+';
            out += '1' + in.Byte() % 9;
            out += Digits(in, in.Byte() % 24);
            return out;
        }
        case kNumber: {
            const uint8_t shape = in.Byte();
            if (shape & 1) out += '-';
            out += Digits(in, 1 + (shape >> 1) % 20);
            if (shape & 0x40) out += '.' + Digits(in, in.Byte() % 12);
            if (shape & 0x80) {
                out += 'e';
                if (in.Byte() & 1) out += '-';
                out += Digits(in, 1 + in.Byte() % 4);
            }
            return out;
        }
        case kForeignDigits: {
            // Arabic-Indic, Devanagari, fullwidth, mathematical bold, superscript two.
            static const uint32_t kZeros[5] = {0x660, 0x966, 0xFF10, 0x1D7CE, 0x2070};
            const uint32_t zero = kZeros[in.Index(5)];
            const size_t count = 1 + in.Byte() % 8;
            for (size_t i = 0; i < count; ++i) AppendCodePoint(out, zero + in.Byte() % 10);
            return out;
        }
        case kControlMix: {
            static const uint32_t kMarks[] = {'\t', '\n', '\r',   0x01,   0x1B,  0x7F,
                                              0x85, 0xA0, 0x200B, 0x2028, 0xFEFF};
            const size_t count = 1 + in.Byte() % 6;
            for (size_t i = 0; i < count; ++i) {
                const uint8_t pick = in.Byte();
                if (pick & 1)
                    AppendCodePoint(out, kMarks[(pick >> 1) % (sizeof kMarks / sizeof kMarks[0])]);
                else
                    out += static_cast<char>('0' + (pick >> 1) % 10);
            }
            return out;
        }
        case kJunk: {
            const size_t length = 16 * (static_cast<size_t>(in.Byte()) + 1);
            uint32_t state = in.Byte() | static_cast<uint32_t>(in.Byte()) << 8;
            for (size_t i = 0; i < length; ++i)
                AppendByteChar(out, static_cast<uint8_t>(NextJunk(state) % 255 + 1));
            return out;
        }
        case kRawBytes: {
            const size_t length = 1 + in.Byte() % 32;
            for (size_t i = 0; i < length; ++i) {
                const uint8_t b = in.Byte();
                AppendByteChar(out, b ? b : '0');
            }
            return out;
        }
        case kTwoTexts:
            if (depth > 0) return "1";
            out = MakeText(in, depth + 1);
            return out + MakeText(in, depth + 1);
    }
    return out;
}

const int kOtherKeyCodes[] = {0,   1,   3,   8,   9,   13,  22,  27,  32,  43,  45,  46,
                              48,  57,  65,  70,  81,  97,  122, 127, 312, 313, 314, 315,
                              316, 317, 324, 340, 364, 370, 387, 388, 390, 392, -1,  65535};
const int kUnknownIds[] = {0,    -1,   1,    999,  1000, 1029, 1058, 1079, 1120, 1279,
                           1280, 1300, 1379, 1444, 1500, 1580, 1600, 2000, 99999};

enum EventKind { kPress, kUnknownPress, kTableKey, kOtherKey, kType, kPaste, kOption };

struct Event {
    EventKind kind;
    int number = 0;  // the id or key code
    std::string token;
    bool userText = false;  // a text that a person typed into a field
};

// The token that names a button: its caption where that alone names it, its id otherwise.
std::string PressToken(const FuzzCalculator& calculator, int id) {
    static std::map<const FuzzCalculator*, std::map<int, std::string>> captions;
    auto found = captions.find(&calculator);
    if (found == captions.end()) {
        const std::unique_ptr<CalcModel> model = calculator.make();
        std::map<std::string, int> uses;
        const std::vector<KeySpec> keys = model->Keys();
        for (const KeySpec& key : keys) ++uses[TrimmedCaption(key.caption).utf8_string()];
        std::map<int, std::string> unique;
        for (const KeySpec& key : keys) {
            const std::string caption = TrimmedCaption(key.caption).utf8_string();
            const bool plain = !caption.empty() && caption.find(' ') == std::string::npos &&
                               caption[0] != '#' && caption.find(':') == std::string::npos;
            if (plain && uses[caption] == 1) unique[key.id] = caption;
        }
        found = captions.emplace(&calculator, std::move(unique)).first;
    }
    const auto caption = found->second.find(id);
    return caption != found->second.end() ? caption->second : "#" + std::to_string(id);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::vector<Event> Decode(const FuzzCalculator& calculator, const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    std::vector<Event> events;
    const std::vector<int>& keys = calculator.keyIds;
    const std::vector<int>& menus = calculator.menuIds.empty() ? keys : calculator.menuIds;
    while (!in.Empty() && events.size() < kMaxEvents) {
        Event event{kPress, 0, "", false};
        int kind = in.Byte() % 16;
        if (kind >= 13 && kind <= 14 && calculator.options.empty()) kind = 11;
        if (kind <= 6) {
            event.number = keys[in.Index(keys.size())];
        } else if (kind <= 8) {
            event.number = menus[in.Index(menus.size())];
        } else if (kind == 9) {
            event.kind = kTableKey;
            event.number = calculator.keyCodes[in.Index(calculator.keyCodes.size())];
        } else if (kind == 10) {
            event.kind = kOtherKey;
            event.number = kOtherKeyCodes[in.Index(sizeof kOtherKeyCodes / sizeof(int))];
            if (Contains(calculator.keyCodes, event.number)) event.kind = kTableKey;
        } else if (kind == 11) {
            event.kind = kType;
            event.token = "type:" + MakeText(in);
            event.userText = true;
        } else if (kind == 12) {
            // Taken only as a number, which may stand in a form of the person's own ("0x1F").
            event.kind = kPaste;
            event.token = "paste:" + MakeText(in);
            event.userText = true;
        } else if (kind <= 14) {
            const FuzzOption& option = calculator.options[in.Index(calculator.options.size())];
            event.kind = kOption;
            const bool listed = !(in.Byte() & 1) || !option.anyText;
            std::string value;
            if (listed && !option.values.empty())
                value = option.values[in.Index(option.values.size())];
            else
                value = MakeText(in);
            event.token = std::string(option.name) + ":" + value;
            event.userText = option.anyText;
        } else {
            event.number = kUnknownIds[in.Index(sizeof kUnknownIds / sizeof(int))];
            const bool known = Contains(keys, event.number) || Contains(menus, event.number);
            event.kind = known ? kPress : kUnknownPress;
        }
        if (event.kind == kPress) event.token = PressToken(calculator, event.number);
        if (event.kind == kUnknownPress) event.token = "#" + std::to_string(event.number);
        if (event.kind == kTableKey || event.kind == kOtherKey)
            event.token = "key:" + std::to_string(event.number);
        events.push_back(std::move(event));
    }
    return events;
}

// ---------------------------------------------------------------- reproducer

// A token as bash reads it back: bare where that is safe, else in $'...' with escapes.
std::string ShellWord(const std::string& token) {
    bool bare = !token.empty() && token[0] != '#' && token[0] != '~';
    for (unsigned char c : token)
        if (!(c >= 0x80 || std::isalnum(c) ||
              std::string("_:.,+-=/%@").find(static_cast<char>(c)) != std::string::npos))
            bare = false;
    if (bare) return token;
    std::string out = "$'";
    for (unsigned char c : token) {
        if (c == '\'' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "'";
}

std::string ReplayLine(const char* calculator, const std::vector<std::string>& tokens) {
    std::string line = std::string("numarix-replay ") + calculator;
    for (const std::string& token : tokens) line += " " + ShellWord(token);
    return line;
}

// ---------------------------------------------------------------- what the window shows

std::vector<std::string> Utf8(const std::vector<wxString>& texts) {
    std::vector<std::string> out;
    for (const wxString& text : texts) out.push_back(text.utf8_string());
    return out;
}

// Everything but the bell count, which refusals and cancellations may raise.
bool SameTexts(const CalcReport& a, const CalcReport& b, const char* alsoIgnored = "") {
    if (a.Fields().size() != b.Fields().size()) return false;
    for (size_t i = 0; i < a.Fields().size(); ++i)
        if (a.Fields()[i].name != "bells" && a.Fields()[i].name != alsoIgnored &&
            !(a.Fields()[i] == b.Fields()[i]))
            return false;
    return true;
}

std::vector<int> DisabledIds(const CalcReport& report) {
    const CalcReport::Field* field = report.Find("disabled");
    return field ? field->ids : std::vector<int>();
}

int Bells(const CalcReport& report) {
    const CalcReport::Field* field = report.Find("bells");
    return field ? static_cast<int>(field->number) : 0;
}

// ---------------------------------------------------------------- watchdog

// The processor time a thread has used.
Clock::duration CpuTime(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The processor time thread `tid` of this process has spent in its own code, without the
// kernel's part (to the clock tick, 10 ms).
Clock::duration UserTime(pid_t tid) {
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return {};
    // The fields after the name: state (field 3) ... utime (field 14).
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 14; ++i) fields >> field;
    static const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    return std::chrono::microseconds(std::atoll(field.c_str()) * 1000000 / ticksPerSecond);
}

// Cancels the running event once it has computed for 100 ms and, should it still run at the
// deadline, reports the freeze and aborts.
class Watchdog {
  public:
    static Watchdog& Get() {
        static Watchdog* watchdog = new Watchdog;  // lives as long as the process
        return *watchdog;
    }

    // Called on the thread that runs the event.
    void Start(CancelToken* token, const char* calculator, const std::vector<std::string>* tokens) {
        std::lock_guard<std::mutex> lock(mutex_);
        token_ = token;
        calculator_ = calculator;
        tokens_ = tokens;
        pthread_getcpuclockid(pthread_self(), &clock_);
        tid_ = gettid();
        cpuStart_ = CpuTime(clock_);
        wallStart_ = Clock::now();
        cancelledAt_.reset();
        ++serial_;
        running_ = true;
        wake_.notify_all();
    }

    // The thread's user time when the event was cancelled, if it was.
    std::optional<Clock::duration> Stop() {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
        wake_.notify_all();
        return cancelledAt_;
    }

  private:
    Watchdog() {
        std::thread([this] { Watch(); }).detach();
    }

    void Watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return running_; });
            const uint64_t serial = serial_;
            while (running_ && serial_ == serial) {
                wake_.wait_for(lock, std::chrono::milliseconds(5));
                if (!running_ || serial_ != serial) break;
                const Clock::duration used = CpuTime(clock_) - cpuStart_;
                if (!cancelledAt_ && used >= Ms(kCancelAfterMs)) {
                    token_->Cancel();
                    cancelledAt_ = UserTime(tid_);
                }
                if (used < Ms(kDeadlineMs) && Clock::now() - wallStart_ < Ms(kWaitLimitMs))
                    continue;
                std::fprintf(stderr,
                             "numarix-fuzz: FREEZE: the last event still runs after %d ms of "
                             "computing, cancelled after %d ms\n%s\n",
                             kDeadlineMs, kCancelAfterMs,
                             ReplayLine(calculator_, *tokens_).c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool running_ = false;
    uint64_t serial_ = 0;
    clockid_t clock_{};
    pid_t tid_ = 0;
    Clock::duration cpuStart_{};
    Clock::time_point wallStart_;
    std::optional<Clock::duration> cancelledAt_;  // the thread's user time at the cancel
    CancelToken* token_ = nullptr;
    const char* calculator_ = "";
    const std::vector<std::string>* tokens_ = nullptr;
};

// ---------------------------------------------------------------- checks

[[noreturn]] void Report(const FuzzCalculator& calculator, const std::vector<std::string>& tokens,
                         const std::string& what) {
    std::fprintf(stderr, "numarix-fuzz: FINDING after %s: %s\n%s\n",
                 tokens.empty() ? "the start" : ShellWord(tokens.back()).c_str(), what.c_str(),
                 ReplayLine(calculator.name, tokens).c_str());
    std::fflush(stderr);
    std::abort();
}

bool IsEditOf(const std::string& before, const std::string& after) {
    const std::string& longer = after.size() > before.size() ? after : before;
    const std::string& shorter = after.size() > before.size() ? before : after;
    // One character appended or removed (one code point of UTF-8), or a fresh one-digit entry.
    size_t last = longer.size();
    while (last > 0 && (static_cast<unsigned char>(longer[last - 1]) & 0xC0) == 0x80) --last;
    if (last > 0) --last;
    return (longer.compare(0, shorter.size(), shorter) == 0 && shorter.size() >= last) ||
           (after.size() == 1 && after[0] >= '0' && after[0] <= '9');
}

std::string Quoted(const std::string& text) {
    std::string shown = text.size() > 80 ? text.substr(0, 80) + "..." : text;
    return JsonWriter::Quote(wxString::FromUTF8(shown));
}

// Checks one event's effect. `tainted` holds the number fields that show text a person typed,
// which may be anything until the calculator writes a number of its own there.
// What went wrong in one event, or "".
std::string CheckEvent(const FuzzCalculator& calculator, const Event& event, bool refused,
                       bool cancelled, Clock::duration elapsed, const CalcReport& before,
                       const CalcReport& after, std::map<std::string, bool>& tainted) {
    if (refused && after != before) return "a refused event changed what the window shows";
    if (event.kind == kOtherKey && !SameTexts(before, after))
        return "a key outside the key table changed a text";
    if (event.kind == kPaste && Bells(after) > Bells(before) && !SameTexts(before, after))
        return "a refused paste changed a text";
    if (event.kind == kPress && Contains(calculator.keyIds, event.number) &&
        Contains(DisabledIds(before), event.number) && after != before)
        return "a click on a disabled key changed what the window shows";
    for (int id : DisabledIds(after))
        if (!Contains(calculator.keyIds, id))
            return "the disabled list names " + std::to_string(id) + ", no key of the table";
    if (cancelled) {
        if (elapsed > Ms(kCancelGraceMs))
            return "a cancelled event returned " +
                   std::to_string(
                       std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) +
                   " ms of computing after its cancel";
        // The time label alone tells how long the event ran until its cancel.
        if (!SameTexts(before, after, "time")) return "a cancelled event left a text changed";
    }
    for (const std::string& field : calculator.numberFields) {
        const std::vector<std::string> was = Utf8(before.TextsOf(field)),
                                       now = Utf8(after.TextsOf(field));
        for (size_t i = 0; i < now.size(); ++i) {
            const std::string key = field + std::to_string(i);
            if (i < was.size() && was[i] == now[i]) continue;
            if (event.userText) {
                tainted[key] = true;
                continue;
            }
            if (calculator.shownTextValid(field, now[i])) {
                // An edit of typed text stays the person's text, whatever it looks like.
                if (i >= was.size() || !IsEditOf(was[i], now[i])) tainted[key] = false;
                continue;
            }
            if (now[i].empty()) return "the " + field + " field shows nothing";
            // Backspace takes characters off any text, the calculator's own included.
            const bool shortened = i < was.size() && was[i].size() > now[i].size() &&
                                   was[i].compare(0, now[i].size(), now[i]) == 0;
            if (shortened) continue;
            if (!tainted[key] || !IsEditOf(was[i], now[i]))
                return "the " + field + " field shows " + Quoted(now[i]);
        }
    }
    return "";
}

// What one event did, timed as the watchdog times it.
struct Timed {
    bool refused = false;
    bool cancelled = false;
    Clock::duration afterCancel{};  // processor time from the cancel to the return, if cancelled
};

Timed RunTimed(const FuzzCalculator& calculator, CalcModel& model, const Event& event,
               const std::vector<std::string>& tokens) {
    CancelToken token;
    Watchdog::Get().Start(&token, calculator.name, &tokens);
    const ReplayOutcome outcome = RunReplay(model, {event.token}, token);
    const std::optional<Clock::duration> cancelledAt = Watchdog::Get().Stop();
    Timed timed;
    timed.refused = outcome.status != 0;
    timed.cancelled = model.LastCancelled();
    if (cancelledAt) timed.afterCancel = UserTime(gettid()) - *cancelledAt;
    return timed;
}

// Whether the cancelled event `last` of `events` returns late again when the input runs anew on
// a fresh model, on a thread of its own, so that it finds the per-thread caches of the big-number
// routines (pi, logarithms, Bernoulli numbers) as cold as a first run may. A long-running
// sanitized process now and then spends tens of milliseconds outside the calculator's code (its
// allocator, a virtual processor waiting for the host) once; a stretch without a look at the token
// is long on most runs.
bool LateAgain(const FuzzCalculator& calculator, const std::vector<Event>& events, size_t last,
               const std::vector<std::string>& tokens) {
    bool late = false;
    std::thread([&] {
        const std::unique_ptr<CalcModel> model = calculator.make();
        for (size_t i = 0; i <= last; ++i) {
            const Timed timed = RunTimed(calculator, *model, events[i], tokens);
            if (i == last) late = timed.cancelled && timed.afterCancel > Ms(kCancelGraceMs);
        }
    }).join();
    return late;
}

}  // namespace

int RunFuzzInput(const FuzzCalculator& calculator, const uint8_t* data, size_t size) {
    const std::vector<Event> events = Decode(calculator, data, size);
    // Printed before each event, so that the last line before a crash is its reproducer.
    const bool print = std::getenv("NUMARIX_FUZZ_PRINT") != nullptr;
    const std::unique_ptr<CalcModel> model = calculator.make();
    std::map<std::string, bool> tainted;
    // The accepted tokens so far: a refused one changes nothing and would end a replay run.
    std::vector<std::string> tokens;
    CalcReport before = model->Report();
    const std::string start = CheckEvent(calculator, Event{kPress, 0, "", false}, false, false, {},
                                         CalcReport(), before, tainted);
    if (!start.empty()) Report(calculator, tokens, start);
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& event = events[i];
        tokens.push_back(event.token);
        if (print) std::fprintf(stderr, "%s\n", ReplayLine(calculator.name, tokens).c_str());
        Timed timed = RunTimed(calculator, *model, event, tokens);
        const std::string refusal = RefusalRecord::Take();
        if (!refusal.empty()) Report(calculator, tokens, "a refusal no check kept out: " + refusal);
        if (timed.cancelled && timed.afterCancel > Ms(kCancelGraceMs) &&
            !(LateAgain(calculator, events, i, tokens) ||
              LateAgain(calculator, events, i, tokens))) {
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(timed.afterCancel).count();
            std::fprintf(stderr, "numarix-fuzz: a late return (%lld ms) did not repeat\n%s\n",
                         static_cast<long long>(ms), ReplayLine(calculator.name, tokens).c_str());
            timed.afterCancel = Clock::duration::zero();
        }
        const CalcReport after = model->Report();
        const std::string finding = CheckEvent(calculator, event, timed.refused, timed.cancelled,
                                               timed.afterCancel, before, after, tainted);
        if (!finding.empty()) Report(calculator, tokens, finding);
        if (timed.refused) tokens.pop_back();
        before = after;
    }
    return 0;
}

// ---------------------------------------------------------------- seeds

namespace {

void EncodeText(std::string& out, const std::string& text) {
    out += static_cast<char>(kLiteral);
    out += static_cast<char>(text.size());
    out += text;
}

void EncodeIndex(std::string& out, size_t index, size_t count) {
    out += static_cast<char>(index & 0xFF);
    if (count > 256) out += static_cast<char>(index >> 8);
}

// The input that decodes to `line`'s tokens, or "" when one of them cannot be written.
std::string EncodeLine(const FuzzCalculator& calculator, const std::string& line) {
    std::istringstream words(line);
    std::string out;
    const std::unique_ptr<CalcModel> model = calculator.make();
    const std::vector<KeySpec> keys = model->Keys();
    for (std::string token; words >> token;) {
        const bool typed = token.rfind("type:", 0) == 0, pasted = token.rfind("paste:", 0) == 0;
        if (typed || pasted) {
            const std::string text = token.substr(typed ? 5 : 6);
            if (text.size() > 255) return "";
            out += static_cast<char>(typed ? 11 : 12);
            EncodeText(out, text);
            continue;
        }
        if (token.rfind("key:", 0) == 0) {
            const int code = std::atoi(token.c_str() + 4);
            const auto& codes = calculator.keyCodes;
            const auto at = std::find(codes.begin(), codes.end(), code);
            if (at == codes.end()) return "";
            out += static_cast<char>(9);
            EncodeIndex(out, at - codes.begin(), codes.size());
            continue;
        }
        int id = 0;
        if (token[0] == '#') {
            id = std::atoi(token.c_str() + 1);
        } else {
            for (const KeySpec& key : keys)
                if (TrimmedCaption(key.caption).utf8_string() == token) id = key.id;
        }
        const auto& ids = calculator.keyIds;
        const auto& menus = calculator.menuIds;
        if (id != 0 && Contains(ids, id)) {
            out += static_cast<char>(0);
            EncodeIndex(out, std::find(ids.begin(), ids.end(), id) - ids.begin(), ids.size());
            continue;
        }
        if (id != 0 && Contains(menus, id)) {
            out += static_cast<char>(7);
            EncodeIndex(out, std::find(menus.begin(), menus.end(), id) - menus.begin(),
                        menus.size());
            continue;
        }
        const size_t colon = token.find(':');
        if (colon == std::string::npos) return "";
        const std::string name = token.substr(0, colon), value = token.substr(colon + 1);
        size_t option = 0;
        while (option < calculator.options.size() && name != calculator.options[option].name)
            ++option;
        if (option == calculator.options.size() || value.size() > 255) return "";
        const FuzzOption& choices = calculator.options[option];
        out += static_cast<char>(13);
        EncodeIndex(out, option, calculator.options.size());
        const auto listed = std::find(choices.values.begin(), choices.values.end(), value);
        if (listed != choices.values.end()) {
            out += static_cast<char>(0);
            EncodeIndex(out, listed - choices.values.begin(), choices.values.size());
        } else if (choices.anyText) {
            out += static_cast<char>(1);
            EncodeText(out, value);
        } else {
            return "";
        }
    }
    return out;
}

}  // namespace

void MaybeWriteSeeds(const FuzzCalculator& calculator) {
    const char* from = std::getenv("NUMARIX_FUZZ_SEEDS");
    const char* dir = std::getenv("NUMARIX_FUZZ_SEED_DIR");
    if (!from || !dir) return;
    std::ifstream lines(from);
    int written = 0;
    std::set<std::string> inputs;
    for (std::string line; std::getline(lines, line);) {
        const std::string input = EncodeLine(calculator, line);
        if (input.empty() || !inputs.insert(input).second) continue;
        char name[64];
        std::snprintf(name, sizeof name, "/seed-%03d", written++);
        std::ofstream(std::string(dir) + name, std::ios::binary) << input;
    }
    std::printf("%d seeds written to %s\n", written, dir);
    std::exit(0);
}

bool IsDecimalText(const std::string& text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    if (text.compare(i, std::string::npos, "inf") == 0) return true;
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (digits == 0) return false;
    if (i < text.size() && text[i] == 'e') {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (i == text.size()) return false;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    }
    return i == text.size();
}

bool IsFactorList(const std::string& text) {
    if (text.empty() || text.front() == '*' || text.back() == '*') return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '*' ? text[i - 1] == '*' : !std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

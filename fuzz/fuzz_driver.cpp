#include "fuzz_driver.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <thread>

#include "fuzz_checks.h"
#include "fuzz_events.h"
#include "fuzz_limits.h"
#include "fuzz_reproducer.h"
#include "fuzz_watchdog.h"
#include "refusal_record.h"
#include "replay.h"

namespace fuzz {

namespace {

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
        const std::unique_ptr<CalcModel> model = calculator.Make();
        for (size_t i = 0; i <= last; ++i) {
            const Timed timed = RunTimed(calculator, *model, events[i], tokens);
            if (i == last) late = timed.cancelled && timed.afterCancel > Ms(CANCEL_GRACE_MS);
        }
    }).join();
    return late;
}

}  // namespace

}  // namespace fuzz

FuzzCalculator FuzzCalculatorOf(CalcKind kind) {
    FuzzCalculator calculator;
    calculator.kind = kind;
    calculator.name = DescriptorOf(kind).name;
    const std::unique_ptr<CalcModel> model = calculator.Make();
    for (const KeySpec& key : model->Keys()) calculator.keyIds.push_back(key.id);
    const CalcInputs inputs = model->Inputs();
    calculator.menuIds = inputs.menuIds;
    calculator.keyCodes = inputs.keyCodes;
    return calculator;
}

int RunFuzzInput(const FuzzCalculator& calculator, const uint8_t* data, size_t size) {
    using namespace fuzz;
    const std::vector<Event> events = Decode(calculator, data, size);
    // Printed before each event, so that the last line before a crash is its reproducer.
    const bool print = std::getenv("NUMARIX_FUZZ_PRINT") != nullptr;
    const std::unique_ptr<CalcModel> model = calculator.Make();
    std::map<std::string, bool> tainted;
    // The accepted tokens so far: a refused one changes nothing and would end a replay run.
    std::vector<std::string> tokens;
    CalcReport before = model->Report();
    const std::string start =
        CheckEvent(calculator, Event(), false, false, {}, CalcReport(), before, tainted);
    if (!start.empty()) ReportFinding(calculator, tokens, start);
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& event = events[i];
        tokens.push_back(event.token);
        if (print) std::fprintf(stderr, "%s\n", ReplayLine(calculator.name, tokens).c_str());
        Timed timed = RunTimed(calculator, *model, event, tokens);
        const std::string refusal = RefusalRecord::Take();
        if (!refusal.empty())
            ReportFinding(calculator, tokens, "a refusal no check kept out: " + refusal);
        if (timed.cancelled && timed.afterCancel > Ms(CANCEL_GRACE_MS) &&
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
        if (!finding.empty()) ReportFinding(calculator, tokens, finding);
        if (timed.refused) tokens.pop_back();
        before = after;
    }
    return 0;
}

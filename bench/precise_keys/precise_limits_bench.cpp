// Every key and menu command of the arbitrary-precision calculator at the largest precision its
// fields allow (99,999 bits, 9,999 digits), run on a thread of its own as the window runs it. A
// command that has not ended after 2 s is cancelled, as a person would with Escape; the time is
// then the 2 s plus the time it took to stop. Counters: `ended` is 1 for a command that ended by
// itself, `cancel_ms` the milliseconds from Cancel to the model handing back (0 if it ended).
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "ap_commands.h"

namespace {

using namespace ap_commands;
using Clock = std::chrono::steady_clock;

const auto kPatience = std::chrono::seconds(2);

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Commands that do the most work at these precisions, beside the typical ones.
std::vector<Setup> HardCommands() {
    return {
        {"xʸ 3^123456.7", "type:3 #1422 type:123456.7", 1442},
        {"ʸ√x 10^5000 root 7.5", "type:1e5000 #1420 type:7.5", 1442},
        {"eˣ 1e7", "type:1e7", 1417},
        {"10ˣ 123456.789", "type:123456.789", 1416},
        {"sin 1e100", "type:1e100", 1396},
        {"tanˉ¹ 0.999", "type:0.999", 1402},
        {"sinh 12345.678", "type:12345.678", 1404},
        {"ln 1e1000", "type:1e1000", 1419},
        {"log 7", "type:7", 1418},
        {"√ 2", "type:2", 1424},
        {"N! 1e5", "type:100000", 1412},
        {"nCr 1e5000 5000", "type:1e5000 #1413 type:5000", 1442},
        {"Next Prime 10^2000", "type:1e2000", MENU_NEXT_PRIME},
        {"Is Prime ? 2^4423-1", "type:2 #1422 type:4423 #1442 #1439 type:1 #1442", MENU_IS_PRIME},
        {"Find All Factors 10^40+1", "type:1e40 #1443 type:1 #1442", MENU_FACTORS},
        {"Generate Random Prime 1e300000", "type:1e300000", MENU_RANDOM_PRIME},
    };
}

void RunAtLimit(benchmark::State& state, const Setup& setup) {
    for (auto _ : state) {
        ApModel model;
        // The digits field first: typing into it sets the bits field, which is then typed over.
        if (!Drive(state, model, "digits:9999 bits:99999 " + setup.tokens)) break;

        CancelToken cancel;
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        const auto start = Clock::now();
        std::thread worker([&] {
            model.Run(ApEvent::Press(setup.id), cancel);
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
            ended.notify_all();
        });
        bool byItself;
        {
            std::unique_lock<std::mutex> lock(mutex);
            byItself = ended.wait_for(lock, kPatience, [&] { return done; });
        }
        const auto cancelledAt = Clock::now();
        if (!byItself) cancel.Cancel();
        worker.join();
        const auto stop = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        state.counters["ended"] = byItself ? 1 : 0;
        state.counters["cancel_ms"] = byItself ? 0 : Milliseconds(stop - cancelledAt);
        benchmark::DoNotOptimize(model.EntryText());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Setup> setups = Commands();
    for (const Setup& setup : HardCommands()) setups.push_back(setup);
    for (const Setup& setup : setups) {
        benchmark::RegisterBenchmark(("limit/" + setup.name).c_str(), RunAtLimit, setup)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseManualTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

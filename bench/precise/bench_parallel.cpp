// The long number work that runs on the pool of threads, with one thread and with every core,
// beside PARI/GP (libpari, where installed) computing the same: next and previous prime after
// 10^1000, 10^1500 and 10^2000, a random 2,048-bit prime, 10^6! at 9,999 digits (34,996 bits, as
// the fields set them) and the decimal text of 10^5!. Wall time and the process's CPU time; the
// table at the end gives both and the ratios to PARI. Then the time a cancel takes to stop a
// search on every core (cancel/..., counter cancel_ms).
//
//   build/bin/bench_precise_parallel                      # every row
//   build/bin/bench_precise_parallel --benchmark_filter=prime/1000
#include <NTL/RR.h>
#include <NTL/ZZ.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "big_number.h"
#include "number_tools.h"
#include "work_pool.h"
#ifdef NUMARIX_HAVE_PARI
#include "pari_peer.h"
#endif

using NTL::ZZ;

namespace {

constexpr int kBits = 34996;
constexpr int kDigits = 9999;

const std::vector<std::string>& Rows() {
    static const std::vector<std::string> rows = {
        "nextprime/1000",   "nextprime/1500",    "nextprime/2000",
        "prevprime/1000",   "prevprime/1500",    "prevprime/2000",
        "randomprime/2048", "factorial/1000000", "text/100000!",
    };
    return rows;
}

long Argument(const std::string& row) { return std::stol(row.substr(row.find('/') + 1)); }

std::function<void()> Ours(const std::string& row) {
    const std::string kind = row.substr(0, row.find('/'));
    if (kind == "nextprime" || kind == "prevprime") {
        const ZZ n = NTL::power(ZZ(10), Argument(row));
        const bool next = kind == "nextprime";
        return [n, next] {
            benchmark::DoNotOptimize(next ? NextPrimeAfter(n, CancelToken::Never())
                                          : PreviousPrimeBefore(n, CancelToken::Never()));
        };
    }
    if (kind == "randomprime") {
        // A new seed per run: the time of one search depends on where its primes fall.
        auto seed = std::make_shared<long>(0);
        return [seed] {
            NTL::SetSeed(ZZ(++*seed));
            benchmark::DoNotOptimize(RandomPrime(2048, CancelToken::Never()));
        };
    }
    if (kind == "factorial") {
        return
            [] { benchmark::DoNotOptimize(FactorialInteger(ZZ(1000000), kBits, kDigits, 10000)); };
    }
    if (kind == "text") {
        ApplyPrecision(64, 20);
        auto n = std::make_shared<ZZ>();
        *n = 1;
        for (long i = 2; i <= 100000; ++i) *n *= i;
        return [n] { benchmark::DoNotOptimize(IntegerText(*n)); };
    }
    return {};
}

struct Timing {
    double wall = -1, cpu = -1;  // milliseconds
};

class TableReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            Timing& t = times_[run.benchmark_name()];
            t.wall = run.GetAdjustedRealTime();
            t.cpu = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintTable() const {
        GetOutputStream().flush();
        std::printf("\n%-18s %21s %21s %21s %14s\n", "row", "NUMARIX 1 thread", "NUMARIX all cores",
                    "PARI", "ratio to PARI");
        std::printf("%-18s %10s %10s %10s %10s %10s %10s %7s %6s\n", "", "wall ms", "cpu ms",
                    "wall ms", "cpu ms", "wall ms", "cpu ms", "1 thr", "all");
        for (const std::string& row : Rows()) {
            auto at = [&](const char* who) {
                // Names go on with the run's settings ("/iterations:20/process_time/...").
                const std::string prefix = row + "/" + who + "/";
                auto it = times_.lower_bound(prefix);
                return it == times_.end() || it->first.compare(0, prefix.size(), prefix) != 0
                           ? Timing{}
                           : it->second;
            };
            const Timing one = at("numarix_1"), all = at("numarix_all"), pari = at("pari");
            if (one.wall < 0 && all.wall < 0 && pari.wall < 0) continue;
            auto cell = [](double v) {
                char buf[32];
                if (v < 0)
                    std::snprintf(buf, sizeof buf, "%10s", "-");
                else
                    std::snprintf(buf, sizeof buf, "%10.1f", v);
                return std::string(buf);
            };
            auto ratio = [](double a, double b) {
                char buf[32];
                if (a < 0 || b <= 0)
                    std::snprintf(buf, sizeof buf, "%7s", "-");
                else
                    std::snprintf(buf, sizeof buf, "%7.2f", a / b);
                return std::string(buf);
            };
            std::printf("%-18s %s %s %s %s %s %s %s %s\n", row.c_str(), cell(one.wall).c_str(),
                        cell(one.cpu).c_str(), cell(all.wall).c_str(), cell(all.cpu).c_str(),
                        cell(pari.wall).c_str(), cell(pari.cpu).c_str(),
                        ratio(one.wall, pari.wall).c_str(), ratio(all.wall, pari.wall).c_str());
        }
        std::printf(
            "(wall: elapsed; cpu: the whole process's processor time; all cores = %u "
            "threads)\n",
            WorkPool::Shared().Threads());
    }

  private:
    std::map<std::string, Timing> times_;
};

void Register(WorkPool& one) {
    for (const std::string& row : Rows()) {
        auto add = [&](const std::string& who, std::function<void()> f, WorkPool* pool) {
            if (!f) return;
            auto* b =
                benchmark::RegisterBenchmark((row + "/" + who).c_str(),
                                             [f, pool](benchmark::State& s) {
                                                 PoolScope use(pool ? *pool : WorkPool::Shared());
                                                 for (auto _ : s) f();
                                             })
                    ->Unit(benchmark::kMillisecond)
                    ->MeasureProcessCPUTime()
                    ->UseRealTime();
            // One search of a random prime takes as long as its luck: an average of several.
            if (row.rfind("randomprime", 0) == 0) b->Iterations(20);
        };
        add("numarix_1", Ours(row), &one);
        add("numarix_all", Ours(row), nullptr);
#ifdef NUMARIX_HAVE_PARI
        add("pari", pari_peer::Prepare(row, kBits, kDigits), nullptr);
#endif
    }
}

// A search on every core cancelled after a second, as Escape would: the counter cancel_ms is the
// time from Cancel to the search handing back (every task ended, the exception on the caller).
void CancelDuringSearch(benchmark::State& state, bool next, long power) {
    using Clock = std::chrono::steady_clock;
    const ZZ n = NTL::power(ZZ(10), power);
    for (auto _ : state) {
        CancelToken cancel;
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        Clock::time_point returned;
        std::thread search([&] {
            const CancelScope scope(cancel);
            try {
                benchmark::DoNotOptimize(next ? NextPrimeAfter(n, cancel)
                                              : PreviousPrimeBefore(n, cancel));
            } catch (const OperationCancelled&) {
            }
            returned = Clock::now();
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
            ended.notify_all();
        });
        bool byItself;
        {
            std::unique_lock<std::mutex> lock(mutex);
            byItself = ended.wait_for(lock, std::chrono::seconds(1), [&] { return done; });
        }
        const Clock::time_point cancelledAt = Clock::now();
        cancel.Cancel();
        search.join();
        state.counters["ended"] = byItself ? 1 : 0;
        state.counters["cancel_ms"] =
            byItself ? 0
                     : std::chrono::duration<double, std::milli>(returned - cancelledAt).count();
        state.counters["tasks_left"] = static_cast<double>(WorkPool::Shared().Running());
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
#ifdef NUMARIX_HAVE_PARI
    pari_peer::Init();
#endif
    WorkPool one(1);
    Register(one);
    for (const auto& [name, next, power] :
         {std::tuple<const char*, bool, long>{"cancel/nextprime/2000", true, 2000},
          {"cancel/prevprime/2000", false, 2000},
          {"cancel/nextprime/100000", true, 100000}}) {
        benchmark::RegisterBenchmark(name, CancelDuringSearch, next, power)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    }
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}

// One table of the big-number routines against the best libraries, same run, CPU time: NUMARIX,
// MPFR (GMP for the prime search) and, where libpari is installed, PARI/GP, at 100, 1,000,
// 10,000 and (for output, input, atan and the factorial) 30,000 digits, working precision
// 3.5 bits per digit. The table and the ratio NUMARIX / best are printed after the runs.
#include <NTL/RR.h>
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <mpfr.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "big_number.h"
#include "number_tools.h"
#ifdef NUMARIX_HAVE_PARI
#include "pari_peer.h"
#endif

using NTL::RR;
using NTL::ZZ;

namespace {

// Working precision is 3.5 bits per digit, in integer arithmetic: 100 digits give 350 bits, 1,000
// give 3,500 and 30,000 give 105,000. The product digits * 7 is formed before halving, so an odd
// product rounds down, e.g. 1001 digits give 3503 bits.
long BitsFor(long digits) { return digits * 7 / 2; }

// Owns one MPFR variable of a fixed precision and clears it once on destruction, which is why
// copying is deleted. The routines below hold it through shared_ptr so that each copy of a
// benchmark closure keeps it alive.
class Mp {
  public:
    explicit Mp(long bits) { mpfr_init2(v_, bits); }
    ~Mp() { mpfr_clear(v_); }
    Mp(const Mp&) = delete;
    Mp& operator=(const Mp&) = delete;
    mpfr_ptr get() { return v_; }

  private:
    mpfr_t v_;
};

struct Row {
    std::string name;
    std::vector<long> digits;
};

// Both Register and PrintTable walk this list in order, so a row or digit count added here is
// registered and printed alike.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"output", {100, 1000, 10000, 30000}},
        {"input", {100, 1000, 10000, 30000}},
        {"atan", {100, 1000, 10000, 30000}},
        {"ln", {100, 1000, 10000}},
        {"sinh", {100, 1000, 10000}},
        {"sin", {100, 1000, 10000}},
        {"cos", {100, 1000, 10000}},
        {"tan", {100, 1000, 10000}},
        {"pow", {100, 1000, 10000}},
        {"factorial", {1000, 10000, 30000}},
        {"nextprime", {1000}},
    };
    return rows;
}

// NUMARIX's routine of a row, as the calculator calls it; the argument is read beforehand.
std::function<void()> Ours(const std::string& row, long digits) {
    // The precision is set before the argument is parsed so that x is read at the row's precision;
    // Run sets it again before timing.
    const int bits = static_cast<int>(BitsFor(digits));
    ApplyPrecision(bits, static_cast<int>(digits));
    // The argument is parsed once, outside the timed closure, and captured by value, so each call
    // times only f.
    auto unary = [](const char* arg, RR (*f)(const RR&)) -> std::function<void()> {
        RR x = TextToFloat(arg);
        return [x, f] { benchmark::DoNotOptimize(f(x)); };
    };
    if (row == "output") {
        // 1/7 has non-terminating decimals, so every digit of the precision is written.
        RR x = RR(1) / 7;
        return [x] { benchmark::DoNotOptimize(FloatText(x)); };
    }
    if (row == "input") {
        std::string text = FloatText(RR(1) / 7);
        return [text] { benchmark::DoNotOptimize(TextToFloat(text)); };
    }
    if (row == "atan") return unary("0.3", [](const RR& x) { return ArcTan(x); });
    if (row == "ln") return unary("1.7", NaturalLog);
    if (row == "sinh") return unary("1.7", [](const RR& x) { return Hyperbolic(x, 's'); });
    if (row == "sin") return unary("1.7", Sine);
    if (row == "cos") return unary("1.7", Cosine);
    if (row == "tan") return unary("1.7", Tangent);
    if (row == "pow") {
        RR x = TextToFloat("1.7"), y = TextToFloat("2.3");
        // pow and factorial go through the text routines, so their time includes writing the
        // result with `digits` digits.
        return [x, y, bits, digits] {
            benchmark::DoNotOptimize(PowerText(x, y, bits, static_cast<int>(digits)));
        };
    }
    if (row == "factorial") {
        return [bits, digits] {
            benchmark::DoNotOptimize(FactorialText(RR(10001), bits, static_cast<int>(digits)));
        };
    }
    if (row == "nextprime") {
        ZZ n = NTL::power(ZZ(10), 999);
        return [n] { benchmark::DoNotOptimize(NextPrimeAfter(n, CancelToken::Never())); };
    }
    // An empty function tells Register to skip this pair.
    return {};
}

// MPFR's (or GMP's) routine for the same value at the same precision.
std::function<void()> Mpfr(const std::string& row, long digits) {
    const long bits = BitsFor(digits);
    using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    // x holds the argument and y receives each result, so nothing is allocated inside the timed
    // loop.
    auto unary = [bits](const char* arg, Unary f) -> std::function<void()> {
        auto x = std::make_shared<Mp>(bits), y = std::make_shared<Mp>(bits);
        mpfr_set_str(x->get(), arg, 10, MPFR_RNDN);
        return [x, y, f] { f(y->get(), x->get(), MPFR_RNDN); };
    };
    if (row == "output") {
        auto x = std::make_shared<Mp>(bits);
        mpfr_set_ui(x->get(), 1, MPFR_RNDN);
        mpfr_div_ui(x->get(), x->get(), 7, MPFR_RNDN);
        return [x, digits] {
            mpfr_exp_t e;
            // The string is allocated by MPFR with `digits` significant digits and freed at once,
            // so repeated iterations hold no memory.
            char* s =
                mpfr_get_str(nullptr, &e, 10, static_cast<size_t>(digits), x->get(), MPFR_RNDN);
            mpfr_free_str(s);
        };
    }
    if (row == "input") {
        // FloatText depends on NTL's precision, so it is set here to build the same text that
        // NUMARIX's input row parses.
        ApplyPrecision(static_cast<int>(bits), static_cast<int>(digits));
        std::string text = FloatText(RR(1) / 7);
        auto x = std::make_shared<Mp>(bits);
        return [x, text] { mpfr_set_str(x->get(), text.c_str(), 10, MPFR_RNDN); };
    }
    if (row == "atan") return unary("0.3", mpfr_atan);
    if (row == "ln") return unary("1.7", mpfr_log);
    if (row == "sinh") return unary("1.7", mpfr_sinh);
    if (row == "sin") return unary("1.7", mpfr_sin);
    if (row == "cos") return unary("1.7", mpfr_cos);
    if (row == "tan") return unary("1.7", mpfr_tan);
    if (row == "pow") {
        auto x = std::make_shared<Mp>(bits), y = std::make_shared<Mp>(bits),
             z = std::make_shared<Mp>(bits);
        mpfr_set_str(x->get(), "1.7", 10, MPFR_RNDN);
        mpfr_set_str(y->get(), "2.3", 10, MPFR_RNDN);
        return [x, y, z] { mpfr_pow(z->get(), x->get(), y->get(), MPFR_RNDN); };
    }
    if (row == "factorial") {
        auto z = std::make_shared<Mp>(bits);
        return [z] { mpfr_fac_ui(z->get(), 10001, MPFR_RNDN); };
    }
    if (row == "nextprime") {
        // n is built inside the closure because mpz_nextprime overwrites it; each iteration
        // therefore also times forming 10^999.
        return [] {
            mpz_t n;
            mpz_init(n);
            mpz_ui_pow_ui(n, 10, 999);
            mpz_nextprime(n, n);
            mpz_clear(n);
        };
    }
    return {};
}

void Run(benchmark::State& state, long digits, const std::function<void()>& f) {
    // NTL's precision is per thread and shared: each run sets its own.
    ApplyPrecision(static_cast<int>(BitsFor(digits)), static_cast<int>(digits));
    for (auto _ : state) f();
}

// Gives names such as "atan/mpfr/1000"; the same string is the registered benchmark name and the
// lookup key in PrintTable, so both must be built here.
std::string Key(const std::string& row, const char* who, long digits) {
    return row + "/" + who + "/" + std::to_string(digits);
}

class TableReporter : public benchmark::ConsoleReporter {
  public:
    // Keeps each successful run's CPU time, in milliseconds because of the registered unit, times
    // 1,000 for microseconds. Failed runs are not stored, so their cell prints "-".
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred)
                times_[run.benchmark_name()] = run.GetAdjustedCPUTime() * 1e3;  // ms -> us
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintTable() const {
        // The console reporter's stream is flushed first so that the table follows its output.
        GetOutputStream().flush();
        std::printf("\n%-10s %7s %12s %12s %12s %8s  (CPU microseconds; ratio = NUMARIX / best)\n",
                    "routine", "digits", "NUMARIX", "MPFR", "PARI", "ratio");
        for (const Row& row : Rows()) {
            for (long d : row.digits) {
                auto at = [&](const char* who) {
                    auto it = times_.find(Key(row.name, who, d));
                    return it == times_.end() ? -1.0 : it->second;
                };
                double ours = at("numarix"), mpfr = at("mpfr"), pari = at("pari");
                if (ours < 0 && mpfr < 0 && pari < 0) continue;  // filtered out of this run
                // best is the smaller positive time of MPFR and PARI, or -1 if neither ran.
                // Example: NUMARIX 12.0, MPFR 8.0, PARI 10.0 give best 8.0 and a ratio of 1.50x.
                double best = -1;
                for (double t : {mpfr, pari})
                    if (t > 0 && (best < 0 || t < best)) best = t;
                auto cell = [](double t) {
                    char buf[32];
                    if (t < 0)
                        std::snprintf(buf, sizeof buf, "%12s", "-");
                    else
                        std::snprintf(buf, sizeof buf, "%12.1f", t);
                    return std::string(buf);
                };
                std::printf("%-10s %7ld %s %s %s ", row.name.c_str(), d, cell(ours).c_str(),
                            cell(mpfr).c_str(), cell(pari).c_str());
                if (ours > 0 && best > 0)
                    std::printf("%7.2fx\n", ours / best);
                else
                    std::printf("%8s\n", "-");
            }
        }
    }

  private:
    std::map<std::string, double> times_;
};

void Register() {
    for (const Row& row : Rows()) {
        for (long d : row.digits) {
            // Empty functions are skipped; the registered closure captures f and d by value, since
            // the loop variables end with the loop.
            auto add = [&](const char* who, std::function<void()> f) {
                if (!f) return;
                benchmark::RegisterBenchmark(Key(row.name, who, d).c_str(),
                                             [f, d](benchmark::State& s) { Run(s, d, f); })
                    ->Unit(benchmark::kMillisecond);
            };
            add("numarix", Ours(row.name, d));
            add("mpfr", Mpfr(row.name, d));
#ifdef NUMARIX_HAVE_PARI
            add("pari", pari_peer::Prepare(row.name, BitsFor(d), d));
#endif
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // MPFR's exponent range is widened to its limits before Register creates any MPFR value.
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
#ifdef NUMARIX_HAVE_PARI
    // Init runs before Register because Prepare builds PARI values.
    pari_peer::Init();
#endif
    Register();
    TableReporter reporter;
    // The reporter gathers times while the runs print; the table comes only after all of them.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}

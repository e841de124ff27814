// Speed of the big-number routines at 100, 1000 and 10000 output digits (3.5 bits per digit),
// each beside the MPFR (or GMP) routine computing the same value; the ratios are printed last.
#include <NTL/RR.h>
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <mpfr.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <thread>

#include "big_number.h"

using NTL::RR;
using NTL::ZZ;

namespace {

// Digits times 3.5 in integer arithmetic, multiplying first: 100 gives 350, 10000 gives 35000, and
// 101 gives 353, rounded down.
long Bits(benchmark::State& state) { return state.range(0) * 7 / 2; }

void Apply(benchmark::State& state) {
    // Sets both the bits and the digit count from the run's argument.
    ApplyPrecision(static_cast<int>(Bits(state)), static_cast<int>(state.range(0)));
}

// One MPFR value per argument, at the benchmark's precision.
class Mp {
  public:
    // Copies are deleted so that mpfr_clear never runs twice on the same value.
    explicit Mp(long bits) { mpfr_init2(v_, bits); }
    ~Mp() { mpfr_clear(v_); }
    Mp(const Mp&) = delete;
    Mp& operator=(const Mp&) = delete;
    mpfr_ptr get() { return v_; }

  private:
    mpfr_t v_;
};

using Unary = std::function<std::string(const RR&, benchmark::State&)>;
using MpfrUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The argument is read once, outside the timed loop, so only f and its conversion to text are
// timed.
void Ours(benchmark::State& state, const char* arg, Unary f) {
    Apply(state);
    RR x = TextToFloat(arg);
    for (auto _ : state) benchmark::DoNotOptimize(f(x, state));
}

// Both values use the run's precision, and arg is read as decimal. Only the MPFR call is inside
// the timed loop.
void Theirs(benchmark::State& state, const char* arg, MpfrUnary f) {
    Mp x(Bits(state)), y(Bits(state));
    mpfr_set_str(x.get(), arg, 10, MPFR_RNDN);
    for (auto _ : state) {
        f(y.get(), x.get(), MPFR_RNDN);
        benchmark::DoNotOptimize(y.get());
    }
}

// Turns a result into text, so that every row's lambda returns the std::string that Unary needs.
std::string F(const RR& x) { return FloatText(x); }
int Digits(benchmark::State& s) { return static_cast<int>(s.range(0)); }
int BitsInt(benchmark::State& s) { return static_cast<int>(Bits(s)); }

// name gives the benchmark names "name/ours" and "name/mpfr", which RatioReporter pairs up.
struct Pair {
    const char* name;
    const char* arg;
    Unary ours;
    MpfrUnary mpfr;
};

// Each row times the same function at the same argument on both sides. exp, exp10 and the power
// rows go through text routines that take their bits and digits from the run.
const Pair kPairs[] = {
    {"atan", "0.3", [](const RR& x, benchmark::State&) { return F(ArcTan(x)); }, mpfr_atan},
    {"atan_near_1", "0.9", [](const RR& x, benchmark::State&) { return F(ArcTan(x)); }, mpfr_atan},
    {"asin", "0.3", [](const RR& x, benchmark::State&) { return F(ArcSin(x)); }, mpfr_asin},
    {"acos", "0.3", [](const RR& x, benchmark::State&) { return F(ArcCos(x)); }, mpfr_acos},
    {"sinh", "1.7", [](const RR& x, benchmark::State&) { return F(Hyperbolic(x, 's')); },
     mpfr_sinh},
    {"tanh", "1.7", [](const RR& x, benchmark::State&) { return F(Hyperbolic(x, 't')); },
     mpfr_tanh},
    {"asinh", "1.7", [](const RR& x, benchmark::State&) { return F(AreaSinh(x)); }, mpfr_asinh},
    {"acosh", "1.7", [](const RR& x, benchmark::State&) { return F(AreaCosh(x)); }, mpfr_acosh},
    {"atanh", "0.7", [](const RR& x, benchmark::State&) { return F(AreaTanh(x)); }, mpfr_atanh},
    {"sin", "1.7", [](const RR& x, benchmark::State&) { return F(Sine(x)); }, mpfr_sin},
    {"ln", "1.7", [](const RR& x, benchmark::State&) { return F(NaturalLog(x)); }, mpfr_log},
    {"exp", "1.7",
     [](const RR& x, benchmark::State& s) { return ExpText(x, BitsInt(s), Digits(s)); }, mpfr_exp},
    {"exp10", "1.7",
     [](const RR& x, benchmark::State& s) { return TenPowerText(x, BitsInt(s), Digits(s)); },
     mpfr_exp10},
    {"sqrt2_pow", "1.7",
     [](const RR& x, benchmark::State& s) {
         // The exponent is read from text inside each timed call.
         return PowerText(x, TextToFloat("2.3"), BitsInt(s), Digits(s));
     },
     [](mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t r) {
         // MpfrUnary is a plain function pointer, so this lambda can capture nothing. It keeps 2.3
         // in a 64-bit value per thread, set on that thread's first call.
         static thread_local mpfr_t e;
         static thread_local bool ready = false;
         if (!ready) {
             mpfr_init2(e, 64);
             mpfr_set_d(e, 2.3, MPFR_RNDN);
             ready = true;
         }
         return mpfr_pow(y, x, e, r);
     }},
};

void RegisterPairs() {
    for (const Pair& p : kPairs) {
        // The lambda copies p, and each pair runs at 100, 1000 and 10000 digits.
        benchmark::RegisterBenchmark((std::string(p.name) + "/ours").c_str(),
                                     [p](benchmark::State& s) { Ours(s, p.arg, p.ours); })
            ->Arg(100)
            ->Arg(1000)
            ->Arg(10000)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string(p.name) + "/mpfr").c_str(),
                                     [p](benchmark::State& s) { Theirs(s, p.arg, p.mpfr); })
            ->Arg(100)
            ->Arg(1000)
            ->Arg(10000)
            ->Unit(benchmark::kMillisecond);
    }
}

// Pi the first time in a thread: both libraries keep it once computed.
void Pi_ours(benchmark::State& state) {
    // A new thread for each iteration, so every run computes pi from scratch. The time to start
    // and join the thread is included.
    for (auto _ : state) {
        std::thread t([&] {
            Apply(state);
            benchmark::DoNotOptimize(BigPi());
        });
        t.join();
    }
}
void Pi_ntl(benchmark::State& state) {
    for (auto _ : state) {
        std::thread t([&] {
            Apply(state);
            RR pi;
            NTL::ComputePi(pi);
            benchmark::DoNotOptimize(pi);
        });
        t.join();
    }
}
void Pi_mpfr(benchmark::State& state) {
    for (auto _ : state) {
        std::thread t([&] {
            Mp pi(Bits(state));
            mpfr_const_pi(pi.get(), MPFR_RNDN);
            // Drops MPFR's cached constants, so the next iteration computes pi again.
            mpfr_free_cache();
        });
        t.join();
    }
}
// Ours and MPFR also run at 30000 digits; NTL stops at 10000.
BENCHMARK(Pi_ours)->Arg(100)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(Pi_ntl)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Pi_mpfr)->Arg(100)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

// NTL's own routines, which Sine, NaturalLog and ExpText's exp replace.
void NtlFunction(benchmark::State& state, RR (*f)(const RR&)) {
    // Same argument, 1.7, as the paired rows. Only NTL's function is timed, with no conversion to
    // text.
    Apply(state);
    RR x = TextToFloat("1.7");
    for (auto _ : state) benchmark::DoNotOptimize(f(x));
}
RR NtlSin(const RR& x) { return sin(x); }
RR NtlLog(const RR& x) { return log(x); }
RR NtlExp(const RR& x) { return exp(x); }
BENCHMARK_CAPTURE(NtlFunction, sin, NtlSin)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NtlFunction, ln, NtlLog)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NtlFunction, exp, NtlExp)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// Exact factorial as text, against GMP's factorial and decimal conversion.
void Factorial_ours(benchmark::State& state) {
    // The precision is fixed here; the run's argument is n, so the rows are 1000! and 10000!.
    ApplyPrecision(350, 100);
    RR n(static_cast<double>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(FactorialText(n, 350, 100));
}
void Factorial_gmp(benchmark::State& state) {
    mpz_t f;
    mpz_init(f);
    std::string text;
    for (auto _ : state) {
        mpz_fac_ui(f, static_cast<unsigned long>(state.range(0)));
        // Two extra bytes for a sign and the terminating null, since mpz_sizeinbase in base 10 can
        // also come out one too high.
        text.resize(mpz_sizeinbase(f, 10) + 2);
        mpz_get_str(text.data(), 10, f);
        benchmark::DoNotOptimize(text);
    }
    mpz_clear(f);
}
BENCHMARK(Factorial_ours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Factorial_gmp)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Routines without an MPFR counterpart.
void StirlingFactorial(benchmark::State& state) {
    Apply(state);
    // n stays at 10001; the argument changes only the precision and the digit count.
    RR n(10001);
    for (auto _ : state) benchmark::DoNotOptimize(FactorialText(n, BitsInt(state), Digits(state)));
}
void CombinationsProduct(benchmark::State& state) {
    // Fixed inputs; only the bits and digits come from the argument.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CombinationsText(ZZ(100000), ZZ(5000), BitsInt(state), Digits(state)));
}
void CombinationsStirling(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CombinationsText(ZZ(100000), ZZ(20000), BitsInt(state), Digits(state)));
}
void PermutationsExact(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            PermutationsText(ZZ(100000), ZZ(9000), BitsInt(state), Digits(state)));
}
void FloatTextOneThird(benchmark::State& state) {
    Apply(state);
    // 1/3's decimal expansion never ends.
    RR x = RR(1) / 3;
    for (auto _ : state) benchmark::DoNotOptimize(FloatText(x));
}
void TextToFloatFullLength(benchmark::State& state) {
    Apply(state);
    // The text is made once, outside the loop, at this run's precision.
    std::string text = FloatText(RR(1) / 3);
    for (auto _ : state) benchmark::DoNotOptimize(TextToFloat(text));
}
BENCHMARK(StirlingFactorial)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(CombinationsProduct)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(CombinationsStirling)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// Only at 100 digits.
BENCHMARK(PermutationsExact)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(FloatTextOneThird)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(TextToFloatFullLength)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Remembers every run's time so that ours/theirs ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Keyed by the full name, as in "atan/ours/1000", and stored in the unit the runs report,
    // milliseconds here.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        GetOutputStream()
            .flush();  // the table above goes through a stream, the ratios through stdio
        std::printf("\n%-34s %12s %12s %8s\n", "ratio ours / reference", "ours (ms)", "ref (ms)",
                    "ratio");
        // Each name is tried against every reference suffix, so one of our rows can print beside
        // several references: "Pi_ours/100" is matched with "Pi_ntl/100" and "Pi_mpfr/100".
        for (const auto& [name, time] : times_) {
            for (const char* suffix : {"/mpfr", "_ntl", "_mpfr", "_gmp"}) {
                for (const char* ours : {"/ours", "_ours"}) {
                    size_t at = name.find(ours);
                    if (at == std::string::npos) continue;
                    std::string candidate = name;
                    // "/ours" and "_ours" are both five characters long. "atan/ours/1000" becomes
                    // "atan/mpfr/1000".
                    candidate.replace(at, 5, suffix);
                    if (times_.count(candidate))
                        std::printf("%-34s %12.4f %12.4f %7.1fx\n",
                                    (name + " vs " + suffix).c_str(), time, times_.at(candidate),
                                    time / times_.at(candidate));
                }
            }
        }
    }

  private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Widens MPFR's exponent range to the largest it allows, before any benchmark runs.
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    RegisterPairs();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Called after every run has finished, when times_ holds both sides of each pair.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}

// FactorList per number on three sets, beside GNU coreutils `factor` run over the same numbers in
// one process (its total divided per number):
//   semiprimes  p * q of two random 32-bit primes
//   random64    uniformly random 64-bit integers
//   unbalanced  p * q with p from 14 to 32 bits, the square forms method's hardest sizes
//   powers      p^2 * q and p^3 with primes above the trial-division table
// Counters: median_us, mean_us and max_us of FactorList; factor_us, coreutils' mean; and
// speedup, factor_us / mean_us. All times are CPU times (this thread's, and the child's user plus
// system time), so that other work on a shared machine does not inflate them.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "integer_math.h"

namespace {

double ThreadMicros() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

double ChildrenMicros() {
    rusage usage;
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto micros = [](const timeval& t) { return t.tv_sec * 1e6 + t.tv_usec; };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

std::vector<uint64_t> Semiprimes(size_t count) {
    std::mt19937_64 random(1);
    std::vector<uint64_t> numbers;
    while (numbers.size() < count) {
        const uint64_t p = PreviousPrime64(random() >> 32 | 0x80000000ULL);
        const uint64_t q = PreviousPrime64(random() >> 32 | 0x80000000ULL);
        numbers.push_back(p * q);
    }
    return numbers;
}

std::vector<uint64_t> Random64(size_t count) {
    std::mt19937_64 random(2);
    std::vector<uint64_t> numbers;
    while (numbers.size() < count) {
        const uint64_t n = random();
        if (n >= 2) numbers.push_back(n);
    }
    return numbers;
}

std::vector<uint64_t> Unbalanced(size_t perSize) {
    std::mt19937_64 random(3);
    std::vector<uint64_t> numbers;
    for (int bits = 14; bits <= 32; ++bits)
        for (size_t i = 0; i < perSize; ++i) {
            const uint64_t p = NextPrime64(random() >> (64 - bits) | uint64_t{1} << (bits - 1));
            const uint64_t limit = ~uint64_t{0} / p;
            const uint64_t q = PreviousPrime64(limit - random() % (limit / 4));
            numbers.push_back(p * q);
        }
    return numbers;
}

std::vector<uint64_t> Powers(size_t count) {
    std::mt19937_64 random(4);
    std::vector<uint64_t> numbers;
    while (numbers.size() < count) {
        const uint64_t p = NextPrime64(7920 + random() % 2000000);
        const uint64_t limit = ~uint64_t{0} / (p * p);
        if (numbers.size() % 2 == 0 && limit > 7920)
            numbers.push_back(p * p * PreviousPrime64(limit / 2 + random() % (limit / 2)));
        else if (p <= 2642245)
            numbers.push_back(p * p * p);
    }
    return numbers;
}

// CPU microseconds coreutils `factor` takes for all numbers, fed on its standard input; 0 if it
// is missing.
double CoreutilsMicros(const std::vector<uint64_t>& numbers) {
    std::string input;
    for (uint64_t n : numbers) input += std::to_string(n) + "\n";
    const double start = ChildrenMicros();
    FILE* pipe = popen("/usr/bin/factor > /dev/null", "w");
    if (!pipe) return 0;
    const bool written = std::fwrite(input.data(), 1, input.size(), pipe) == input.size();
    if (pclose(pipe) != 0 || !written) return 0;
    return ChildrenMicros() - start;
}

void FactorSet(benchmark::State& state, const std::vector<uint64_t>& numbers) {
    std::vector<double> micros;
    for (auto _ : state) {
        micros.clear();
        for (uint64_t n : numbers) {
            const double start = ThreadMicros();
            wxString text = FactorList(n);
            benchmark::DoNotOptimize(text);
            micros.push_back(ThreadMicros() - start);
        }
    }
    double total = 0;
    for (double t : micros) total += t;
    const double mean = total / micros.size();
    std::sort(micros.begin(), micros.end());
    const double factor = CoreutilsMicros(numbers) / numbers.size();
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["mean_us"] = mean;
    state.counters["max_us"] = micros.back();
    state.counters["factor_us"] = factor;
    state.counters["speedup"] = factor / mean;
}

BENCHMARK_CAPTURE(FactorSet, semiprimes, Semiprimes(1000))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FactorSet, random64, Random64(5000))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FactorSet, unbalanced, Unbalanced(20))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FactorSet, powers, Powers(400))->Iterations(1)->Unit(benchmark::kMillisecond);

void IsPrimeLargest(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(IsPrime64(18446744073709551557ULL));
}
BENCHMARK(IsPrimeLargest);

void SquareFormsSemiprime(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SquareFormsFactor(8100019440011663ULL));
}
BENCHMARK(SquareFormsSemiprime)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

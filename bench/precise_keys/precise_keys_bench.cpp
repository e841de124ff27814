// Each key and menu command of the arbitrary-precision calculator, run through its model at the
// window's default precision (350 bits, 100 digits). A binary operator is timed as the "=" that
// evaluates it.
#include <benchmark/benchmark.h>

#include "ap_commands.h"

namespace {

using namespace ap_commands;

void RunCommand(benchmark::State& state, const Setup& setup) {
    for (auto _ : state) {
        state.PauseTiming();
        ApModel model;
        if (!Drive(state, model, setup.tokens)) break;
        state.ResumeTiming();
        model.Run(ApEvent::Press(setup.id));
        benchmark::DoNotOptimize(model.EntryText());
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const Setup& setup : Commands()) {
        benchmark::RegisterBenchmark(("precise/" + setup.name).c_str(), RunCommand, setup)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// numarix-replay CALC TOKEN...: runs one calculator model headless and prints, as one JSON
// object, what its window would show after the last token.
// numarix-replay --list: prints the calculators' names, one a line, for the scripts.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "calculator_models.h"
#include "calculators.h"
#include "platform.h"
#include "replay.h"

namespace {

int Usage() {
    std::string names;
    for (const CalcDescriptor& calculator : CALCULATORS)
        names += (names.empty() ? "" : "|") + std::string(calculator.name);
    std::fprintf(stderr, "usage: numarix-replay %s TOKEN...\n       numarix-replay --list\n",
                 names.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const CalcDescriptor& calculator : CALCULATORS) std::printf("%s\n", calculator.name);
        return 0;
    }
    const CalcDescriptor* calculator = CalculatorNamed(argv[1]);
    if (!calculator) {
        std::fprintf(stderr, "numarix-replay: unknown calculator: %s\n", argv[1]);
        return Usage();
    }
    KeepMemoryForBigNumbers();
    auto model = MakeCalcModel(calculator->kind);
    const ReplayOutcome outcome =
        RunReplay(*model, std::vector<std::string>(argv + 2, argv + argc));
    if (outcome.status != 0) {
        std::fprintf(stderr, "numarix-replay: %s\n", outcome.message.c_str());
        return outcome.status;
    }
    std::printf("%s\n", outcome.output.c_str());
    return 0;
}

// numarix-replay CALC TOKEN...: runs one calculator model headless and prints, as one JSON
// object, what its window would show after the last token.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "calculators.h"
#include "platform.h"
#include "replay.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: numarix-replay standard|scientific|programmer|converter|precise "
                 "TOKEN...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    KeepMemoryForBigNumbers();
    for (const ReplayCalculator& calculator : REPLAY_CALCULATORS) {
        if (std::strcmp(calculator.name, argv[1]) != 0) continue;
        auto model = calculator.create();
        const ReplayOutcome outcome =
            RunReplay(*model, std::vector<std::string>(argv + 2, argv + argc));
        if (outcome.status != 0) {
            std::fprintf(stderr, "numarix-replay: %s\n", outcome.message.c_str());
            return outcome.status;
        }
        std::printf("%s\n", outcome.output.c_str());
        return 0;
    }
    std::fprintf(stderr, "numarix-replay: unknown calculator: %s\n", argv[1]);
    return Usage();
}

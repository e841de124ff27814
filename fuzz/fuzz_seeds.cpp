/*
 * Turns a file of replay token lines into libFuzzer seed inputs, one file per distinct encoded
 * input, then ends the process so that no fuzzing starts.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "fuzz_driver.h"
#include "fuzz_events.h"

void MaybeWriteSeeds(const FuzzCalculator& calculator) {
    const char* from = std::getenv("NUMARIX_FUZZ_SEEDS");
    const char* dir = std::getenv("NUMARIX_FUZZ_SEED_DIR");
    if (!from || !dir) return;
    std::ifstream lines(from);
    int written = 0;
    std::set<std::string> inputs;
    for (std::string line; std::getline(lines, line);) {
        const std::string input = fuzz::EncodeLine(calculator, line);
        // Lines that cannot be encoded, or that encode to bytes already written, are skipped; only
        // a written file advances the seed number.
        if (input.empty() || !inputs.insert(input).second) continue;
        char name[64];
        std::snprintf(name, sizeof name, "/seed-%03d", written++);
        std::ofstream(std::string(dir) + name, std::ios::binary) << input;
    }
    std::printf("%d seeds written to %s\n", written, dir);
    std::exit(0);
}

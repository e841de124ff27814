// PARI/GP (libpari) as a benchmark peer, behind plain functions: pari.h's macros stay out of the
// files that include NTL and Google Benchmark.
#pragma once

#include <functional>
#include <string>

namespace pari_peer {

// Starts libpari once (its own stack, no prime table beyond the default).
void Init();

// The routine of the table row `row` (see bench_table.cpp) prepared at `bits` bits, texts with
// `digits` significant digits; calling it computes once and frees what it built. Empty when PARI
// has no counterpart.
std::function<void()> Prepare(const std::string& row, long bits, long digits);

}  // namespace pari_peer

// The time limits every event of a fuzz input runs under, and the clock they count on.
#pragma once

#include <chrono>

namespace fuzz {

using Clock = std::chrono::steady_clock;

// Events per input: room for long sequences, while one input still runs in a moment.
constexpr int MAX_EVENTS = 64;
// Every event ends within DEADLINE_MS or, cancelled CANCEL_AFTER_MS after it starts, returns
// within CANCEL_GRACE_MS more with every text as before. All three count the processor time of
// the thread that runs the event, so that a machine busy with other work does not make findings.
// The grace counts only the time the thread spends in its own code: the sanitizer's allocator
// maps fresh pages for every large block, and in a virtual machine the kernel's faults on them
// add tens of milliseconds the calculator itself never spends. A late return counts once one of
// two fresh runs of the same input is late too.
constexpr int DEADLINE_MS = 2000;
constexpr int CANCEL_AFTER_MS = 100;
constexpr int CANCEL_GRACE_MS = 100;
// An event that waits instead of computing is stopped by the wall clock after this.
constexpr int WAIT_LIMIT_MS = 60000;

inline Clock::duration Ms(int ms) { return std::chrono::milliseconds(ms); }

}  // namespace fuzz

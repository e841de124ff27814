// The watchdog that cancels an event once it has computed for a while and ends the process when
// it still runs at the deadline.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "cancel.h"
#include "fuzz_limits.h"

namespace fuzz {

// The processor time thread `tid` of this process has spent in its own code, without the
// kernel's part (to the clock tick, 10 ms).
Clock::duration UserTime(pid_t tid);

// Cancels the running event once it has computed for CANCEL_AFTER_MS and, should it still run at
// the deadline, reports the freeze and aborts.
class Watchdog {
  public:
    static Watchdog& Get();

    // Called on the thread that runs the event.
    void Start(CancelToken* token, const char* calculator, const std::vector<std::string>* tokens);

    // The thread's user time when the event was cancelled, if it was.
    std::optional<Clock::duration> Stop();

  private:
    Watchdog();
    void Watch();

    std::mutex mutex_;
    std::condition_variable wake_;
    bool running_ = false;
    uint64_t serial_ = 0;
    clockid_t clock_{};
    pid_t tid_ = 0;
    Clock::duration cpuStart_{};
    Clock::time_point wallStart_;
    std::optional<Clock::duration> cancelledAt_;  // the thread's user time at the cancel
    CancelToken* token_ = nullptr;
    const char* calculator_ = "";
    const std::vector<std::string>* tokens_ = nullptr;
};

}  // namespace fuzz

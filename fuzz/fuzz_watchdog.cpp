/*
 * Watches one event at a time from a single detached thread, started by the first Get. Start
 * records the event's cancel token, the running thread's CPU clock and id, and its start times,
 * then wakes the watcher; Stop clears running_ and returns the user time taken at the cancel, if
 * any. The watcher polls every 5 ms under the shared mutex. It cancels the token once the thread's
 * CPU time reaches CANCEL_AFTER_MS, and prints a replay line and aborts once CPU time reaches
 * DEADLINE_MS or wall time reaches WAIT_LIMIT_MS.
 */
#include "fuzz_watchdog.h"

#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "fuzz_reproducer.h"

namespace fuzz {

namespace {

// The processor time a thread has used.
Clock::duration CpuTime(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

Clock::duration UserTime(pid_t tid) {
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last ')' ends the name field, so a thread name that holds spaces or ')' does not shift
    // the fields after it.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return {};
    // The fields after the name: state (field 3) ... utime (field 14).
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // After the loop, `field` holds field 14, utime, counted in clock ticks.
    for (int i = 3; i <= 14; ++i) fields >> field;
    static const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    // Multiplying before dividing keeps sub-second ticks: 250 ticks at 100 per second give 2500000
    // µs, that is 2.5 s.
    return std::chrono::microseconds(std::atoll(field.c_str()) * 1000000 / ticksPerSecond);
}

Watchdog& Watchdog::Get() {
    static Watchdog* watchdog = new Watchdog;  // lives as long as the process
    return *watchdog;
}

void Watchdog::Start(CancelToken* token, const char* calculator,
                     const std::vector<std::string>* tokens) {
    std::lock_guard<std::mutex> lock(mutex_);
    token_ = token;
    calculator_ = calculator;
    tokens_ = tokens;
    // This is the calling thread's CPU clock, which the watcher thread then reads from outside.
    pthread_getcpuclockid(pthread_self(), &clock_);
    tid_ = gettid();
    cpuStart_ = CpuTime(clock_);
    wallStart_ = Clock::now();
    cancelledAt_.reset();
    // A new serial ends the watcher's loop for the previous event, even if it never saw running_
    // go false in between.
    ++serial_;
    running_ = true;
    wake_.notify_all();
}

std::optional<Clock::duration> Watchdog::Stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = false;
    wake_.notify_all();
    return cancelledAt_;
}

Watchdog::Watchdog() {
    std::thread([this] { Watch(); }).detach();
}

void Watchdog::Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return running_; });
        const uint64_t serial = serial_;
        // The wait returns on a Start or Stop notification or after 5 ms, and both are checked
        // again before measuring.
        while (running_ && serial_ == serial) {
            wake_.wait_for(lock, std::chrono::milliseconds(5));
            if (!running_ || serial_ != serial) break;
            const Clock::duration used = CpuTime(clock_) - cpuStart_;
            // A set cancelledAt_ marks the cancel as done, so the token is cancelled at most once
            // per event; Start resets it.
            if (!cancelledAt_ && used >= Ms(CANCEL_AFTER_MS)) {
                token_->Cancel();
                cancelledAt_ = UserTime(tid_);
            }
            // The wall-time limit also catches a thread that waits without using processor time.
            if (used < Ms(DEADLINE_MS) && Clock::now() - wallStart_ < Ms(WAIT_LIMIT_MS)) continue;
            std::fprintf(stderr,
                         "numarix-fuzz: FREEZE: the last event still runs after %d ms of "
                         "computing, cancelled after %d ms\n%s\n",
                         DEADLINE_MS, CANCEL_AFTER_MS, ReplayLine(calculator_, *tokens_).c_str());
            std::fflush(stderr);
            std::abort();
        }
    }
}

}  // namespace fuzz

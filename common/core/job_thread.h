// One long-lived thread that runs one job at a time for a window, so long work never blocks the
// GUI thread and whatever the work keeps per thread (NTL's precision and caches) stays with it.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

class JobThread {
  public:
    JobThread();
    // Waits for the running job, then ends the thread.
    ~JobThread();
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    // Runs `job` on the thread, then `done` there too, once the thread counts as idle again (so
    // `done` may hand the result to another thread, which then finds it idle). Only while idle.
    // What a job throws is kept for TakeFailure instead of ending the program.
    void Start(std::function<void()> job, std::function<void()> done);
    // What the last job threw, once, or null; only while idle.
    std::exception_ptr TakeFailure();
    // Waits at most `ms` milliseconds for the running job; true when none runs.
    bool WaitIdle(int ms);
    bool Idle();
    // Waits for the running job and ends the thread; later calls do nothing.
    void Stop();

  private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> job_, done_;
    std::exception_ptr failure_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

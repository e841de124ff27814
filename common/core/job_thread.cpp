/*
 * Runs jobs one at a time on a single worker thread that is created with the object and joined by
 * Stop or the destructor. Start hands over a job and its callback under the mutex. Loop takes
 * them, runs the job outside the lock, stores any exception, clears running_ and only then calls
 * done. mutex_ guards every shared field, and changed_ wakes both the worker and any waiter after
 * each change.
 */
#include "job_thread.h"

#include <chrono>
#include <utility>

// thread_ is declared last, so the mutex, the condition variable and the flags are constructed
// before Loop starts reading them.
JobThread::JobThread() : thread_([this] { Loop(); }) {}

JobThread::~JobThread() { Stop(); }

void JobThread::Start(std::function<void()> job, std::function<void()> done) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = std::move(job);
        done_ = std::move(done);
        running_ = true;
    }
    changed_.notify_all();
}

std::exception_ptr JobThread::TakeFailure() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(failure_, nullptr);
}

bool JobThread::WaitIdle(int ms) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !running_; });
}

bool JobThread::Idle() {
    std::lock_guard<std::mutex> lock(mutex_);
    return !running_;
}

void JobThread::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void JobThread::Loop() {
    for (;;) {
        std::function<void()> job, done;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // A job already handed over still runs before the thread ends.
            changed_.wait(lock, [this] { return stopping_ || job_; });
            if (!job_) return;
            job = std::move(job_);
            done = std::move(done_);
            job_ = nullptr;
            done_ = nullptr;
        }
        std::exception_ptr failure;
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            failure_ = failure;
            running_ = false;
        }
        changed_.notify_all();
        // done runs after the lock is released and after idle waiters are woken, so it may call
        // Start again without deadlocking.
        if (done) done();
    }
}

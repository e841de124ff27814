// Big-number work on the process's pool of threads. NTL keeps its working precision, output
// digits and error handler per thread: a task on a pool thread runs with those of the thread
// that handed it over (so an NTL refusal there throws BigNumberError, which travels back to the
// caller like any task's exception), and leaves the pool thread's own settings as they were.
#pragma once

#include <NTL/RR.h>

#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>

#include "work_pool.h"

namespace bignum_detail {

// NTL's per-thread settings, taken on the thread that creates it.
class NtlSettings {
  public:
    NtlSettings();
    // Applies them to the calling thread for as long as the returned guard lives.
    class Applied {
      public:
        explicit Applied(const NtlSettings& settings);
        ~Applied();
        Applied(const Applied&) = delete;
        Applied& operator=(const Applied&) = delete;

      private:
        long precision_, outputPrecision_;
        void (*handler_)(const char*);
    };

  private:
    long precision_, outputPrecision_;
};

// A TaskGroup whose tasks run with the creating thread's NTL settings and cancel token.
class BigTaskGroup {
  public:
    unsigned Threads() const { return group_.Threads(); }
    template <class Task>
    void Run(Task task) {
        group_.Run([settings = settings_, task = std::move(task)]() mutable {
            NtlSettings::Applied applied(settings);
            task();
        });
    }
    void Wait() { group_.Wait(); }

  private:
    NtlSettings settings_;
    TaskGroup group_;
};

// Parallelism of the pool that big-number work started on this thread would use.
unsigned PoolThreads();

// body(0) ... body(count - 1) on the pool, each with the caller's NTL settings and token.
void BigParallelFor(size_t count, const std::function<void(size_t)>& body);

// A constant (pi, ln 2, ln 10) kept for the whole process, every window's thread and the pool's
// alike, at the most bits asked so far. The thread that needs more bits computes them while
// others that need the constant wait for it, so a constant is never made twice at once; a
// computation that is cancelled or fails leaves what was kept.
class SharedConstant {
  public:
    explicit SharedConstant(NTL::RR (*compute)(long bits)) : compute_(compute) {}
    // The value compute(b) for the largest b asked so far, b >= bits: good to `bits` at least.
    NTL::RR For(long bits);
    bool Holds(long bits);

  private:
    NTL::RR (*compute_)(long bits);
    std::mutex mutex_;
    long bits_ = 0;
    NTL::RR value_;
};

// Makes NTL's refusals on the calling thread throw BigNumberError (ApplyPrecision does it too).
void InstallNtlErrorHandler();

}  // namespace bignum_detail

// Long work (prime and factor searches, series, big products) checks a token so that a window can
// run it off the GUI thread and offer Cancel.
#pragma once

#include <atomic>

// Thrown by CancelToken::Check once cancellation was asked for.
struct OperationCancelled {};

class CancelToken {
  public:
    void Cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool Cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    void Check() const {
        if (Cancelled()) throw OperationCancelled{};
    }

    // A token nobody cancels, for callers that run work to the end.
    static const CancelToken& Never() {
        static const CancelToken never;
        return never;
    }

  private:
    std::atomic<bool> cancelled_{false};
};

// The token of the work this thread runs now, for routines far below the call that was handed
// one (series sums, splittings, conversions of huge numbers): a CancelScope sets it for as long
// as it lives, and CheckCurrentCancel() checks it (without a scope, nothing is cancelled).
inline thread_local const CancelToken* t_currentCancel = nullptr;

inline void CheckCurrentCancel() {
    if (t_currentCancel) t_currentCancel->Check();
}

// The token CheckCurrentCancel() looks at, for routines that take one explicitly.
inline const CancelToken& CurrentCancel() {
    return t_currentCancel ? *t_currentCancel : CancelToken::Never();
}

class CancelScope {
  public:
    explicit CancelScope(const CancelToken& token) : previous_(t_currentCancel) {
        t_currentCancel = &token;
    }
    ~CancelScope() { t_currentCancel = previous_; }
    CancelScope(const CancelScope&) = delete;
    CancelScope& operator=(const CancelScope&) = delete;

  private:
    const CancelToken* previous_;
};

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

/*
 * Carries NTL's per-thread precision, output digits and error handler from the thread that hands
 * work over into pool tasks, then restores the pool thread's own. NtlSettings captures the values
 * when constructed, Applied swaps them in and undoes them in its destructor, and BigParallelFor
 * wraps each body call in Applied.
 */
#include "parallel.h"

#include <NTL/RR.h>

namespace bignum_detail {

NtlSettings::NtlSettings()
    : precision_(NTL::RR::precision()), outputPrecision_(NTL::RR::OutputPrecision()) {}

NtlSettings::Applied::Applied(const NtlSettings& settings)
    : precision_(NTL::RR::precision()),
      outputPrecision_(NTL::RR::OutputPrecision()),
      handler_(NTL::ErrorMsgCallback) {
    InstallNtlErrorHandler();
    NTL::RR::SetPrecision(settings.precision_);
    NTL::RR::SetOutputPrecision(settings.outputPrecision_);
}

NtlSettings::Applied::~Applied() {
    NTL::RR::SetPrecision(precision_);
    NTL::RR::SetOutputPrecision(outputPrecision_);
    NTL::ErrorMsgCallback = handler_;
}

NTL::RR SharedConstant::For(long bits) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A request for fewer bits reuses the kept value. If compute_ throws, bits_ and value_ stay as
    // they were, because both are assigned only after it returns.
    if (bits > bits_) {
        value_ = compute_(bits);
        bits_ = bits;
    }
    return value_;
}

bool SharedConstant::Holds(long bits) {
    std::lock_guard<std::mutex> lock(mutex_);
    return bits_ >= bits;
}

unsigned PoolThreads() { return WorkPool::Current().Threads(); }

void BigParallelFor(size_t count, const std::function<void(size_t)>& body) {
    // Captured here on the calling thread, before any task starts on a pool thread.
    const NtlSettings settings;
    ParallelFor(count, [&](size_t i) {
        NtlSettings::Applied applied(settings);
        body(i);
    });
}

}  // namespace bignum_detail

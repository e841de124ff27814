// The pool of threads: tasks end before Wait returns, exceptions come back to the waiting thread,
// and a task runs under the caller's cancel token and NTL settings.
#include "work_pool.h"

#include <NTL/RR.h>
#include <NTL/ZZ.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "big_number.h"
#include "parallel.h"

namespace {

using bignum_detail::BigTaskGroup;

// Sum of lo ... hi - 1 by halves, each half a task of its own group: groups inside tasks.
long NestedSum(long lo, long hi) {
    if (hi - lo <= 4) {
        long sum = 0;
        for (long v = lo; v < hi; ++v) sum += v;
        return sum;
    }
    const long mid = lo + (hi - lo) / 2;
    long low = 0;
    TaskGroup group;
    group.Run([&] { low = NestedSum(lo, mid); });
    const long high = NestedSum(mid, hi);
    group.Wait();
    return low + high;
}

class Pool : public testing::TestWithParam<unsigned> {
  protected:
    WorkPool pool{GetParam()};
    PoolScope use{pool};
};

TEST_P(Pool, NestedGroupsFinishEveryTask) {
    EXPECT_EQ(NestedSum(0, 5000), 5000L * 4999 / 2);
    EXPECT_EQ(pool.Running(), 0u);
}

TEST_P(Pool, FirstExceptionReachesTheWaiterAfterEveryTaskEnded) {
    std::atomic<int> running{0}, ended{0};
    TaskGroup group;
    for (int i = 0; i < 16; ++i) {
        group.Run([&, i] {
            ++running;
            std::this_thread::yield();
            --running;
            ++ended;
            if (i == 3) throw std::runtime_error("piece 3 failed");
        });
    }
    EXPECT_THROW(group.Wait(), std::runtime_error);
    EXPECT_EQ(running.load(), 0);
    EXPECT_GE(ended.load(), 1);
    EXPECT_EQ(pool.Running(), 0u);
    // The group serves again, with no trace of the failure.
    group.Run([&] { ++ended; });
    EXPECT_NO_THROW(group.Wait());
}

TEST_P(Pool, TasksRunUnderTheCallersToken) {
    CancelToken token;
    const CancelScope scope(token);
    std::atomic<int> seen{0};
    {
        TaskGroup group;
        for (int i = 0; i < 8; ++i)
            group.Run([&] {
                if (t_currentCancel == &token) ++seen;
            });
        group.Wait();
    }
    EXPECT_EQ(seen.load(), 8);

    token.Cancel();
    TaskGroup group;
    std::atomic<int> started{0};
    for (int i = 0; i < 8; ++i)
        group.Run([&] {
            ++started;
            CheckCurrentCancel();
        });
    EXPECT_THROW(group.Wait(), OperationCancelled);
    EXPECT_EQ(pool.Running(), 0u);
}

TEST_P(Pool, ParallelForVisitsEachIndexOnce) {
    std::vector<std::atomic<int>> visits(1000);
    ParallelFor(visits.size(), [&](size_t i) { ++visits[i]; });
    for (const auto& v : visits) EXPECT_EQ(v.load(), 1);
}

TEST_P(Pool, BigTasksTakeTheCallersPrecisionAndThrowOnNtlRefusals) {
    ApplyPrecision(777, 50);
    std::vector<long> precisions(8, 0);
    {
        BigTaskGroup group;
        for (size_t i = 0; i < precisions.size(); ++i)
            group.Run([&, i] { precisions[i] = NTL::RR::precision(); });
        group.Wait();
    }
    for (long p : precisions) EXPECT_EQ(p, 777);

    // A negative exponent is one of NTL's refusals: on any thread it must come back as an error,
    // never end the process.
    BigTaskGroup group;
    for (int i = 0; i < 4; ++i) group.Run([] { NTL::ZZ x = NTL::power(NTL::ZZ(3), -1); });
    EXPECT_THROW(group.Wait(), BigNumberError);
}

INSTANTIATE_TEST_SUITE_P(Threads, Pool, testing::Values(1u, 4u),
                         [](const testing::TestParamInfo<unsigned>& info) {
                             return std::to_string(info.param);
                         });

}  // namespace

#include "job_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

// A job that throws leaves the thread working: the failure is kept for the window, once, and the
// next job runs as usual.
TEST(JobThread, KeepsWhatAJobThrowsAndGoesOn) {
    JobThread worker;
    std::atomic<int> done{0};
    worker.Start([] { throw std::runtime_error("out of memory"); }, [&done] { ++done; });
    ASSERT_TRUE(worker.WaitIdle(5000));
    const std::exception_ptr failure = worker.TakeFailure();
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), std::runtime_error);
    EXPECT_FALSE(worker.TakeFailure());

    int ran = 0;
    worker.Start([&ran] { ran = 7; }, [&done] { ++done; });
    ASSERT_TRUE(worker.WaitIdle(5000));
    EXPECT_EQ(ran, 7);
    EXPECT_FALSE(worker.TakeFailure());
    worker.Stop();
    EXPECT_EQ(done, 2);
}

}  // namespace

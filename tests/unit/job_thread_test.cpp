// The worker thread of a window: one job at a time, `done` once it counts as idle, and a stop
// that lets a job already handed over finish. Under ThreadSanitizer these also check that what a
// job wrote is seen by the thread that waited for it.
#include "job_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(JobThread, RunsJobsOneAfterTheOtherAndIsIdleWhenDoneRuns) {
    JobThread worker;
    std::vector<int> order;  // written by the jobs, read here after each wait
    std::atomic<int> dones{0}, idleInDone{0};
    for (int i = 0; i < 3; ++i) {
        worker.Start([&order, i] { order.push_back(i); },
                     [&] {
                         idleInDone += worker.Idle() ? 1 : 0;
                         ++dones;
                     });
        ASSERT_TRUE(worker.WaitIdle(5000));
        // The next job only once this one's `done` has looked.
        while (dones.load() <= i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    worker.Stop();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(idleInDone.load(), 3);
}

TEST(JobThread, WaitIdleTimesOutWhileAJobRunsAndStopWaitsForIt) {
    JobThread worker;
    std::atomic<bool> release{false};
    std::string result;
    worker.Start(
        [&] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            result = "finished";
        },
        nullptr);
    EXPECT_FALSE(worker.WaitIdle(20));
    EXPECT_FALSE(worker.Idle());
    std::thread releaser([&release] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release = true;
    });
    worker.Stop();
    releaser.join();
    EXPECT_EQ(result, "finished");
    EXPECT_TRUE(worker.Idle());
    worker.Stop();  // a second stop does nothing
}

TEST(JobThread, AJobHandedOverJustBeforeTheStopStillRuns) {
    std::atomic<int> runs{0}, dones{0};
    {
        JobThread worker;
        worker.Start([&runs] { ++runs; }, [&dones] { ++dones; });
    }  // the destructor stops the thread
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(dones.load(), 1);
}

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

// A pool of threads shared by every window of the process, for long number work that splits into
// independent pieces (prime candidates, halves of a product tree, halves of a decimal text).
//
// Work is handed to the pool through a TaskGroup: Run() queues a task, Wait() runs queued tasks
// of its own group on the calling thread while the pool's threads take the others, and returns
// once every task has ended. A waiting thread only ever runs tasks of the group it waits for, so
// a window never finds itself inside another window's long task when its own cancel comes.
//
// Cancellation: a group takes the cancel token of the thread that creates it (the one a
// CancelScope set there) and runs every task under a scope of that same token, so the routines
// deep inside a task see the window's token as they would on the window's worker; a cancelled
// token also keeps queued tasks from starting. Exceptions: the first exception a task throws is
// kept, the group's queued tasks are dropped, and Wait() rethrows it once every running task has
// ended. No task outlives its group: left without Wait() (an exception of the caller's own on its
// way), the destructor drops the tasks not yet started and waits for the running ones.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "cancel.h"

class WorkPool {
  public:
    // `threads` is the number of threads that work at once, the caller's included: 1 runs every
    // task on the thread that waits for it, n starts n - 1 threads of the pool's own.
    explicit WorkPool(unsigned threads);
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    unsigned Threads() const { return threads_; }
    // Tasks of this pool running now, on its threads or on threads waiting for their group.
    size_t Running() const { return running_.load(); }

    // The process's pool: as many threads as the machine has cores, or NUMARIX_THREADS when that
    // holds a number from 1 to 256.
    static WorkPool& Shared();
    // The pool a TaskGroup made on this thread uses: the one a PoolScope set here (tasks run with
    // their group's pool), else Shared().
    static WorkPool& Current();

    struct Group;  // a TaskGroup's shared state, kept alive by the queue while it is queued

  private:
    friend class TaskGroup;
    friend void RunTaken(Group& g, std::function<void()>& task);
    void Enqueue(const std::shared_ptr<Group>& group);
    void Work();

    unsigned threads_;
    std::atomic<size_t> running_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Group>> queue_;  // one entry per queued task
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

// Makes groups created on this thread (and inside their tasks) use `pool`, for as long as it
// lives: tests and benchmarks compare one thread with several in one process.
class PoolScope {
  public:
    explicit PoolScope(WorkPool& pool);
    ~PoolScope();
    PoolScope(const PoolScope&) = delete;
    PoolScope& operator=(const PoolScope&) = delete;

  private:
    WorkPool* previous_;
};

class TaskGroup {
  public:
    // Tasks run under the creating thread's current cancel token, and under that pool.
    TaskGroup();
    explicit TaskGroup(WorkPool& pool);
    ~TaskGroup();
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    // Number of threads that may work on this group at once (1: everything on the caller).
    unsigned Threads() const { return pool_.Threads(); }

    void Run(std::function<void()> task);
    // Helps with the group's queued tasks, waits for those running elsewhere, then rethrows the
    // first exception a task threw. The group may be given new tasks afterwards.
    void Wait();

  private:
    WorkPool& pool_;
    std::shared_ptr<WorkPool::Group> group_;
};

// Runs body(0), ..., body(count - 1) on the group's threads, in any order, and waits for all.
// For searches and maps whose pieces decide nothing about each other.
void ParallelFor(size_t count, const std::function<void(size_t)>& body);

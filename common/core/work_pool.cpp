#include "work_pool.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>

struct WorkPool::Group {
    WorkPool* pool = nullptr;
    const CancelToken* cancel = nullptr;  // the creating thread's token, if it had one
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::function<void()>> queued;
    size_t running = 0;
    std::exception_ptr failure;
};

namespace {

thread_local WorkPool* t_pool = nullptr;

unsigned ThreadsFromEnvironment() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const char* text = std::getenv("NUMARIX_THREADS");
    if (!text || !*text) return cores;
    char* end = nullptr;
    const long asked = std::strtol(text, &end, 10);
    if (*end != '\0' || asked < 1 || asked > 256) return cores;
    return static_cast<unsigned>(asked);
}

// Takes one queued task of the group, or nothing when none is left (or the group failed, or its
// token was cancelled: then the rest is dropped).
bool TakeTask(WorkPool::Group& g, std::function<void()>& task) {
    std::lock_guard<std::mutex> lock(g.mutex);
    if (g.queued.empty()) return false;
    if (g.failure || (g.cancel && g.cancel->Cancelled())) {
        if (!g.failure && g.cancel) g.failure = std::make_exception_ptr(OperationCancelled{});
        g.queued.clear();
        if (g.running == 0) g.idle.notify_all();
        return false;
    }
    task = std::move(g.queued.front());
    g.queued.pop_front();
    ++g.running;
    return true;
}

}  // namespace

// Runs a taken task under the group's token and pool, and records how it ended.
void RunTaken(WorkPool::Group& g, std::function<void()>& task) {
    std::exception_ptr thrown;
    ++g.pool->running_;
    {
        WorkPool* const savedPool = t_pool;
        t_pool = g.pool;
        const CancelToken* const savedCancel = t_currentCancel;
        t_currentCancel = g.cancel;
        try {
            task();
        } catch (...) {
            thrown = std::current_exception();
        }
        t_currentCancel = savedCancel;
        t_pool = savedPool;
    }
    task = nullptr;  // what it holds goes before the group hears of the end
    --g.pool->running_;
    std::lock_guard<std::mutex> lock(g.mutex);
    if (thrown && !g.failure) {
        g.failure = thrown;
        g.queued.clear();
    }
    if (--g.running == 0) g.idle.notify_all();
}

WorkPool::WorkPool(unsigned threads) : threads_(std::max(1u, threads)) {
    for (unsigned i = 1; i < threads_; ++i) workers_.emplace_back([this] { Work(); });
}

WorkPool::~WorkPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

WorkPool& WorkPool::Shared() {
    static WorkPool pool(ThreadsFromEnvironment());
    return pool;
}

WorkPool& WorkPool::Current() { return t_pool ? *t_pool : Shared(); }

void WorkPool::Enqueue(const std::shared_ptr<Group>& group) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(group);
    }
    wake_.notify_one();
}

void WorkPool::Work() {
    for (;;) {
        std::shared_ptr<Group> group;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and nothing left
            group = std::move(queue_.front());
            queue_.pop_front();
        }
        // The entry may be stale: the waiting thread took the task itself.
        std::function<void()> task;
        if (TakeTask(*group, task)) RunTaken(*group, task);
    }
}

PoolScope::PoolScope(WorkPool& pool) : previous_(t_pool) { t_pool = &pool; }

PoolScope::~PoolScope() { t_pool = previous_; }

TaskGroup::TaskGroup() : TaskGroup(WorkPool::Current()) {}

TaskGroup::TaskGroup(WorkPool& pool) : pool_(pool), group_(std::make_shared<WorkPool::Group>()) {
    group_->pool = &pool;
    group_->cancel = t_currentCancel;
}

TaskGroup::~TaskGroup() {
    // Left without Wait(), the caller no longer wants the queued tasks (an exception of its own
    // is on its way): they are dropped, and only the running ones are waited for.
    WorkPool::Group& g = *group_;
    std::unique_lock<std::mutex> lock(g.mutex);
    g.queued.clear();
    g.idle.wait(lock, [&g] { return g.running == 0; });
}

void TaskGroup::Run(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(group_->mutex);
        if (group_->failure) return;  // the group's work has failed; Wait() will say so
        group_->queued.push_back(std::move(task));
    }
    group_->idle.notify_all();  // a thread waiting for the group may take it
    if (pool_.Threads() > 1) pool_.Enqueue(group_);
}

void TaskGroup::Wait() {
    WorkPool::Group& g = *group_;
    std::function<void()> task;
    std::exception_ptr failure;
    for (;;) {
        if (TakeTask(g, task)) {
            RunTaken(g, task);
            continue;
        }
        // Running tasks may still queue more; those are taken here as well.
        std::unique_lock<std::mutex> lock(g.mutex);
        g.idle.wait(lock, [&g] { return g.running == 0 || !g.queued.empty(); });
        if (g.running == 0 && g.queued.empty()) {
            failure = g.failure;
            g.failure = nullptr;
            break;
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void ParallelFor(size_t count, const std::function<void(size_t)>& body) {
    if (count == 0) return;
    std::atomic<size_t> next{0};
    TaskGroup group;
    const size_t workers = std::min<size_t>(count, group.Threads());
    for (size_t w = 0; w < workers; ++w) {
        group.Run([&] {
            for (size_t i = next++; i < count; i = next++) {
                CheckCurrentCancel();
                body(i);
            }
        });
    }
    group.Wait();
}

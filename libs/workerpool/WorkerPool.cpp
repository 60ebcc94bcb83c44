#include "WorkerPool.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <pthread.h>

namespace workerpool {

namespace {

// A hundred default 8 MB stacks are more than glibc keeps for reuse; unmapping them flushes the
// TLBs of every core. A job needs room for a name lookup at most.
constexpr size_t kStack = 256 * 1024;

struct Call
{
    const std::function<void()>* job = nullptr;
    unsigned wanted = 0;   // copies for the pool's threads
    unsigned started = 0;
    unsigned finished = 0;
    std::condition_variable done;
};

struct State
{
    std::mutex mutex;
    std::condition_variable work;
    std::deque<Call*> calls; // with copies no thread has taken yet
    unsigned unclaimed = 0;  // those copies, over all calls
    unsigned idle = 0;       // threads waiting for work, and those being started
    unsigned threads = 0;
    std::chrono::milliseconds idleExit{10000};
};

// Never destroyed before its threads: each holds a reference, so a thread still waiting when the
// program's statics are torn down waits on live memory.
const std::shared_ptr<State>& Shared()
{
    static const std::shared_ptr<State> state = std::make_shared<State>();
    return state;
}

void Serve(State& s)
{
    std::unique_lock lock(s.mutex);
    for (;;) {
        const auto idleSince = std::chrono::steady_clock::now();
        while (s.calls.empty()) {
            if (s.work.wait_until(lock, idleSince + s.idleExit) == std::cv_status::timeout && s.calls.empty() &&
                std::chrono::steady_clock::now() >= idleSince + s.idleExit) {
                --s.idle;
                --s.threads;
                return;
            }
        }
        --s.idle;
        Call* call = s.calls.front();
        ++call->started;
        --s.unclaimed;
        if (call->started == call->wanted)
            s.calls.pop_front();
        lock.unlock();
        (*call->job)();
        lock.lock();
        ++call->finished;
        // Under the lock: the caller cannot return (and end `call`) before this is done.
        call->done.notify_all();
        ++s.idle;
    }
}

void* ThreadMain(void* arg)
{
    const std::unique_ptr<std::shared_ptr<State>> state(static_cast<std::shared_ptr<State>*>(arg));
    Serve(**state);
    return nullptr;
}

// Starts up to `count` threads, already counted as idle; takes back the count of those that failed.
void Start(const std::shared_ptr<State>& state, unsigned count)
{
    unsigned failed = count;
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) == 0) {
        pthread_attr_setstacksize(&attr, kStack);
        pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
        for (; failed > 0; --failed) {
            auto ref = std::make_unique<std::shared_ptr<State>>(state);
            pthread_t t{};
            if (pthread_create(&t, &attr, &ThreadMain, ref.get()) != 0)
                break;
            static_cast<void>(ref.release()); // the thread owns it now
        }
        pthread_attr_destroy(&attr);
    }
    if (failed > 0) {
        const std::lock_guard lock(state->mutex);
        state->idle -= failed;
        state->threads -= failed;
    }
}

} // namespace

void RunOnWorkers(const std::function<void()>& job, unsigned width)
{
    if (width <= 1) {
        job();
        return;
    }
    const std::shared_ptr<State>& state = Shared();
    State& s = *state;
    Call call;
    call.job = &job;
    call.wanted = width - 1;
    unsigned toStart = 0;
    {
        const std::lock_guard lock(s.mutex);
        s.calls.push_back(&call);
        s.unclaimed += call.wanted;
        // Every copy gets a thread now: one waiting for a busy thread would not overlap its wait.
        if (s.unclaimed > s.idle) {
            toStart = s.unclaimed - s.idle;
            s.idle += toStart;
            s.threads += toStart;
        }
    }
    s.work.notify_all();
    if (toStart > 0)
        Start(state, toStart);
    job();
    std::unique_lock lock(s.mutex);
    // The work is taken by now; copies no thread has picked up are not needed any more.
    for (auto it = s.calls.begin(); it != s.calls.end(); ++it) {
        if (*it == &call) {
            s.unclaimed -= call.wanted - call.started;
            call.wanted = call.started;
            s.calls.erase(it);
            break;
        }
    }
    call.done.wait(lock, [&] { return call.finished == call.started; });
}

unsigned PoolThreads()
{
    const std::lock_guard lock(Shared()->mutex);
    return Shared()->threads;
}

void SetIdleExit(std::chrono::milliseconds idle)
{
    {
        const std::lock_guard lock(Shared()->mutex);
        Shared()->idleExit = idle;
    }
    Shared()->work.notify_all(); // idle threads measure their time against the new one
}

} // namespace workerpool

#include <WorkerPool.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Every copy waits until `expected` copies have arrived: it passes only when all run at once.
class Rendezvous
{
public:
    explicit Rendezvous(unsigned expected) : m_expected(expected) {}
    bool Arrive()
    {
        std::unique_lock lock(m_mutex);
        ++m_arrived;
        m_all.notify_all();
        return m_all.wait_for(lock, 10s, [&] { return m_arrived >= m_expected; });
    }
    unsigned Arrived()
    {
        const std::lock_guard lock(m_mutex);
        return m_arrived;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_all;
    unsigned m_expected;
    unsigned m_arrived = 0;
};

} // namespace

// One device waiting must not hold up another's connection: a copy never waits for a busy
// thread, also while a second caller uses the pool at the same time.
TEST(WorkerPool, EveryCopyRunsAtOnceAlsoWithTwoCallers)
{
    constexpr unsigned kWidth = 40;
    Rendezvous all(2 * kWidth);
    std::atomic<unsigned> failed{0};
    const std::function<void()> job = [&] {
        if (!all.Arrive())
            ++failed;
    };
    std::thread other([&] { workerpool::RunOnWorkers(job, kWidth); });
    workerpool::RunOnWorkers(job, kWidth);
    other.join();
    EXPECT_EQ(all.Arrived(), 2 * kWidth);
    EXPECT_EQ(failed.load(), 0u);
}

// Returns only when every copy is done, and the next call takes the same threads.
TEST(WorkerPool, WaitsForItsCopiesAndKeepsTheThreads)
{
    constexpr unsigned kWidth = 30;
    std::atomic<unsigned> done{0};
    const std::function<void()> slow = [&] {
        std::this_thread::sleep_for(20ms);
        ++done;
    };
    workerpool::RunOnWorkers(slow, kWidth);
    EXPECT_EQ(done.load(), kWidth);
    const unsigned threads = workerpool::PoolThreads();
    EXPECT_GE(threads, kWidth - 1);

    done = 0;
    workerpool::RunOnWorkers(slow, kWidth);
    EXPECT_EQ(done.load(), kWidth);
    EXPECT_EQ(workerpool::PoolThreads(), threads);

    // Width 1 (and 0) is the caller alone.
    done = 0;
    workerpool::RunOnWorkers(slow, 1);
    workerpool::RunOnWorkers(slow, 0);
    EXPECT_EQ(done.load(), 2u);
}

// A work list shared by the copies is drained once, whatever the width.
TEST(WorkerPool, CopiesShareAWorkList)
{
    for (const unsigned width : {2u, 7u, 64u}) {
        std::vector<std::atomic<int>> seen(500);
        std::atomic<size_t> next{0};
        const std::function<void()> job = [&] {
            for (size_t i = next++; i < seen.size(); i = next++)
                ++seen[i];
        };
        workerpool::RunOnWorkers(job, width);
        for (size_t i = 0; i < seen.size(); ++i)
            ASSERT_EQ(seen[i].load(), 1) << "width " << width << ", item " << i;
    }
}

// Idle threads end, so a program that wrote many devices once does not keep them.
TEST(WorkerPool, IdleThreadsEnd)
{
    workerpool::SetIdleExit(100ms);
    const std::function<void()> nothing = [] {};
    workerpool::RunOnWorkers(nothing, 16);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (workerpool::PoolThreads() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(workerpool::PoolThreads(), 0u);
    workerpool::SetIdleExit(10s);
}

// What the machine charges for the operations a distribution is made of, so that the
// distribution's figures can be read against it: a system call, a wake-up of a thread on the
// same core and across cores, a page touched for the first time, and making small files
// durable one by one against one large file of the same size.
//
//   bench-machine-costs [FOLDER]     FOLDER: where the files go (default: the temporary folder)
#include "SelfCpu.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

void Pin(int cpu)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

double SyscallUs()
{
    constexpr int kCalls = 200000;
    const auto start = Clock::now();
    for (int i = 0; i < kCalls; ++i)
        syscall(SYS_getppid);
    return Ms(start) * 1e3 / kCalls;
}

// One round trip: two wake-ups through a pair of pipes.
double PingPongUs(int cpuA, int cpuB)
{
    constexpr int kRounds = 20000;
    int there[2], back[2];
    if (pipe(there) != 0 || pipe(back) != 0)
        return -1;
    std::thread peer([&] {
        Pin(cpuB);
        char c = 0;
        for (int i = 0; i < kRounds; ++i)
            if (read(there[0], &c, 1) != 1 || write(back[1], &c, 1) != 1)
                break;
    });
    Pin(cpuA);
    char c = 0;
    const auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i)
        if (write(there[1], &c, 1) != 1 || read(back[0], &c, 1) != 1)
            break;
    const double us = Ms(start) * 1e3 / kRounds;
    peer.join();
    for (const int fd : {there[0], there[1], back[0], back[1]})
        close(fd);
    return us;
}

double FirstTouchUs()
{
    constexpr size_t kPages = 4000;
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    auto* p = static_cast<char*>(mmap(nullptr, kPages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (p == MAP_FAILED)
        return -1;
    const auto start = Clock::now();
    for (size_t i = 0; i < kPages; ++i)
        p[i * page] = 1;
    const double us = Ms(start) * 1e3 / double(kPages);
    munmap(p, kPages * page);
    return us;
}

struct Durable
{
    double cpuMs = 0;
    double wallMs = 0;
};

// `files` new files of `pieces` × 82 KB each, written, each fsynced, then the folder once.
Durable WriteDurable(const std::string& folder, int files, int pieces, int round)
{
    const std::vector<char> data(82 * 1000, 'x');
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const double cpu = SelfCpuMs();
    const auto start = Clock::now();
    for (int i = 0; i < files; ++i) {
        const std::string path = folder + "/cost-" + std::to_string(round) + "-" + std::to_string(i);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            continue;
        bool ok = true;
        for (int k = 0; k < pieces && ok; ++k)
            ok = write(fd, data.data(), data.size()) == ssize_t(data.size());
        if (!ok || fsync(fd) != 0)
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
        close(fd);
    }
    fsync(dir);
    Durable d{SelfCpuMs() - cpu, Ms(start)};
    for (int i = 0; i < files; ++i)
        unlink((folder + "/cost-" + std::to_string(round) + "-" + std::to_string(i)).c_str());
    close(dir);
    return d;
}

} // namespace

int main(int argc, char** argv)
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = argc > 1 ? argv[1] : (tmp && *tmp ? tmp : "/tmp");
    const int cpus = int(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    std::printf("system call                    %7.2f us\n", SyscallUs());
    std::printf("wake-up round trip, same core  %7.2f us\n", PingPongUs(0, 0));
    if (cpus > 1)
        std::printf("wake-up round trip, two cores  %7.2f us\n", PingPongUs(0, 1));
    std::printf("page touched the first time    %7.2f us\n", FirstTouchUs());
    for (int round = 0; round < 3; ++round) {
        const Durable many = WriteDurable(folder, 100, 1, round * 2);
        const Durable one = WriteDurable(folder, 1, 100, round * 2 + 1);
        std::printf("100 files of 82 KB, each synced: %6.1f ms CPU, %6.1f ms wall\n", many.cpuMs, many.wallMs);
        std::printf("one file of 8.2 MB, synced:      %6.1f ms CPU, %6.1f ms wall\n", one.cpuMs, one.wallMs);
    }
    return 0;
}

#include "SafeFile.h"

#include <WorkerPool.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace safefile {

namespace {

constexpr char kTempSuffix[] = ".tmp";
constexpr size_t kRandomChars = 6;

struct Target
{
    std::string folder;
    std::string name;
};

Target SplitPath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string RandomChars()
{
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    uint8_t raw[kRandomChars] = {};
    if (getrandom(raw, sizeof raw, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof raw)) {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        uint64_t x = static_cast<uint64_t>(t.tv_nsec) ^ (static_cast<uint64_t>(getpid()) << 20);
        for (uint8_t& b : raw) {
            x = x * 6364136223846793005ull + 1442695040888963407ull;
            b = static_cast<uint8_t>(x >> 56);
        }
    }
    std::string out;
    for (const uint8_t b : raw)
        out.push_back(kChars[b % (sizeof kChars - 1)]);
    return out;
}

std::string TemporaryName(const std::string& name, const std::string& random)
{
    return "." + name + "." + random + kTempSuffix;
}

bool Older(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// A temporary file whose writer died: the writer holds a lock on it for as long as it runs,
// so a file older than this write whose lock can be taken is left over.
void SweepStale(int dir, const Target& t, const timespec& started)
{
    const int listFd = dup(dir);
    if (listFd < 0)
        return;
    DIR* list = fdopendir(listFd);
    if (!list) {
        close(listFd);
        return;
    }
    const std::string path = t.folder + "/" + t.name;
    while (const dirent* e = readdir(list)) {
        const std::string entry = e->d_name;
        if (!IsTemporaryOf(path, entry))
            continue;
        const int fd = openat(dir, entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat st
        {
        };
        struct stat now
        {
        };
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && Older(st.st_mtim, started) &&
            flock(fd, LOCK_EX | LOCK_NB) == 0 && fstatat(dir, entry.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            now.st_dev == st.st_dev && now.st_ino == st.st_ino)
            unlinkat(dir, entry.c_str(), 0);
        close(fd);
    }
    closedir(list);
}

bool WriteAll(int fd, const uint8_t* p, size_t n)
{
    while (n > 0) {
        const ssize_t w = write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            if (w == 0)
                errno = ENOSPC;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// Content, permissions, flush: every step checked.
bool Fill(int fd, const void* data, size_t size, int chmodTo, bool sync)
{
    return (chmodTo < 0 || fchmod(fd, static_cast<mode_t>(chmodTo)) == 0) &&
           WriteAll(fd, static_cast<const uint8_t*>(data), size) && (!sync || fsync(fd) == 0);
}

bool CloseChecked(int fd, bool ok)
{
    const int saved = errno;
    const bool closed = close(fd) == 0;
    if (!ok)
        errno = saved;
    return ok && closed;
}

enum class Unnamed { Done, Failed, Unsupported };

// O_TMPFILE: the file has no name until it is complete, so a kill leaves nothing behind.
Unnamed WriteUnnamed(int dir, const Target& t, const void* data, size_t size, unsigned createMode, int chmodTo,
                     bool sync)
{
    const int fd = openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, static_cast<mode_t>(createMode));
    if (fd < 0)
        return Unnamed::Unsupported;
    flock(fd, LOCK_EX);
    if (!Fill(fd, data, size, chmodTo, sync)) {
        CloseChecked(fd, false);
        return Unnamed::Failed;
    }
    // A name of its own first: linkat cannot replace the target, rename can.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    std::string tmp;
    int linked = -1;
    for (int attempt = 0; attempt < 16 && linked != 0; ++attempt) {
        tmp = TemporaryName(t.name, RandomChars());
        linked = linkat(AT_FDCWD, self.c_str(), dir, tmp.c_str(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno != EEXIST)
            break;
    }
    if (linked != 0) {
        CloseChecked(fd, false);
        return Unnamed::Unsupported; // no /proc, or a file system without links
    }
    const bool renamed = renameat(dir, tmp.c_str(), dir, t.name.c_str()) == 0;
    if (!renamed)
        unlinkat(dir, tmp.c_str(), 0);
    return CloseChecked(fd, renamed) ? Unnamed::Done : Unnamed::Failed;
}

bool WriteNamed(int dir, const Target& t, const void* data, size_t size, unsigned createMode, int chmodTo, bool sync)
{
    std::string tmp = t.folder + "/" + TemporaryName(t.name, std::string(kRandomChars, 'X'));
    const int fd = mkostemps(tmp.data(), static_cast<int>(sizeof kTempSuffix - 1), O_CLOEXEC);
    if (fd < 0)
        return false;
    flock(fd, LOCK_EX);
    const std::string entry = tmp.substr(t.folder.size() + 1);
    // mkostemps creates 0600; a new file gets the mode it would have had when created directly.
    if (chmodTo < 0) {
        const mode_t mask = umask(0);
        umask(mask);
        chmodTo = static_cast<int>(createMode & ~mask);
    }
    bool ok = Fill(fd, data, size, chmodTo, sync);
    ok = CloseChecked(fd, ok);
    ok = ok && renameat(dir, entry.c_str(), dir, t.name.c_str()) == 0;
    if (!ok) {
        const int saved = errno;
        unlinkat(dir, entry.c_str(), 0);
        errno = saved;
    }
    return ok;
}

} // namespace

bool IsTemporaryOf(const std::string& path, const std::string& entryName)
{
    const std::string name = SplitPath(path).name;
    const size_t head = name.size() + 2; // "." NAME "."
    const size_t suffix = sizeof kTempSuffix - 1;
    if (entryName.size() != head + kRandomChars + suffix || entryName[0] != '.' ||
        entryName.compare(1, name.size(), name) != 0 || entryName[head - 1] != '.' ||
        entryName.compare(head + kRandomChars, suffix, kTempSuffix) != 0)
        return false;
    for (size_t i = head; i < head + kRandomChars; ++i)
        if (!IsNameChar(entryName[i]))
            return false;
    return true;
}

OpenStatus OpenRegular(const std::string& path, int& fd)
{
    struct stat st
    {
    };
    if (stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? OpenStatus::NotFound : OpenStatus::Failed;
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return OpenStatus::Failed; // unreadable as a file, not a foreign one
    }
    if (!S_ISREG(st.st_mode))
        return OpenStatus::NotRegular;
    // O_NONBLOCK: should the name be swapped for a FIFO after the check, open still returns.
    const int f = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (f < 0)
        return errno == ENOENT ? OpenStatus::NotFound : OpenStatus::Failed;
    if (fstat(f, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(f);
        return OpenStatus::NotRegular;
    }
    fcntl(f, F_SETFL, fcntl(f, F_GETFL) & ~O_NONBLOCK);
    fd = f;
    return OpenStatus::Ok;
}

bool WriteAtomic(const std::string& path, const void* data, size_t size, const WriteOptions& options)
{
    const Target t = SplitPath(path);
    if (t.name.empty() || t.name == "." || t.name == "..") {
        errno = EINVAL;
        return false;
    }
    timespec started{};
    clock_gettime(CLOCK_REALTIME, &started);
    const int dir = open(t.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    if (options.sweep)
        SweepStale(dir, t, started);

    // chmodTo < 0: a new file, created with createMode minus the umask.
    int chmodTo = -1;
    struct stat st
    {
    };
    const bool exists = fstatat(dir, t.name.c_str(), &st, 0) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        close(dir);
        errno = EINVAL; // a FIFO or device is not replaced by a file
        return false;
    }
    if (options.forceMode)
        chmodTo = static_cast<int>(options.newMode & 07777);
    else if (exists)
        chmodTo = static_cast<int>(st.st_mode & 07777);
    const unsigned createMode = options.forceMode ? 0600 : options.newMode;

    bool ok = false;
    switch (WriteUnnamed(dir, t, data, size, createMode, chmodTo, options.sync)) {
    case Unnamed::Done:
        ok = true;
        break;
    case Unnamed::Failed:
        ok = false;
        break;
    case Unnamed::Unsupported:
        ok = WriteNamed(dir, t, data, size, createMode, chmodTo, options.sync);
        break;
    }
    const int saved = errno;
    if (ok && options.sync)
        fsync(dir);
    close(dir);
    errno = saved;
    return ok;
}

bool SyncFiles(const std::vector<std::string>& paths, std::vector<bool>& durable)
{
    // One fsync after the other would wait for one journal commit each; side by side the file
    // system takes many of them into one commit.
    constexpr size_t kSyncers = 16;
    std::vector<char> done(paths.size(), 0);
    std::atomic<size_t> next{0};
    const std::function<void()> work = [&] {
        for (size_t i = next++; i < paths.size(); i = next++) {
            const int fd = open(paths[i].c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            if (fd < 0)
                continue;
            struct stat st
            {
            };
            const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && fsync(fd) == 0;
            done[i] = CloseChecked(fd, ok) ? 1 : 0;
        }
    };
    workerpool::RunOnWorkers(work, unsigned(std::min(kSyncers, paths.size())));
    durable.assign(done.begin(), done.end());
    return std::find(done.begin(), done.end(), 0) == done.end();
}

bool SyncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    return CloseChecked(fd, fsync(fd) == 0);
}

} // namespace safefile

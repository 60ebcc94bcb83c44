#include "SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/uio.h>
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

// Removes one temporary file of a dead writer (see SweepStale).
void SweepOne(int dir, const std::string& entry, const timespec& started)
{
    const int fd = openat(dir, entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return;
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

// A temporary file whose writer died: the writer holds a lock on it for as long as it runs,
// so a file older than this write whose lock can be taken is left over.
void SweepStale(int dir, const Target& t, const timespec& started)
{
    // Listed on the folder's own descriptor (its position matters to nothing else here): a
    // directory stream of its own costs five more system calls on every write.
    const std::string path = t.folder + "/" + t.name;
    alignas(dirent64) char buffer[8192];
    for (;;) {
        const ssize_t n = getdents64(dir, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const dirent64*>(buffer + at);
            at += e->d_reclen;
            const std::string entry = e->d_name;
            if (IsTemporaryOf(path, entry))
                SweepOne(dir, entry, started);
        }
    }
}

// Every piece whole, in as few calls as the kernel allows; a short write resumes where it stopped.
bool WriteAll(int fd, const std::vector<Piece>& pieces)
{
    std::vector<iovec> left;
    left.reserve(pieces.size());
    for (const Piece& p : pieces)
        if (p.size > 0)
            left.push_back({const_cast<void*>(p.data), p.size});
    size_t first = 0;
    while (first < left.size()) {
        const int count = static_cast<int>(std::min<size_t>(left.size() - first, IOV_MAX));
        const ssize_t w = writev(fd, left.data() + first, count);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            if (w == 0)
                errno = ENOSPC;
            return false;
        }
        size_t done = static_cast<size_t>(w);
        while (first < left.size() && done >= left[first].iov_len)
            done -= left[first++].iov_len;
        if (done > 0) {
            left[first].iov_base = static_cast<uint8_t*>(left[first].iov_base) + done;
            left[first].iov_len -= done;
        }
    }
    return true;
}

// Content, permissions, flush: every step checked.
bool Fill(int fd, const std::vector<Piece>& pieces, int chmodTo)
{
    return (chmodTo < 0 || fchmod(fd, static_cast<mode_t>(chmodTo)) == 0) && WriteAll(fd, pieces) &&
           fsync(fd) == 0;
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
Unnamed WriteUnnamed(int dir, const Target& t, const std::vector<Piece>& pieces, unsigned createMode, int chmodTo)
{
    const int fd = openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, static_cast<mode_t>(createMode));
    if (fd < 0)
        return Unnamed::Unsupported;
    flock(fd, LOCK_EX);
    if (!Fill(fd, pieces, chmodTo)) {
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

bool WriteNamed(int dir, const Target& t, const std::vector<Piece>& pieces, unsigned createMode, int chmodTo)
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
    bool ok = Fill(fd, pieces, chmodTo);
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
    // O_NONBLOCK was the only status flag it was opened with: clearing all needs no F_GETFL.
    fcntl(f, F_SETFL, 0);
    fd = f;
    return OpenStatus::Ok;
}

bool WriteAtomic(const std::string& path, const void* data, size_t size, const WriteOptions& options)
{
    return WriteAtomic(path, std::vector<Piece>{{data, size}}, options);
}

bool WriteAtomic(const std::string& path, const std::vector<Piece>& pieces, const WriteOptions& options)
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
    switch (WriteUnnamed(dir, t, pieces, createMode, chmodTo)) {
    case Unnamed::Done:
        ok = true;
        break;
    case Unnamed::Failed:
        ok = false;
        break;
    case Unnamed::Unsupported:
        ok = WriteNamed(dir, t, pieces, createMode, chmodTo);
        break;
    }
    const int saved = errno;
    if (ok && options.syncFolder)
        fsync(dir);
    close(dir);
    errno = saved;
    return ok;
}

bool SyncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    return CloseChecked(fd, fsync(fd) == 0);
}

bool SyncFile(const std::string& path)
{
    int fd = -1;
    if (OpenRegular(path, fd) != OpenStatus::Ok)
        return false;
    return CloseChecked(fd, fsync(fd) == 0);
}

} // namespace safefile

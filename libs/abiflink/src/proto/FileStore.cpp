#include "FileStore.h"

#include "Book.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace abif {

namespace {
// Slicing-by-8 tables: eight bytes per step instead of one.
std::array<std::array<uint32_t, 256>, 8> MakeCrcTables()
{
    std::array<std::array<uint32_t, 256>, 8> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (uint32_t i = 0; i < 256; ++i)
        for (size_t s = 1; s < 8; ++s)
            t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
    return t;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
} // namespace

uint32_t Crc32(ByteView data, uint32_t crc)
{
    static const auto t = MakeCrcTables();
    crc = ~crc;
    const uint8_t* p = data.data();
    size_t n = data.size();
    while (n >= 8) {
        const uint32_t lo = GetLe32(p) ^ crc;
        const uint32_t hi = GetLe32(p + 4);
        crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^ t[3][hi & 0xFF] ^
              t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
        p += 8;
        n -= 8;
    }
    while (n--)
        crc = t[0][(crc ^ *p++) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

Bytes WrapContainer(const char (&magic)[9], ByteView payload)
{
    Bytes out(kContainerHeaderSize + payload.size(), 0);
    std::memcpy(out.data(), magic, 8);
    PutLe16(out.data() + 8, kContainerVersion);
    PutLe32(out.data() + 12, static_cast<uint32_t>(payload.size()));
    if (!payload.empty())
        std::memcpy(out.data() + kContainerHeaderSize, payload.data(), payload.size());
    PutLe32(out.data() + 16, Crc32(payload, Crc32(ByteView(out.data(), 16))));
    return out;
}

Bytes WrapBook(const char (&magic)[9], const Book& book, uint32_t mask)
{
    Bytes out;
    size_t size = kContainerHeaderSize;
    for (int ki = 0; ki < kKindCount; ++ki)
        size += 7 + book.Raw(static_cast<Kind>(ki)).size();
    out.reserve(size);
    out.resize(kContainerHeaderSize, 0);
    SerializeBook(book, out, mask);
    const size_t payload = out.size() - kContainerHeaderSize;
    std::memcpy(out.data(), magic, 8);
    PutLe16(out.data() + 8, kContainerVersion);
    PutLe32(out.data() + 12, static_cast<uint32_t>(payload));
    PutLe32(out.data() + 16, Crc32(ByteView(out).subspan(kContainerHeaderSize), Crc32(ByteView(out.data(), 16))));
    return out;
}

bool UnwrapContainer(ByteView file, const char (&magic)[9], ByteView& payload)
{
    if (file.size() < kContainerHeaderSize || std::memcmp(file.data(), magic, 8) != 0)
        return false;
    const uint16_t version = GetLe16(file.data() + 8);
    const uint16_t reserved = GetLe16(file.data() + 10);
    const uint32_t length = GetLe32(file.data() + 12);
    const uint32_t crc = GetLe32(file.data() + 16);
    if (version != kContainerVersion || reserved != 0 || length != file.size() - kContainerHeaderSize)
        return false;
    const ByteView body = file.subspan(kContainerHeaderSize);
    if (Crc32(body, Crc32(file.first(16))) != crc)
        return false;
    payload = body;
    return true;
}

ReadStatus ReadWholeFile(const std::string& path, size_t cap, Bytes& out)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? ReadStatus::NotFound : ReadStatus::Failed;
    struct stat st
    {
    };
    ReadStatus status = ReadStatus::Ok;
    Bytes data;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        status = ReadStatus::Failed;
    } else if (static_cast<uint64_t>(st.st_size) > cap) {
        status = ReadStatus::TooLarge;
    } else {
        // One byte of room beyond the size tells a file that grew since fstat.
        data.resize(static_cast<size_t>(st.st_size) + 1);
        size_t off = 0;
        while (off < data.size()) {
            const ssize_t n = read(fd, data.data() + off, data.size() - off);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                status = ReadStatus::Failed;
                break;
            }
            if (n == 0)
                break;
            off += static_cast<size_t>(n);
        }
        if (off > static_cast<size_t>(st.st_size))
            status = ReadStatus::Failed; // changed while being read
        data.resize(off);
    }
    close(fd);
    if (status == ReadStatus::Ok)
        out = std::move(data);
    return status;
}

namespace {
bool WriteAtomic(const std::string& path, ByteView data, unsigned newMode, bool forceMode)
{
    if (path.empty())
        return false;
    std::string tmp = path + ".XXXXXX";
    const int fd = mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = true;
    // Keep the permissions of the file being replaced; a new file gets 0644 minus the umask.
    struct stat st
    {
    };
    if (forceMode) {
        ok = fchmod(fd, newMode) == 0;
    } else if (stat(path.c_str(), &st) == 0) {
        ok = fchmod(fd, st.st_mode & 07777) == 0;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        ok = fchmod(fd, newMode & ~mask) == 0;
    }
    size_t off = 0;
    while (ok && off < data.size()) {
        const ssize_t n = write(fd, data.data() + off, data.size() - off);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            off += static_cast<size_t>(n);
    }
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    ok = ok && rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(tmp.c_str());
        return false;
    }
    const int dir = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}
} // namespace

bool WriteFileAtomic(const std::string& path, ByteView data, unsigned newMode)
{
    return WriteAtomic(path, data, newMode, false);
}

bool WriteFileAtomicPrivate(const std::string& path, ByteView data)
{
    return WriteAtomic(path, data, kPrivateMode, true);
}

} // namespace abif

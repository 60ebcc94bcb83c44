#include "FileStore.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace abif {

namespace {
std::array<uint32_t, 256> MakeCrcTable()
{
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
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
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    crc = ~crc;
    for (const uint8_t b : data)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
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
        data.resize(static_cast<size_t>(st.st_size));
        size_t off = 0;
        for (;;) {
            if (off == data.size())
                data.resize(off + 1); // the file may have grown since fstat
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
            if (off > cap) {
                status = ReadStatus::TooLarge;
                break;
            }
        }
        data.resize(off);
    }
    close(fd);
    if (status == ReadStatus::Ok)
        out = std::move(data);
    return status;
}

bool WriteFileAtomic(const std::string& path, ByteView data)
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
    if (stat(path.c_str(), &st) == 0) {
        ok = fchmod(fd, st.st_mode & 07777) == 0;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        ok = fchmod(fd, 0644 & ~mask) == 0;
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

} // namespace abif

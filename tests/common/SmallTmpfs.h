#pragma once

// A small tmpfs mounted for one test, so that writers can be run into a full disk. Mounting
// needs root (or CAP_SYS_ADMIN); without it Mounted() is false and Reason() says why, for the
// test to skip with.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

class SmallTmpfs
{
public:
    explicit SmallTmpfs(size_t bytes)
    {
        char dir[] = "/tmp/abe-tmpfs-XXXXXX";
        if (!mkdtemp(dir)) {
            m_reason = std::string("no temporary folder: ") + std::strerror(errno);
            return;
        }
        m_dir = dir;
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        if (mount("abe-test", m_dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            m_reason = std::string("cannot mount a tmpfs here (root needed): ") + std::strerror(errno);
            return;
        }
        m_mounted = true;
    }
    ~SmallTmpfs()
    {
        if (m_mounted)
            umount2(m_dir.c_str(), MNT_DETACH);
        if (!m_dir.empty())
            rmdir(m_dir.c_str());
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& Reason() const { return m_reason; }
    const std::string& Dir() const { return m_dir; }
    std::string Path(const std::string& name) const { return m_dir + "/" + name; }

    // Takes every free byte, so that the next write of any size fails with ENOSPC.
    void Fill() const
    {
        const int fd = open(Path(kFiller).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        static const char block[4096] = {};
        while (write(fd, block, sizeof block) > 0) {
        }
        while (write(fd, block, 1) > 0) {
        }
        close(fd);
    }
    void Unfill() const { unlink(Path(kFiller).c_str()); }
    // Mounts it again read-only: a folder nobody writes to, root included.
    bool MakeReadOnly() const
    {
        return m_mounted &&
               mount(nullptr, m_dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

    static constexpr const char* kFiller = ".filler";

private:
    std::string m_dir;
    std::string m_reason;
    bool m_mounted = false;
};

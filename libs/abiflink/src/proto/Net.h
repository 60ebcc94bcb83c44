#pragma once

// Stream sockets with a deadline on every operation.
#include "Protocol.h"

#include <array>
#include <chrono>
#include <initializer_list>
#include <string>
#include <utility>

namespace abif {

using Clock = std::chrono::steady_clock;
using Deadline = Clock::time_point;

class Fd
{
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    Fd(Fd&& o) noexcept : m_fd(std::exchange(o.m_fd, -1)) {}
    Fd& operator=(Fd&& o) noexcept
    {
        if (this != &o) {
            Reset();
            m_fd = std::exchange(o.m_fd, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Reset(); }
    int Get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    void Reset();

private:
    int m_fd = -1;
};

// "127.0.0.2", "127.0.0.2:9150", "[::1]", "[::1]:9150", "::1" or a host name; the port
// stays as given when the text carries none. False for malformed text.
bool SplitHostPort(std::string_view address, std::string& host, uint16_t& port);

// Reads "a.b.c.d" with every part in plain decimal (leading zeros allowed, never octal or hex).
// False for anything else.
bool ParseDecimalIPv4(std::string_view text, uint8_t (&out)[4]);

// A numeric IPv4 host is read as decimal only; any other numeric IPv4 form (octal, hex, fewer
// than four parts) is refused. A host name is looked up within the deadline.
Fd ConnectTcp(const std::string& host, uint16_t port, Deadline deadline);
Fd ConnectUnix(const std::string& path, Deadline deadline);

bool SendAll(int fd, ByteView data, Deadline deadline);
bool RecvExact(int fd, uint8_t* out, size_t size, Deadline deadline);
bool SendFrame(int fd, Msg type, ByteView payload, Deadline deadline);
// One frame whose payload is the parts one after another (at most four).
bool SendFrameParts(int fd, Msg type, std::initializer_list<ByteView> parts, Deadline deadline);
// Reads one frame; a malformed header or an oversized payload fails without reading on.
bool RecvFrame(int fd, Msg& type, Bytes& payload, Deadline deadline);

// Takes a stream's bytes through a small buffer of its own: the short parts of a frame
// (header, greeting, result) come in one call, and a large part goes straight to its
// destination with the bytes after it caught in the buffer.
class Receiver
{
public:
    // The next take waits for the peer before it tries the socket: call it when nothing can
    // have come yet (after a connect or a request), to save a call that only finds nothing.
    void ExpectWait() { m_waitFirst = true; }
    // `whole`: sleep until all of `size` is there rather than wake for each part of it; for
    // bytes the peer sends in several goes, such as a greeting and a later answer.
    bool Take(int fd, uint8_t* out, size_t size, Deadline deadline, bool whole = false);

private:
    std::array<uint8_t, 2048> m_buffer{};
    size_t m_begin = 0;
    size_t m_end = 0;
    bool m_waitFirst = true;
    int m_mark = 1; // the socket's receive low-water mark
};

// Sets O_NONBLOCK and FD_CLOEXEC.
bool MakeNonBlocking(int fd);

} // namespace abif

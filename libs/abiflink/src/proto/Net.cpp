/*
 * Opens TCP and Unix stream sockets and moves bytes and frames over them, with waits bounded by a
 * deadline the caller fixes once. Sockets are non-blocking and transfers pass MSG_DONTWAIT, so
 * apart from name lookup the waiting is done in WaitFor, mostly after an attempt that would have
 * blocked. ConnectTcp sorts the host into decimal IPv4, refused numeric forms, IPv6 and names,
 * then tries the resulting addresses in turn. A transfer that fails may have moved part of its
 * bytes already, so the stream is then no longer at a known frame boundary.
 */
#include "Net.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace abif {

namespace {

int MsLeft(Deadline deadline)
{
    // The cast drops fractions, so less than one millisecond left counts as expired.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // The cap keeps the value within an int. A longer wait is made of several polls: 150 seconds
    // become 60, 60 and 30, as WaitFor asks again after each.
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 60000));
}

// Waits for events on fd; false on time-out or error.
bool WaitFor(int fd, short events, Deadline deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        const int ms = MsLeft(deadline);
        // Once the deadline has passed this fails without polling, even if fd happens to be ready.
        if (ms == 0)
            return false;
        const int rc = poll(&p, 1, ms);
        // Also true for an error or hang-up on fd; the caller's next call on the socket then
        // reports it.
        if (rc > 0)
            return true;
        if (rc < 0 && errno != EINTR)
            return false;
    }
}

Fd FinishConnect(Fd s, const sockaddr* addr, socklen_t len, Deadline deadline)
{
    if (connect(s.Get(), addr, len) == 0)
        return s;
    // After EINTR the connection attempt goes on in the background, so it is waited for like
    // EINPROGRESS and connect is not called again.
    if (errno != EINPROGRESS && errno != EINTR)
        return {};
    if (!WaitFor(s.Get(), POLLOUT, deadline))
        return {};
    // Being writable only says that the attempt has ended; SO_ERROR says whether it succeeded.
    int err = 0;
    socklen_t errLen = sizeof err;
    if (getsockopt(s.Get(), SOL_SOCKET, SO_ERROR, &err, &errLen) != 0 || err != 0)
        return {};
    return s;
}

} // namespace

void Fd::Reset()
{
    if (m_fd >= 0)
        close(m_fd);
    // Makes a second Reset do nothing. Closing the old number again could hit a descriptor opened
    // since.
    m_fd = -1;
}

bool MakeNonBlocking(int fd)
{
    // The present flags are read first so that adding O_NONBLOCK does not clear the others.
    const int fl = fcntl(fd, F_GETFL);
    return fl >= 0 && fcntl(fd, F_SETFL, fl | O_NONBLOCK) == 0 && fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

// "[::1]:80" gives ::1 and 80, "host:80" gives host and 80, and "::1" with its several colons is
// taken whole as a host. Without a port in the text, port keeps the caller's value, which can thus
// be a default. On failure host may already have been changed.
bool SplitHostPort(std::string_view address, std::string& host, uint16_t& port)
{
    if (address.empty() || address.size() > 255)
        return false;
    std::string_view portText;
    bool hasPort = false;
    if (address.front() == '[') {
        const size_t close = address.find(']');
        // Refuses a missing closing bracket and the empty "[]".
        if (close == std::string_view::npos || close == 1)
            return false;
        host.assign(address.substr(1, close - 1));
        const std::string_view rest = address.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return false;
            portText = rest.substr(1);
            hasPort = true;
        }
    } else if (std::count(address.begin(), address.end(), ':') == 1) {
        // Exactly one colon, so it can only separate host and port; a bare IPv6 address has at
        // least two.
        const size_t colon = address.find(':');
        host.assign(address.substr(0, colon));
        portText = address.substr(colon + 1);
        hasPort = true;
    } else {
        host.assign(address); // a host name, IPv4, or a bare IPv6 address
    }
    if (host.empty() || host.find_first_of(" \t\r\n/[]") != std::string::npos)
        return false;
    if (hasPort) {
        // Five digits at most keep the sum below 100000, so it cannot overflow before the range
        // check.
        if (portText.empty() || portText.size() > 5)
            return false;
        unsigned v = 0;
        for (const char c : portText) {
            if (c < '0' || c > '9')
                return false;
            v = v * 10 + static_cast<unsigned>(c - '0');
        }
        if (v == 0 || v > 65535)
            return false;
        port = static_cast<uint16_t>(v);
    }
    return true;
}

bool ParseDecimalIPv4(std::string_view text, uint8_t (&out)[4])
{
    size_t part = 0;
    unsigned value = 0;
    size_t digits = 0;
    // Runs one step past the text, so that its end closes the last part just as a dot does.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.') {
            // No digits means an empty part, as in "1..2.3" or after a trailing dot. The test for
            // part 4 refuses a fifth part before it could be written past out.
            if (digits == 0 || part == 4)
                return false;
            out[part++] = static_cast<uint8_t>(value);
            value = 0;
            digits = 0;
            continue;
        }
        const char c = text[i];
        if (c < '0' || c > '9' || ++digits > 3)
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > 255)
            return false;
    }
    return part == 4;
}

namespace {

// An address of any family, with the length that connect needs for it.
struct SocketAddress
{
    sockaddr_storage addr{};
    socklen_t length = 0;
};

std::vector<SocketAddress> SystemResolve(const std::string& host, uint16_t port, int flags = 0)
{
    addrinfo hints{};
    // Without a socket type the system may list each address once per type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV | flags;
    addrinfo* list = nullptr;
    std::vector<SocketAddress> result;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0 || !list)
        return result;
    for (const addrinfo* ai = list; ai; ai = ai->ai_next) {
        if (ai->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        SocketAddress a;
        // Copied out, because the list is freed before the result is used.
        std::memcpy(&a.addr, ai->ai_addr, ai->ai_addrlen);
        a.length = ai->ai_addrlen;
        result.push_back(a);
    }
    freeaddrinfo(list);
    return result;
}

// The lookup runs on a thread of its own, which the deadline abandons: a name service that does
// not answer cannot hold the call past its time-out. The abandoned thread ends when the lookup
// does and frees what it shares.
std::vector<SocketAddress> ResolveWithin(const std::string& host, uint16_t port, Deadline deadline)
{
    struct Pending
    {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::vector<SocketAddress> result;
    };
    auto pending = std::make_shared<Pending>();
    try {
        // host and port are captured by value, since the caller may have returned long before the
        // lookup ends.
        std::thread([pending, host, port] {
            std::vector<SocketAddress> found = SystemResolve(host, port);
            // Taken only after the lookup. Held during it, the lock would keep the waiting caller
            // from returning at its deadline.
            const std::lock_guard lock(pending->mutex);
            pending->result = std::move(found);
            pending->finished = true;
            pending->done.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread could be started; the empty list makes the connection fail like an unknown
        // name.
        return {};
    }
    std::unique_lock lock(pending->mutex);
    // The predicate covers a lookup that finished before the wait began, as well as wake-ups
    // without a cause.
    if (!pending->done.wait_until(lock, deadline, [&] { return pending->finished; }))
        return {};
    // Once finished is set the thread no longer touches the result, so it can be moved out.
    return std::move(pending->result);
}

// An IPv4 host in a numeric form other than four decimal parts: "010.1.1.1" is octal, "0x7f.1"
// hex, "10.1" short to the system's parser. Such text never reaches it.
bool LooksNumericIPv4(const std::string& host)
{
    if (host.find_first_not_of("0123456789.") == std::string::npos)
        return true;
    in_addr unused{};
    return inet_aton(host.c_str(), &unused) != 0;
}

// The first address that connects wins, in the order given. All attempts share the one deadline,
// and an empty list gives an empty Fd.
Fd ConnectTo(const std::vector<SocketAddress>& addresses, Deadline deadline)
{
    Fd result;
    for (const SocketAddress& a : addresses) {
        if (result)
            break;
        Fd s(socket(a.addr.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        // A family this system does not support fails here, and the next address gets its turn.
        if (!s)
            continue;
        const int one = 1;
        setsockopt(s.Get(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        result = FinishConnect(std::move(s), reinterpret_cast<const sockaddr*>(&a.addr), a.length, deadline);
    }
    return result;
}

} // namespace

Fd ConnectTcp(const std::string& host, uint16_t port, Deadline deadline)
{
    std::vector<SocketAddress> addresses;
    uint8_t v4[4];
    // Has to be tested before LooksNumericIPv4, which is true for valid decimal addresses as well.
    if (ParseDecimalIPv4(host, v4)) {
        sockaddr_in in{};
        in.sin_family = AF_INET;
        in.sin_port = htons(port);
        // The four parts are already in network order, so unlike the port they need no conversion.
        std::memcpy(&in.sin_addr, v4, sizeof v4);
        SocketAddress a;
        std::memcpy(&a.addr, &in, sizeof in);
        a.length = sizeof in;
        addresses.push_back(a);
    } else if (LooksNumericIPv4(host)) {
        return {};
    } else if (host.find(':') != std::string::npos) {
        addresses = SystemResolve(host, port, AI_NUMERICHOST); // IPv6, with or without a zone
    } else {
        addresses = ResolveWithin(host, port, deadline);
    }
    return ConnectTo(addresses, deadline);
}

Fd ConnectUnix(const std::string& path, Deadline deadline)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The path must be shorter than the field, so that the zeroed structure leaves a terminating
    // null after it.
    if (path.empty() || path.size() >= sizeof addr.sun_path)
        return {};
    std::memcpy(addr.sun_path, path.data(), path.size());
    Fd s(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!s)
        return {};
    return FinishConnect(std::move(s), reinterpret_cast<const sockaddr*>(&addr), sizeof addr, deadline);
}

bool SendAll(int fd, ByteView data, Deadline deadline)
{
    size_t off = 0;
    while (off < data.size()) {
        // MSG_NOSIGNAL turns a closed peer into an error return; otherwise SIGPIPE could end the
        // process. MSG_DONTWAIT keeps the deadline in force on a blocking descriptor too.
        const ssize_t n = send(fd, data.data() + off, data.size() - off, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            off += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitFor(fd, POLLOUT, deadline))
                return false;
            continue;
        }
        return false;
    }
    return true;
}

// Returns true only with all size bytes in out. After a failure, bytes already taken from the
// socket are not put back.
bool RecvExact(int fd, uint8_t* out, size_t size, Deadline deadline)
{
    size_t off = 0;
    while (off < size) {
        const ssize_t n = recv(fd, out + off, size - off, MSG_DONTWAIT);
        if (n > 0) {
            off += static_cast<size_t>(n);
            continue;
        }
        if (n == 0)
            return false; // peer closed
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!WaitFor(fd, POLLIN, deadline))
                return false;
            continue;
        }
        return false;
    }
    return true;
}

bool Receiver::Take(int fd, uint8_t* out, size_t size, Deadline deadline, bool whole)
{
    // With whole set, the socket's low-water mark holds poll back until the missing bytes are
    // there, which saves wake-ups for small pieces. 200000 missing bytes give a mark of 65536, 5
    // give 5, and without whole it is 1.
    const auto wait = [&](size_t needed) {
        constexpr size_t kMaxMark = 64 * 1024;
        const int mark = whole ? static_cast<int>(std::min(needed, kMaxMark)) : 1;
        // m_mark remembers the mark last set, so the system call is made only on a change and
        // tried again after a failure.
        if (mark != m_mark && setsockopt(fd, SOL_SOCKET, SO_RCVLOWAT, &mark, sizeof mark) == 0)
            m_mark = mark;
        return WaitFor(fd, POLLIN, deadline);
    };
    // Bytes left from an earlier call go first, to keep the stream in order: with 10 wanted and 4
    // buffered, 6 are still to come from the socket.
    const size_t buffered = std::min(size, m_end - m_begin);
    if (buffered > 0)
        std::memcpy(out, m_buffer.data() + m_begin, buffered);
    m_begin += buffered;
    size_t off = buffered;
    while (off < size) {
        // The buffer is empty here: what is still wanted first, then whatever follows it.
        if (m_waitFirst) {
            if (!wait(size - off))
                return false;
            // Cleared after one successful wait; later rounds try to receive first and wait only
            // if that would block.
            m_waitFirst = false;
        }
        std::array<iovec, 2> iov{{{out + off, size - off}, {m_buffer.data(), m_buffer.size()}}};
        msghdr msg{};
        msg.msg_iov = iov.data();
        msg.msg_iovlen = iov.size();
        const ssize_t n = recvmsg(fd, &msg, MSG_DONTWAIT);
        if (n == 0)
            return false; // peer closed
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if ((errno == EAGAIN || errno == EWOULDBLOCK) && wait(size - off))
                continue;
            return false;
        }
        const auto got = static_cast<size_t>(n);
        const size_t intoOut = std::min(got, size - off);
        off += intoOut;
        // If 6 bytes were wanted and 50 came, 6 went to out and 44 now wait at the start of the
        // buffer for the next call.
        m_begin = 0;
        m_end = got - intoOut;
    }
    return true;
}

bool SendFrame(int fd, Msg type, ByteView payload, Deadline deadline)
{
    return SendFrameParts(fd, type, {payload}, deadline);
}

bool SendFrameParts(int fd, Msg type, std::initializer_list<ByteView> parts, Deadline deadline)
{
    // Header and payload parts go out through one gathering call, without copying the parts.
    constexpr size_t kMaxParts = 4;
    size_t total = 0;
    for (const ByteView p : parts)
        total += p.size();
    // Checked before anything is sent, so a refused frame leaves the stream intact.
    if (parts.size() > kMaxParts || total > kMaxPayload)
        return false;
    // Made with an empty payload, so the length at offset 8 is filled in by hand with the sum of
    // the parts.
    Bytes header = MakeFrame(type, {});
    PutLe32(header.data() + 8, static_cast<uint32_t>(total));
    std::array<ByteView, kMaxParts + 1> views{};
    views[0] = header;
    size_t count = 1;
    // Empty parts are left out, so each view in the list has bytes to send.
    for (const ByteView p : parts)
        if (!p.empty())
            views[count++] = p;
    size_t first = 0; // the first view not yet sent whole
    while (first < count) {
        // Rebuilt for each call from the views still unsent, as a call may take only part of them.
        std::array<iovec, kMaxParts + 1> iov{};
        for (size_t i = first; i < count; ++i)
            iov[i - first] = {const_cast<uint8_t*>(views[i].data()), views[i].size()};
        msghdr msg{};
        msg.msg_iov = iov.data();
        msg.msg_iovlen = count - first;
        const ssize_t n = sendmsg(fd, &msg, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if ((errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd, POLLOUT, deadline))
                continue;
            return false;
        }
        auto sent = static_cast<size_t>(n);
        // With views of 20 and 100 bytes and 50 sent, the first is done and the second goes on at
        // its byte 30.
        while (first < count && sent >= views[first].size()) {
            sent -= views[first].size();
            ++first;
        }
        if (first < count)
            views[first] = views[first].subspan(sent);
    }
    return true;
}

// Reads the header on its own first, since only it tells how long the payload is. type is set only
// on success, while payload may already have been resized and partly filled when this fails.
bool RecvFrame(int fd, Msg& type, Bytes& payload, Deadline deadline)
{
    uint8_t header[kFrameHeaderSize];
    FrameHeader h;
    if (!RecvExact(fd, header, sizeof header, deadline) || !ParseFrameHeader(header, h))
        return false;
    payload.resize(h.length);
    if (h.length > 0 && !RecvExact(fd, payload.data(), h.length, deadline))
        return false;
    type = h.type;
    return true;
}

} // namespace abif

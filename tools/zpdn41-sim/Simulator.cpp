#include "Simulator.h"

#include "abiflink.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/epoll.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace abif;

namespace {

constexpr size_t kMaxSessions = 256;
// Set once after the greeting and not renewed as bytes arrive, so the whole request, header and
// payload, has to be in within this time.
constexpr auto kIdleTimeout = std::chrono::seconds(30);

void Log(const std::string& text)
{
    std::fprintf(stderr, "zpdn41-sim: %s\n", text.c_str());
}

// Takes numeric addresses only, so no name lookup can delay the start; a host name such as
// "localhost" fails.
bool ResolveNumeric(const std::string& address, uint16_t port, int type, sockaddr_storage& out, socklen_t& len)
{
    addrinfo hints{};
    hints.ai_socktype = type;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV | AI_PASSIVE;
    addrinfo* list = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &list) != 0 || !list)
        return false;
    std::memcpy(&out, list->ai_addr, list->ai_addrlen);
    len = list->ai_addrlen;
    freeaddrinfo(list);
    return true;
}

Fd BindInet(const std::string& address, uint16_t port, int type, bool reusePort)
{
    sockaddr_storage addr{};
    socklen_t len = 0;
    if (!ResolveNumeric(address, port, type, addr, len))
        return {};
    Fd s(socket(addr.ss_family, type | SOCK_CLOEXEC, 0));
    if (!s)
        return {};
    const int one = 1;
    // Lets a restarted simulator take its TCP port again while connections of the previous run are
    // still in TIME_WAIT.
    setsockopt(s.Get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // Several sockets can share one UDP address and port this way, provided each of them sets the
    // option before it binds.
    if (reusePort)
        setsockopt(s.Get(), SOL_SOCKET, SO_REUSEPORT, &one, sizeof one);
    if (bind(s.Get(), reinterpret_cast<sockaddr*>(&addr), len) != 0)
        return {};
    if (type == SOCK_STREAM && listen(s.Get(), 128) != 0)
        return {};
    return s;
}

Fd BindUnix(const std::string& path)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // One byte must stay free for the terminating zero, which the zeroed structure supplies. On
    // Linux sun_path has 108 bytes, so 107 characters is the longest path.
    if (path.size() >= sizeof addr.sun_path)
        return {};
    std::memcpy(addr.sun_path, path.data(), path.size());
    // A socket file nobody answers on is left over from an earlier run.
    if (Fd probe(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)); probe) {
        if (connect(probe.Get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
            return {}; // in use by a live peer
        // A refused connection means that the file exists but nobody listens. After other errors
        // the file is left alone, and bind below fails if it is in the way.
        if (errno == ECONNREFUSED)
            unlink(path.c_str());
    }
    Fd s(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!s)
        return {};
    // The mask turns 0777 into 0600 at the moment bind creates the file; a chmod afterwards would
    // leave a gap. The mask belongs to the whole process, so it is put back at once.
    const mode_t old = umask(0177); // owner only
    const bool ok = bind(s.Get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    umask(old);
    if (!ok || listen(s.Get(), 64) != 0)
        return {};
    return s;
}

// getrandom may be interrupted or return fewer bytes than asked for, so the loop goes on until the
// array is full.
std::array<uint8_t, kNonceSize> Nonce()
{
    std::array<uint8_t, kNonceSize> n{};
    size_t got = 0;
    while (got < n.size()) {
        const ssize_t r = getrandom(n.data() + got, n.size() - got, 0);
        if (r > 0)
            got += static_cast<size_t>(r);
        else if (errno != EINTR)
            std::abort(); // no randomness: a predictable nonce would make the proofs replayable
    }
    return n;
}

bool ParseOnOff(const std::string& v, bool& out)
{
    if (v == "on" || v == "1") {
        out = true;
        return true;
    }
    if (v == "off" || v == "0") {
        out = false;
        return true;
    }
    return false;
}

} // namespace

// Reads "3,17,3" as the set {3, 17}. An empty text or "none" gives an empty set and still
// succeeds. On failure the set may hold the IDs read before the bad one, so callers must not use
// it.
bool ParseIdList(const std::string& text, std::set<uint16_t>& out)
{
    out.clear();
    if (text.empty() || text == "none")
        return true;
    std::stringstream ss(text);
    std::string item;
    while (std::getline(ss, item, ',')) {
        char* end = nullptr;
        const long v = std::strtol(item.c_str(), &end, 10);
        // The end pointer must have reached the end of the item, which refuses "5x". An empty
        // item, as in "3,,5", is refused on its own, and a number too large for long comes back as
        // LONG_MAX and fails the range.
        if (item.empty() || !end || *end || v < 1 || v > 200)
            return false;
        out.insert(static_cast<uint16_t>(v));
    }
    return true;
}

Simulator::Simulator(const SimOptions& options)
    : m_options(options), m_state(options.book), m_snmp(options.community, options.name, options.location)
{
    m_state.SetPassword(options.password);
    m_state.SetPanelLock(options.panelLock);
    m_state.SetDelayedStart(options.delayedStart);
    // The state holds a verifier; no copy of the secret stays here.
    if (m_options.password)
        explicit_bzero(m_options.password->data(), m_options.password->size());
    m_options.password.reset();
}

// Removes just the socket files this object has bound. After Run has ended m_usb is empty, so a
// USB socket file created there since by another process stays.
Simulator::~Simulator()
{
    if (m_usb)
        unlink(m_options.usbSocket.c_str());
    if (m_control)
        unlink(m_options.controlSocket.c_str());
}

// A missing USB socket is tolerated; a bad book file or a failure of the control, SNMP unicast or
// device port ends the start. Sockets bound before a failure stay with the object, and the
// destructor removes their files.
bool Simulator::Start()
{
    std::string error;
    if (!m_state.Load(error)) {
        Log(m_options.book + ": " + error);
        return false;
    }
    if (!m_options.usbSocket.empty()) {
        m_usb = BindUnix(m_options.usbSocket);
        if (!m_usb)
            Log("USB socket " + m_options.usbSocket + " not available; running without it");
    }
    if (!m_options.controlSocket.empty()) {
        m_control = BindUnix(m_options.controlSocket);
        if (!m_control) {
            Log("cannot create the control socket " + m_options.controlSocket);
            return false;
        }
    }
    if (m_options.snmpPort != 0) {
        m_snmpUnicast = BindInet(m_options.address, m_options.snmpPort, SOCK_DGRAM, true);
        if (!m_snmpUnicast) {
            Log("cannot bind SNMP on " + m_options.address + ":" + std::to_string(m_options.snmpPort) + ": " +
                std::strerror(errno));
            return false;
        }
        // A socket bound to one loopback address alone does not see the loopback broadcast.
        in_addr a{};
        if (inet_pton(AF_INET, m_options.address.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127) {
            m_snmpBroadcast = BindInet("127.255.255.255", m_options.snmpPort, SOCK_DGRAM, true);
            if (!m_snmpBroadcast)
                Log("loopback broadcast not bound; searches will not find this device");
        }
    }
    // Last: whoever waits for the device port to accept finds the USB, control and SNMP sockets
    // there already.
    m_tcp = BindInet(m_options.address, m_options.port, SOCK_STREAM, false);
    if (!m_tcp) {
        Log("cannot listen on " + m_options.address + ":" + std::to_string(m_options.port) + ": " +
            std::strerror(errno));
        return false;
    }
    Log("listening on " + m_options.address + ":" + std::to_string(m_options.port) +
        (m_usb ? ", USB " + m_options.usbSocket : std::string()) +
        (m_options.snmpPort ? ", SNMP udp " + std::to_string(m_options.snmpPort) : std::string()));
    return true;
}

// One client from greeting to close. The steps run Greet, Header, Payload, then Wait if a latency
// is set, Late if the answer to a change is held back, and Reply. Done marks a connection that is
// to be removed.
struct Simulator::Connection
{
    enum class Step { Greet, Header, Payload, Wait, Late, Reply, Done };

    Fd fd;
    Step step = Step::Greet;
    Deadline deadline; // of the step under way: a time-out, or the end of a latency
    std::array<uint8_t, kNonceSize> nonce{};
    // The frame going out: its header (or all of a short frame) and the payload after it.
    Bytes head;
    Bytes body;
    std::shared_ptr<const Bytes> shared; // an answer the device keeps ready, sent as the payload
    // Counts across head and payload as if they were one block, so that a partial send can resume
    // in either of them.
    size_t sent = 0;
    bool partial = false; // a frame cut off on purpose, not counted as sent
    // The request coming in.
    uint8_t header[kFrameHeaderSize] = {};
    FrameHeader frame;
    Bytes request;
    // Counts within the part being read and starts again at 0 when the payload follows the header.
    size_t got = 0;
    int readMark = 1;    // bytes the socket waits for before it counts as readable
    // Starts at 0 to match the empty event set that Accept registers, so the first call of watch
    // arms the connection.
    uint32_t events = 0; // what the event loop waits for now
};

namespace {

// Below this much still to come, a wake-up per arriving segment costs little.
constexpr size_t kWholeRestMark = 8 * 1024;

} // namespace

// Serves until stopFd becomes readable. Nothing here reads from stopFd, so one signal on it is
// seen by this loop and by the SNMP thread alike.
void Simulator::Run(int stopFd)
{
    std::thread snmp;
    if (m_snmpUnicast)
        snmp = std::thread([this, stopFd] { SnmpLoop(stopFd); });
    // One thread serves every connection: a device that waits its latency is a timer here, not
    // a sleeping thread, and a connection costs the wake-ups its frames need and nothing more
    // (the simulators share the cores with the client in benchmarks of many devices).
    const Fd epoll(epoll_create1(EPOLL_CLOEXEC));
    // Listeners must not block, because Accept calls accept4 until it fails; a blocking one would
    // hang the loop after the last waiting client.
    const auto listen = [&](int fd) {
        if (fd < 0)
            return;
        MakeNonBlocking(fd);
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u64 = static_cast<uint64_t>(fd);
        epoll_ctl(epoll.Get(), EPOLL_CTL_ADD, fd, &ev);
    };
    listen(stopFd);
    listen(m_tcp.Get());
    listen(m_usb ? m_usb.Get() : -1);
    listen(m_control ? m_control.Get() : -1);
    // An event's data holds a listener's descriptor or a connection's address; no object lies
    // in the first page, so the two never meet.
    std::vector<std::unique_ptr<Connection>> open;
    // Sets the events that fit the step, and saves the system call when they have not changed.
    // Wait and Late ask for none, as their deadline moves them on.
    const auto watch = [&](Connection& c) {
        using Step = Connection::Step;
        const uint32_t want = c.step == Step::Greet || c.step == Step::Reply      ? uint32_t(EPOLLOUT)
                              : c.step == Step::Header || c.step == Step::Payload ? uint32_t(EPOLLIN)
                                                                                  : 0u;
        if (c.events == want)
            return;
        epoll_event ev{};
        ev.events = want;
        ev.data.ptr = &c;
        epoll_ctl(epoll.Get(), EPOLL_CTL_MOD, c.fd.Get(), &ev);
        c.events = want;
    };
    std::array<epoll_event, 64> events{};
    bool stop = false;
    while (!stop) {
        const Deadline now = Clock::now();
        Deadline next = Deadline::max();
        // The nearest deadline sets how long the loop may sleep. Without connections it stays at
        // the maximum, and the wait below has no time limit.
        for (const auto& c : open)
            next = std::min(next, c->deadline);
        timespec wait{};
        timespec* timeout = nullptr;
        if (next != Deadline::max()) {
            const auto ns =
                std::max<long long>(0, std::chrono::duration_cast<std::chrono::nanoseconds>(next - now).count());
            // A deadline 1.5 seconds away gives 1 second and 500000000 nanoseconds; one already
            // past was raised to 0 and makes the wait return at once.
            wait.tv_sec = static_cast<time_t>(ns / 1000000000);
            wait.tv_nsec = static_cast<long>(ns % 1000000000);
            timeout = &wait;
        }
        // Takes a timespec where epoll_wait takes whole milliseconds, so short latencies are not
        // rounded.
        const int n = epoll_pwait2(epoll.Get(), events.data(), static_cast<int>(events.size()), timeout, nullptr);
        // After an interruption n is -1: the event loop below is skipped, but run-out deadlines
        // are still handled.
        if (n < 0 && errno != EINTR)
            break;
        for (int i = 0; i < n; ++i) {
            const epoll_event& e = events[size_t(i)];
            const uint64_t tag = e.data.u64;
            const auto is = [tag](int fd) { return fd >= 0 && tag == static_cast<uint64_t>(fd); };
            if (is(stopFd)) {
                stop = true;
            } else if (is(m_tcp.Get()) || (m_usb && is(m_usb.Get()))) {
                Accept(static_cast<int>(tag), epoll.Get(), open);
            } else if (m_control && is(m_control.Get())) {
                // Served to its end on this thread, so a command has taken effect before the next
                // event is looked at.
                if (Fd client(accept4(m_control.Get(), nullptr, nullptr, SOCK_CLOEXEC)); client)
                    Control(std::move(client));
            } else {
                // The tag matched no listener, so it is the address of a connection. Ended ones
                // are just marked here and freed after both loops, which keeps the pointers in
                // this batch of events valid.
                auto* c = static_cast<Connection*>(e.data.ptr);
                if (c->step != Connection::Step::Done && !Advance(*c))
                    c->step = Connection::Step::Done;
            }
        }
        // Latencies that have run out go on; any other step past its time-out ends.
        const Deadline after = Clock::now();
        for (const auto& c : open) {
            if (c->step == Connection::Step::Done || after < c->deadline)
                continue;
            // For Wait and Late a passed deadline is the normal way on. In the other steps it
            // means the client was too slow, and the connection closes without an answer.
            const bool waiting = c->step == Connection::Step::Wait || c->step == Connection::Step::Late;
            if (!waiting || !Advance(*c))
                c->step = Connection::Step::Done;
        }
        // Destroying a connection closes its descriptor, and the kernel then takes it out of the
        // epoll set by itself.
        std::erase_if(open, [](const auto& c) { return c->step == Connection::Step::Done; });
        // Runs once the ended connections are gone, so that it touches live descriptors only.
        // Newly accepted connections get their first events here too.
        for (const auto& c : open)
            watch(*c);
    }
    // Must come before the join: without a stop descriptor the SNMP thread has nothing but this
    // flag to end it.
    m_stopping = true;
    open.clear();
    m_tcp.Reset();
    // Resetting the descriptor after the unlink keeps the destructor from removing the file a
    // second time.
    if (m_usb) {
        unlink(m_options.usbSocket.c_str());
        m_usb.Reset();
    }
    if (snmp.joinable())
        snmp.join();
    Log("stopped");
}

// Takes in all waiting clients at once and ends when accept4 fails, normally because the queue is
// empty.
void Simulator::Accept(int listener, int epoll, std::vector<std::unique_ptr<Connection>>& open)
{
    for (;;) {
        Fd client(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!client)
            return;
        if (open.size() >= kMaxSessions)
            continue; // closes the connection: the device is saturated
        auto c = std::make_unique<Connection>();
        c->fd = std::move(client);
        // Each connection gets its own nonce. It goes out in the greeting, and the proof in the
        // request is checked against it.
        c->nonce = Nonce();
        Hello hello;
        hello.nonce = c->nonce;
        c->head = MakeFrame(Msg::Hello, EncodeHello(hello));
        c->deadline = Clock::now() + std::chrono::seconds(5);
        // Registered with no events yet; watch sets them once the step after the greeting is
        // known.
        epoll_event ev{};
        ev.data.ptr = c.get();
        if (epoll_ctl(epoll, EPOLL_CTL_ADD, c->fd.Get(), &ev) != 0)
            continue;
        // The greeting nearly always goes out at once, without a wake-up of its own.
        if (!Advance(*c))
            continue;
        // Moves the pointer, not the object, so the address stored in epoll stays right even when
        // the vector grows.
        open.push_back(std::move(c));
    }
}

// Runs through as many steps as possible without waiting. True means the connection stays open
// until an event or its deadline; false tells the caller to drop it.
bool Simulator::Advance(Connection& c)
{
    using Step = Connection::Step;
    for (;;) {
        switch (c.step) {
        case Step::Greet:
        case Step::Reply: {
            if (!Transmit(c))
                return false;
            const size_t total = c.head.size() + (c.shared ? c.shared->size() : c.body.size());
            // The socket buffer is full. The step stays as it is, so watch asks for EPOLLOUT and
            // the rest follows later.
            if (c.sent < total)
                return true;
            if (!c.partial)
                m_tx += total;
            if (c.step == Step::Reply)
                return false; // one exchange per connection; an Error answer closes it too
            c.step = Step::Header;
            c.deadline = Clock::now() + kIdleTimeout;
            break;
        }
        case Step::Header:
        case Step::Payload:
            if (!Receive(c))
                return false;
            // Receive also returns true when it merely ran out of input, and then the step is
            // unchanged. Once the request is complete, the step has moved on and the loop
            // continues with it.
            if (c.step == Step::Header || c.step == Step::Payload)
                return true; // more to come
            break;
        case Step::Wait:
        case Step::Late:
            // An event may arrive before the latency is over; the connection then goes on waiting.
            if (Clock::now() < c.deadline)
                return true;
            if (c.step == Step::Late) {
                // Looked at when the latency ends, so a switch flipped during the wait still
                // counts.
                if (m_state.faults().dropAfter)
                    return false; // applied, but the connection goes without an answer
                c.step = Step::Reply;
                c.deadline = Clock::now() + std::chrono::seconds(10);
            } else {
                Answer(c);
            }
            break;
        case Step::Done:
            return false;
        }
        if (m_stopping)
            return false;
    }
}

// Reads the header, then exactly the payload length it announces. Once both are there it either
// starts the latency or has the request answered.
bool Simulator::Receive(Connection& c)
{
    using Step = Connection::Step;
    for (;;) {
        uint8_t* into = c.step == Step::Header ? c.header + c.got : c.request.data() + c.got;
        const size_t want = (c.step == Step::Header ? sizeof c.header : c.request.size()) - c.got;
        // Zero means the current part is complete. A request without payload gets here right after
        // its header and goes straight on, with no further recv.
        if (want > 0) {
            const ssize_t n = recv(c.fd.Get(), into, want, MSG_DONTWAIT);
            if (n == 0)
                return false; // closed
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK)
                    return false;
                // A large request arrives in many segments: one wake-up once all of it is there.
                const size_t left = c.request.size() - c.got;
                // With 80000 bytes still to come the mark is 80000, unless kMaxPayload is lower;
                // with 5000 it is 1. The step is tested first because left has no meaning while
                // the header is being read.
                const int mark = c.step == Step::Payload && left >= kWholeRestMark
                                     ? static_cast<int>(std::min<size_t>(left, kMaxPayload))
                                     : 1;
                // The new mark is remembered only if the kernel took it, so a failed call is tried
                // again next time.
                if (mark != c.readMark && setsockopt(c.fd.Get(), SOL_SOCKET, SO_RCVLOWAT, &mark, sizeof mark) == 0)
                    c.readMark = mark;
                return true;
            }
            c.got += static_cast<size_t>(n);
            continue;
        }
        if (c.step == Step::Header) {
            // A malformed frame: the stream cannot be trusted further.
            if (!ParseFrameHeader(ByteView(c.header, sizeof c.header), c.frame))
                return false;
            c.request.resize(c.frame.length);
            c.got = 0;
            c.step = Step::Payload;
            continue;
        }
        // Counts complete requests only; one that breaks off midway does not show in the
        // statistics.
        m_rx += kFrameHeaderSize + c.request.size();
        if (const int ms = m_state.faults().slowMs; ms > 0) {
            // The request is kept unparsed during the latency, so it meets the book and the fault
            // switches as they are when the wait ends.
            c.step = Step::Wait;
            c.deadline = Clock::now() + std::chrono::milliseconds(ms);
        } else {
            Answer(c);
        }
        return true;
    }
}

// Sends head and payload in one call without joining them in memory. True means all is sent or the
// socket is full, and the caller tells the two apart by c.sent; false means the connection is
// broken.
bool Simulator::Transmit(Connection& c)
{
    const ByteView payload = c.shared ? ByteView(*c.shared) : ByteView(c.body);
    for (;;) {
        const size_t total = c.head.size() + payload.size();
        if (c.sent >= total)
            return true;
        iovec iov[2];
        int count = 0;
        if (c.sent < c.head.size())
            iov[count++] = {c.head.data() + c.sent, c.head.size() - c.sent};
        // With a head of 20 bytes, a payload of 100 and 40 sent, the head is skipped, intoPayload
        // is 20 and 80 bytes remain.
        const size_t intoPayload = c.sent > c.head.size() ? c.sent - c.head.size() : 0;
        // The cast is needed because iovec has no const pointer; sendmsg only reads the data.
        if (intoPayload < payload.size())
            iov[count++] = {const_cast<uint8_t*>(payload.data()) + intoPayload, payload.size() - intoPayload};
        msghdr msg{};
        msg.msg_iov = iov;
        msg.msg_iovlen = static_cast<size_t>(count);
        // MSG_NOSIGNAL turns a client that has hung up into an EPIPE error; otherwise SIGPIPE
        // would end the whole process.
        const ssize_t n = sendmsg(c.fd.Get(), &msg, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        c.sent += static_cast<size_t>(n);
    }
}

// Carries out the request and prepares the reply, but sends nothing: Advance does that according
// to the step left here.
void Simulator::Answer(Connection& c)
{
    using Step = Connection::Step;
    const Faults& f = m_state.faults();
    c.sent = 0;
    c.shared.reset();
    c.body.clear();
    c.step = Step::Reply;
    c.deadline = Clock::now() + std::chrono::seconds(10);
    if (f.drop) {
        // Half a frame, then the connection goes: nothing of the request is applied.
        c.head = MakeFrame(Msg::Error, Bytes(64, 0));
        // The header still announces 64 bytes while 16 follow, so the client sees the connection
        // end inside a frame.
        c.head.resize(kFrameHeaderSize + 16);
        c.partial = true;
        c.deadline = Clock::now() + std::chrono::seconds(1);
        return;
    }
    const Msg type = c.frame.type;
    // Stays Error for a request that cannot be parsed or has an unknown type. A refusal by the
    // device, such as a missing password, travels as a result code in the normal answer type.
    Msg answerType = Msg::Error;
    switch (type) {
    case Msg::StatusReq:
        answerType = Msg::StatusRsp;
        c.body = EncodeResult(m_state.Status());
        break;
    case Msg::ReadReq: {
        Auth auth;
        if (!ParseAuth(c.request, auth)) {
            c.body = EncodeResult(ABIF_E_CORRUPT);
            break;
        }
        answerType = Msg::ReadRsp;
        // Shares the encoded book with the state instead of copying it. The pointer keeps these
        // bytes alive even if the book changes during sending.
        c.shared = m_state.Read(auth, c.nonce);
        break;
    }
    case Msg::UpdateReq: {
        UpdateRequest req;
        if (!ParseUpdateRequest(c.request, req)) {
            c.body = EncodeResult(ABIF_E_CORRUPT);
            break;
        }
        answerType = Msg::UpdateRsp;
        c.body = EncodeUpdateResponse(m_state.Update(req, c.nonce));
        break;
    }
    case Msg::WriteReq: {
        WriteRequest req;
        if (!ParseWriteRequest(c.request, req)) {
            c.body = EncodeResult(ABIF_E_CORRUPT);
            break;
        }
        answerType = Msg::WriteRsp;
        c.body = EncodeResult(m_state.Write(std::move(req), c.nonce));
        break;
    }
    default:
        c.body = EncodeResult(ABIF_E_INVALID_ARGUMENT);
        break;
    }
    // Gives the memory of the request back now, not after the reply or a long latency.
    c.request = Bytes();
    const size_t length = c.shared ? c.shared->size() : c.body.size();
    c.head = MakeFrame(answerType, {});
    // The frame was made without payload, so its length field, four little-endian bytes at offset
    // 8, is filled in here. This spares copying the payload behind the header.
    PutLe32(c.head.data() + 8, static_cast<uint32_t>(length));
    // The state has already dealt with the change at this point, so what follows affects the
    // answer alone. With both switches on, the latency comes first and Advance then drops the
    // connection.
    if (type == Msg::UpdateReq || type == Msg::WriteReq) {
        if (const int ms = f.lateMs; ms > 0) {
            c.step = Step::Late;
            c.deadline = Clock::now() + std::chrono::milliseconds(ms);
        } else if (f.dropAfter) {
            c.step = Step::Done; // applied, but the connection goes without an answer
        }
    }
}

void Simulator::SnmpLoop(int stopFd)
{
    // Sleeps until a request or the stop: a hundred idle simulators must not wake the cores
    // they share with the client being measured.
    while (!m_stopping) {
        // poll ignores a negative descriptor, so a missing socket keeps its place and the stop
        // descriptor is always the third entry.
        pollfd fds[3] = {{m_snmpUnicast.Get(), POLLIN, 0},
                         {m_snmpBroadcast ? m_snmpBroadcast.Get() : -1, POLLIN, 0},
                         {stopFd, POLLIN, 0}};
        // With a stop descriptor the thread sleeps without limit; without one it wakes every 200
        // ms to look at m_stopping.
        if (poll(fds, 3, stopFd >= 0 ? -1 : 200) <= 0)
            continue;
        if (fds[2].revents)
            break;
        for (const pollfd& p : fds) {
            if (!(p.revents & POLLIN))
                continue;
            uint8_t buf[1500];
            sockaddr_storage from{};
            socklen_t fromLen = sizeof from;
            // Must not block even though poll reported data: the datagram can be gone by now, for
            // instance after a bad checksum.
            const ssize_t n =
                recvfrom(p.fd, buf, sizeof buf, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &fromLen);
            if (n <= 0)
                continue;
            if (const auto answer = m_snmp.Answer(ByteView(buf, static_cast<size_t>(n))))
                // Answered from the device's own address, also for a broadcast request.
                sendto(m_snmpUnicast.Get(), answer->data(), answer->size(), MSG_DONTWAIT,
                       reinterpret_cast<sockaddr*>(&from), fromLen);
        }
    }
}

void Simulator::Control(Fd client)
{
    // One short exchange per connection: a command line in, an answer line out.
    const Deadline deadline = Clock::now() + std::chrono::seconds(2);
    std::string line;
    line.reserve(512); // no reallocation leaves a copy of a password behind
    uint8_t c = 0;
    // Reads byte by byte up to the newline. It also ends at 512 characters, at the deadline or
    // when the client closes, and what has arrived by then is run as the command.
    while (line.size() < 512 && RecvExact(client.Get(), &c, 1, deadline) && c != '\n')
        line.push_back(static_cast<char>(c));
    const std::string answer = ControlCommand(line) + "\n";
    explicit_bzero(line.data(), line.size());
    SendAll(client.Get(), ByteView(reinterpret_cast<const uint8_t*>(answer.data()), answer.size()), deadline);
}

// Splits the line at its first blank: "slow 250" becomes the command "slow" with the argument
// "250". The answer starts with "ok" or "error:", and Control adds the newline.
std::string Simulator::ControlCommand(const std::string& line)
{
    const size_t space = line.find(' ');
    const std::string cmd = line.substr(0, space);
    std::string arg = space == std::string::npos ? std::string() : line.substr(space + 1);
    Faults& f = m_state.faults();
    bool on = false;
    // These names and the selection below belong together: the last branch there takes whatever is
    // left, so a name added here alone would switch dropAfter.
    if (cmd == "busy" || cmd == "in-use" || cmd == "not-ready" || cmd == "drop" || cmd == "drop-after") {
        if (!ParseOnOff(arg, on))
            return "error: expected on or off";
        (cmd == "busy"        ? f.busy
         : cmd == "in-use"    ? f.inUse
         : cmd == "not-ready" ? f.notReady
         : cmd == "drop"      ? f.drop
                              : f.dropAfter) = on;
        Log("fault " + cmd + " " + (on ? "on" : "off"));
        return "ok";
    }
    if (cmd == "slow" || cmd == "late") {
        char* end = nullptr;
        const long ms = std::strtol(arg.c_str(), &end, 10);
        // Refuses "250ms", an empty argument and negative numbers; a value too large for long
        // becomes LONG_MAX and fails the limit. 0 switches the delay off.
        if (arg.empty() || *end || ms < 0 || ms > 60000)
            return "error: expected milliseconds 0-60000";
        (cmd == "slow" ? f.slowMs : f.lateMs) = static_cast<int>(ms);
        Log("fault " + cmd + " " + std::to_string(ms) + " ms");
        return "ok";
    }
    if (cmd == "password") {
        // "none" removes the password, so that word itself cannot be set as one.
        const bool none = arg.empty() || arg == "none";
        m_state.SetPassword(none ? std::nullopt : std::optional<std::string>(arg));
        // Clears this function's own copy of the argument; Control wipes the line it came from.
        explicit_bzero(arg.data(), arg.size());
        Log(std::string("device password ") + (none ? "removed" : "set"));
        return "ok";
    }
    if (cmd == "panel-lock") {
        if (arg == "none" || arg.empty()) {
            m_state.SetPanelLock(std::nullopt);
        } else {
            // Exactly four digits, so stoi cannot throw and the value fits in 16 bits. "0042" is
            // passed on as 42, and SetPanelLock restores the leading zeros.
            if (arg.size() != 4 || arg.find_first_not_of("0123456789") != std::string::npos)
                return "error: expected four digits or none";
            m_state.SetPanelLock(static_cast<uint16_t>(std::stoi(arg)));
        }
        Log("panel lock password changed");
        return "ok";
    }
    if (cmd == "delayed-start") {
        std::set<uint16_t> ids;
        if (!ParseIdList(arg, ids))
            return "error: expected fax IDs 1-200 separated by commas, or none";
        m_state.SetDelayedStart(ids);
        Log("delayed-start fax entries: " + (arg.empty() ? std::string("none") : arg));
        return "ok";
    }
    if (cmd == "count") {
        for (int ki = 0; ki < kKindCount; ++ki)
            if (arg == kKinds[ki].name)
                return "ok " + std::to_string(m_state.Count(static_cast<Kind>(ki)));
        return "error: unknown kind";
    }
    if (cmd == "stats")
        return "ok rx " + std::to_string(m_rx.load()) + " tx " + std::to_string(m_tx.load());
    if (cmd == "reset-stats") {
        m_rx = 0;
        m_tx = 0;
        return "ok";
    }
    return "error: unknown command";
}

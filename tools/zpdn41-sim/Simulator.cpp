#include "Simulator.h"

#include "abiflink.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace abif;

namespace {

constexpr int kMaxSessions = 256;
constexpr int kMaxRequestsPerSession = 64;
constexpr auto kIdleTimeout = std::chrono::seconds(30);
constexpr auto kIdleWorker = std::chrono::seconds(60);

void Log(const std::string& text)
{
    std::fprintf(stderr, "zpdn41-sim: %s\n", text.c_str());
}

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
    setsockopt(s.Get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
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
    if (path.size() >= sizeof addr.sun_path)
        return {};
    std::memcpy(addr.sun_path, path.data(), path.size());
    // A socket file nobody answers on is left over from an earlier run.
    if (Fd probe(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)); probe) {
        if (connect(probe.Get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
            return {}; // in use by a live peer
        if (errno == ECONNREFUSED)
            unlink(path.c_str());
    }
    Fd s(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!s)
        return {};
    const mode_t old = umask(0177); // owner only
    const bool ok = bind(s.Get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    umask(old);
    if (!ok || listen(s.Get(), 64) != 0)
        return {};
    return s;
}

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

Simulator::~Simulator()
{
    if (m_usb)
        unlink(m_options.usbSocket.c_str());
    if (m_control)
        unlink(m_options.controlSocket.c_str());
}

bool Simulator::Start()
{
    std::string error;
    if (!m_state.Load(error)) {
        Log(m_options.book + ": " + error);
        return false;
    }
    m_tcp = BindInet(m_options.address, m_options.port, SOCK_STREAM, false);
    if (!m_tcp) {
        Log("cannot listen on " + m_options.address + ":" + std::to_string(m_options.port) + ": " +
            std::strerror(errno));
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
    Log("listening on " + m_options.address + ":" + std::to_string(m_options.port) +
        (m_usb ? ", USB " + m_options.usbSocket : std::string()) +
        (m_options.snmpPort ? ", SNMP udp " + std::to_string(m_options.snmpPort) : std::string()));
    return true;
}

void Simulator::Run(int stopFd)
{
    std::thread snmp;
    if (m_snmpUnicast)
        snmp = std::thread([this] { SnmpLoop(); });
    std::vector<pollfd> fds;
    for (;;) {
        fds.clear();
        fds.push_back({stopFd, POLLIN, 0});
        fds.push_back({m_tcp.Get(), POLLIN, 0});
        fds.push_back({m_usb ? m_usb.Get() : -1, POLLIN, 0});
        fds.push_back({m_control ? m_control.Get() : -1, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[0].revents)
            break;
        for (size_t i = 1; i < fds.size(); ++i) {
            if (!(fds[i].revents & POLLIN))
                continue;
            Fd client(accept4(fds[i].fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (!client)
                continue;
            if (i == 3) {
                Control(std::move(client));
                continue;
            }
            {
                const std::lock_guard lock(m_sessionsMutex);
                if (m_sessions >= kMaxSessions)
                    continue; // closes the connection: the device is saturated
                ++m_sessions;
                m_queue.push_back(std::move(client));
                if (m_idle >= static_cast<int>(m_queue.size())) {
                    m_work.notify_one();
                    continue;
                }
                ++m_workers;
            }
            std::thread([this] { Worker(); }).detach();
        }
    }
    m_stopping = true;
    {
        // Taken once so that no worker is between its check of m_stopping and its wait.
        const std::lock_guard lock(m_sessionsMutex);
    }
    m_work.notify_all();
    m_tcp.Reset();
    if (m_usb) {
        unlink(m_options.usbSocket.c_str());
        m_usb.Reset();
    }
    if (snmp.joinable())
        snmp.join();
    std::unique_lock lock(m_sessionsMutex);
    m_sessionsDone.wait_for(lock, std::chrono::seconds(3), [this] { return m_sessions == 0 && m_workers == 0; });
    Log("stopped");
}

void Simulator::Worker()
{
    std::unique_lock lock(m_sessionsMutex);
    for (;;) {
        if (m_queue.empty()) {
            if (m_stopping)
                break;
            ++m_idle;
            const bool woken =
                m_work.wait_for(lock, kIdleWorker, [this] { return !m_queue.empty() || m_stopping.load(); });
            --m_idle;
            if (!woken)
                break;
            continue;
        }
        Fd client = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        Session(std::move(client));
        lock.lock();
        if (--m_sessions == 0)
            m_sessionsDone.notify_all();
    }
    if (--m_workers == 0)
        m_sessionsDone.notify_all();
}

void Simulator::Session(Fd client)
{
    Hello hello;
    hello.nonce = Nonce();
    const Bytes helloPayload = EncodeHello(hello);
    if (!SendFrame(client.Get(), Msg::Hello, helloPayload, Clock::now() + std::chrono::seconds(5)))
        return;
    m_tx += kFrameHeaderSize + helloPayload.size();
    for (int n = 0; n < kMaxRequestsPerSession && !m_stopping; ++n) {
        Msg type;
        Bytes request;
        if (!RecvFrame(client.Get(), type, request, Clock::now() + kIdleTimeout))
            return; // closed, idle, or a malformed frame: the stream cannot be trusted further
        m_rx += kFrameHeaderSize + request.size();
        Faults& f = m_state.faults();
        if (const int ms = f.slowMs; ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        if (f.drop) {
            // Half a frame, then the connection goes: nothing of the request is applied.
            Bytes partial = MakeFrame(Msg::Error, Bytes(64, 0));
            partial.resize(kFrameHeaderSize + 16);
            SendAll(client.Get(), partial, Clock::now() + std::chrono::seconds(1));
            return;
        }
        Msg answerType = Msg::Error;
        Bytes answer;
        std::shared_ptr<const Bytes> shared; // an answer the device keeps ready
        switch (type) {
        case Msg::StatusReq:
            answerType = Msg::StatusRsp;
            answer = EncodeResult(m_state.Status());
            break;
        case Msg::ReadReq: {
            Auth auth;
            if (!ParseAuth(request, auth)) {
                answer = EncodeResult(ABIF_E_CORRUPT);
                break;
            }
            answerType = Msg::ReadRsp;
            shared = m_state.Read(auth, hello.nonce);
            break;
        }
        case Msg::UpdateReq: {
            UpdateRequest req;
            if (!ParseUpdateRequest(request, req)) {
                answer = EncodeResult(ABIF_E_CORRUPT);
                break;
            }
            answerType = Msg::UpdateRsp;
            answer = EncodeUpdateResponse(m_state.Update(req, hello.nonce));
            break;
        }
        case Msg::WriteReq: {
            WriteRequest req;
            if (!ParseWriteRequest(request, req)) {
                answer = EncodeResult(ABIF_E_CORRUPT);
                break;
            }
            answerType = Msg::WriteRsp;
            answer = EncodeResult(m_state.Write(std::move(req), hello.nonce));
            break;
        }
        default:
            answer = EncodeResult(ABIF_E_INVALID_ARGUMENT);
            break;
        }
        const ByteView out = shared ? ByteView(*shared) : ByteView(answer);
        if (type == Msg::UpdateReq || type == Msg::WriteReq) {
            if (const int ms = f.lateMs; ms > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            if (f.dropAfter)
                return; // applied, but the connection goes without an answer
        }
        if (!SendFrame(client.Get(), answerType, out, Clock::now() + std::chrono::seconds(10)))
            return;
        m_tx += kFrameHeaderSize + out.size();
        if (answerType == Msg::Error)
            return;
    }
}

void Simulator::SnmpLoop()
{
    while (!m_stopping) {
        pollfd fds[2] = {{m_snmpUnicast.Get(), POLLIN, 0}, {m_snmpBroadcast ? m_snmpBroadcast.Get() : -1, POLLIN, 0}};
        if (poll(fds, 2, 200) <= 0)
            continue;
        for (const pollfd& p : fds) {
            if (!(p.revents & POLLIN))
                continue;
            uint8_t buf[1500];
            sockaddr_storage from{};
            socklen_t fromLen = sizeof from;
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
    while (line.size() < 512 && RecvExact(client.Get(), &c, 1, deadline) && c != '\n')
        line.push_back(static_cast<char>(c));
    const std::string answer = ControlCommand(line) + "\n";
    explicit_bzero(line.data(), line.size());
    SendAll(client.Get(), ByteView(reinterpret_cast<const uint8_t*>(answer.data()), answer.size()), deadline);
}

std::string Simulator::ControlCommand(const std::string& line)
{
    const size_t space = line.find(' ');
    const std::string cmd = line.substr(0, space);
    std::string arg = space == std::string::npos ? std::string() : line.substr(space + 1);
    Faults& f = m_state.faults();
    bool on = false;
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
        if (arg.empty() || *end || ms < 0 || ms > 60000)
            return "error: expected milliseconds 0-60000";
        (cmd == "slow" ? f.slowMs : f.lateMs) = static_cast<int>(ms);
        Log("fault " + cmd + " " + std::to_string(ms) + " ms");
        return "ok";
    }
    if (cmd == "password") {
        const bool none = arg.empty() || arg == "none";
        m_state.SetPassword(none ? std::nullopt : std::optional<std::string>(arg));
        explicit_bzero(arg.data(), arg.size());
        Log(std::string("device password ") + (none ? "removed" : "set"));
        return "ok";
    }
    if (cmd == "panel-lock") {
        if (arg == "none" || arg.empty()) {
            m_state.SetPanelLock(std::nullopt);
        } else {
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

/*
 * Finds SNMP devices by sending one GET to a list of targets and gathering answers until a
 * deadline. The caller gets the targets from a parser for a single host or from the local
 * interface lists, then passes them to Find. Find sends and receives on one socket, lets the codec
 * decode each datagram, and keeps those that carry its request id, one per source host. The
 * helpers share the sockaddr_storage form, read as IPv4 or IPv6 according to its family.
 */
#include "SnmpFinder.h"

#include "SnmpCodec.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <set>

namespace abed {
namespace {

using Clock = std::chrono::steady_clock;

// Owns the descriptor, so every return path of Find closes it. Copying is disabled because two
// owners would close the same descriptor twice.
class Socket
{
public:
    explicit Socket(int fd) : m_fd(fd) {}
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

long NewRequestId()
{
    // One generator per thread lets finds run in parallel without a lock.
    static thread_local std::mt19937 generator{std::random_device{}()};
    // The range stays positive and fits the signed 32-bit request id of SNMP.
    return std::uniform_int_distribution<long>(1, 0x7FFFFFFF)(generator);
}

// Ports are left out, so a host that answers from another port than the one asked is still
// recognised.
bool SameHost(const sockaddr_storage& a, const sockaddr_storage& b)
{
    if (a.ss_family != b.ss_family)
        return false;
    if (a.ss_family == AF_INET) {
        return reinterpret_cast<const sockaddr_in&>(a).sin_addr.s_addr ==
               reinterpret_cast<const sockaddr_in&>(b).sin_addr.s_addr;
    }
    const auto& a6 = reinterpret_cast<const sockaddr_in6&>(a);
    const auto& b6 = reinterpret_cast<const sockaddr_in6&>(b);
    return std::memcmp(&a6.sin6_addr, &b6.sin6_addr, sizeof(in6_addr)) == 0;
}

} // namespace

std::string AddressText(const sockaddr_storage& address)
{
    // Zero-filled, so the text is empty rather than undefined if inet_ntop fails.
    char text[INET6_ADDRSTRLEN + 16] = {};
    if (address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof(text));
        return text;
    }
    const auto& a6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &a6.sin6_addr, text, sizeof(text));
    std::string result = text;
    // A link-local address is only unique on its own link. With scope 3, fe80::1 becomes
    // "fe80::1%3", a form ParseIPv6Target reads back.
    if (IN6_IS_ADDR_LINKLOCAL(&a6.sin6_addr) && a6.sin6_scope_id != 0)
        result += '%' + std::to_string(a6.sin6_scope_id);
    return result;
}

std::optional<Target> ParseIPv4Target(const std::string& text, int port)
{
    Target target;
    auto& in = reinterpret_cast<sockaddr_in&>(target.address);
    in.sin_family = AF_INET;
    in.sin_port = htons(static_cast<uint16_t>(port));
    // inet_pton takes numeric addresses only, so host names are refused here without any lookup.
    if (inet_pton(AF_INET, text.c_str(), &in.sin_addr) != 1)
        return std::nullopt;
    target.length = sizeof(sockaddr_in);
    return target;
}

// "[fe80::1%3]" loses its brackets, then splits into host "fe80::1" and zone "3", which becomes
// the scope id.
std::optional<Target> ParseIPv6Target(const std::string& text, int port)
{
    std::string host = text;
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    std::string zone;
    // The zone has to come off first, since inet_pton does not accept it. A trailing "%" with
    // nothing after it is refused.
    if (const auto percent = host.find('%'); percent != std::string::npos) {
        zone = host.substr(percent + 1);
        host.resize(percent);
        if (zone.empty())
            return std::nullopt;
    }
    Target target;
    auto& in6 = reinterpret_cast<sockaddr_in6&>(target.address);
    in6.sin6_family = AF_INET6;
    in6.sin6_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET6, host.c_str(), &in6.sin6_addr) != 1)
        return std::nullopt;
    if (!zone.empty()) {
        // Nine digits at most, 999999999, fit in 32 bits, so stoul cannot throw. Anything else is
        // looked up as an interface name.
        if (std::all_of(zone.begin(), zone.end(), [](char c) { return c >= '0' && c <= '9'; }) && zone.size() <= 9)
            in6.sin6_scope_id = static_cast<uint32_t>(std::stoul(zone));
        else
            in6.sin6_scope_id = if_nametoindex(zone.c_str());
        // Zero means no interface: either the name is unknown or the zone was written as 0.
        if (in6.sin6_scope_id == 0)
            return std::nullopt;
    }
    target.length = sizeof(sockaddr_in6);
    return target;
}

std::vector<Target> LocalIPv4Broadcasts(int port)
{
    std::vector<Target> targets;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return targets;
    for (const ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        // The flag must be checked before the address is used, because point-to-point interfaces
        // keep their peer address in the same field.
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET || !(it->ifa_flags & IFF_UP) ||
            !(it->ifa_flags & IFF_BROADCAST) || it->ifa_broadaddr == nullptr)
            continue;
        Target target;
        // Copied, because the list and its addresses are gone after freeifaddrs.
        std::memcpy(&target.address, it->ifa_broadaddr, sizeof(sockaddr_in));
        reinterpret_cast<sockaddr_in&>(target.address).sin_port = htons(static_cast<uint16_t>(port));
        target.length = sizeof(sockaddr_in);
        targets.push_back(target);
    }
    freeifaddrs(list);
    return targets;
}

std::vector<Target> LocalIPv6AllNodes(int port)
{
    std::vector<Target> targets;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return targets;
    // getifaddrs lists an interface once per address. One with a link-local and a global address
    // appears twice but must get only one GET.
    std::set<unsigned> seen;
    for (const ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET6 || !(it->ifa_flags & IFF_UP) ||
            !(it->ifa_flags & IFF_MULTICAST))
            continue;
        const unsigned index = if_nametoindex(it->ifa_name);
        if (index == 0 || !seen.insert(index).second)
            continue;
        Target target;
        auto& in6 = reinterpret_cast<sockaddr_in6&>(target.address);
        in6.sin6_family = AF_INET6;
        in6.sin6_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET6, "ff02::1", &in6.sin6_addr);
        // ff02::1 exists on every link, so the scope id is what tells the kernel which interface
        // to send on.
        in6.sin6_scope_id = index;
        target.length = sizeof(sockaddr_in6);
        targets.push_back(target);
    }
    freeifaddrs(list);
    return targets;
}

FindOutcome Find(const FindRequest& request)
{
    FindOutcome outcome;
    // Non-blocking, so that the drain loop below ends with EAGAIN once the queue is empty instead
    // of waiting past the deadline.
    Socket socket(::socket(request.family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.Fd() < 0) {
        outcome.status = FindStatus::NoSocket;
        return outcome;
    }
    const int on = 1;
    // Without this option the kernel refuses to send to a broadcast address.
    if (request.family == AF_INET)
        setsockopt(socket.Fd(), SOL_SOCKET, SO_BROADCAST, &on, sizeof(on));

    const long requestId = NewRequestId();
    const std::vector<std::uint8_t> packet = BuildGet(request.version, request.community, requestId);
    bool sent = false;
    if (!packet.empty()) {
        // One successful send is enough to go on, so a single dead interface does not stop the
        // find. Targets of the other family are skipped because this socket cannot reach them.
        for (const Target& target : request.targets) {
            if (target.address.ss_family != request.family)
                continue;
            if (sendto(socket.Fd(), packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&target.address),
                       target.length) == static_cast<ssize_t>(packet.size()))
                sent = true;
        }
    }
    if (!sent) {
        // No interface to send on is no failure of the find: it simply finds nothing.
        outcome.status = request.targets.empty() ? FindStatus::Ok : FindStatus::NotSent;
        return outcome;
    }

    // The steady clock keeps the wait correct when the system time is changed. A negative timeout
    // counts as 0, which ends the find without listening.
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(request.timeoutMs, 0));
    std::vector<sockaddr_storage> sources;
    // Matches the largest datagram ParseMessage accepts.
    std::uint8_t buffer[4096];
    for (;;) {
        // Recomputed each round, so answers and signals do not extend the total wait. With 1000 ms
        // allowed and 300 used, poll gets 700. Less than one millisecond left rounds down to 0 and
        // ends the loop.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd pfd{socket.Fd(), POLLIN, 0};
        const int ready = poll(&pfd, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        // Drain everything that is queued before polling again.
        for (;;) {
            sockaddr_storage from{};
            // recvfrom overwrites this with the actual address length, so it is set anew for each
            // datagram.
            socklen_t fromLength = sizeof(from);
            const ssize_t size =
                recvfrom(socket.Fd(), buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
            if (size < 0) {
                if (errno == EINTR)
                    continue;
                break; // EAGAIN, or an ICMP error queued on the socket
            }
            const auto message = ParseMessage(buffer, static_cast<std::size_t>(size));
            // Stray or malformed datagrams are dropped without ending the find. An empty datagram
            // has size 0, which ParseMessage refuses.
            if (!message || !IsAnswerTo(*message, request.version, requestId))
                continue;
            // A host can answer more than once, for example when several targets reach it; its
            // first answer is kept.
            if (std::any_of(sources.begin(), sources.end(), [&](const auto& s) { return SameHost(s, from); }))
                continue;
            // Once full, later answers are still read off the socket but not stored, so neither
            // list grows further.
            if (outcome.devices.size() >= kMaxDevices)
                continue;
            sources.push_back(from);
            outcome.devices.push_back({AddressText(from), message->name, message->location});
            // Only an answer from the asked address ends the wait early. Devices reached through a
            // broadcast or group address answer from their own, so such a find runs to its
            // deadline.
            if (request.endAtTargetAnswer && request.targets.size() == 1 &&
                SameHost(request.targets.front().address, from))
                return outcome;
        }
    }
    return outcome;
}

} // namespace abed

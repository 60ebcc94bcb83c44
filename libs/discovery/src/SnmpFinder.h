#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <optional>
#include <string>
#include <vector>

// Sends one GET to a set of targets and collects the answers: the network side of a find.
namespace abed {

struct Target
{
    sockaddr_storage address{};
    socklen_t length = 0;
};

struct FoundDevice
{
    std::string address; // numeric text; IPv6 link-local addresses carry "%<interface index>"
    std::string name;
    std::string location;
};

struct FindRequest
{
    int family = AF_INET;
    std::vector<Target> targets;
    long version = 0;
    std::string community;
    int timeoutMs = 0;
    // A single host: the find ends as soon as it has answered.
    bool endAtTargetAnswer = false;
};

enum class FindStatus { Ok, NoSocket, NotSent };

struct FindOutcome
{
    FindStatus status = FindStatus::Ok;
    std::vector<FoundDevice> devices; // in order of arrival, each source address once
};

// The most answers one find keeps; later ones are dropped.
constexpr std::size_t kMaxDevices = 4096;

FindOutcome Find(const FindRequest& request);

// Target parsing: a dotted IPv4 address, or an IPv6 address with optional brackets and zone.
std::optional<Target> ParseIPv4Target(const std::string& text, int port);
std::optional<Target> ParseIPv6Target(const std::string& text, int port);

// Targets of a find without a target: the broadcast address of every IPv4 interface that is up,
// or the all-nodes group ff02::1 on every IPv6 interface that is up.
std::vector<Target> LocalIPv4Broadcasts(int port);
std::vector<Target> LocalIPv6AllNodes(int port);

std::string AddressText(const sockaddr_storage& address);

} // namespace abed

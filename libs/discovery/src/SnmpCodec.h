#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// SNMP messages of the device search: the GET of sysName and sysLocation and its answer.
// Encoding and decoding go through net-snmp; this layer only picks out what the search needs.
namespace abed {

constexpr long kSnmpV1 = 0; // version field values on the wire
constexpr long kSnmpV2c = 1;
constexpr std::size_t kMaxText = 255; // longest text kept from an answer (the buffers hold 256)

struct SnmpMessage
{
    long version = 0;
    std::string community;
    int command = 0; // SNMP_MSG_GET, SNMP_MSG_RESPONSE, ...
    long requestId = 0;
    long errorStatus = 0;
    bool hasName = false;
    bool hasLocation = false;
    std::string name; // at most kMaxText bytes, no NUL
    std::string location;
};

// A GET of sysName.0 and sysLocation.0.
std::vector<std::uint8_t> BuildGet(long version, std::string_view community, long requestId);

// The answer an agent gives to that GET (used by the test responders and the fuzz harness).
std::vector<std::uint8_t> BuildResponse(long version, std::string_view community, long requestId, std::string_view name,
                                        std::string_view location);

// Decodes one datagram. Nothing for anything that is not a well-formed SNMPv1/v2c message.
std::optional<SnmpMessage> ParseMessage(const std::uint8_t* data, std::size_t size);

// Whether a decoded message answers our GET with this version and request id.
bool IsAnswerTo(const SnmpMessage& message, long version, long requestId);

} // namespace abed

/*
 * Turns the search's GET and its answer into SNMP datagrams and back. BuildGet and BuildResponse
 * each fill a PDU with the same two OIDs and hand it to Build, which adds version and community
 * and returns the encoded bytes, empty on failure. ParseMessage goes the other way, peeling off
 * sequence, version and community before net-snmp parses the PDU, and IsAnswerTo then matches the
 * result to a request. No state is kept between calls.
 */
#include "SnmpCodec.h"

// net-snmp needs its configuration header first.
#include <net-snmp/net-snmp-config.h>

#include <net-snmp/net-snmp-includes.h>

#include <net-snmp/library/snmp_api.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace abed {
namespace {

const oid kSysName[] = {1, 3, 6, 1, 2, 1, 1, 5, 0};
const oid kSysLocation[] = {1, 3, 6, 1, 2, 1, 1, 6, 0};
// Both OIDs have 9 parts, so this one length serves for either; an OID of another length would
// need its own.
constexpr std::size_t kOidLen = sizeof(kSysName) / sizeof(kSysName[0]);
// Serves both as the starting size of the encode buffer and as the largest datagram ParseMessage
// accepts.
constexpr std::size_t kMaxPacket = 4096;

struct PduDeleter
{
    // Also releases the variables and the community string hanging off the PDU, so those must come
    // from net-snmp or malloc.
    void operator()(netsnmp_pdu* pdu) const { snmp_free_pdu(pdu); }
};
using PduPtr = std::unique_ptr<netsnmp_pdu, PduDeleter>;

bool SameOid(const oid* name, std::size_t length, const oid* wanted)
{
    // The length is compared first, which keeps std::equal from reading past the end of a shorter
    // name.
    return length == kOidLen && std::equal(wanted, wanted + kOidLen, name);
}

// A value of another type, such as NULL, gives empty text. 300 bytes are cut to 255, and "ab",
// NUL, "cd" becomes "ab".
std::string TextOf(const netsnmp_variable_list* var)
{
    if (var->type != ASN_OCTET_STR || var->val.string == nullptr)
        return {};
    const std::size_t length = std::min(var->val_len, kMaxText);
    const auto* begin = reinterpret_cast<const char*>(var->val.string);
    // A NUL would end the text in the caller's buffer anyway.
    return std::string(begin, std::find(begin, begin + length, '\0'));
}

// The PDU stays owned by the caller; only its version and community are filled in here.
std::vector<std::uint8_t> Build(netsnmp_pdu* pdu, long version, std::string_view community)
{
    std::vector<std::uint8_t> packet;
    if (pdu == nullptr)
        return packet;
    pdu->version = version;
    // Must be malloc'd, because snmp_free_pdu releases it with the PDU. The extra byte holds a
    // terminator that community_len leaves out.
    pdu->community = static_cast<u_char*>(malloc(community.size() + 1));
    if (pdu->community == nullptr)
        return packet;
    std::memcpy(pdu->community, community.data(), community.size());
    pdu->community[community.size()] = 0;
    pdu->community_len = community.size();

    // Never opened: it only gives snmp_build the settings to encode with.
    netsnmp_session session;
    snmp_sess_init(&session);
    session.version = version;

    // snmp_build wants a malloc'd buffer; with reverse encoding the message ends at its end.
    size_t bufferSize = kMaxPacket;
    size_t offset = 0;
    auto* buffer = static_cast<u_char*>(malloc(bufferSize));
    if (buffer == nullptr)
        return packet;
    if (snmp_build(&buffer, &bufferSize, &offset, &session, pdu) == 0 && offset > 0 && offset <= bufferSize) {
        const bool reverse = netsnmp_ds_get_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_REVERSE_ENCODE) != 0;
        // With 80 bytes encoded backwards into a 4096-byte buffer, the message starts at 4016;
        // encoded forwards, it starts at 0.
        const u_char* start = reverse ? buffer + bufferSize - offset : buffer;
        packet.assign(start, start + offset);
    }
    // snmp_build may have moved the buffer while growing it, so the pointer it updated is the one
    // to free.
    free(buffer);
    return packet;
}

} // namespace

std::vector<std::uint8_t> BuildGet(long version, std::string_view community, long requestId)
{
    PduPtr pdu(snmp_pdu_create(SNMP_MSG_GET));
    if (!pdu)
        return {};
    pdu->reqid = requestId;
    pdu->msgid = requestId;
    snmp_add_null_var(pdu.get(), kSysName, kOidLen);
    snmp_add_null_var(pdu.get(), kSysLocation, kOidLen);
    return Build(pdu.get(), version, community);
}

std::vector<std::uint8_t> BuildResponse(long version, std::string_view community, long requestId, std::string_view name,
                                        std::string_view location)
{
    PduPtr pdu(snmp_pdu_create(SNMP_MSG_RESPONSE));
    if (!pdu)
        return {};
    pdu->reqid = requestId;
    pdu->msgid = requestId;
    // Lengths are passed explicitly, so the views need no terminating NUL.
    snmp_pdu_add_variable(pdu.get(), kSysName, kOidLen, ASN_OCTET_STR, name.data(), name.size());
    snmp_pdu_add_variable(pdu.get(), kSysLocation, kOidLen, ASN_OCTET_STR, location.data(), location.size());
    return Build(pdu.get(), version, community);
}

std::optional<SnmpMessage> ParseMessage(const std::uint8_t* data, std::size_t size)
{
    if (data == nullptr || size == 0 || size > kMaxPacket)
        return std::nullopt;
    // net-snmp's parsers take a non-const pointer; they work on a copy.
    std::vector<u_char> copy(data, data + size);
    // Each asn_parse call returns the position after what it read, or null on failure, and lowers
    // length to what is left.
    u_char* cursor = copy.data();
    size_t length = copy.size();
    u_char type = 0;

    cursor = asn_parse_sequence(cursor, &length, &type, ASN_SEQUENCE | ASN_CONSTRUCTOR, "message");
    if (cursor == nullptr)
        return std::nullopt;
    // Starts at a value that matches neither accepted version.
    long version = -1;
    cursor = asn_parse_int(cursor, &length, &type, &version, sizeof(version));
    if (cursor == nullptr || type != ASN_INTEGER || (version != kSnmpV1 && version != kSnmpV2c))
        return std::nullopt;
    u_char community[256];
    // Goes in as the capacity and comes back as the number of bytes read.
    size_t communityLength = sizeof(community);
    cursor = asn_parse_string(cursor, &length, &type, community, &communityLength);
    if (cursor == nullptr || type != ASN_OCTET_STR)
        return std::nullopt;

    // Zeroed memory leaves the PDU's pointers null, so the deleter can free it even when parsing
    // stops halfway.
    PduPtr pdu(static_cast<netsnmp_pdu*>(calloc(1, sizeof(netsnmp_pdu))));
    if (!pdu)
        return std::nullopt;
    pdu->version = version;
    if (snmp_pdu_parse(pdu.get(), cursor, &length) != 0)
        return std::nullopt;

    SnmpMessage message;
    message.version = version;
    message.community.assign(reinterpret_cast<const char*>(community), communityLength);
    message.command = pdu->command;
    message.requestId = pdu->reqid;
    message.errorStatus = pdu->errstat;
    // The first variable for each OID wins and repeats are ignored. The has flags record that the
    // OID was present, even if its text came out empty.
    for (const netsnmp_variable_list* var = pdu->variables; var != nullptr; var = var->next_variable) {
        if (!message.hasName && SameOid(var->name, var->name_length, kSysName)) {
            message.hasName = true;
            message.name = TextOf(var);
        } else if (!message.hasLocation && SameOid(var->name, var->name_length, kSysLocation)) {
            message.hasLocation = true;
            message.location = TextOf(var);
        }
    }
    return message;
}

bool IsAnswerTo(const SnmpMessage& message, long version, long requestId)
{
    // errorStatus is not looked at, so an agent's error response with the right version and id
    // still counts as an answer.
    return message.command == SNMP_MSG_RESPONSE && message.version == version && message.requestId == requestId;
}

} // namespace abed

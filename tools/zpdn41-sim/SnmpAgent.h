#pragma once

// A minimal SNMP agent: GET of a few read-only OIDs, SNMPv1 and v2c, BER by hand.
#include "proto/Bytes.h"

#include <map>
#include <optional>
#include <string>

class SnmpAgent
{
public:
    SnmpAgent(std::string community, std::string name, std::string location);
    // The answer to one datagram, or nothing (not a GET, another community, malformed).
    std::optional<abif::Bytes> Answer(abif::ByteView request) const;

private:
    struct Value
    {
        uint8_t tag;
        abif::Bytes bytes;
    };
    std::string m_community;
    std::map<abif::Bytes, Value> m_values; // keyed by the encoded OID
};

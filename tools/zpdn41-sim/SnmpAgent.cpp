/*
 * Turns one SNMP GET datagram into its reply, using a small table filled at construction. The BER
 * readers peel nested views off the request, advancing their input past what they consumed, while
 * the writers append complete elements to byte buffers, so a reply is built from the inside out:
 * varbinds, PDU, message. Table keys are already encoded OIDs, which lets a lookup compare raw
 * request bytes without decoding them.
 */
#include "SnmpAgent.h"

#include <vector>

using abif::Bytes;
using abif::ByteView;

namespace {

constexpr uint8_t kInteger = 0x02, kOctetString = 0x04, kNull = 0x05, kOid = 0x06, kSequence = 0x30;
constexpr uint8_t kGetRequest = 0xA0, kResponse = 0xA2, kNoSuchObject = 0x80;
constexpr size_t kMaxVarbinds = 32;

// The value is a view into the datagram and owns nothing, so the request buffer must outlive every
// Tlv cut from it.
struct Tlv
{
    uint8_t tag = 0;
    ByteView value;
};

// Reads one TLV with a definite length; false when it does not fit.
bool ReadTlv(ByteView& in, Tlv& out)
{
    if (in.size() < 2)
        return false;
    out.tag = in[0];
    size_t len = in[1];
    size_t pos = 2;
    if (len & 0x80) {
        const size_t n = len & 0x7F;
        // A count of 0 is BER's indefinite form, and more than 2 could describe lengths above
        // 65535; both are refused. The bytes 82 01 2C have n = 2 and give a length of 300.
        if (n == 0 || n > 2 || in.size() < 2 + n)
            return false;
        len = 0;
        for (size_t i = 0; i < n; ++i)
            len = (len << 8) | in[2 + i];
        pos += n;
    }
    // The size checks above guarantee in.size() >= pos, so this subtraction cannot wrap.
    if (len > in.size() - pos)
        return false;
    out.value = in.subspan(pos, len);
    in = in.subspan(pos + len);
    return true;
}

// Accepts one to four value bytes. On a wrong tag or size the element is already consumed, so
// callers give up instead of trying another type.
bool ReadInt(ByteView& in, long& v)
{
    Tlv t;
    if (!ReadTlv(in, t) || t.tag != kInteger || t.value.empty() || t.value.size() > 4)
        return false;
    // Starting from all ones when the sign bit is set extends the sign: FF 38 becomes -200, while
    // 00 C8 becomes 200.
    v = (t.value[0] & 0x80) ? -1 : 0;
    for (const uint8_t b : t.value)
        v = static_cast<long>((static_cast<unsigned long>(v) << 8) | b);
    return true;
}

void PutTlv(Bytes& out, uint8_t tag, ByteView value)
{
    out.push_back(tag);
    const size_t n = value.size();
    if (n < 0x80) {
        out.push_back(static_cast<uint8_t>(n));
    } else if (n < 0x100) {
        out.push_back(0x81);
        out.push_back(static_cast<uint8_t>(n));
    } else {
        out.push_back(0x82);
        out.push_back(static_cast<uint8_t>(n >> 8));
        out.push_back(static_cast<uint8_t>(n));
    }
    out.insert(out.end(), value.begin(), value.end());
}

void PutInt(Bytes& out, long v)
{
    const auto u = static_cast<uint32_t>(static_cast<int32_t>(v));
    Bytes b{static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 8),
            static_cast<uint8_t>(u)};
    // Minimal two's complement: drop a leading byte that only repeats the sign of the next.
    while (b.size() > 1 && ((b[0] == 0x00 && !(b[1] & 0x80)) || (b[0] == 0xFF && (b[1] & 0x80))))
        b.erase(b.begin());
    PutTlv(out, kInteger, b);
}

// Needs at least two arcs, since the first two share a byte: 1.3 gives 1 * 40 + 3 = 43. Later arcs
// are written in base 128, high group first, with the top bit set on all but the last byte, so 200
// becomes 81 48.
Bytes EncodeOid(std::initializer_list<unsigned> arcs)
{
    std::vector<unsigned> a(arcs);
    Bytes out{static_cast<uint8_t>(a[0] * 40 + a[1])};
    for (size_t i = 2; i < a.size(); ++i) {
        unsigned v = a[i];
        Bytes tmp{static_cast<uint8_t>(v & 0x7F)};
        while (v >>= 7)
            tmp.insert(tmp.begin(), static_cast<uint8_t>(0x80 | (v & 0x7F)));
        out.insert(out.end(), tmp.begin(), tmp.end());
    }
    return out;
}

Bytes Text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

} // namespace

SnmpAgent::SnmpAgent(std::string community, std::string name, std::string location) : m_community(std::move(community))
{
    // Keys include the instance suffix, such as the final 0 here, and only an exact match is
    // found; a GET for a mere prefix counts as unknown.
    m_values[EncodeOid({1, 3, 6, 1, 2, 1, 1, 1, 0})] = {kOctetString, Text("ZP-DN41")};
    m_values[EncodeOid({1, 3, 6, 1, 2, 1, 1, 5, 0})] = {kOctetString, Text(name)};
    m_values[EncodeOid({1, 3, 6, 1, 2, 1, 1, 6, 0})] = {kOctetString, Text(location)};
    m_values[EncodeOid({1, 3, 6, 1, 2, 1, 25, 3, 2, 1, 2, 1})] = {kOid, EncodeOid({1, 3, 6, 1, 2, 1, 25, 3, 1, 5})};
    m_values[EncodeOid({1, 3, 6, 1, 2, 1, 25, 3, 2, 1, 3, 1})] = {kOctetString, Text("ZP-DN41")};
    m_values[EncodeOid({1, 3, 6, 1, 2, 1, 43, 5, 1, 1, 16, 1})] = {kOctetString, Text("ZP-DN41")};
}

std::optional<Bytes> SnmpAgent::Answer(ByteView request) const
{
    ByteView in = request;
    Tlv msg, community, pdu, list;
    long version = 0, requestId = 0, errStatus = 0, errIndex = 0;
    if (!ReadTlv(in, msg) || msg.tag != kSequence)
        return std::nullopt;
    ByteView m = msg.value;
    if (!ReadInt(m, version) || (version != 0 && version != 1) || !ReadTlv(m, community) ||
        community.tag != kOctetString || !ReadTlv(m, pdu) || pdu.tag != kGetRequest)
        return std::nullopt;
    if (std::string(community.value.begin(), community.value.end()) != m_community)
        return std::nullopt; // agents stay silent towards a wrong community
    ByteView p = pdu.value;
    if (!ReadInt(p, requestId) || !ReadInt(p, errStatus) || !ReadInt(p, errIndex) || !ReadTlv(p, list) ||
        list.tag != kSequence)
        return std::nullopt;

    Bytes varbinds;
    long status = 0, index = 0, n = 0;
    // Lookups finish before any encoding because in version 0 (SNMPv1) one unknown name also
    // changes the varbinds that precede it.
    std::vector<std::pair<ByteView, const Value*>> found;
    ByteView l = list.value;
    while (!l.empty()) {
        Tlv vb, oid, value;
        // Counting first makes n the 1-based position that the error index needs. A 33rd varbind
        // drops the whole request rather than shortening the reply.
        if (++n > static_cast<long>(kMaxVarbinds) || !ReadTlv(l, vb) || vb.tag != kSequence)
            return std::nullopt;
        ByteView v = vb.value;
        if (!ReadTlv(v, oid) || oid.tag != kOid || !ReadTlv(v, value))
            return std::nullopt;
        const auto it = m_values.find(Bytes(oid.value.begin(), oid.value.end()));
        found.emplace_back(oid.value, it == m_values.end() ? nullptr : &it->second);
        if (!found.back().second && status == 0) {
            status = 2; // noSuchName, SNMPv1
            index = n;
        }
    }
    for (const auto& [oid, value] : found) {
        Bytes vb;
        PutTlv(vb, kOid, oid);
        // With three names and the second unknown, SNMPv1 gets status 2, index 2 and three nulls,
        // while v2c gets both real values with an empty kNoSuchObject between them.
        if (value && (version == 1 || status == 0))
            PutTlv(vb, value->tag, value->bytes);
        else if (version == 1)
            PutTlv(vb, kNoSuchObject, {});
        else
            PutTlv(vb, kNull, {});
        PutTlv(varbinds, kSequence, vb);
    }
    if (version == 1)
        status = index = 0; // v2c reports per variable

    Bytes body;
    PutInt(body, requestId);
    PutInt(body, status);
    PutInt(body, index);
    PutTlv(body, kSequence, varbinds);
    Bytes inner;
    PutInt(inner, version);
    PutTlv(inner, kOctetString, community.value);
    PutTlv(inner, kResponse, body);
    Bytes out;
    PutTlv(out, kSequence, inner);
    return out;
}

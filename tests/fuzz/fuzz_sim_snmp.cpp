// The simulator's SNMP agent: any datagram gets either no answer or one well-formed
// GetResponse message that fits a datagram.
#include "SnmpAgent.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const SnmpAgent agent("public", "ZP-DN41", "Lab 2");
    const auto answer = agent.Answer(abif::ByteView(data, size));
    if (!answer)
        return 0;
    const abif::Bytes& a = *answer;
    // One SEQUENCE covering the whole answer, definite length in at most two bytes.
    if (a.size() < 2 || a.size() > 65507 || a[0] != 0x30)
        std::abort();
    size_t len = a[1];
    size_t head = 2;
    if (len & 0x80) {
        const size_t n = len & 0x7F;
        if (n < 1 || n > 2 || a.size() < 2 + n)
            std::abort();
        len = 0;
        for (size_t i = 0; i < n; ++i)
            len = (len << 8) | a[2 + i];
        head += n;
    }
    if (head + len != a.size())
        std::abort();
    return 0;
}

// libFuzzer harness for the discovery module's answer parsing: parse, write an answer from what
// was read, parse that again and compare.
#include "SnmpCodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto message = abed::ParseMessage(data, size);
    if (!message)
        return 0;
    if (message->name.size() > abed::kMaxText || message->location.size() > abed::kMaxText)
        std::abort();
    const auto bytes =
        abed::BuildResponse(message->version, message->community, message->requestId, message->name, message->location);
    const auto again = abed::ParseMessage(bytes.data(), bytes.size());
    if (!again || !abed::IsAnswerTo(*again, message->version, message->requestId) ||
        again->community != message->community || again->name != message->name || again->location != message->location)
        std::abort();
    return 0;
}

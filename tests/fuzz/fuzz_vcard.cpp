// The vCard reader: any bytes through the text decoding and the card reader.
#include "contacts/ContactText.h"
#include "contacts/VCardReader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace abe::contacts;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const DecodedText text = DecodeText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (text.error != TextError::None)
        return 0;
    if (!IsValidUtf8(text.utf8))
        std::abort();
    VCardReader reader(text.utf8);
    Contact card;
    std::size_t last = 0;
    while (reader.Next(card)) {
        // Every card consumes input: the reader always ends.
        if (reader.Offset() <= last && reader.Offset() < reader.Size())
            std::abort();
        last = reader.Offset();
        if (card.line == 0)
            std::abort();
    }
    return 0;
}

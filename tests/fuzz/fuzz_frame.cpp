// Frame and message parsers of the device protocol: whatever a peer sends, parsing ends with
// a yes or no, and what parses survives a round trip.
#include "proto/Protocol.h"

#include <cstdlib>

using namespace abif;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const ByteView in(data + 1, size - 1);
    FrameHeader h;
    // The header parser runs on each input and its answer is ignored: here it only has to return.
    ParseFrameHeader(in, h);
    // The first byte picks the parser and is not part of the message: 0 to 5 reach the cases, a
    // remainder of 6 (byte 13, say) the default.
    switch (data[0] % 7) {
    case 0: {
        Hello hello;
        // Compared byte by byte, so an accepted hello has exactly one encoding.
        if (ParseHello(in, hello) && EncodeHello(hello) != Bytes(in.begin(), in.end()))
            std::abort();
        break;
    }
    case 1: {
        uint32_t result = 0;
        Book book;
        if (ParseResult(in, result, &book)) {
            const Bytes again = EncodeResult(result, &book);
            Book back;
            // The second parse overwrites result, so only the book is checked for equality.
            if (!ParseResult(again, result, &back) || !(back == book))
                std::abort();
            // The answers of these two calls are dropped; they run to show that they cope with a
            // parsed book.
            ValidateBook(book);
            BookDigest(book);
        }
        break;
    }
    case 2: {
        UpdateRequest req;
        if (ParseUpdateRequest(in, req)) {
            UpdateRequest back;
            if (!ParseUpdateRequest(EncodeUpdateRequest(req), back))
                std::abort();
            // Applied to an empty book, a diff may name entries that are not there.
            if (!req.replace)
                ApplyDiff(Book(), req.diff);
        }
        break;
    }
    case 3: {
        UpdateResponse rsp;
        if (ParseUpdateResponse(in, rsp)) {
            UpdateResponse back;
            if (!ParseUpdateResponse(EncodeUpdateResponse(rsp), back))
                std::abort();
        }
        break;
    }
    case 4: {
        WriteRequest req;
        if (ParseWriteRequest(in, req)) {
            WriteRequest back;
            if (!ParseWriteRequest(EncodeWriteRequest(req), back) || !(back.book == req.book))
                std::abort();
        }
        break;
    }
    case 5: {
        Diff d;
        if (ParseDiff(in, d)) {
            Bytes again;
            SerializeDiff(d, again);
            Diff back;
            if (!ParseDiff(again, back))
                std::abort();
        }
        break;
    }
    default: {
        Auth a;
        ParseAuth(in, a);
        Book b;
        // As with the hello, the serialized book must give back the input exactly.
        if (ParseBook(in, b) && SerializeBook(b) != Bytes(in.begin(), in.end()))
            std::abort();
        break;
    }
    }
    return 0;
}

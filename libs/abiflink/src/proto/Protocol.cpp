/*
 * Turns protocol messages into payload bytes and back, and wraps payloads in a 12-byte frame
 * header. Encoders append fields in a fixed order through a Writer, and the matching parser must
 * read them in that same order, so both sides change together. Parsers read through a Reader and
 * test Ok() once after several reads, before a span is copied. A parsed struct is built locally
 * and assigned last, so a refused message leaves the caller's struct as it was.
 */
#include "Protocol.h"

namespace abif {

namespace {
constexpr uint8_t kMagic[4] = {'Z', 'P', 'D', 'N'};

// The proof bytes go out even when present is false, so this part takes 33 bytes (1 + 32) either
// way and the fields after it stay at fixed offsets.
void PutAuth(Writer& w, const Auth& a)
{
    w.U8(a.present ? 1 : 0);
    w.Raw(a.proof.data(), a.proof.size());
}

bool GetAuth(Reader& r, Auth& a)
{
    const uint8_t present = r.U8();
    const ByteView proof = r.Span(a.proof.size());
    // The check must come before the copy below, because a short input gives no full proof to
    // copy. A flag other than 0 or 1 is refused.
    if (!r.Ok() || present > 1)
        return false;
    a.present = present == 1;
    std::memcpy(a.proof.data(), proof.data(), proof.size());
    return true;
}

// A length-prefixed blob inside a payload.
void PutBlob(Writer& w, const Bytes& b)
{
    w.U32(static_cast<uint32_t>(b.size()));
    w.Raw(b);
}

ByteView GetBlob(Reader& r)
{
    const uint32_t n = r.U32();
    // The length comes from the peer, so it is held against the bytes left before it is used. The
    // failure shows in the caller's later Ok() test, not in the returned view.
    if (!r.Ok() || n > r.Left())
        return r.Span(SIZE_MAX); // marks failure
    return r.Span(n);
}
} // namespace

// Layout: magic at 0, version at 4, type at 5, two zero bytes at 6, payload length at 8, payload
// from 12. An 18-byte greeting thus makes a 30-byte frame. Keep payloads within kMaxPayload, since
// ParseFrameHeader refuses a longer length.
Bytes MakeFrame(Msg type, ByteView payload)
{
    Bytes out;
    out.reserve(kFrameHeaderSize + payload.size());
    Writer w(out);
    w.Raw(kMagic, 4);
    w.U8(kProtocolVersion);
    w.U8(static_cast<uint8_t>(type));
    w.U16(0);
    w.U32(static_cast<uint32_t>(payload.size()));
    w.Raw(payload);
    return out;
}

bool ParseFrameHeader(ByteView header, FrameHeader& out)
{
    // The size test stands first so that no later operand reads past a short header. The two bytes
    // at offset 6 must be zero.
    if (header.size() < kFrameHeaderSize || std::memcmp(header.data(), kMagic, 4) != 0 ||
        header[4] != kProtocolVersion || GetLe16(header.data() + 6) != 0)
        return false;
    const uint8_t t = header[5];
    // These are exactly the values Msg declares, so the cast below yields a named enumerator. A
    // new message type has to be added here too.
    if (!((t >= 1 && t <= 9) || t == 15))
        return false;
    const uint32_t len = GetLe32(header.data() + 8);
    if (len > kMaxPayload)
        return false;
    out.type = static_cast<Msg>(t);
    out.length = len;
    return true;
}

Bytes EncodeHello(const Hello& h)
{
    Bytes out;
    Writer w(out);
    w.U16(h.version);
    w.Raw(h.nonce.data(), h.nonce.size());
    return out;
}

bool ParseHello(ByteView in, Hello& out)
{
    Reader r(in);
    Hello h;
    h.version = r.U16();
    const ByteView n = r.Span(kNonceSize);
    // The payload must be exactly 18 bytes. The version is handed on as sent, without a comparison
    // here.
    if (!r.Ok() || !r.AtEnd())
        return false;
    std::memcpy(h.nonce.data(), n.data(), kNonceSize);
    out = h;
    return true;
}

Bytes EncodeAuth(const Auth& a)
{
    Bytes out;
    Writer w(out);
    PutAuth(w, a);
    return out;
}

bool ParseAuth(ByteView in, Auth& out)
{
    Reader r(in);
    Auth a;
    if (!GetAuth(r, a) || !r.AtEnd())
        return false;
    out = a;
    return true;
}

Bytes EncodeResult(uint32_t result, const Book* book)
{
    Bytes out;
    Writer w(out);
    w.U32(result);
    if (book)
        SerializeBook(*book, out);
    return out;
}

// The book bytes carry no length: whatever follows the four result bytes belongs to the book. With
// a null book, trailing bytes are an error. The result is stored only on success, while the book
// is given directly to ParseBook.
bool ParseResult(ByteView in, uint32_t& result, Book* book)
{
    Reader r(in);
    const uint32_t res = r.U32();
    if (!r.Ok())
        return false;
    const ByteView rest = r.Span(r.Left());
    if (!book) {
        if (!rest.empty())
            return false;
    } else if (!ParseBook(rest, *book, kPrinterKinds)) {
        return false;
    }
    result = res;
    return true;
}

Bytes EncodeUpdateRequest(const UpdateRequest& req)
{
    Bytes out;
    Writer w(out);
    PutAuth(w, req.auth);
    w.U8(req.replace ? 1 : 0);
    // The base digest is sent for a replacement as well, which keeps the blob's length at offset
    // 66 (33 + 1 + 32) in both forms.
    w.Raw(req.base.data(), req.base.size());
    Bytes body;
    if (req.replace)
        SerializeBook(req.book, body, kPrinterKinds);
    else
        SerializeDiff(req.diff, body);
    PutBlob(w, body);
    return out;
}

bool ParseUpdateRequest(ByteView in, UpdateRequest& out)
{
    Reader r(in);
    UpdateRequest req;
    if (!GetAuth(r, req.auth))
        return false;
    const uint8_t replace = r.U8();
    const ByteView base = r.Span(req.base.size());
    const ByteView body = GetBlob(r);
    if (!r.Ok() || !r.AtEnd() || replace > 1)
        return false;
    std::memcpy(req.base.data(), base.data(), base.size());
    req.replace = replace == 1;
    // The flag picks the parser, so it is checked first. The member not chosen, book or diff,
    // keeps its default value.
    if (req.replace ? !ParseBook(body, req.book, kPrinterKinds) : !ParseDiff(body, req.diff))
        return false;
    out = std::move(req);
    return true;
}

Bytes EncodeUpdateResponse(const UpdateResponse& rsp)
{
    Bytes out;
    Writer w(out);
    w.U32(rsp.result);
    w.U8(rsp.full ? 1 : 0);
    Bytes body;
    if (rsp.full)
        SerializeBook(rsp.book, body, kPrinterKinds);
    else
        SerializeDiff(rsp.corrections, body);
    // The body needs its length prefix here because the digest follows it.
    PutBlob(w, body);
    w.Raw(rsp.digest.data(), rsp.digest.size());
    return out;
}

bool ParseUpdateResponse(ByteView in, UpdateResponse& out)
{
    Reader r(in);
    UpdateResponse rsp;
    rsp.result = r.U32();
    const uint8_t full = r.U8();
    const ByteView body = GetBlob(r);
    const ByteView digest = r.Span(rsp.digest.size());
    if (!r.Ok() || !r.AtEnd() || full > 1)
        return false;
    rsp.full = full == 1;
    std::memcpy(rsp.digest.data(), digest.data(), digest.size());
    if (rsp.full ? !ParseBook(body, rsp.book, kPrinterKinds) : !ParseDiff(body, rsp.corrections))
        return false;
    out = std::move(rsp);
    return true;
}

Bytes EncodeWriteRequest(const WriteRequest& req)
{
    Bytes out;
    Writer w(out);
    PutAuth(w, req.auth);
    SerializeBook(req.book, out, kPrinterKinds);
    return out;
}

bool ParseWriteRequest(ByteView in, WriteRequest& out)
{
    Reader r(in);
    WriteRequest req;
    // The book takes all bytes after the 33 of the auth part, so no separate AtEnd() test is made.
    if (!GetAuth(r, req.auth) || !ParseBook(r.Span(r.Left()), req.book, kPrinterKinds))
        return false;
    out = std::move(req);
    return true;
}

} // namespace abif

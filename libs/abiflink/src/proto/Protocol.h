#pragma once

// The device protocol: length-prefixed frames over a stream socket (TCP or the "USB" Unix
// socket). Layout and message flow are described in docs/device-protocol.md.
#include "Book.h"
#include "Sha256.h"

namespace abif {

enum class Msg : uint8_t {
    Hello = 1,
    StatusReq = 2,
    StatusRsp = 3,
    ReadReq = 4,
    ReadRsp = 5,
    UpdateReq = 6,
    UpdateRsp = 7,
    WriteReq = 8,
    WriteRsp = 9,
    Error = 15,
};

inline constexpr uint8_t kProtocolVersion = 1;
inline constexpr size_t kFrameHeaderSize = 12;
inline constexpr uint32_t kMaxPayload = 1u << 20;
inline constexpr uint16_t kDefaultPort = 9141;
inline constexpr size_t kNonceSize = 16;
// A greeting's payload: the version and the nonce.
inline constexpr size_t kHelloSize = 2 + kNonceSize;

struct FrameHeader
{
    Msg type = Msg::Error;
    uint32_t length = 0;
};

Bytes MakeFrame(Msg type, ByteView payload);
// Checks magic, version, a known type and the payload bound.
bool ParseFrameHeader(ByteView header, FrameHeader& out);

struct Auth
{
    bool present = false;
    Digest proof{};
};

struct Hello
{
    uint16_t version = kProtocolVersion;
    std::array<uint8_t, kNonceSize> nonce{};
};

struct UpdateRequest
{
    Auth auth;
    bool replace = false; // the whole book instead of a difference against base
    Digest base{};
    Diff diff;
    Book book;
};

struct UpdateResponse
{
    uint32_t result = 0;
    bool full = false; // book holds the device's whole content; otherwise corrections apply
    Diff corrections;  // what the device did differently from base + diff
    Book book;
    Digest digest{}; // of the device's content afterwards
};

struct WriteRequest
{
    Auth auth; // panel lock
    Book book;
};

Bytes EncodeHello(const Hello& h);
bool ParseHello(ByteView in, Hello& out);
Bytes EncodeAuth(const Auth& a);
bool ParseAuth(ByteView in, Auth& out);
Bytes EncodeResult(uint32_t result, const Book* book = nullptr);
bool ParseResult(ByteView in, uint32_t& result, Book* book);
Bytes EncodeUpdateRequest(const UpdateRequest& r);
bool ParseUpdateRequest(ByteView in, UpdateRequest& out);
Bytes EncodeUpdateResponse(const UpdateResponse& r);
bool ParseUpdateResponse(ByteView in, UpdateResponse& out);
Bytes EncodeWriteRequest(const WriteRequest& r);
bool ParseWriteRequest(ByteView in, WriteRequest& out);

} // namespace abif

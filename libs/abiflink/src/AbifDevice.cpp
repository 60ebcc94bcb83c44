// Device calls: one connection per call, a deadline on the whole exchange.
#include "AbifHandle.h"
#include "proto/Net.h"

#include <WorkerPool.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <functional>
#include <vector>

using namespace abif;

namespace {

constexpr uint8_t kDeviceMagic[4] = {'A', 'B', 'D', 'V'};
constexpr uint8_t kPasswordMagic[4] = {'A', 'B', 'P', 'W'};
constexpr size_t kMaxAddress = 255;
constexpr int kDefaultTimeoutMs = 5000;

struct Target
{
    int method = ABIF_CONNECT_NETWORK;
    std::string address;
};

int TimeoutMs()
{
    const char* env = std::getenv("ABIFLINK_TIMEOUT_MS");
    if (env && *env) {
        char* end = nullptr;
        const long v = std::strtol(env, &end, 10);
        if (end && *end == 0 && v > 0 && v < kDefaultTimeoutMs)
            return static_cast<int>(v);
    }
    return kDefaultTimeoutMs;
}

uint16_t DevicePort()
{
    const char* env = std::getenv("ABIFLINK_PORT");
    if (env && *env) {
        char* end = nullptr;
        const long v = std::strtol(env, &end, 10);
        if (end && *end == 0 && v > 0 && v <= 65535)
            return static_cast<uint16_t>(v);
    }
    return kDefaultPort;
}

std::string UsbSocketPath()
{
    if (const char* env = std::getenv("ABIFLINK_USB_SOCKET"); env && *env)
        return env;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::string(runtime && *runtime ? runtime : "/tmp") + "/zpdn41-usb.sock";
}

bool LoadTarget(const unsigned char* device, Target& t)
{
    if (!device || std::memcmp(device, kDeviceMagic, 4) != 0 || device[4] > ABIF_CONNECT_NETWORK)
        return false;
    const uint16_t len = GetLe16(device + 6);
    if (len > kMaxAddress)
        return false;
    t.method = device[4];
    t.address.assign(reinterpret_cast<const char*>(device + 8), len);
    return true;
}

Auth MakeAuth(const unsigned char* passwordBlock, const Hello& hello)
{
    Auth a;
    if (passwordBlock && std::memcmp(passwordBlock, kPasswordMagic, 4) == 0) {
        Digest verifier;
        std::memcpy(verifier.data(), passwordBlock + 4, verifier.size());
        a.present = true;
        a.proof = AuthProof(verifier, hello.nonce);
    }
    return a;
}

// A greeting frame that speaks this library's protocol.
bool ParseGreeting(ByteView frame, Hello& hello)
{
    FrameHeader h;
    return frame.size() == kFrameHeaderSize + kHelloSize && ParseFrameHeader(frame.first(kFrameHeaderSize), h) &&
           h.type == Msg::Hello && h.length == kHelloSize && ParseHello(frame.subspan(kFrameHeaderSize), hello) &&
           hello.version == kProtocolVersion;
}

struct Session
{
    Fd fd;
    Hello hello;
    bool greeted = false;
    Deadline deadline;
    Receiver in;

    bool Take(uint8_t* out, size_t size) { return in.Take(fd.Get(), out, size, deadline); }
    // Sends a request whole; its answer cannot have come before it.
    bool Send(Msg type, std::initializer_list<ByteView> parts)
    {
        if (!SendFrameParts(fd.Get(), type, parts, deadline))
            return false;
        in.ExpectWait();
        return true;
    }
    // The device's greeting, alone: for a request that carries a proof made with its nonce.
    bool Greet()
    {
        std::array<uint8_t, kFrameHeaderSize + kHelloSize> frame;
        greeted = Take(frame.data(), frame.size()) && ParseGreeting(frame, hello);
        return greeted;
    }
    // The header of the answer, with the greeting before it when the request went out without
    // waiting for it: both are then awaited as one, a single wake-up for the two.
    bool TakeHeader(FrameHeader& answer)
    {
        if (greeted) {
            uint8_t header[kFrameHeaderSize];
            return Take(header, sizeof header) && ParseFrameHeader(header, answer);
        }
        std::array<uint8_t, kFrameHeaderSize + kHelloSize + kFrameHeaderSize> both;
        if (!in.Take(fd.Get(), both.data(), both.size(), deadline, true))
            return false;
        greeted = ParseGreeting(ByteView(both).first(kFrameHeaderSize + kHelloSize), hello);
        return greeted && ParseFrameHeader(ByteView(both).last(kFrameHeaderSize), answer);
    }
    // One whole answer frame.
    bool TakeFrame(Msg& type, Bytes& payload)
    {
        FrameHeader h;
        if (!TakeHeader(h))
            return false;
        payload.resize(h.length);
        if (h.length > 0 && !Take(payload.data(), h.length))
            return false;
        type = h.type;
        return true;
    }
};

// Connects; 0, ABIF_E_INVALID_ARGUMENT or ABIF_E_COMMUNICATION. A request that needs no proof
// goes out at once: the device reads it after its greeting, which is taken with the answer.
uint32_t Connect(const Target& t, Session& s)
{
    s.deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs());
    if (t.method == ABIF_CONNECT_USB) {
        s.fd = ConnectUnix(UsbSocketPath(), s.deadline);
    } else {
        std::string host;
        uint16_t port = DevicePort();
        if (!SplitHostPort(t.address, host, port))
            return ABIF_E_INVALID_ARGUMENT;
        s.fd = ConnectTcp(host, port, s.deadline);
    }
    return s.fd ? ABIF_OK : ABIF_E_COMMUNICATION;
}

// Connects and takes the device's greeting; 0 or ABIF_E_COMMUNICATION.
uint32_t Open(const Target& t, Session& s)
{
    if (const uint32_t rc = Connect(t, s); rc != ABIF_OK)
        return rc;
    return s.Greet() ? ABIF_OK : ABIF_E_COMMUNICATION;
}

// The result of an answer other than the one expected, whose header was taken: an Error frame
// yields its code, anything else a broken exchange; `lostAnswer` when its payload does not come.
uint32_t OtherAnswer(Session& s, const FrameHeader& h, uint32_t lostAnswer)
{
    Bytes payload(h.length);
    if (h.length > 0 && !s.Take(payload.data(), h.length))
        return lostAnswer;
    uint32_t code = ABIF_E_COMMUNICATION;
    if (h.type == Msg::Error && ParseResult(payload, code, nullptr) && code != ABIF_OK)
        return code;
    return ABIF_E_COMMUNICATION;
}

// Sends one request and takes its answer. An Error frame yields its code. `lostAnswer` is the
// result when the request went out whole but no answer came (time-out, dropped connection):
// the device may have acted on it.
uint32_t Exchange(Session& s, Msg request, ByteView payload, Msg expected, Bytes& answer,
                  uint32_t lostAnswer = ABIF_E_COMMUNICATION)
{
    if (!s.Send(request, {payload}))
        return ABIF_E_COMMUNICATION;
    FrameHeader h;
    if (!s.TakeHeader(h))
        return lostAnswer;
    if (h.type != expected)
        return OtherAnswer(s, h, lostAnswer);
    answer.resize(h.length);
    if (h.length > 0 && !s.Take(answer.data(), h.length))
        return lostAnswer;
    return ABIF_OK;
}

// Receives and drops `left` bytes of a frame; false when they do not all come.
bool Drain(Session& s, size_t left)
{
    uint8_t scratch[4096];
    while (left > 0) {
        const size_t n = std::min(left, sizeof scratch);
        if (!s.Take(scratch, n))
            return false;
        left -= n;
    }
    return true;
}

// Sends a read request and takes the answer, a whole book, from the socket straight into the
// records of `book`: no image of the answer is built, zeroed and copied (80 KB a device). The
// checks are those of ParseResult with a book. ABIF_OK with `result` set; ABIF_E_CORRUPT for a
// malformed answer that still came whole; otherwise what Exchange gives.
uint32_t ReadExchange(Session& s, ByteView request, uint32_t& result, Book& book)
{
    if (!s.Send(Msg::ReadReq, {request}))
        return ABIF_E_COMMUNICATION;
    FrameHeader h;
    if (!s.TakeHeader(h))
        return ABIF_E_COMMUNICATION;
    if (h.type != Msg::ReadRsp)
        return OtherAnswer(s, h, ABIF_E_COMMUNICATION);
    size_t left = h.length;
    const auto take = [&](uint8_t* out, size_t n) {
        if (n > left || !s.Take(out, n))
            return false;
        left -= n;
        return true;
    };
    // A malformed answer is still received to its end: one that does not come whole is a
    // broken exchange, not a damaged book.
    const auto malformed = [&] { return Drain(s, left) ? ABIF_E_CORRUPT : ABIF_E_COMMUNICATION; };
    uint8_t word[4];
    if (left < sizeof word)
        return malformed();
    if (!take(word, sizeof word))
        return ABIF_E_COMMUNICATION;
    uint32_t seen = 0;
    Book received;
    while (left > 0) {
        uint8_t section[kSectionHeaderSize];
        if (left < sizeof section)
            return malformed();
        if (!take(section, sizeof section))
            return ABIF_E_COMMUNICATION;
        Kind kind{};
        size_t bytes = 0;
        if (!TakeSectionHeader(section, kPrinterKinds, seen, kind, bytes) || bytes > left)
            return malformed();
        Bytes& records = received.Raw(kind);
        records.resize(bytes);
        if (!take(records.data(), records.size()))
            return ABIF_E_COMMUNICATION;
    }
    result = GetLe32(word);
    book = std::move(received);
    return ABIF_OK;
}

// The printer kinds of a handle replaced by a book from the device.
void TakePrinterKinds(AbifData& data, Book&& fromDevice)
{
    for (int ki = 0; ki < kKindCount; ++ki) {
        const auto k = static_cast<Kind>(ki);
        if (kPrinterKinds & KindBit(k))
            data.book.Raw(k) = std::move(fromDevice.Raw(k));
    }
}

// bookBytes: the serialised printer book, made once for all devices of a write.
uint32_t WriteOne(ByteView bookBytes, AbifDeviceItem& item)
{
    if (!item.address || item.connection != ABIF_CONNECT_NETWORK || (item.panelLock > 9999 && item.panelLock != 0xFFFF))
        return ABIF_E_INVALID_ARGUMENT;
    Target t;
    t.address = item.address;
    Session s;
    const bool locked = item.panelLock != 0xFFFF;
    const uint32_t rc = locked ? Open(t, s) : Connect(t, s);
    if (rc != ABIF_OK)
        return rc == ABIF_E_COMMUNICATION ? ABIF_E_CONNECTION : rc;
    Auth auth;
    if (locked) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04u", static_cast<unsigned>(item.panelLock));
        auth.present = true;
        auth.proof = AuthProof(SecretVerifier(digits), s.hello.nonce);
    }
    // A write request is the panel lock proof followed by the book.
    const Bytes authBytes = EncodeAuth(auth);
    Msg type;
    Bytes answer;
    if (!s.Send(Msg::WriteReq, {authBytes, bookBytes}) || !s.TakeFrame(type, answer))
        return ABIF_E_CONNECTION;
    uint32_t result = ABIF_E_CONNECTION;
    if (!ParseResult(answer, result, nullptr))
        return ABIF_E_CONNECTION;
    if (type == Msg::Error)
        return result != ABIF_OK ? result : ABIF_E_CONNECTION;
    return type == Msg::WriteRsp ? result : ABIF_E_CONNECTION;
}

// Devices written at once. A device mostly waits (network, storing its book), so a thread
// each is cheap; the bound only keeps a very long list from opening hundreds of sockets.
unsigned MaxWriters()
{
    constexpr unsigned kDefault = 128;
    const char* env = std::getenv("ABIFLINK_MAX_WRITERS");
    if (env && *env) {
        char* end = nullptr;
        const long v = std::strtol(env, &end, 10);
        if (end && *end == 0 && v >= 1 && v <= 1024)
            return static_cast<unsigned>(v);
    }
    return kDefault;
}

} // namespace

extern "C" {

int AbifDevice_SetDestinationDevice(unsigned char* device, int method, const char* address)
{
    if (!device || (method != ABIF_CONNECT_USB && method != ABIF_CONNECT_NETWORK))
        return Result(ABIF_E_INVALID_ARGUMENT);
    const std::string text = address ? address : "";
    std::string host;
    uint16_t port = kDefaultPort;
    if (method == ABIF_CONNECT_NETWORK && (text.size() > kMaxAddress || !SplitHostPort(text, host, port)))
        return Result(ABIF_E_INVALID_ARGUMENT);
    if (text.size() > kMaxAddress)
        return Result(ABIF_E_INVALID_ARGUMENT);
    std::memset(device, 0, ABIF_BLOCK_SIZE);
    std::memcpy(device, kDeviceMagic, 4);
    device[4] = static_cast<unsigned char>(method);
    PutLe16(device + 6, static_cast<uint16_t>(text.size()));
    std::memcpy(device + 8, text.data(), text.size());
    return ABIF_OK;
}

uint32_t AbifDevice_GetStatus(unsigned char* device, int /*reserved*/)
{
    Target t;
    if (!LoadTarget(device, t))
        return ABIF_E_INVALID_ARGUMENT;
    Session s;
    if (const uint32_t rc = Connect(t, s); rc != ABIF_OK)
        return rc;
    Bytes answer;
    if (const uint32_t rc = Exchange(s, Msg::StatusReq, {}, Msg::StatusRsp, answer); rc != ABIF_OK)
        return rc;
    uint32_t status = ABIF_E_COMMUNICATION;
    return ParseResult(answer, status, nullptr) ? status : ABIF_E_COMMUNICATION;
}

int AbifDevice_ReadData(unsigned char* device, ABIF_DATA data, int /*flags*/, unsigned char* password)
{
    Target t;
    if (!data || !LoadTarget(device, t))
        return Result(ABIF_E_INVALID_ARGUMENT);
    try {
        Session s;
        const bool proof = password && std::memcmp(password, kPasswordMagic, 4) == 0;
        if (const uint32_t rc = proof ? Open(t, s) : Connect(t, s); rc != ABIF_OK)
            return Result(rc);
        uint32_t result = ABIF_E_COMMUNICATION;
        Book book;
        if (const uint32_t rc = ReadExchange(s, EncodeAuth(MakeAuth(password, s.hello)), result, book); rc != ABIF_OK)
            return Result(rc);
        if (result != ABIF_OK)
            return Result(result);
        if (!ValidateBook(book))
            return Result(ABIF_E_CORRUPT);
        if (!book.IsCanonical())
            book = book.Canonical();
        TakePrinterKinds(*data, std::move(book));
        return ABIF_OK;
    } catch (const std::bad_alloc&) {
        return Result(ABIF_E_FAILED);
    }
}

int AbifDevice_CertificationPassword(unsigned char* device, int /*flags*/, unsigned char* password)
{
    Target t;
    if (!password || !LoadTarget(device, t))
        return Result(ABIF_E_INVALID_ARGUMENT);
    // The device asks again only when it refused the password offered before.
    PasswordRequest request;
    request.method = t.method;
    request.address = t.method == ABIF_CONNECT_NETWORK ? t.address : std::string();
    request.retry = std::memcmp(password, kPasswordMagic, 4) == 0;
    char typed[256];
    const int rc = AskPassword(typed, sizeof typed, request);
    // Only a verifier is kept: the typed text never leaves this frame.
    const Digest verifier = SecretVerifier(rc == 0 ? std::string_view(typed) : std::string_view());
    explicit_bzero(typed, sizeof typed);
    if (rc != 0)
        return Result(ABIF_E_CANCELLED);
    std::memset(password, 0, ABIF_BLOCK_SIZE);
    std::memcpy(password, kPasswordMagic, 4);
    std::memcpy(password + 4, verifier.data(), verifier.size());
    return ABIF_OK;
}

int AbifDevice_UpdateData(unsigned char* device, ABIF_DATA lastRead, ABIF_DATA next, ABIF_DATA result, int /*flags*/,
                          unsigned char* password)
{
    Target t;
    if (!next || !result || !LoadTarget(device, t))
        return Result(ABIF_E_INVALID_ARGUMENT);
    try {
        const Book target = next->book.Only(kPrinterKinds).Canonical();
        UpdateRequest req;
        Book base;
        if (lastRead) {
            base = lastRead->book.Only(kPrinterKinds).Canonical();
            req.base = BookDigest(base);
            req.diff = MakeDiff(base, target);
        } else {
            req.replace = true;
            req.book = target;
        }
        Session s;
        if (const uint32_t rc = Open(t, s); rc != ABIF_OK)
            return Result(rc);
        req.auth = MakeAuth(password, s.hello);
        Bytes answer;
        if (const uint32_t rc =
                Exchange(s, Msg::UpdateReq, EncodeUpdateRequest(req), Msg::UpdateRsp, answer, ABIF_E_NO_ANSWER);
            rc != ABIF_OK)
            return Result(rc);
        UpdateResponse rsp;
        if (!ParseUpdateResponse(answer, rsp))
            return Result(ABIF_E_CORRUPT);
        if (rsp.result != ABIF_OK && rsp.result != ABIF_E_DELAYED_START)
            return Result(rsp.result);
        Book now = rsp.full ? rsp.book.Canonical()
                            : ApplyDiff(req.replace ? target : ApplyDiff(base, req.diff), rsp.corrections);
        if (!DigestEqual(BookDigest(now), rsp.digest) || !ValidateBook(now))
            return Result(ABIF_E_CORRUPT);
        TakePrinterKinds(*result, std::move(now));
        return Result(rsp.result);
    } catch (const std::bad_alloc&) {
        return Result(ABIF_E_FAILED);
    }
}

int AbifDevice_WriteData(unsigned char* /*device*/, ABIF_DATA data, int /*flags*/, AbifDeviceItem* items, int count)
{
    if (!data || !items || count <= 0)
        return Result(ABIF_E_INVALID_ARGUMENT);
    Bytes bookBytes;
    try {
        bookBytes = SerializeBook(data->book.Only(kPrinterKinds).Canonical(), kPrinterKinds);
    } catch (const std::bad_alloc&) {
        return Result(ABIF_E_FAILED);
    }
    std::atomic<int> nextItem{0};
    std::atomic<bool> allOk{true};
    const std::function<void()> work = [&] {
        for (int i = nextItem++; i < count; i = nextItem++) {
            uint32_t status = ABIF_E_FAILED;
            try {
                status = WriteOne(bookBytes, items[i]);
            } catch (const std::exception&) {
                status = ABIF_E_FAILED;
            }
            items[i].status = status;
            if (status != ABIF_OK)
                allOk = false;
        }
    };
    // Each writer takes the next device until none is left. The threads are kept for the next
    // write: starting a hundred of them cost more than the writes' own work.
    workerpool::RunOnWorkers(work, std::min<unsigned>(MaxWriters(), static_cast<unsigned>(count)));
    return allOk ? ABIF_OK : Result(ABIF_E_FAILED);
}

} // extern "C"

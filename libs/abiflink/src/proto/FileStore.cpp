/*
 * Builds and checks containers whose CRC covers the first 16 header bytes and the payload, and
 * moves them between memory, a Book and disk. Writers fill the header fields first and the
 * checksum last, since it covers them; readers hand data out only once header and checksum have
 * both passed. The checksum folds buffers of 64 bytes or more where an x86-64 CPU can, and leaves
 * the tail, or the whole buffer elsewhere, to tables; both work on the same inverted register and
 * so can be chained. File reads start with OpenForReading, which fixes the expected size, and
 * reading more than that size counts as a failure.
 */
#include "FileStore.h"

#include "Book.h"
#include "SafeFile.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace abif {

namespace {
// Slicing-by-16 tables: sixteen bytes per step instead of one. The fallback where the CPU
// has no carry-less multiply, and the tail of every buffer.
std::array<std::array<uint32_t, 256>, 16> MakeCrcTables()
{
    std::array<std::array<uint32_t, 256>, 16> t{};
    // Row 0 is the plain bytewise table.
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        // Eight shifts, lowest bit first. For i = 128 the first seven only move the bit down to 1,
        // and the eighth gives t[0][128] = 0xEDB88320.
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    // t[s][i] is the register after byte i and then s zero bytes, made by pushing row s - 1
    // through one more zero byte. The lookup can hit any entry of row 0, so that row has to be
    // complete before this loop starts.
    for (uint32_t i = 0; i < 256; ++i)
        for (size_t s = 1; s < 16; ++s)
            t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
    return t;
}

// On the inverted register, as the folding code uses it too.
uint32_t CrcTableInverted(const uint8_t* p, size_t n, uint32_t crc)
{
    // Built on the first call; the language makes this initialization safe when several threads
    // arrive at once.
    static const auto t = MakeCrcTables();
    while (n >= 16) {
        // The register is 32 bits wide, so it only mixes with the first four of the sixteen bytes.
        const uint32_t a = GetLe32(p) ^ crc;
        const uint32_t b = GetLe32(p + 4);
        const uint32_t c = GetLe32(p + 8);
        const uint32_t d = GetLe32(p + 12);
        // Each byte uses the row that matches the number of bytes after it in the block: the first
        // has fifteen behind it and takes t[15], the last has none and takes t[0].
        crc = t[15][a & 0xFF] ^ t[14][(a >> 8) & 0xFF] ^ t[13][(a >> 16) & 0xFF] ^ t[12][a >> 24] ^
              t[11][b & 0xFF] ^ t[10][(b >> 8) & 0xFF] ^ t[9][(b >> 16) & 0xFF] ^ t[8][b >> 24] ^ t[7][c & 0xFF] ^
              t[6][(c >> 8) & 0xFF] ^ t[5][(c >> 16) & 0xFF] ^ t[4][c >> 24] ^ t[3][d & 0xFF] ^
              t[2][(d >> 8) & 0xFF] ^ t[1][(d >> 16) & 0xFF] ^ t[0][d >> 24];
        p += 16;
        n -= 16;
    }
    // At most 15 bytes are left here; after the folding code this loop is all that runs.
    while (n--)
        crc = t[0][(crc ^ *p++) & 0xFF] ^ (crc >> 8);
    return crc;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define ABIF_CRC_CLMUL 1

__m128i Load(const uint8_t* p)
{
    // The unaligned load matters: callers pass spans that start at any address.
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// One lane carried forward by the distance k stands for, added to the data there.
__attribute__((target("pclmul,sse4.1"))) inline __m128i Fold(__m128i x, __m128i next, __m128i k)
{
    // The high half of x is multiplied by the high half of k and the low half by the low half,
    // each to a product of up to 128 bits. Their sum is not reduced, only congruent to the moved
    // lane, which is enough until the final reduction.
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11), _mm_clmulepi64_si128(x, k, 0x00)), next);
}

__attribute__((target("avx2"))) inline __m256i Load256(const uint8_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The same on two lanes at once.
__attribute__((target("avx2,vpclmulqdq"))) inline __m256i Fold256(__m256i x, __m256i next, __m256i k)
{
    return _mm256_xor_si256(
        _mm256_xor_si256(_mm256_clmulepi64_epi128(x, k, 0x11), _mm256_clmulepi64_epi128(x, k, 0x00)), next);
}

// Where the CPU multiplies two lanes per instruction: eight lanes folded forward 128 bytes per
// step, then brought into the four-lane state of the last 64 bytes that CrcFoldInverted goes on
// from. n >= 128; returns the bytes taken (whole 128-byte blocks).
__attribute__((target("avx2,vpclmulqdq"))) size_t CrcFoldWide(const uint8_t* p, size_t n, uint32_t crc,
                                                               __m128i (&lanes)[4])
{
    // x^(8*128+32), x^(8*128-32) mod P, bit-reflected; then the 64-byte pair of CrcFoldInverted.
    const __m256i k128 = _mm256_set_epi64x(0x014a7fe880, 0x01e88ef372, 0x014a7fe880, 0x01e88ef372);
    const __m256i k64 = _mm256_set_epi64x(0x01c6e41596, 0x0154442bd4, 0x01c6e41596, 0x0154442bd4);
    // The register is added to the first four message bytes only. The zero extension is needed
    // because a plain cast would leave the upper lane undefined and spoil bytes 16 to 31.
    __m256i a = _mm256_xor_si256(Load256(p), _mm256_zextsi128_si256(_mm_cvtsi32_si128(static_cast<int>(crc))));
    __m256i b = Load256(p + 32);
    __m256i c = Load256(p + 64);
    __m256i d = Load256(p + 96);
    size_t taken = 128;
    // n >= 128 keeps the subtraction from wrapping. With n = 304 the loop runs once and 256 is
    // returned, leaving 48 bytes to the caller.
    for (; n - taken >= 128; taken += 128) {
        a = Fold256(a, Load256(p + taken), k128);
        b = Fold256(b, Load256(p + taken + 32), k128);
        c = Fold256(c, Load256(p + taken + 64), k128);
        d = Fold256(d, Load256(p + taken + 96), k128);
    }
    // a and b hold the bytes 64 ahead of those in c and d, so the 64-byte constants line them up.
    c = Fold256(a, c, k64);
    d = Fold256(b, d, k64);
    // Lower half first, so that the lanes stay in message order for the 16-byte folds that follow.
    lanes[0] = _mm256_castsi256_si128(c);
    lanes[1] = _mm256_extracti128_si256(c, 1);
    lanes[2] = _mm256_castsi256_si128(d);
    lanes[3] = _mm256_extracti128_si256(d, 1);
    return taken;
}

bool HasWideClmul()
{
    // Asked once and kept. CrcFoldWide may run only behind this check, as its instructions fault
    // on a CPU without them.
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("vpclmulqdq");
    return has;
}

// Carry-less multiply folding, bit-reflected: four 16-byte lanes folded forward 64 bytes per
// step, then into one lane, then a Barrett reduction to 32 bits. n >= 64 and a multiple of 16;
// crc is the inverted register.
__attribute__((target("pclmul,sse4.1"))) uint32_t CrcFoldInverted(const uint8_t* p, size_t n, uint32_t crc)
{
    // x^(4*128+32) and x^(4*128-32) mod P, then the same for one lane, x^64, P and mu, all
    // bit-reflected.
    const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    const __m128i low32 = _mm_setr_epi32(-1, 0, -1, 0);

    __m128i x1, x2, x3, x4;
    // Both branches leave the same kind of state, four lanes covering the latest 64 bytes
    // consumed. After the wide one n may be anything from 0 to 112, which the loops below accept.
    if (n >= 128 && HasWideClmul()) {
        __m128i lanes[4];
        const size_t taken = CrcFoldWide(p, n, crc, lanes);
        x1 = lanes[0];
        x2 = lanes[1];
        x3 = lanes[2];
        x4 = lanes[3];
        p += taken;
        n -= taken;
    } else {
        // As in the wide code, the incoming register is added to the first four bytes only.
        x1 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
        x2 = Load(p + 16);
        x3 = Load(p + 32);
        x4 = Load(p + 48);
        p += 64;
        n -= 64;
    }
    while (n >= 64) {
        x1 = Fold(x1, Load(p), k1k2);
        x2 = Fold(x2, Load(p + 16), k1k2);
        x3 = Fold(x3, Load(p + 32), k1k2);
        x4 = Fold(x4, Load(p + 48), k1k2);
        p += 64;
        n -= 64;
    }
    // The lanes lie 16 bytes apart, so each fold carries the sum so far one lane forward. The
    // order x2, x3, x4 is the message order and cannot be changed.
    x1 = Fold(x1, x2, k3k4);
    x1 = Fold(x1, x3, k3k4);
    x1 = Fold(x1, x4, k3k4);
    // At most three blocks of 16 remain. Because n is a multiple of 16, nothing is left over
    // afterwards.
    for (; n >= 16; p += 16, n -= 16)
        x1 = Fold(x1, Load(p), k3k4);

    // 128 bits to 64, then Barrett to 32.
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    // The low 32 bits are folded onto the rest, so that the Barrett step has just 64 bits to
    // reduce.
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k5, 0x00), _mm_srli_si128(x1, 4));
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), poly, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), poly, 0x00);
    // The bit-reflected remainder ends up in the second 32-bit word, not the lowest.
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, t), 1));
}

bool HasClmul()
{
    // SSE4.1 is asked for as well because the final extract instruction belongs to it.
    static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return has;
}
#endif

} // namespace

// Argument and result are both in finished form, and the inversions at the two ends cancel between
// calls. So Crc32(b, Crc32(a)) is the CRC of a followed by b, which the container code relies on
// to skip the checksum field, and empty data returns crc unchanged.
uint32_t Crc32(ByteView data, uint32_t crc)
{
    const uint8_t* p = data.data();
    size_t n = data.size();
    crc = ~crc;
#ifdef ABIF_CRC_CLMUL
    if (n >= 64 && HasClmul()) {
        // Rounded down to whole 16-byte blocks: of 100 bytes, 96 are folded and 4 go to the
        // tables.
        const size_t folded = n & ~size_t{15};
        crc = CrcFoldInverted(p, folded, crc);
        p += folded;
        n -= folded;
    }
#endif
    return ~CrcTableInverted(p, n, crc);
}

uint32_t Crc32Table(ByteView data, uint32_t crc)
{
    return ~CrcTableInverted(data.data(), data.size(), ~crc);
}

Bytes WrapContainer(const char (&magic)[9], ByteView payload)
{
    // The zero fill also sets the reserved field at offset 10, which UnwrapContainer requires to
    // be 0.
    Bytes out(kContainerHeaderSize + payload.size(), 0);
    std::memcpy(out.data(), magic, 8);
    PutLe16(out.data() + 8, kContainerVersion);
    PutLe32(out.data() + 12, static_cast<uint32_t>(payload.size()));
    // An empty view may have a null pointer, which memcpy does not allow even for zero bytes.
    if (!payload.empty())
        std::memcpy(out.data() + kContainerHeaderSize, payload.data(), payload.size());
    // Has to come after the fields above. It covers bytes 0 to 15, leaves out its own four bytes
    // and goes on with the payload.
    PutLe32(out.data() + 16, Crc32(payload, Crc32(ByteView(out.data(), 16))));
    return out;
}

Bytes WrapBook(const char (&magic)[9], const Book& book, uint32_t mask)
{
    Bytes out;
    // Counts every kind, also those mask leaves out, so it serves only as a reservation. The
    // length in the header is taken from what SerializeBook really added.
    size_t size = kContainerHeaderSize;
    for (int ki = 0; ki < kKindCount; ++ki)
        size += kSectionHeaderSize + book.Raw(static_cast<Kind>(ki)).size();
    out.reserve(size);
    out.resize(kContainerHeaderSize, 0);
    SerializeBook(book, out, mask);
    const size_t payload = out.size() - kContainerHeaderSize;
    std::memcpy(out.data(), magic, 8);
    PutLe16(out.data() + 8, kContainerVersion);
    PutLe32(out.data() + 12, static_cast<uint32_t>(payload));
    PutLe32(out.data() + 16, Crc32(ByteView(out).subspan(kContainerHeaderSize), Crc32(ByteView(out.data(), 16))));
    return out;
}

bool WriteBookFileAtomic(const std::string& path, const char (&magic)[9], const Book& book, uint32_t mask,
                         const safefile::WriteOptions& options)
{
    // One fixed array for all headers, with room for a section of each kind. The pieces point into
    // it, so it must not move before the write.
    std::array<uint8_t, kContainerHeaderSize + kSectionHeaderSize * kKindCount> heads{};
    std::vector<safefile::Piece> pieces{{heads.data(), kContainerHeaderSize}};
    uint8_t* section = heads.data() + kContainerHeaderSize;
    uint32_t payload = 0;
    for (int ki = 0; ki < kKindCount; ++ki) {
        const auto k = static_cast<Kind>(ki);
        // A kind that is masked out or has no records gets no section at all, not an empty one.
        if (!(mask & KindBit(k)) || book.Count(k) == 0)
            continue;
        // Section header: kind in byte 0, record size in bytes 1 and 2, record count in bytes 3 to
        // 6.
        section[0] = static_cast<uint8_t>(k);
        PutLe16(section + 1, kKinds[k].size);
        PutLe32(section + 3, static_cast<uint32_t>(book.Count(k)));
        pieces.push_back({section, kSectionHeaderSize});
        // Points at the book's own records, so the book must stay unchanged until WriteAtomic
        // returns.
        pieces.push_back({book.Raw(k).data(), book.Raw(k).size()});
        payload += static_cast<uint32_t>(kSectionHeaderSize + book.Raw(k).size());
        section += kSectionHeaderSize;
    }
    std::memcpy(heads.data(), magic, 8);
    PutLe16(heads.data() + 8, kContainerVersion);
    PutLe32(heads.data() + 12, payload);
    uint32_t crc = Crc32(ByteView(heads.data(), 16));
    // Starts at 1 because piece 0 is the container header, of which only the first 16 bytes count.
    // The order is that of the file, as the checksum depends on it.
    for (size_t i = 1; i < pieces.size(); ++i)
        crc = Crc32(ByteView(static_cast<const uint8_t*>(pieces[i].data), pieces[i].size), crc);
    // Piece 0 points at heads, so a field stored after the piece was listed still reaches the
    // file.
    PutLe32(heads.data() + 16, crc);
    return safefile::WriteAtomic(path, pieces, options);
}

bool UnwrapContainer(ByteView file, const char (&magic)[9], ByteView& payload)
{
    // The size check comes first: the reads at fixed offsets and the subtraction below depend on
    // it.
    if (file.size() < kContainerHeaderSize || std::memcmp(file.data(), magic, 8) != 0)
        return false;
    const uint16_t version = GetLe16(file.data() + 8);
    const uint16_t reserved = GetLe16(file.data() + 10);
    const uint32_t length = GetLe32(file.data() + 12);
    const uint32_t crc = GetLe32(file.data() + 16);
    if (version != kContainerVersion || reserved != 0 || length != file.size() - kContainerHeaderSize)
        return false;
    const ByteView body = file.subspan(kContainerHeaderSize);
    if (Crc32(body, Crc32(file.first(16))) != crc)
        return false;
    // A view into file, valid only as long as those bytes are. On every false return payload keeps
    // its old value.
    payload = body;
    return true;
}

ReadStatus OpenForReading(const std::string& path, size_t cap, Fd& out, size_t& size)
{
    int fd = -1;
    switch (safefile::OpenRegular(path, fd)) {
    case safefile::OpenStatus::Ok:
        break;
    case safefile::OpenStatus::NotFound:
        return ReadStatus::NotFound;
    case safefile::OpenStatus::NotRegular:
        return ReadStatus::NotRegular;
    default:
        return ReadStatus::Failed;
    }
    // Held by an Fd before the checks that can return early, and moved to out only when they pass.
    Fd file(fd);
    struct stat st
    {
    };
    // Asks the open descriptor, not the path, so the size belongs to this very file even if the
    // path is replaced meanwhile.
    if (fstat(file.Get(), &st) != 0)
        return ReadStatus::Failed;
    if (static_cast<uint64_t>(st.st_size) > cap)
        return ReadStatus::TooLarge;
    size = static_cast<size_t>(st.st_size);
    out = std::move(file);
    return ReadStatus::Ok;
}

ReadStatus ReadWholeFile(const std::string& path, size_t cap, Bytes& out)
{
    Fd fd;
    size_t size = 0;
    if (const ReadStatus st = OpenForReading(path, cap, fd, size); st != ReadStatus::Ok)
        return st;
    // One byte of room beyond the size tells a file that grew since it was opened.
    Bytes data(size + 1);
    // With a size of 100 the buffer has 101 bytes: 100 read and then the end is Ok, while 101 read
    // means the file grew. A file that ends at 60 gives Ok with 60 bytes.
    size_t off = 0;
    while (off < data.size()) {
        const ssize_t n = read(fd.Get(), data.data() + off, data.size() - off);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ReadStatus::Failed;
        if (n == 0)
            break;
        off += static_cast<size_t>(n);
    }
    if (off > size)
        return ReadStatus::Failed; // changed while being read
    data.resize(off);
    out = std::move(data);
    return ReadStatus::Ok;
}

namespace {

// Fills the pieces in turn until they are full or the file ends; the bytes read, or -1.
ssize_t ReadPieces(int fd, iovec* pieces, int count)
{
    // Moves the pieces along in place, so the caller's array is used up afterwards. Both callers
    // end it with a piece of at least one byte, so a readv result of 0 can only mean the end of
    // the file.
    ssize_t total = 0;
    while (count > 0) {
        const ssize_t n = readv(fd, pieces, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        total += n;
        size_t done = static_cast<size_t>(n);
        // With pieces of 20 and 7 bytes, a read of 23 completes the first and leaves the second 3
        // bytes in with 4 to go. The >= also steps over a piece of length zero.
        while (count > 0 && done >= pieces->iov_len) {
            done -= pieces->iov_len;
            ++pieces;
            --count;
        }
        if (count > 0) {
            pieces->iov_base = static_cast<uint8_t*>(pieces->iov_base) + done;
            pieces->iov_len -= done;
        }
    }
    return total;
}

} // namespace

ReadStatus ReadBookFile(const std::string& path, size_t cap, const char (&magic)[9], uint32_t mask, Book& out,
                        bool& wellFormed)
{
    // Set first, so that each early return of Ok below reports a file that is not a valid
    // container.
    wellFormed = false;
    Fd fd;
    size_t size = 0;
    if (const ReadStatus st = OpenForReading(path, cap, fd, size); st != ReadStatus::Ok)
        return st;
    // The records go straight into the book; each read also takes the next section's header,
    // and the last one a byte beyond the size, which tells a file that grew since it was opened.
    if (size < kContainerHeaderSize ||
        (size > kContainerHeaderSize && size < kContainerHeaderSize + kSectionHeaderSize))
        return ReadStatus::Ok; // too short for the header or for a section
    std::array<uint8_t, kContainerHeaderSize> header{};
    std::array<uint8_t, kSectionHeaderSize> section{};
    uint8_t beyond = 0;
    const bool hasSection = size > kContainerHeaderSize;
    iovec first[2] = {{header.data(), header.size()},
                      hasSection ? iovec{section.data(), section.size()} : iovec{&beyond, 1}};
    const ssize_t got = ReadPieces(fd.Get(), first, 2);
    if (got < 0)
        return ReadStatus::Failed;
    const size_t expected = kContainerHeaderSize + (hasSection ? kSectionHeaderSize : 0);
    if (static_cast<size_t>(got) > expected)
        return ReadStatus::Failed; // changed while being read
    if (static_cast<size_t>(got) < expected || std::memcmp(header.data(), magic, 8) != 0 ||
        GetLe16(header.data() + 8) != kContainerVersion || GetLe16(header.data() + 10) != 0 ||
        GetLe32(header.data() + 12) != size - kContainerHeaderSize)
        return ReadStatus::Ok;
    uint32_t crc = Crc32(ByteView(header.data(), 16));
    Book book;
    uint32_t seen = 0;
    // Payload bytes not yet assigned to a section header or to records.
    size_t left = size - kContainerHeaderSize;
    bool more = hasSection;
    while (more) {
        // Has to happen before the next read, which puts the following header into the same
        // buffer.
        crc = Crc32(section, crc);
        left -= kSectionHeaderSize;
        Kind kind{};
        size_t bytes = 0;
        // The length is compared with what is left before the resize below, so a damaged count
        // cannot ask for more memory than the file has bytes.
        if (!TakeSectionHeader(section.data(), mask, seen, kind, bytes) || bytes > left)
            return ReadStatus::Ok;
        left -= bytes;
        more = left > 0;
        // What follows the records must be nothing or at least a whole section header.
        if (more && left < kSectionHeaderSize)
            return ReadStatus::Ok;
        Bytes& records = book.Raw(kind);
        records.resize(bytes);
        iovec next[2] = {{records.data(), bytes}, more ? iovec{section.data(), section.size()} : iovec{&beyond, 1}};
        const ssize_t n = ReadPieces(fd.Get(), next, 2);
        if (n < 0)
            return ReadStatus::Failed;
        const size_t want = bytes + (more ? kSectionHeaderSize : 0);
        if (static_cast<size_t>(n) > want)
            return ReadStatus::Failed; // changed while being read
        if (static_cast<size_t>(n) < want)
            return ReadStatus::Ok; // shorter than it was
        crc = Crc32(records, crc);
    }
    // The checksum is known only after the last record, which is why the records went into a local
    // book: out stays untouched if this fails.
    if (crc != GetLe32(header.data() + 16))
        return ReadStatus::Ok;
    out = std::move(book);
    wellFormed = true;
    return ReadStatus::Ok;
}

bool WriteFileAtomic(const std::string& path, ByteView data, unsigned newMode)
{
    return safefile::WriteAtomic(path, data.data(), data.size(), {newMode, false});
}

bool WriteFileAtomicPrivate(const std::string& path, ByteView data)
{
    return safefile::WriteAtomic(path, data.data(), data.size(), {kPrivateMode, true});
}

} // namespace abif

/*
 * Orders, packs, checks and compares address books held as packed records per kind. ById is the
 * shared base: Canonical, MakeDiff and ApplyDiff walk its maps, so their output comes out in
 * ascending ID order. The serializers write one section per kind, and the parsers check each count
 * before using it as a size and fill the caller's object only once the whole input has passed.
 * ParseBook checks structure alone; ID ranges, duplicates and text are left to ValidateBook, which
 * callers run afterwards.
 */
#include "Book.h"

#include "RecordFields.h"
#include "Sha256.h"

#include <algorithm>
#include <cstring>
#include <map>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace abif {

namespace {

// Whether a text field of `width` UTF-16 units holds a terminator (a zero unit); sixteen units
// at a time where there are vector registers, as every record of a book is checked on each read
// and write.
bool HasTerminator(const uint8_t* field, uint16_t width)
{
    constexpr uint64_t kLow = 0x0001000100010001ull;
    constexpr uint64_t kHigh = 0x8000800080008000ull;
    uint16_t c = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    // Each round covers 32 bytes, two registers of eight units. With a width of 50 this loop takes
    // units 0 to 47, the four-unit loop takes none and the last loop takes 48 and 49.
    for (; c + 16 <= width; c += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field + 2 * c));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field + 2 * c + 16));
        if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(a, zero), _mm_cmpeq_epi16(b, zero))) != 0)
            return true;
    }
#endif
    for (; c + 4 <= width; c += 4) {
        uint64_t units;
        // Copied rather than read through a cast pointer, because a field may start at any byte
        // address inside a packed record.
        std::memcpy(&units, field + 2 * c, sizeof units);
        // Tests four units at once. A zero unit borrows: 0x0000 - 1 = 0xFFFF, which keeps its top
        // bit after the masks, while 0x0041 gives 0x0040 and 0x8000 gives 0x7FFF, both without it.
        // A borrow can spill only upwards from a unit that really is zero, so the yes or no answer
        // stays exact.
        if (((units - kLow) & ~units & kHigh) != 0)
            return true;
    }
    for (; c < width; ++c) {
        if (field[2 * c] == 0 && field[2 * c + 1] == 0)
            return true;
    }
    return false;
}
// Records of a kind keyed by ID; of duplicates the last one wins.
std::map<uint16_t, const uint8_t*> ById(const Book& b, Kind k)
{
    // The values point into b's own storage, so b must outlive the map and stay unchanged while it
    // is used. Single kinds report ID 0 for every record and so collapse into one entry.
    std::map<uint16_t, const uint8_t*> m;
    for (size_t i = 0; i < b.Count(k); ++i)
        m[b.IdAt(k, i)] = b.At(k, i);
    return m;
}
} // namespace

bool Book::IsCanonical() const
{
    bool sorted = true;
    for (int ki = 0; ki < kKindCount && sorted; ++ki) {
        const auto k = static_cast<Kind>(ki);
        if (IsSingle(k)) {
            sorted = Count(k) <= 1;
            continue;
        }
        // The strict comparison rejects equal neighbours too, so a canonical book has no duplicate
        // IDs: 1, 2, 2 fails just as 2, 1 does.
        for (size_t i = 1; i < Count(k) && sorted; ++i)
            sorted = IdAt(k, i - 1) < IdAt(k, i);
    }
    return sorted;
}

Book Book::Canonical() const
{
    // Books from the device and from files are sorted already: keep them as they are.
    if (IsCanonical())
        return *this;
    Book out;
    for (int ki = 0; ki < kKindCount; ++ki) {
        const auto k = static_cast<Kind>(ki);
        if (IsSingle(k)) {
            if (Count(k) > 0)
                out.SetSingle(k, At(k, Count(k) - 1));
            continue;
        }
        // The map iterates in ascending ID order with one record per ID, which is exactly what
        // IsCanonical asks for.
        for (const auto& [id, rec] : ById(*this, k))
            out.Append(k, rec, 1);
    }
    return out;
}

Book Book::Only(uint32_t mask) const
{
    Book out;
    for (int ki = 0; ki < kKindCount; ++ki)
        if (mask & KindBit(static_cast<Kind>(ki)))
            out.m_data[ki] = m_data[ki];
    return out;
}

bool Book::Empty() const
{
    return std::all_of(m_data.begin(), m_data.end(), [](const Bytes& b) { return b.empty(); });
}

void SerializeBook(const Book& book, Bytes& out, uint32_t mask)
{
    // Appends to out without clearing it, so a caller can put a header in front. Two Fax records
    // take 7 + 2 * 170 = 347 bytes.
    Writer w(out);
    for (int ki = 0; ki < kKindCount; ++ki) {
        const auto k = static_cast<Kind>(ki);
        if (!(mask & KindBit(k)) || book.Count(k) == 0)
            continue;
        w.U8(static_cast<uint8_t>(k));
        w.U16(kKinds[k].size);
        w.U32(static_cast<uint32_t>(book.Count(k)));
        w.Raw(book.Raw(k));
    }
}

Bytes SerializeBook(const Book& book, uint32_t mask)
{
    Bytes out;
    SerializeBook(book, out, mask);
    return out;
}

bool TakeSectionHeader(const uint8_t* header, uint32_t allowedMask, uint32_t& seen, Kind& kind, size_t& bytes)
{
    // Must come first: the byte is used as a shift count and as an index into kKinds below.
    if (header[0] >= kKindCount)
        return false;
    const auto k = static_cast<Kind>(header[0]);
    const uint16_t size = GetLe16(header + 1);
    const uint32_t count = GetLe32(header + 3);
    // An empty section is refused because SerializeBook never writes one. Bounding count here also
    // keeps the size small: the largest section is 500 * 949 = 474500 bytes. The output arguments
    // change only after all the checks have passed.
    if (!(allowedMask & KindBit(k)) || (seen & KindBit(k)) || size != kKinds[k].size || count > kKinds[k].maxCount ||
        count == 0)
        return false;
    seen |= KindBit(k);
    kind = k;
    bytes = size_t{count} * size;
    return true;
}

bool ParseBook(ByteView in, Book& out, uint32_t allowedMask)
{
    Book b;
    uint32_t seen = 0;
    Reader r(in);
    while (!r.AtEnd()) {
        const ByteView header = r.Span(kSectionHeaderSize);
        Kind k{};
        size_t bytes = 0;
        // The Ok test has to precede TakeSectionHeader, since a short read yields an empty view
        // with no header bytes to look at.
        if (!r.Ok() || !TakeSectionHeader(header.data(), allowedMask, seen, k, bytes))
            return false;
        const ByteView recs = r.Span(bytes);
        if (!r.Ok())
            return false;
        b.Append(k, recs.data(), bytes / kKinds[k].size);
    }
    // Reached only when the sections fill the input exactly; on failure out keeps its old content.
    out = std::move(b);
    return true;
}

bool ValidateBook(const Book& book, uint32_t mask)
{
    for (int ki = 0; ki < kKindCount; ++ki) {
        const auto k = static_cast<Kind>(ki);
        if (!(mask & KindBit(k)))
            continue;
        const size_t n = book.Count(k);
        if (n > kKinds[k].maxCount)
            return false;
        // One slot more than maxId, so that IDs 1..maxId index it directly.
        std::vector<bool> used(kKinds[k].maxId + 1u, false);
        const MemberList members = Members(k);
        for (size_t i = 0; i < n; ++i) {
            const uint8_t* rec = book.At(k, i);
            if (!IsSingle(k)) {
                const uint16_t id = GetLe16(rec);
                if (id == 0 || id > kKinds[k].maxId || used[id])
                    return false;
                used[id] = true;
            }
            if (k == kServer && rec[kServerTypeOffset] > 1)
                return false;
            // A capacity of 0 marks a kind without a member list; for the others the stored count
            // may equal the capacity but not exceed it.
            if (members.capacity && GetLe16(rec + members.countOffset) > members.capacity)
                return false;
            for (const TextField f : TextFields(k)) {
                if (!HasTerminator(rec + f.offset, f.width))
                    return false; // no terminator inside the field
            }
        }
    }
    return true;
}

std::array<uint8_t, 32> BookDigest(const Book& book)
{
    // Sorting first makes the digest independent of the order in which records were added: IDs 2,
    // 1 and IDs 1, 2 hash alike.
    return Sha256Of(SerializeBook(book.Canonical()));
}

bool Diff::Empty() const
{
    for (int ki = 0; ki < kKindCount; ++ki)
        if (!upserts[ki].empty() || !deletes[ki].empty())
            return false;
    return true;
}

Diff MakeDiff(const Book& from, const Book& to)
{
    Diff d;
    for (int ki = 0; ki < kKindCount; ++ki) {
        const auto k = static_cast<Kind>(ki);
        const size_t size = kKinds[k].size;
        const auto a = ById(from, k);
        const auto b = ById(to, k);
        // Whole records are compared, so a change in one byte sends the full record. From {1, 2}
        // to {2 changed, 3} this gives upserts 2 and 3 and delete 1. An e-mail default that
        // disappears is recorded as a delete of ID 0.
        for (const auto& [id, rec] : b) {
            const auto it = a.find(id);
            if (it == a.end() || std::memcmp(it->second, rec, size) != 0)
                d.upserts[ki].insert(d.upserts[ki].end(), rec, rec + size);
        }
        for (const auto& [id, rec] : a)
            if (!b.count(id))
                d.deletes[ki].push_back(id);
    }
    return d;
}

Book ApplyDiff(const Book& base, const Diff& d)
{
    Book out;
    for (int ki = 0; ki < kKindCount; ++ki) {
        const auto k = static_cast<Kind>(ki);
        const size_t size = kKinds[k].size;
        auto m = ById(base, k);
        // Deletes go before upserts, so an ID present in both lists ends up in the result. Erasing
        // an ID that base lacks does nothing.
        for (const uint16_t id : d.deletes[ki])
            m.erase(id);
        for (size_t off = 0; off + size <= d.upserts[ki].size(); off += size) {
            const uint8_t* rec = d.upserts[ki].data() + off;
            // The map now mixes pointers into base and into d; both stay alive until Append copies
            // the records into out.
            m[IsSingle(k) ? 0 : GetLe16(rec)] = rec;
        }
        for (const auto& [id, rec] : m)
            out.Append(k, rec, 1);
    }
    return out;
}

void SerializeDiff(const Diff& d, Bytes& out)
{
    Writer w(out);
    for (int ki = 0; ki < kKindCount; ++ki) {
        const auto k = static_cast<Kind>(ki);
        if (d.upserts[ki].empty() && d.deletes[ki].empty())
            continue;
        // Unlike a book section, this one carries no record size, so the reader relies on its own
        // kKinds. One Fax upsert and one delete take 1 + 4 + 170 + 4 + 2 = 181 bytes.
        w.U8(static_cast<uint8_t>(k));
        w.U32(static_cast<uint32_t>(d.upserts[ki].size() / kKinds[k].size));
        w.Raw(d.upserts[ki]);
        w.U32(static_cast<uint32_t>(d.deletes[ki].size()));
        for (const uint16_t id : d.deletes[ki])
            w.U16(id);
    }
}

bool ParseDiff(ByteView in, Diff& out)
{
    Diff d;
    uint32_t seen = 0;
    Reader r(in);
    while (!r.AtEnd()) {
        const uint8_t kb = r.U8();
        // The range test stands before the shift, which would be undefined for a large kind byte.
        if (!r.Ok() || kb >= kKindCount || (seen & (1u << kb)))
            return false;
        const auto k = static_cast<Kind>(kb);
        seen |= KindBit(k);
        const uint32_t nUp = r.U32();
        if (!r.Ok() || nUp > kKinds[k].maxCount)
            return false;
        const ByteView recs = r.Span(static_cast<size_t>(nUp) * kKinds[k].size);
        // If the span above failed, this read yields 0 and leaves the reader failed, so the one
        // test below covers both reads.
        const uint32_t nDel = r.U32();
        if (!r.Ok() || nDel > kKinds[k].maxCount + 1u)
            return false;
        d.upserts[kb].assign(recs.begin(), recs.end());
        for (uint32_t i = 0; i < nDel; ++i)
            d.deletes[kb].push_back(r.U16());
        // IDs past the end read as 0; they are thrown away here with the rest of d, and the bound
        // on nDel has kept the loop short.
        if (!r.Ok())
            return false;
    }
    out = std::move(d);
    return true;
}

} // namespace abif

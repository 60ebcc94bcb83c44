#pragma once

#include "Bytes.h"

#include <array>
#include <cstdint>

namespace abif {

// The kinds a data handle carries, in the order books are read and written.
enum Kind : int { kFax, kFaxGroup, kEMail, kEMailGroup, kServer, kMyFax, kMyFaxGroup, kSubject, kBody, kKindCount };

struct KindInfo
{
    const char* name;
    uint16_t size;  // bytes per record
    uint16_t maxId; // IDs 1..maxId; 0 for the single-item e-mail defaults
    uint16_t maxCount;
};

inline constexpr std::array<KindInfo, kKindCount> kKinds{{
    {"Fax", 170, 200, 200},
    {"FaxGroup", 470, 6, 6},
    {"EMail", 198, 100, 100},
    {"EMailGroup", 90, 10, 10},
    {"ServerAddress", 723, 32, 32},
    {"MyFax", 949, 500, 500},
    {"MyFaxGroup", 138, 500, 500},
    {"EMailSubject", 102, 0, 1},
    {"EMailBody", 402, 0, 1},
}};

constexpr uint32_t KindBit(Kind k)
{
    return 1u << k;
}
inline constexpr uint32_t kPrinterKinds = KindBit(kFax) | KindBit(kFaxGroup) | KindBit(kEMail) | KindBit(kEMailGroup) |
                                          KindBit(kServer) | KindBit(kSubject) | KindBit(kBody);
inline constexpr uint32_t kPcFaxKinds = KindBit(kMyFax) | KindBit(kMyFaxGroup);
inline constexpr uint32_t kAllKinds = (1u << kKindCount) - 1;

inline bool IsSingle(Kind k)
{
    return kKinds[k].maxId == 0;
}

// An address book as packed records, per kind, in the layouts of abiflink.h.
class Book
{
public:
    size_t Count(Kind k) const { return m_data[k].size() / kKinds[k].size; }
    const uint8_t* At(Kind k, size_t i) const { return m_data[k].data() + i * kKinds[k].size; }
    uint16_t IdAt(Kind k, size_t i) const { return IsSingle(k) ? 0 : GetLe16(At(k, i)); }
    void Append(Kind k, const uint8_t* records, size_t count)
    {
        m_data[k].insert(m_data[k].end(), records, records + count * kKinds[k].size);
    }
    // The e-mail defaults hold one item; adding replaces it.
    void SetSingle(Kind k, const uint8_t* record) { m_data[k].assign(record, record + kKinds[k].size); }
    void ClearKind(Kind k) { m_data[k].clear(); }
    void Clear()
    {
        for (auto& d : m_data)
            d.clear();
    }
    const Bytes& Raw(Kind k) const { return m_data[k]; }
    Bytes& Raw(Kind k) { return m_data[k]; }
    bool operator==(const Book&) const = default;

    // Records sorted by ID per kind; of duplicates the last one added wins.
    Book Canonical() const;
    bool IsCanonical() const;
    // Keeps only the kinds in mask.
    Book Only(uint32_t mask) const;
    bool Empty() const;

private:
    std::array<Bytes, kKindCount> m_data;
};

// Serialized form shared by the wire protocol and the files: per non-empty kind in mask
// u8 kind, u16 record size, u32 count, then the records.
void SerializeBook(const Book& book, Bytes& out, uint32_t mask = kAllKinds);
Bytes SerializeBook(const Book& book, uint32_t mask = kAllKinds);
// Parses exactly the whole span; kinds outside allowedMask, sizes that do not match, counts
// above a kind's capacity or a repeated section make it fail.
bool ParseBook(ByteView in, Book& out, uint32_t allowedMask = kAllKinds);
// A section's header in that form: u8 kind, u16 record size, u32 count.
inline constexpr size_t kSectionHeaderSize = 7;
// ParseBook's check of one section header (kSectionHeaderSize bytes); adds the kind to `seen`
// and sets `kind` and `bytes`, the size of the section's records.
bool TakeSectionHeader(const uint8_t* header, uint32_t allowedMask, uint32_t& seen, Kind& kind, size_t& bytes);

// What makes a book acceptable to the device or a PC fax file: IDs within range and unique,
// server type 0 or 1, member counts within their arrays. Returns false on the first fault.
bool ValidateBook(const Book& book, uint32_t mask = kAllKinds);

// SHA-256 of the canonical serialized form; equal books give equal digests.
std::array<uint8_t, 32> BookDigest(const Book& book);

// The change from one book to another, by record ID (the e-mail defaults by value).
struct Diff
{
    std::array<Bytes, kKindCount> upserts; // whole records
    std::array<std::vector<uint16_t>, kKindCount> deletes;
    bool Empty() const;
};
Diff MakeDiff(const Book& from, const Book& to);
// Applies d to base (canonical result). Fails on malformed records.
Book ApplyDiff(const Book& base, const Diff& d);
void SerializeDiff(const Diff& d, Bytes& out);
bool ParseDiff(ByteView in, Diff& out);

} // namespace abif

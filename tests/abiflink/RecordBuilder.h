#pragma once

// Builds packed records for the tests.
#include "proto/Book.h"
#include "proto/RecordFields.h"

#include <string>

namespace abtest {

inline std::u16string U16(std::string_view s)
{
    std::u16string out;
    abif::FromUtf8(s, out);
    return out;
}

inline abif::Bytes Record(abif::Kind k, uint16_t id, std::string_view name = {}, std::string_view second = {})
{
    abif::Bytes r(abif::kKinds[k].size, 0);
    if (!abif::IsSingle(k))
        abif::PutLe16(r.data(), id);
    const auto fields = abif::TextFields(k);
    if (!fields.empty())
        abif::PutText(r.data(), fields[0], U16(name));
    if (fields.size() > 1)
        abif::PutText(r.data(), fields[1], U16(second));
    return r;
}

inline void Add(abif::Book& b, abif::Kind k, uint16_t id, std::string_view name = {}, std::string_view second = {})
{
    const abif::Bytes r = Record(k, id, name, second);
    if (abif::IsSingle(k))
        b.SetSingle(k, r.data());
    else
        b.Append(k, r.data(), 1);
}

// A full printer book: every ID of every printer kind in use.
inline abif::Book FullPrinterBook()
{
    abif::Book b;
    for (int ki = 0; ki <= abif::kServer; ++ki) {
        const auto k = static_cast<abif::Kind>(ki);
        for (uint16_t id = 1; id <= abif::kKinds[k].maxId; ++id)
            Add(b, k, id, "Entry " + std::to_string(id), "0123456789");
    }
    Add(b, abif::kSubject, 0, "Scan");
    Add(b, abif::kBody, 0, "Sent from the device");
    return b;
}

} // namespace abtest

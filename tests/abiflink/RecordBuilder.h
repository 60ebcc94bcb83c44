/*
 * Makes packed records and whole books for tests, and carries books into and out of library data
 * handles. Record fills one zeroed record, Add puts it into a Book, and FullPrinterBook repeats
 * that over the ID ranges. FromBook and ToBook walk the kinds and use Api to find the C calls of
 * each, so a test can compare the contents of a handle with an expected Book.
 */
#pragma once

// Builds packed records for the tests.
#include "abiflink.h"
#include "proto/Book.h"
#include "proto/RecordFields.h"

#include <memory>
#include <string>

namespace abtest {

inline std::u16string U16(std::string_view s)
{
    std::u16string out;
    abif::FromUtf8(s, out);
    return out;
}

// Everything but the ID and the text fields stays zero. A text given for a field the kind does not
// have is ignored.
inline abif::Bytes Record(abif::Kind k, uint16_t id, std::string_view name = {}, std::string_view second = {})
{
    abif::Bytes r(abif::kKinds[k].size, 0);
    // Single kinds carry no ID: their text starts at byte 0, where an ID would overwrite it.
    if (!abif::IsSingle(k))
        abif::PutLe16(r.data(), id);
    const auto fields = abif::TextFields(k);
    if (!fields.empty())
        abif::PutText(r.data(), fields[0], U16(name));
    if (fields.size() > 1)
        abif::PutText(r.data(), fields[1], U16(second));
    return r;
}

// A single kind is set, so a second call replaces the first. Other kinds are appended without a
// look at the ID, which lets tests build books with duplicates.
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
    // This relies on the printer kinds that have IDs being numbered from 0 up to kServer. The two
    // single kinds are added after the loop.
    for (int ki = 0; ki <= abif::kServer; ++ki) {
        const auto k = static_cast<abif::Kind>(ki);
        for (uint16_t id = 1; id <= abif::kKinds[k].maxId; ++id)
            Add(b, k, id, "Entry " + std::to_string(id), "0123456789");
    }
    Add(b, abif::kSubject, 0, "Scan");
    Add(b, abif::kBody, 0, "Sent from the device");
    return b;
}

struct HandleDeleter
{
    void operator()(AbifData* d) const { ABIFData_Delete(d); }
};
using Handle = std::unique_ptr<AbifData, HandleDeleter>;

// The three calls of one kind behind common signatures, so that loops over the kinds need no
// switch of their own.
struct KindApi
{
    int (*count)(ABIF_DATA);
    int (*getAt)(ABIF_DATA, int, void*);
    int (*add)(ABIF_DATA, int, const void*);
};

// A single item is either there or not, so its count is found by trying to read index 0. BodyCount
// works the same way.
inline int SubjectCount(ABIF_DATA d)
{
    uint8_t b[ABIF_SIZE_EMAILSUBJECT];
    return ABIFData_GetAt_EMailSubject(d, 0, b) == ABIF_OK ? 1 : 0;
}
inline int BodyCount(ABIF_DATA d)
{
    uint8_t b[ABIF_SIZE_EMAILBODY];
    return ABIFData_GetAt_EMailBody(d, 0, b) == ABIF_OK ? 1 : 0;
}

inline KindApi Api(abif::Kind k)
{
    switch (k) {
    case abif::kFax:
        return {ABIFData_GetCount_Fax, ABIFData_GetAt_Fax, ABIFData_Add_Fax};
    case abif::kFaxGroup:
        return {ABIFData_GetCount_FaxGroup, ABIFData_GetAt_FaxGroup, ABIFData_Add_FaxGroup};
    case abif::kEMail:
        return {ABIFData_GetCount_EMail, ABIFData_GetAt_EMail, ABIFData_Add_EMail};
    case abif::kEMailGroup:
        return {ABIFData_GetCount_EMailGroup, ABIFData_GetAt_EMailGroup, ABIFData_Add_EMailGroup};
    case abif::kServer:
        return {ABIFData_GetCount_ServerAddress, ABIFData_GetAt_ServerAddress, ABIFData_Add_ServerAddress};
    case abif::kMyFax:
        return {ABIFData_GetCount_MyFax, ABIFData_GetAt_MyFax, ABIFData_Add_MyFax};
    case abif::kMyFaxGroup:
        return {ABIFData_GetCount_MyFaxGroup, ABIFData_GetAt_MyFaxGroup, ABIFData_Add_MyFaxGroup};
    case abif::kSubject:
        return {SubjectCount, ABIFData_GetAt_EMailSubject, ABIFData_Add_EMailSubject};
    default:
        return {BodyCount, ABIFData_GetAt_EMailBody, ABIFData_Add_EMailBody};
    }
}

// A new handle holding the book, filled through the C calls.
inline Handle FromBook(const abif::Book& b)
{
    Handle h(ABIFData_Create());
    for (int ki = 0; ki < abif::kKindCount; ++ki) {
        const auto k = static_cast<abif::Kind>(ki);
        // The records of a kind lie packed in one buffer, so one call hands over all of them.
        // Empty kinds are skipped.
        if (b.Count(k) > 0)
            Api(k).add(h.get(), static_cast<int>(b.Count(k)), b.Raw(k).data());
    }
    return h;
}

// What a handle holds, read through the C calls.
inline abif::Book ToBook(ABIF_DATA d)
{
    abif::Book b;
    for (int ki = 0; ki < abif::kKindCount; ++ki) {
        const auto k = static_cast<abif::Kind>(ki);
        const KindApi api = Api(k);
        abif::Bytes rec(abif::kKinds[k].size);
        for (int i = 0; i < api.count(d); ++i)
            if (api.getAt(d, i, rec.data()) == ABIF_OK)
                b.Append(k, rec.data(), 1);
    }
    return b;
}

} // namespace abtest

/*
 * Implements the data handles of the C interface: each handle owns a book of packed records plus
 * the import limits. The exported functions are thin wrappers that pick a record kind and call the
 * shared helpers above them, which check arguments and turn failures into result codes. Callers
 * create a handle, add or read records by value and delete the handle at the end.
 */
#include "AbifHandle.h"

#include <new>

using abif::Kind;
using abif::kKinds;
using abif::Result;

namespace {

int GetCount(ABIF_DATA data, Kind k)
{
    // A null handle counts as empty, since the return value is a count and has no room for an
    // error code.
    return data ? static_cast<int>(data->book.Count(k)) : 0;
}

int GetAt(ABIF_DATA data, Kind k, int index, void* record)
{
    // The sign is tested before the cast, as a negative index would turn into a huge size_t.
    if (!data || !record || index < 0 || static_cast<size_t>(index) >= data->book.Count(k))
        return Result(ABIF_E_INVALID_ARGUMENT);
    // Copies one whole record, so the caller's buffer must have the full size of that kind.
    std::memcpy(record, data->book.At(k, static_cast<size_t>(index)), kKinds[k].size);
    return ABIF_OK;
}

int Add(ABIF_DATA data, Kind k, int count, const void* records)
{
    if (!data || count < 0 || (count > 0 && !records))
        return Result(ABIF_E_INVALID_ARGUMENT);
    // The check covers the whole batch before anything is appended. With a maximum of 200, adding
    // 2 records to 199 fails and leaves the 199 as they were.
    if (data->book.Count(k) + static_cast<size_t>(count) > kKinds[k].maxCount)
        return Result(ABIF_E_LIMIT);
    try {
        data->book.Append(k, static_cast<const uint8_t*>(records), static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
        // C callers cannot handle a C++ exception, so running out of memory becomes a result code.
        return Result(ABIF_E_FAILED);
    }
    return ABIF_OK;
}

int GetSingle(ABIF_DATA data, Kind k, int index, void* buffer)
{
    // An item that was never set is reported as an invalid argument, not as empty text.
    if (!data || !buffer || index != 0 || data->book.Count(k) == 0)
        return Result(ABIF_E_INVALID_ARGUMENT);
    std::memcpy(buffer, data->book.At(k, 0), kKinds[k].size);
    return ABIF_OK;
}

int AddSingle(ABIF_DATA data, Kind k, int count, const void* buffer)
{
    if (!data || count != 1 || !buffer)
        return Result(ABIF_E_INVALID_ARGUMENT);
    data->book.SetSingle(k, static_cast<const uint8_t*>(buffer));
    return ABIF_OK;
}

// The member pointer selects which limit to set, so the three exported setters share one check.
// The value is only stored here.
int SetLimit(ABIF_DATA data, int count, int AbifData::*field)
{
    if (!data || count < 0)
        return Result(ABIF_E_INVALID_ARGUMENT);
    data->*field = count;
    return ABIF_OK;
}

} // namespace

extern "C" {

ABIF_DATA ABIFData_Create(void)
{
    // Yields null when memory runs out. The caller owns the handle and must release it with
    // ABIFData_Delete.
    return new (std::nothrow) AbifData;
}

int ABIFData_Delete(ABIF_DATA data)
{
    // Unlike free, deleting null is reported as an error.
    if (!data)
        return Result(ABIF_E_INVALID_ARGUMENT);
    delete data;
    return ABIF_OK;
}

// K is the suffix of the exported names and KIND the enumerator in abif. The suffixes and
// signatures must match those declared by ABIF_DECLARE_KIND in the public header.
#define ABIF_DEFINE_KIND(K, KIND)                                                                                      \
    int ABIFData_GetCount_##K(ABIF_DATA data)                                                                          \
    {                                                                                                                  \
        return GetCount(data, abif::KIND);                                                                             \
    }                                                                                                                  \
    int ABIFData_GetAt_##K(ABIF_DATA data, int index, void* record)                                                    \
    {                                                                                                                  \
        return GetAt(data, abif::KIND, index, record);                                                                 \
    }                                                                                                                  \
    int ABIFData_Add_##K(ABIF_DATA data, int count, const void* records)                                               \
    {                                                                                                                  \
        return Add(data, abif::KIND, count, records);                                                                  \
    }
ABIF_DEFINE_KIND(Fax, kFax)
ABIF_DEFINE_KIND(FaxGroup, kFaxGroup)
ABIF_DEFINE_KIND(EMail, kEMail)
ABIF_DEFINE_KIND(EMailGroup, kEMailGroup)
ABIF_DEFINE_KIND(ServerAddress, kServer)
ABIF_DEFINE_KIND(MyFax, kMyFax)
ABIF_DEFINE_KIND(MyFaxGroup, kMyFaxGroup)
#undef ABIF_DEFINE_KIND

int ABIFData_GetAt_EMailSubject(ABIF_DATA data, int index, void* buffer)
{
    return GetSingle(data, abif::kSubject, index, buffer);
}
int ABIFData_Add_EMailSubject(ABIF_DATA data, int count, const void* buffer)
{
    return AddSingle(data, abif::kSubject, count, buffer);
}
int ABIFData_GetAt_EMailBody(ABIF_DATA data, int index, void* buffer)
{
    return GetSingle(data, abif::kBody, index, buffer);
}
int ABIFData_Add_EMailBody(ABIF_DATA data, int count, const void* buffer)
{
    return AddSingle(data, abif::kBody, count, buffer);
}

int ABIFData_Copy(ABIF_DATA to, ABIF_DATA from)
{
    if (!to || !from)
        return Result(ABIF_E_INVALID_ARGUMENT);
    // Copying a handle onto itself succeeds without touching the data.
    if (to == from)
        return ABIF_OK;
    try {
        *to = *from;
    } catch (const std::bad_alloc&) {
        return Result(ABIF_E_FAILED);
    }
    return ABIF_OK;
}

int ABIFData_SamePrinterBook(ABIF_DATA a, ABIF_DATA b)
{
    if (!a || !b)
        return 0;
    // Compares the raw bytes kind by kind, so record order matters. Kinds outside kPrinterKinds
    // are skipped: two books that differ only there count as the same.
    const auto same = [](const abif::Book& x, const abif::Book& y) {
        for (size_t k = 0; k < abif::kKindCount; ++k)
            if ((abif::kPrinterKinds & abif::KindBit(Kind(k))) && x.Raw(Kind(k)) != y.Raw(Kind(k)))
                return false;
        return true;
    };
    // Books read from a device are sorted already; others are compared as a backup keeps them.
    if (a->book.IsCanonical() && b->book.IsCanonical())
        return same(a->book, b->book) ? 1 : 0;
    try {
        // If either book is not canonical, both are reduced to the printer kinds and brought into
        // canonical form as temporary copies; the handles stay unchanged.
        return same(a->book.Only(abif::kPrinterKinds).Canonical(), b->book.Only(abif::kPrinterKinds).Canonical()) ? 1
                                                                                                                  : 0;
    } catch (const std::bad_alloc&) {
        // Lack of memory also answers 0, so a 0 does not prove that the books differ.
        return 0;
    }
}

int ABIFData_SetLimit_MyFax(ABIF_DATA data, int count)
{
    return SetLimit(data, count, &AbifData::limitMyFax);
}
int ABIFData_SetLimit_Fax(ABIF_DATA data, int count)
{
    return SetLimit(data, count, &AbifData::limitFax);
}
int ABIFData_SetLimit_EMail(ABIF_DATA data, int count)
{
    return SetLimit(data, count, &AbifData::limitEMail);
}

} // extern "C"

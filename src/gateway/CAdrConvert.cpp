/*
 * Converts between the library's packed records and CAdrData, one kind at a time. Reading goes
 * through ReadKind, which fetches a record, has an unpack function fill an object and stores it.
 * Writing goes through WriteKind, which packs a whole map into one buffer and adds it in a single
 * call. The KindCalls constants tie a kind to its library functions and record size, so the
 * constant and the field offsets used with it must belong together. The book functions chain the
 * kinds and stop at the first failure. ComparePrinterBook reuses the unpack functions, so it
 * judges records as reading would see them.
 */
#include "gateway/CAdrConvert.h"

#include "gateway/AbifRecordLayout.h"
#include "gateway/AdrIoCodes.h"
#include "model/CAdrData.h"

#include <QDateTime>
#include <QSysInfo>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

using namespace abifrec;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The library calls of one kind.
struct KindCalls
{
    // `getAt` and `add` return 0 for success. `add` takes the number of records and a pointer to
    // that many records lying one after another, each `size` bytes long.
    int (*count)(ABIF_DATA);
    int (*getAt)(ABIF_DATA, int, void*);
    int (*add)(ABIF_DATA, int, const void*);
    std::size_t size;
};

constexpr KindCalls kFax{ABIFData_GetCount_Fax, ABIFData_GetAt_Fax, ABIFData_Add_Fax, ABIF_SIZE_FAX};
constexpr KindCalls kEMail{ABIFData_GetCount_EMail, ABIFData_GetAt_EMail, ABIFData_Add_EMail, ABIF_SIZE_EMAIL};
constexpr KindCalls kFaxGroup{ABIFData_GetCount_FaxGroup, ABIFData_GetAt_FaxGroup, ABIFData_Add_FaxGroup,
                              ABIF_SIZE_FAXGROUP};
constexpr KindCalls kEMailGroup{ABIFData_GetCount_EMailGroup, ABIFData_GetAt_EMailGroup, ABIFData_Add_EMailGroup,
                                ABIF_SIZE_EMAILGROUP};
constexpr KindCalls kServer{ABIFData_GetCount_ServerAddress, ABIFData_GetAt_ServerAddress, ABIFData_Add_ServerAddress,
                            ABIF_SIZE_SERVER};
constexpr KindCalls kMyFax{ABIFData_GetCount_MyFax, ABIFData_GetAt_MyFax, ABIFData_Add_MyFax, ABIF_SIZE_MYFAX};
constexpr KindCalls kMyFaxGroup{ABIFData_GetCount_MyFaxGroup, ABIFData_GetAt_MyFaxGroup, ABIFData_Add_MyFaxGroup,
                                ABIF_SIZE_MYFAXGROUP};

// How ReadKind assigns IDs. With `on` false the record keeps the ID it carries; with `on` true
// that ID is ignored and CAdrData is asked for a free one, `largest` being passed on to
// GetNextFreeID.
struct Renumber
{
    bool on = false;
    bool largest = false;
};

// One loop over the records of a kind. `unpack` fills the record after its ID was set and may
// throw int for a field it cannot take; `put` stores it.
template <class Rec, class Unpack, class Put>
quint16 ReadKind(ABIF_DATA handle, const KindCalls& calls, CAdrData& data, Renumber renumber, Unpack unpack, Put put)
{
    const int count = calls.count(handle);
    // One buffer serves all the records, so `unpack` must copy what it needs out of it; GetText
    // and GetU16 do.
    Bytes record(calls.size);
    for (int i = 0; i < count; ++i) {
        // The library copies the whole record.
        if (calls.getAt(handle, i, record.data()) != 0)
            continue;
        quint16 id = GetU16(record.data(), 0);
        if (renumber.on) {
            // Asked anew for each record, after the one before was stored, so that the ID just
            // given out counts as taken. When the IDs run out, the records stored so far stay in
            // `data`.
            const int next = data.GetNextFreeID(Rec::kKind, renumber.largest);
            if (next <= 0)
                return IO_E_NO_FREE_ID;
            id = quint16(next);
        }
        try {
            // Entries go into the data as they are made; the other kinds are copied in.
            if constexpr (std::is_invocable_v<Put, CAdrData&, std::unique_ptr<Rec>>) {
                // Chosen when `put` accepts a unique_ptr: ownership moves into the data and the
                // object is not copied. A `put` that takes a const reference gets the local object
                // of the other branch, which dies at the end of the turn.
                auto object = std::make_unique<Rec>();
                object->SetID(id);
                unpack(record.data(), *object);
                put(data, std::move(object));
            } else {
                Rec object;
                object.SetID(id);
                unpack(record.data(), object);
                put(data, object);
            }
        } catch (int) {
            // The record that failed is not stored, but earlier ones remain, so after an error
            // `data` may hold part of the kind.
            return IO_E_CONVERT;
        }
    }
    return IO_OK;
}

// Appends every record of `map` to the handle in ascending ID order.
template <class Rec, class Pack>
quint16 WriteKind(const CAdrMap<Rec>& map, const KindCalls& calls, ABIF_DATA handle, Pack pack)
{
    // With nothing to add the library is not called, and an empty kind counts as success.
    if (map.IsEmpty())
        return IO_OK;
    // Sized for the whole map and zeroed, so bytes that `pack` does not set, such as unused member
    // slots, reach the library as 0.
    Bytes records(std::size_t(map.GetCount()) * calls.size, 0);
    int n = 0;
    try {
        for (const auto& [id, rec] : map) {
            // Entries whose key is outside 1 to kMaxID are left out without an error. `n` advances
            // only for packed records, so the slots stay without gaps: keys 0, 3 and 5 fill slot 0
            // with 3 and slot 1 with 5, and `n` ends at 2.
            if (id < 1 || id > Rec::kMaxID)
                continue;
            std::uint8_t* slot = records.data() + std::size_t(n) * calls.size;
            PutU16(slot, 0, rec->GetID());
            pack(*rec, slot);
            ++n;
        }
    } catch (...) {
        // Any exception while packing gives up the kind before the library has received a record
        // of it.
        return IO_E_CONVERT;
    }
    if (n == 0)
        return IO_OK;
    // All records go over in one call. Only the first `n` slots are passed on, even when the
    // buffer was sized for more.
    return calls.add(handle, n, records.data()) == 0 ? IO_OK : IO_E_CONVERT;
}

// The first `count` member IDs of a group record, never more than its array holds.
void UnpackMembers(const std::uint8_t* record, std::size_t countOffset, std::size_t membersOffset, int slots,
                   CAdrGroup& group)
{
    // The stored count comes from the record and may exceed the array. A fax group claiming 250
    // members yields 200, which keeps the copy below inside the record.
    const int count = std::min<int>(GetU16(record, countOffset), slots);
    QList<quint16> ids(count);
    quint16* out = ids.data();
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        // The IDs are packed 16-bit little-endian numbers, so on a machine of the same byte order
        // the array can be copied whole.
        std::memcpy(out, record + membersOffset, std::size_t(count) * 2);
    } else {
        for (int i = 0; i < count; ++i)
            out[i] = GetU16(record, membersOffset + std::size_t(i) * 2);
    }
    group.AddMembers(ids);
}

// Writes the count and the IDs that fit; members beyond `slots` are dropped. An e-mail group of 12
// members is stored with count 10 and its first 10 IDs, so count and array agree. Slots after the
// last member are not touched and rely on the zeroed buffer of WriteKind.
void PackMembers(const CAdrGroup& group, std::uint8_t* record, std::size_t countOffset, std::size_t membersOffset,
                 int slots)
{
    const QList<quint16> ids = group.GetMemberIDs();
    const int count = std::min<int>(int(ids.size()), slots);
    PutU16(record, countOffset, quint16(count));
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        std::memcpy(record + membersOffset, ids.constData(), std::size_t(count) * 2);
    } else {
        for (int i = 0; i < count; ++i)
            PutU16(record, membersOffset + std::size_t(i) * 2, ids.at(i));
    }
}

void UnpackAioFax(const std::uint8_t* r, CAdrMemberAioFax& o)
{
    o.SetName(GetText(r, fax::kName));
    o.SetNumber(GetText(r, fax::kNumber));
}

void UnpackAioEmail(const std::uint8_t* r, CAdrMemberAioEmail& o)
{
    o.SetName(GetText(r, email::kName));
    o.SetAddress(GetText(r, email::kAddress));
}

void UnpackAioServer(const std::uint8_t* r, CAdrMemberAioServer& o)
{
    o.SetName(GetText(r, server::kName));
    const std::uint8_t type = r[server::kType];
    // A type byte other than the two known ones makes the record unusable. The int thrown here
    // ends ReadKind with IO_E_CONVERT, and passes through CompareKind to ComparePrinterBook, which
    // returns the same code.
    if (type != CAdrMemberAioServer::kTypeFtp && type != CAdrMemberAioServer::kTypeSmb)
        throw ADR_E_INVALID;
    o.SetServerType(type);
    o.SetServerName(GetText(r, server::kServerName));
    o.SetPort(GetU16(r, server::kPort));
    o.SetLoginName(GetText(r, server::kLoginName));
    o.SetLoginPassword(GetText(r, server::kLoginPassword));
    o.SetPath(GetText(r, server::kPath));
    o.SetShareName(GetText(r, server::kShareName));
}

void UnpackAioFaxGroup(const std::uint8_t* r, CAdrGroupAioFax& o)
{
    o.SetName(GetText(r, faxgroup::kName));
    UnpackMembers(r, faxgroup::kCount, faxgroup::kMembers, faxgroup::kMemberSlots, o);
}

void UnpackAioEmailGroup(const std::uint8_t* r, CAdrGroupAioEmail& o)
{
    o.SetName(GetText(r, emailgroup::kName));
    UnpackMembers(r, emailgroup::kCount, emailgroup::kMembers, emailgroup::kMemberSlots, o);
}

// Fetches the e-mail subject and body, of which the handle is asked for index 0 only. Both must be
// there: `out` is changed only after both fetches succeeded, so on false it still holds what the
// caller put in.
bool ReadSubCommTexts(ABIF_DATA handle, CAdrSubComm& out)
{
    Bytes subject(ABIF_SIZE_EMAILSUBJECT, 0);
    Bytes body(ABIF_SIZE_EMAILBODY, 0);
    if (ABIFData_GetAt_EMailSubject(handle, 0, subject.data()) != 0 ||
        ABIFData_GetAt_EMailBody(handle, 0, body.data()) != 0)
        return false;
    out.SetSubject(GetText(subject.data(), kSubject));
    out.SetBody(GetText(body.data(), kBody));
    return true;
}

// The outcome of comparing one kind. Unsure means that looking at single records cannot settle it
// and the book has to be read in full.
enum class Verdict { Same, Different, Unsure };

// Compares the records of one kind, as ReadKind would read them, with `map`. Every record's
// ID is looked at, since reading lets a later record replace an earlier one of the same ID
// (Unsure then, as for a record that cannot be fetched), but records are unpacked only up to
// the first that differs.
template <class Rec, class Unpack>
Verdict CompareKind(ABIF_DATA handle, const KindCalls& calls, const CAdrMap<Rec>& map, Unpack unpack)
{
    const int count = calls.count(handle);
    // ReadKind would take a negative count as no records, so the decision is left to a full read.
    if (count < 0)
        return Verdict::Unsure;
    Bytes record(calls.size);
    int previous = -1;
    // Different counts already mean a difference, but the loop still runs to check the IDs: with a
    // repeated ID, three records could read as two entries and match a map of two.
    bool differs = count != map.GetCount();
    for (int i = 0; i < count; ++i) {
        if (calls.getAt(handle, i, record.data()) != 0)
            return Verdict::Unsure;
        const quint16 id = GetU16(record.data(), 0);
        // Strictly ascending IDs prove that none repeats. 2, 5, 9 passes; 2, 5, 5 and 2, 5, 3 both
        // give Unsure, the latter because a later record might repeat an ID further back. Starting
        // from -1 lets an ID of 0 pass as the first.
        if (int(id) <= previous)
            return Verdict::Unsure;
        previous = id;
        if (differs)
            continue;
        Rec object;
        object.SetID(id);
        unpack(record.data(), object); // both throw int as reading would
        const Rec* mine = map.Find(id);
        // Looking from the handle's side is enough: with equal counts and no repeated ID, finding
        // every record in the map leaves no entry of the map over.
        differs = !mine || !object.IsEqual(mine);
    }
    return differs ? Verdict::Different : Verdict::Same;
}

} // namespace

quint16 CAdrConvert::ReadAioFax(ABIF_DATA handle, CAdrData& data, bool renumber, bool largest)
{
    return ReadKind<CAdrMemberAioFax>(
        handle, kFax, data, {renumber, largest}, UnpackAioFax,
        [](CAdrData& d, std::unique_ptr<CAdrMemberAioFax> o) { d.PutOwned(std::move(o)); });
}

quint16 CAdrConvert::ReadAioEmail(ABIF_DATA handle, CAdrData& data, bool renumber, bool largest)
{
    return ReadKind<CAdrMemberAioEmail>(
        handle, kEMail, data, {renumber, largest}, UnpackAioEmail,
        [](CAdrData& d, std::unique_ptr<CAdrMemberAioEmail> o) { d.PutOwned(std::move(o)); });
}

// When renumbering, as for imported entries, the time of reading becomes the update time;
// otherwise the time stored in the record is kept. Free IDs are asked for with `largest` false.
quint16 CAdrConvert::ReadPcFax(ABIF_DATA handle, CAdrData& data, bool renumber)
{
    return ReadKind<CAdrMemberPcFax>(
        handle, kMyFax, data, {renumber, false},
        [renumber](const std::uint8_t* r, CAdrMemberPcFax& o) {
            o.SetName(GetText(r, myfax::kName));
            o.SetFaxNumber(GetText(r, myfax::kFaxNumber));
            o.SetCompany(GetText(r, myfax::kCompany));
            o.SetNote(GetText(r, myfax::kNote));
            o.SetCommMode(r[myfax::kCommMode]);
            o.SetUpdatedOn(renumber ? QDateTime::currentSecsSinceEpoch() : GetI64(r, myfax::kUpdatedOn));
        },
        [](CAdrData& d, std::unique_ptr<CAdrMemberPcFax> o) { d.PutOwned(std::move(o)); });
}

// Takes IDs as they stand in the records. The null second argument means that no shared-folder
// record comes along, since the library's server record is all there is to read here.
quint16 CAdrConvert::ReadAioServer(ABIF_DATA handle, CAdrData& data)
{
    return ReadKind<CAdrMemberAioServer>(
        handle, kServer, data, {}, UnpackAioServer,
        [](CAdrData& d, const CAdrMemberAioServer& o) { d.PutAioServer(&o, nullptr); });
}

quint16 CAdrConvert::ReadAioFaxGroup(ABIF_DATA handle, CAdrData& data)
{
    return ReadKind<CAdrGroupAioFax>(handle, kFaxGroup, data, {}, UnpackAioFaxGroup,
                                     [](CAdrData& d, const CAdrGroupAioFax& o) { d.PutAioFaxGroup(&o); });
}

quint16 CAdrConvert::ReadAioEmailGroup(ABIF_DATA handle, CAdrData& data)
{
    return ReadKind<CAdrGroupAioEmail>(handle, kEMailGroup, data, {}, UnpackAioEmailGroup,
                                       [](CAdrData& d, const CAdrGroupAioEmail& o) { d.PutAioEmailGroup(&o); });
}

quint16 CAdrConvert::ReadPcFaxGroup(ABIF_DATA handle, CAdrData& data)
{
    return ReadKind<CAdrGroupPcFax>(
        handle, kMyFaxGroup, data, {},
        [](const std::uint8_t* r, CAdrGroupPcFax& o) {
            o.SetName(GetText(r, myfaxgroup::kName));
            o.SetUpdatedOn(GetI64(r, myfaxgroup::kUpdatedOn));
            UnpackMembers(r, myfaxgroup::kCount, myfaxgroup::kMembers, myfaxgroup::kMemberSlots, o);
        },
        [](CAdrData& d, const CAdrGroupPcFax& o) { d.PutPcFaxGroup(&o); });
}

// Missing texts are no failure: `data` then keeps the subject and body it had, and the result is
// IO_OK either way.
quint16 CAdrConvert::ReadSubComm(ABIF_DATA handle, CAdrData& data)
{
    CAdrSubComm subComm;
    if (ReadSubCommTexts(handle, subComm))
        data.SetSubComm(&subComm);
    return IO_OK;
}

quint16 CAdrConvert::WriteAioFax(const CAdrData& data, ABIF_DATA handle)
{
    return WriteKind(data.AioFaxMap(), kFax, handle, [](const CAdrMemberAioFax& o, std::uint8_t* r) {
        PutText(r, fax::kName, o.GetName());
        PutText(r, fax::kNumber, o.GetNumber());
    });
}

quint16 CAdrConvert::WriteAioEmail(const CAdrData& data, ABIF_DATA handle)
{
    return WriteKind(data.AioEmailMap(), kEMail, handle, [](const CAdrMemberAioEmail& o, std::uint8_t* r) {
        PutText(r, email::kName, o.GetName());
        PutText(r, email::kAddress, o.GetAddress());
    });
}

quint16 CAdrConvert::WritePcFax(const CAdrData& data, ABIF_DATA handle)
{
    return WriteKind(data.PcFaxMap(), kMyFax, handle, [](const CAdrMemberPcFax& o, std::uint8_t* r) {
        PutText(r, myfax::kName, o.GetName());
        PutText(r, myfax::kFaxNumber, o.GetFaxNumber());
        PutText(r, myfax::kCompany, o.GetCompany());
        PutText(r, myfax::kNote, o.GetNote());
        // The record has one byte for this value, so only the low 8 bits are written and ReadPcFax
        // gets back a number from 0 to 255.
        r[myfax::kCommMode] = std::uint8_t(o.GetCommMode() & 0xFF);
        PutI64(r, myfax::kUpdatedOn, o.GetUpdatedOn());
    });
}

quint16 CAdrConvert::WriteAioServer(const CAdrData& data, ABIF_DATA handle)
{
    return WriteKind(data.AioServerMap(), kServer, handle, [](const CAdrMemberAioServer& o, std::uint8_t* r) {
        r[server::kType] = std::uint8_t(o.GetServerType());
        PutText(r, server::kName, o.GetName());
        PutText(r, server::kServerName, o.GetServerName());
        // The port field is 16 bits wide; a larger value would lose its upper bits in the cast.
        PutU16(r, server::kPort, quint16(o.GetPort()));
        PutText(r, server::kLoginName, o.GetLoginName());
        PutText(r, server::kLoginPassword, o.GetLoginPassword());
        PutText(r, server::kPath, o.GetPath());
        PutText(r, server::kShareName, o.GetShareName());
    });
}

quint16 CAdrConvert::WriteAioFaxGroup(const CAdrData& data, ABIF_DATA handle)
{
    return WriteKind(data.AioFaxGroupMap(), kFaxGroup, handle, [](const CAdrGroupAioFax& o, std::uint8_t* r) {
        PutText(r, faxgroup::kName, o.GetName());
        PackMembers(o, r, faxgroup::kCount, faxgroup::kMembers, faxgroup::kMemberSlots);
    });
}

quint16 CAdrConvert::WriteAioEmailGroup(const CAdrData& data, ABIF_DATA handle)
{
    return WriteKind(data.AioEmailGroupMap(), kEMailGroup, handle, [](const CAdrGroupAioEmail& o, std::uint8_t* r) {
        PutText(r, emailgroup::kName, o.GetName());
        PackMembers(o, r, emailgroup::kCount, emailgroup::kMembers, emailgroup::kMemberSlots);
    });
}

quint16 CAdrConvert::WritePcFaxGroup(const CAdrData& data, ABIF_DATA handle)
{
    return WriteKind(data.PcFaxGroupMap(), kMyFaxGroup, handle, [](const CAdrGroupPcFax& o, std::uint8_t* r) {
        PutText(r, myfaxgroup::kName, o.GetName());
        PutI64(r, myfaxgroup::kUpdatedOn, o.GetUpdatedOn());
        PackMembers(o, r, myfaxgroup::kCount, myfaxgroup::kMembers, myfaxgroup::kMemberSlots);
    });
}

// Unlike the other kinds this is written even when both texts are empty, as one subject and one
// body record. If the body is refused, the subject has already been added to the handle.
quint16 CAdrConvert::WriteSubComm(const CAdrData& data, ABIF_DATA handle)
{
    Bytes subject(ABIF_SIZE_EMAILSUBJECT, 0);
    Bytes body(ABIF_SIZE_EMAILBODY, 0);
    PutText(subject.data(), kSubject, data.SubComm().GetSubject());
    PutText(body.data(), kBody, data.SubComm().GetBody());
    if (ABIFData_Add_EMailSubject(handle, 1, subject.data()) != 0 ||
        ABIFData_Add_EMailBody(handle, 1, body.data()) != 0)
        return IO_E_CONVERT;
    return IO_OK;
}

// Reads the kinds in a fixed order, each only if the one before succeeded. Nothing is cleared
// first and nothing is undone after a failure, so a caller that needs an exact copy of the handle
// has to start with an empty CAdrData.
quint16 CAdrConvert::ReadPrinterBook(ABIF_DATA handle, CAdrData& data)
{
    quint16 rc = ReadAioFax(handle, data);
    if (rc == IO_OK)
        rc = ReadAioFaxGroup(handle, data);
    if (rc == IO_OK)
        rc = ReadAioEmail(handle, data);
    if (rc == IO_OK)
        rc = ReadAioEmailGroup(handle, data);
    if (rc == IO_OK)
        rc = ReadAioServer(handle, data);
    if (rc == IO_OK)
        rc = ReadSubComm(handle, data);
    return rc;
}

// Sets `same` only on success; with any other result it stays false. The kinds are compared record
// by record, which avoids building a second book as long as the IDs are in order.
quint16 CAdrConvert::ComparePrinterBook(ABIF_DATA handle, const CAdrData& data, bool& same)
{
    same = false;
    Verdict v = Verdict::Same;
    try {
        // Runs a comparison only while everything so far was the same, so the first Different or
        // Unsure ends the work and is the verdict.
        const auto next = [&v](auto compare) {
            if (v == Verdict::Same)
                v = compare();
        };
        next([&] { return CompareKind(handle, kFax, data.AioFaxMap(), UnpackAioFax); });
        next([&] { return CompareKind(handle, kFaxGroup, data.AioFaxGroupMap(), UnpackAioFaxGroup); });
        next([&] { return CompareKind(handle, kEMail, data.AioEmailMap(), UnpackAioEmail); });
        next([&] { return CompareKind(handle, kEMailGroup, data.AioEmailGroupMap(), UnpackAioEmailGroup); });
        next([&] { return CompareKind(handle, kServer, data.AioServerMap(), UnpackAioServer); });
        next([&] {
            // What reading leaves when the handle has no e-mail defaults: the defaults of a new book.
            CAdrSubComm held;
            // The result can be ignored, because on failure `held` keeps its initial texts.
            ReadSubCommTexts(handle, held);
            CAdrSubComm mine;
            data.GetSubComm(&mine);
            return held.IsEqual(&mine) ? Verdict::Same : Verdict::Different;
        });
    } catch (int) {
        // An int thrown while unpacking is reported as a failed conversion, as ReadKind does.
        return IO_E_CONVERT;
    }
    if (v == Verdict::Unsure) {
        // Settles the doubtful case by reading all printer kinds into an empty book, where
        // repeated IDs and records that cannot be fetched have the effect they have in a real
        // read. The kinds already found equal are read again too.
        CAdrData held;
        if (const quint16 rc = ReadPrinterBook(handle, held); rc != IO_OK)
            return rc;
        same = held.IsEqualPrinterBook(&data);
        return IO_OK;
    }
    same = v == Verdict::Same;
    return IO_OK;
}

// Adds the printer kinds in the order in which ReadPrinterBook reads them. Records are only ever
// added, so the handle should hold none of these kinds beforehand, and after a failure it keeps
// those added so far.
quint16 CAdrConvert::WritePrinterBook(const CAdrData& data, ABIF_DATA handle)
{
    quint16 rc = WriteAioFax(data, handle);
    if (rc == IO_OK)
        rc = WriteAioFaxGroup(data, handle);
    if (rc == IO_OK)
        rc = WriteAioEmail(data, handle);
    if (rc == IO_OK)
        rc = WriteAioEmailGroup(data, handle);
    if (rc == IO_OK)
        rc = WriteAioServer(data, handle);
    if (rc == IO_OK)
        rc = WriteSubComm(data, handle);
    return rc;
}

// Reads the PC fax entries with their own IDs, then the groups, whose member lists refer to those
// IDs. The groups are not read when the entries failed.
quint16 CAdrConvert::ReadPcFaxBook(ABIF_DATA handle, CAdrData& data)
{
    const quint16 rc = ReadPcFax(handle, data);
    return rc != IO_OK ? rc : ReadPcFaxGroup(handle, data);
}

// Entries come first here too; if they are refused, no group is added.
quint16 CAdrConvert::WritePcFaxBook(const CAdrData& data, ABIF_DATA handle)
{
    const quint16 rc = WritePcFax(data, handle);
    return rc != IO_OK ? rc : WritePcFaxGroup(data, handle);
}

// Empties the five printer kinds one by one. The PC fax entries and groups are not in the list, so
// they can stay in `data` while the printer's book is replaced.
void CAdrConvert::RemovePrinterKinds(CAdrData& data)
{
    for (const quint16 kind : {ADR_AIOFAX, ADR_AIOEMAIL, ADR_AIOSERVER, ADR_AIOFAXGROUP, ADR_AIOEMAILGROUP})
        data.RemoveKind(kind);
}

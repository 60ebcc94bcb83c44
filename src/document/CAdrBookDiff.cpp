/*
 * Works out what a save would change, comparing the book last read with the one to be written and
 * listing the added, changed and removed records. Both sides are compared as packed ABIF records,
 * so a CAdrData is first packed into a handle of its own. Layout tables tell DiffKind how to fetch
 * each kind and which bytes belong to which field; the e-mail subject and body are handled apart,
 * for the printer book only. m_ok is set last, so an empty list means "no changes" only when it is
 * true. The key functions turn kinds, changes and field bits into fixed strings.
 */
#include "document/CAdrBookDiff.h"

#include "gateway/AbifRecordLayout.h"
#include "gateway/AdrIoCodes.h"
#include "gateway/CAbifHandle.h"
#include "gateway/CAdrConvert.h"
#include "model/AdrCodes.h"
#include "model/CAdrData.h"

#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

using namespace abifrec;

namespace {

using Record = std::vector<std::uint8_t>;
using Records = std::map<quint16, Record>;

// A byte range of a packed record and the field bit it reports. Several ranges may share one bit,
// as the count and the members of an e-mail group do.
struct Span
{
    std::size_t offset;
    std::size_t size;
    quint32 field;
};

// The width counts two-byte characters, so a field of width 20 covers 40 bytes.
constexpr Span Text(TextField t, quint32 field)
{
    return {t.offset, std::size_t(t.width) * 2, field};
}

// Describes one kind of record. Every span must end within `size`, because DifferingFields
// compares the ranges without a bounds check.
struct KindLayout
{
    quint16 kind;
    int (*count)(ABIF_DATA);
    int (*getAt)(ABIF_DATA, int, void*);
    std::size_t size;
    TextField name;
    std::vector<Span> spans; // every byte but the ID
};

using F = CAdrBookDiff::Field;

const std::vector<KindLayout>& PrinterLayouts()
{
    // The order of the entries is the order of the kinds in the result. Fax groups need one member
    // range from the count to the end of the record; in e-mail groups the name lies between count
    // and members, so there are two.
    static const std::vector<KindLayout> layouts{
        {ADR_AIOFAX,
         ABIFData_GetCount_Fax,
         ABIFData_GetAt_Fax,
         ABIF_SIZE_FAX,
         fax::kName,
         {Text(fax::kName, F::FieldName), Text(fax::kNumber, F::FieldNumber)}},
        {ADR_AIOFAXGROUP,
         ABIFData_GetCount_FaxGroup,
         ABIFData_GetAt_FaxGroup,
         ABIF_SIZE_FAXGROUP,
         faxgroup::kName,
         {Text(faxgroup::kName, F::FieldName),
          {faxgroup::kCount, ABIF_SIZE_FAXGROUP - faxgroup::kCount, F::FieldMembers}}},
        {ADR_AIOEMAIL,
         ABIFData_GetCount_EMail,
         ABIFData_GetAt_EMail,
         ABIF_SIZE_EMAIL,
         email::kName,
         {Text(email::kName, F::FieldName), Text(email::kAddress, F::FieldAddress)}},
        {ADR_AIOEMAILGROUP,
         ABIFData_GetCount_EMailGroup,
         ABIFData_GetAt_EMailGroup,
         ABIF_SIZE_EMAILGROUP,
         emailgroup::kName,
         {{emailgroup::kCount, 2, F::FieldMembers},
          Text(emailgroup::kName, F::FieldName),
          {emailgroup::kMembers, ABIF_SIZE_EMAILGROUP - emailgroup::kMembers, F::FieldMembers}}},
        {ADR_AIOSERVER,
         ABIFData_GetCount_ServerAddress,
         ABIFData_GetAt_ServerAddress,
         ABIF_SIZE_SERVER,
         server::kName,
         {{server::kType, 1, F::FieldServerType},
          Text(server::kName, F::FieldName),
          Text(server::kServerName, F::FieldServerName),
          {server::kPort, 2, F::FieldPort},
          Text(server::kLoginName, F::FieldLoginName),
          Text(server::kLoginPassword, F::FieldLoginPassword),
          Text(server::kPath, F::FieldPath),
          Text(server::kShareName, F::FieldShareName)}},
    };
    return layouts;
}

const std::vector<KindLayout>& PcFaxLayouts()
{
    // The update time is a field like the others, so a record whose time alone differs is listed
    // as changed, with updatedOn as its only field.
    static const std::vector<KindLayout> layouts{
        {ADR_PCFAX,
         ABIFData_GetCount_MyFax,
         ABIFData_GetAt_MyFax,
         ABIF_SIZE_MYFAX,
         myfax::kName,
         {Text(myfax::kName, F::FieldName),
          Text(myfax::kFaxNumber, F::FieldNumber),
          Text(myfax::kCompany, F::FieldCompany),
          Text(myfax::kNote, F::FieldNote),
          {myfax::kCommMode, 1, F::FieldCommMode},
          {myfax::kUpdatedOn, 8, F::FieldUpdatedOn}}},
        {ADR_PCFAXGROUP,
         ABIFData_GetCount_MyFaxGroup,
         ABIFData_GetAt_MyFaxGroup,
         ABIF_SIZE_MYFAXGROUP,
         myfaxgroup::kName,
         {Text(myfaxgroup::kName, F::FieldName),
          {myfaxgroup::kUpdatedOn, 8, F::FieldUpdatedOn},
          {myfaxgroup::kCount, ABIF_SIZE_MYFAXGROUP - myfaxgroup::kCount, F::FieldMembers}}},
    };
    return layouts;
}

// The records of one kind by ID; of repeated IDs the last one counts, as in the library.
Records Collect(ABIF_DATA handle, const KindLayout& layout)
{
    Records out;
    // A missing book counts as empty, which makes every record of the other side an addition.
    if (!handle)
        return out;
    const int count = layout.count(handle);
    for (int i = 0; i < count; ++i) {
        // Zeroed before the fetch so that bytes the library might leave unwritten are equal on
        // both sides and do not show up as a difference.
        Record r(layout.size, 0);
        // The first two bytes hold the ID, which becomes the key. A record that cannot be fetched
        // is left out of the comparison.
        if (layout.getAt(handle, i, r.data()) == 0)
            out[GetU16(r.data(), 0)] = std::move(r);
    }
    return out;
}

quint32 DifferingFields(const Record& a, const Record& b, const std::vector<Span>& spans)
{
    // Both records must have the same size; DiffKind ensures this by collecting them with one
    // layout.
    quint32 fields = 0;
    std::vector<bool> covered(a.size(), false);
    // The ID is marked as covered at once, since records are paired by it and it cannot differ.
    for (std::size_t i = 0; i < 2 && i < covered.size(); ++i)
        covered[i] = true; // the ID
    for (const Span& s : spans) {
        if (std::memcmp(a.data() + s.offset, b.data() + s.offset, s.size) != 0)
            fields |= s.field;
        std::fill(covered.begin() + qsizetype(s.offset), covered.begin() + qsizetype(s.offset + s.size), true);
    }
    // Bytes outside all spans are compared too. A difference there sets FieldOther, so a gap in a
    // layout table shows up as "other" instead of passing unnoticed.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!covered[i] && a[i] != b[i])
            return fields | F::FieldOther;
    return fields;
}

void DiffKind(ABIF_DATA base, ABIF_DATA next, const KindLayout& layout, QList<CAdrBookDiff::Item>& items)
{
    const Records from = Collect(base, layout);
    const Records to = Collect(next, layout);
    // One pass over both ID-ordered maps keeps the items ascending by ID.
    auto a = from.begin();
    auto b = to.begin();
    while (a != from.end() || b != to.end()) {
        CAdrBookDiff::Item item;
        item.kind = layout.kind;
        // The smaller ID is handled first, and an exhausted side yields to the other. With old IDs
        // 1 and 3 and new IDs 1 and 2, record 1 is compared, 2 is added and 3 is removed.
        if (b == to.end() || (a != from.end() && a->first < b->first)) {
            item.change = CAdrBookDiff::Change::Removed;
            item.id = a->first;
            item.name = GetText(a->second.data(), layout.name);
            ++a;
        } else if (a == from.end() || b->first < a->first) {
            item.change = CAdrBookDiff::Change::Added;
            item.id = b->first;
            item.name = GetText(b->second.data(), layout.name);
            ++b;
        } else {
            const bool same = a->second == b->second;
            item.change = CAdrBookDiff::Change::Changed;
            item.id = b->first;
            // A changed record shows its new name; only a removed one has to take the name from
            // the old book.
            item.name = GetText(b->second.data(), layout.name);
            item.fields = same ? 0 : DifferingFields(a->second, b->second, layout.spans);
            ++a;
            ++b;
            // Equal records produce no item. Both iterators have already moved on at this point;
            // skipping before that would repeat the same pair forever.
            if (same)
                continue;
        }
        items.append(item);
    }
}

std::optional<Record> Single(ABIF_DATA handle, int (*getAt)(ABIF_DATA, int, void*), std::size_t size)
{
    // Fetches the item at index 0. An absent item gives nullopt, which differs from a present one
    // that is all zeros.
    Record r(size, 0);
    if (!handle || getAt(handle, 0, r.data()) != 0)
        return std::nullopt;
    return r;
}

// Subject and body travel as two single items; the list shows them as one record.
void DiffSubComm(ABIF_DATA base, ABIF_DATA next, QList<CAdrBookDiff::Item>& items)
{
    const auto fromSubject = Single(base, ABIFData_GetAt_EMailSubject, ABIF_SIZE_EMAILSUBJECT);
    const auto fromBody = Single(base, ABIFData_GetAt_EMailBody, ABIF_SIZE_EMAILBODY);
    const auto toSubject = Single(next, ABIFData_GetAt_EMailSubject, ABIF_SIZE_EMAILSUBJECT);
    const auto toBody = Single(next, ABIFData_GetAt_EMailBody, ABIF_SIZE_EMAILBODY);
    // An item the next book lacks is not sent and stays on the device as it is.
    quint32 fields = 0;
    // Comparing the optionals also covers an item the old book lacked: nullopt differs from any
    // record, so a new subject sets its bit.
    if (toSubject && fromSubject != toSubject)
        fields |= F::FieldSubject;
    if (toBody && fromBody != toBody)
        fields |= F::FieldBody;
    if (fields == 0)
        return;
    CAdrBookDiff::Item item;
    item.kind = ADR_SUBCOMM;
    // There is one such message per book and it has no ID of its own, hence 0.
    item.id = 0;
    // Added only if the old book had neither part. If it had a body and the next book brings a
    // first subject, the item is Changed with FieldSubject.
    if (!fromSubject && !fromBody) {
        item.change = CAdrBookDiff::Change::Added;
    } else {
        item.change = CAdrBookDiff::Change::Changed;
        item.fields = fields;
    }
    items.append(item);
}

CAbifHandle Pack(CAdrBookDiff::Book book, const CAdrData& data, bool& ok)
{
    CAbifHandle handle = CAbifHandle::Create();
    // The handle is tested first, so nothing is packed into one that could not be created. The
    // handle is returned in either case, and callers must look at `ok` before using it.
    ok = bool(handle) &&
         (book == CAdrBookDiff::Book::Printer ? CAdrConvert::WritePrinterBook(data, handle.Get())
                                              : CAdrConvert::WritePcFaxBook(data, handle.Get())) == IO_OK;
    return handle;
}

} // namespace

CAdrBookDiff CAdrBookDiff::Compute(Book book, const CAdrData* lastRead, const CAdrData& next)
{
    // The cast selects the overload that takes a handle; a plain nullptr would fit both. With no
    // earlier book, all records of `next` come out as added.
    if (!lastRead)
        return Compute(book, ABIF_DATA(nullptr), next);
    bool ok = false;
    // `base` owns the packed records and has to stay alive until the comparison below has
    // finished.
    const CAbifHandle base = Pack(book, *lastRead, ok);
    if (!ok)
        return {};
    return Compute(book, base.Get(), next);
}

CAdrBookDiff CAdrBookDiff::Compute(Book book, ABIF_DATA lastRead, const CAdrData& next)
{
    CAdrBookDiff diff;
    bool ok = false;
    const CAbifHandle target = Pack(book, next, ok);
    // m_ok is still unset here, so the caller can tell a failed packing from two equal books.
    if (!ok)
        return diff;
    for (const KindLayout& layout : book == Book::Printer ? PrinterLayouts() : PcFaxLayouts())
        DiffKind(lastRead, target.Get(), layout, diff.m_items);
    if (book == Book::Printer)
        DiffSubComm(lastRead, target.Get(), diff.m_items);
    diff.m_ok = true;
    return diff;
}

int CAdrBookDiff::Count(quint16 kind, Change change) const
{
    int n = 0;
    for (const Item& item : m_items)
        n += item.kind == kind && item.change == change ? 1 : 0;
    return n;
}

QStringList CAdrBookDiff::FieldKeys(quint32 fields)
{
    // The position in this table is the bit number, so it must keep the order of the Field bits.
    // The value 5 has bits 0 and 2 set and gives "name" and "address"; bits beyond the table are
    // ignored.
    static const char* const kKeys[] = {"name", "number",    "address",       "members", "serverType", "serverName",
                                        "port", "loginName", "loginPassword", "path",    "shareName",  "company",
                                        "note", "commMode",  "updatedOn",     "subject", "body",       "other"};
    QStringList out;
    for (int bit = 0; bit < int(std::size(kKeys)); ++bit)
        if (fields & (1u << bit))
            out.append(QString::fromLatin1(kKeys[bit]));
    return out;
}

QString CAdrBookDiff::KindKey(quint16 kind)
{
    // These strings do not depend on the interface language. A kind not listed gives a null
    // string.
    switch (kind) {
    case ADR_AIOFAX:
        return QStringLiteral("fax");
    case ADR_AIOFAXGROUP:
        return QStringLiteral("faxGroup");
    case ADR_AIOEMAIL:
        return QStringLiteral("email");
    case ADR_AIOEMAILGROUP:
        return QStringLiteral("emailGroup");
    case ADR_AIOSERVER:
        return QStringLiteral("server");
    case ADR_SUBCOMM:
        return QStringLiteral("emailMessage");
    case ADR_PCFAX:
        return QStringLiteral("pcFax");
    case ADR_PCFAXGROUP:
        return QStringLiteral("pcFaxGroup");
    default:
        return {};
    }
}

QString CAdrBookDiff::ChangeKey(Change change)
{
    switch (change) {
    case Change::Added:
        return QStringLiteral("added");
    case Change::Changed:
        return QStringLiteral("changed");
    case Change::Removed:
        return QStringLiteral("removed");
    }
    // Reached only with a value outside the enumeration. As the switch has no default, compilers
    // that check for unhandled enumerators can point to a newly added one.
    return {};
}

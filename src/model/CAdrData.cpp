/*
 * Holds one set of address records in a map per kind, keyed by ID, plus a single block of e-mail
 * defaults. The templates at the top do the work of storing, reading, merging, flagging and
 * comparing for one map, and the public methods choose which maps they run on. Records are copied
 * on the way in and out, except that PutOwned takes over the object it is given. Shared-folder
 * records sit in their own map under the ID of their server entry, so whatever stores or deletes a
 * server must update both maps.
 */
#include "model/CAdrData.h"

namespace {

// Stores a checked copy; nothing is stored when the copy throws.
template <class T> void PutCopy(CAdrMap<T>& map, const T* record)
{
    // The copy is finished before the map is touched, so a failure leaves any record already
    // stored under the ID in place.
    if (!record)
        throw ADR_E_INVALID;
    auto copy = std::make_unique<T>();
    copy->CopyFrom(record);
    const quint16 id = copy->GetID();
    map.SetAt(id, std::move(copy));
}

// Takes over the record itself. The ID test needs one comparison: for ID 0 the subtraction wraps
// to 65535, which fails the limit just like an ID above the maximum. A refused record is destroyed
// with the parameter.
template <class T> void PutTaken(CAdrMap<T>& map, std::unique_ptr<T> record)
{
    // The same checks as the copy's.
    if (!record || quint16(record->GetID() - 1) >= T::kMaxID)
        throw ADR_E_INVALID;
    // Read before the move, because the order in which call arguments are evaluated would not
    // guarantee a valid pointer otherwise.
    const quint16 id = record->GetID();
    map.SetAt(id, std::move(record));
}

// A null `out` is reported before the lookup, so it wins over a missing record. Whatever `out`
// points to is written only on success.
template <class T> int GetCopy(const CAdrMap<T>& map, quint16 id, T* out)
{
    if (!out)
        return ADR_GET_NO_OUTPUT;
    const T* record = map.Find(id);
    if (!record)
        return ADR_GET_NOT_FOUND;
    *out = *record;
    return ADR_GET_OK;
}

// Adds to the target or replaces under the same ID; records that only the target holds stay. Each
// one goes through the checked copy.
template <class T> void MergeFrom(CAdrMap<T>& target, const CAdrMap<T>& source)
{
    for (const auto& [id, record] : source)
        PutCopy(target, record.get());
}

// Only sets flags and never clears one, so marks from earlier edits survive. The comparison runs
// one way: a record that only the reference holds leaves no trace here. The map is const, but the
// records it points to can still be changed.
template <class T> void MarkAgainst(const CAdrMap<T>& here, const CAdrMap<T>& reference)
{
    for (const auto& [id, record] : here) {
        const T* other = reference.Find(id);
        if (!other || !record->IsEqual(other))
            record->SetModified(1);
    }
}

template <class T> void ClearFlags(const CAdrMap<T>& map)
{
    for (const auto& [id, record] : map)
        record->SetModified(0);
}

// Both sides lack each ID or hold equal records under it.
template <class T> bool SameRecords(const CAdrMap<T>& a, const CAdrMap<T>& b)
{
    // With equal counts, finding every record of `a` in `b` also proves that `b` has no others, so
    // one pass is enough.
    if (a.GetCount() != b.GetCount())
        return false;
    for (const auto& [id, record] : a) {
        const T* other = b.Find(id);
        if (!other || !record->IsEqual(other))
            return false;
    }
    return true;
}

// Calls f with the map of a record kind; false for anything that is not one.
template <class F> bool VisitKind(const CAdrData& data, quint16 kind, F&& f)
{
    // Matches a single kind exactly. A set such as ADR_ALL and the defaults' ADR_SUBCOMM reach the
    // default branch, where `f` is not called. Each map has its own type, so `f` must be a generic
    // callable.
    switch (kind) {
    case ADR_AIOFAX:
        f(data.AioFaxMap());
        return true;
    case ADR_AIOEMAIL:
        f(data.AioEmailMap());
        return true;
    case ADR_AIOSERVER:
        f(data.AioServerMap());
        return true;
    case ADR_PCFAX:
        f(data.PcFaxMap());
        return true;
    case ADR_AIOFAXGROUP:
        f(data.AioFaxGroupMap());
        return true;
    case ADR_AIOEMAILGROUP:
        f(data.AioEmailGroupMap());
        return true;
    case ADR_PCFAXGROUP:
        f(data.PcFaxGroupMap());
        return true;
    default:
        return false;
    }
}

} // namespace

// The members start empty, so merging every kind gives a full copy.
CAdrData::CAdrData(const CAdrData& other)
{
    CopyKindsFrom(&other, ADR_ALL);
}

CAdrData& CAdrData::operator=(const CAdrData& other)
{
    // Copying merges, so the old records must go first or IDs missing from `other` would survive.
    // The e-mail defaults need no removal because the copy overwrites them. Without the self test,
    // the removal would empty the source as well.
    if (this != &other) {
        for (quint16 kind :
             {ADR_AIOFAX, ADR_AIOEMAIL, ADR_AIOSERVER, ADR_PCFAX, ADR_AIOFAXGROUP, ADR_AIOEMAILGROUP, ADR_PCFAXGROUP})
            RemoveKind(kind);
        CopyKindsFrom(&other, ADR_ALL);
    }
    return *this;
}

void CAdrData::PutAioFax(const CAdrMemberAioFax* record)
{
    PutCopy(m_aioFax, record);
}

void CAdrData::PutAioEmail(const CAdrMemberAioEmail* record)
{
    PutCopy(m_aioEmail, record);
}

void CAdrData::PutAioServer(const CAdrMemberAioServer* record, const CAdrShareData* share)
{
    // Must come first: it throws for a null or invalid record, so the ID is read only from a valid
    // one and the shared-folder map stays unchanged on failure.
    PutCopy(m_aioServer, record);
    const quint16 id = record->GetID();
    // A server ID of 0 marks a shared-folder record as unused, so it counts as none. The copy
    // takes the entry's ID: a share carrying 3, passed with entry 7, is stored under 7 and carries
    // 7. The last branch detaches an earlier share, so a replaced entry does not inherit it.
    if (share && share->GetServerID() != 0) {
        auto copy = std::make_unique<CAdrShareData>(*share);
        copy->SetServerID(id);
        m_share.SetAt(id, std::move(copy));
    } else {
        m_share.RemoveKey(id);
    }
}

void CAdrData::PutPcFax(const CAdrMemberPcFax* record)
{
    PutCopy(m_pcFax, record);
}

void CAdrData::PutOwned(std::unique_ptr<CAdrMemberAioFax> record)
{
    PutTaken(m_aioFax, std::move(record));
}

void CAdrData::PutOwned(std::unique_ptr<CAdrMemberAioEmail> record)
{
    PutTaken(m_aioEmail, std::move(record));
}

void CAdrData::PutOwned(std::unique_ptr<CAdrMemberPcFax> record)
{
    PutTaken(m_pcFax, std::move(record));
}

void CAdrData::PutAioFaxGroup(const CAdrGroupAioFax* record)
{
    PutCopy(m_aioFaxGroup, record);
}

void CAdrData::PutAioEmailGroup(const CAdrGroupAioEmail* record)
{
    PutCopy(m_aioEmailGroup, record);
}

void CAdrData::PutPcFaxGroup(const CAdrGroupPcFax* record)
{
    PutCopy(m_pcFaxGroup, record);
}

int CAdrData::GetAioFax(quint16 id, CAdrMemberAioFax* out) const
{
    return GetCopy(m_aioFax, id, out);
}

int CAdrData::GetAioEmail(quint16 id, CAdrMemberAioEmail* out) const
{
    return GetCopy(m_aioEmail, id, out);
}

int CAdrData::GetAioServer(quint16 id, CAdrMemberAioServer* out, CAdrShareData* share) const
{
    const int result = GetCopy(m_aioServer, id, out);
    // `share` keeps its previous content when the entry has no attached record, and the result is
    // still ADR_GET_OK. A caller that must tell the cases apart has to preset it.
    if (result == ADR_GET_OK && share) {
        if (const CAdrShareData* stored = m_share.Find(id))
            *share = *stored;
    }
    return result;
}

int CAdrData::GetPcFax(quint16 id, CAdrMemberPcFax* out) const
{
    return GetCopy(m_pcFax, id, out);
}

int CAdrData::GetAioFaxGroup(quint16 id, CAdrGroupAioFax* out) const
{
    return GetCopy(m_aioFaxGroup, id, out);
}

int CAdrData::GetAioEmailGroup(quint16 id, CAdrGroupAioEmail* out) const
{
    return GetCopy(m_aioEmailGroup, id, out);
}

int CAdrData::GetPcFaxGroup(quint16 id, CAdrGroupPcFax* out) const
{
    return GetCopy(m_pcFaxGroup, id, out);
}

void CAdrData::SetSubComm(const CAdrSubComm* subComm)
{
    if (!subComm)
        throw ADR_E_INVALID;
    m_subComm.CopyFrom(subComm);
}

void CAdrData::GetSubComm(CAdrSubComm* out) const
{
    if (!out)
        throw ADR_E_INVALID;
    out->CopyFrom(&m_subComm);
}

// Takes exactly one kind, unlike CopyKindsFrom and ClearModified, which test bits; a combined
// value matches no case.
void CAdrData::RemoveKind(quint16 kind)
{
    switch (kind) {
    case ADR_AIOFAX:
        m_aioFax.RemoveAll();
        break;
    case ADR_AIOEMAIL:
        m_aioEmail.RemoveAll();
        break;
    case ADR_AIOSERVER:
        // Both maps are emptied together, so no shared-folder record outlives its server entry and
        // attaches itself to a later one with the same ID.
        m_aioServer.RemoveAll();
        m_share.RemoveAll();
        break;
    case ADR_PCFAX:
        m_pcFax.RemoveAll();
        break;
    case ADR_AIOFAXGROUP:
        m_aioFaxGroup.RemoveAll();
        break;
    case ADR_AIOEMAILGROUP:
        m_aioEmailGroup.RemoveAll();
        break;
    case ADR_PCFAXGROUP:
        m_pcFaxGroup.RemoveAll();
        break;
    default:
        break;
    }
}

void CAdrData::DeleteRecord(quint16 kind, quint16 id)
{
    switch (kind) {
    case ADR_AIOFAX:
        m_aioFax.RemoveKey(id);
        break;
    case ADR_AIOEMAIL:
        m_aioEmail.RemoveKey(id);
        break;
    case ADR_AIOSERVER:
        m_aioServer.RemoveKey(id);
        m_share.RemoveKey(id);
        break;
    case ADR_PCFAX:
        m_pcFax.RemoveKey(id);
        break;
    case ADR_AIOFAXGROUP:
        m_aioFaxGroup.RemoveKey(id);
        break;
    case ADR_AIOEMAILGROUP:
        m_aioEmailGroup.RemoveKey(id);
        break;
    case ADR_PCFAXGROUP:
        m_pcFaxGroup.RemoveKey(id);
        break;
    default:
        break;
    }
}

void CAdrData::CopyKindsFrom(const CAdrData* source, quint16 kinds)
{
    // Merging a set into itself would change nothing, and returning early also avoids storing into
    // the maps while they are being iterated.
    if (source == this)
        return;
    if (!source)
        throw ADR_E_INVALID;
    if (kinds & ADR_AIOFAX)
        MergeFrom(m_aioFax, source->m_aioFax);
    if (kinds & ADR_AIOEMAIL)
        MergeFrom(m_aioEmail, source->m_aioEmail);
    if (kinds & ADR_AIOSERVER) {
        // Servers do not use the plain merge because each entry must take its shared-folder record
        // along. A null share makes PutAioServer drop the one held here under that ID.
        for (const auto& [id, record] : source->m_aioServer) {
            const CAdrShareData* share = source->m_share.Find(id);
            PutAioServer(record.get(), (share && share->GetServerID() != 0) ? share : nullptr);
        }
    }
    if (kinds & ADR_PCFAX)
        MergeFrom(m_pcFax, source->m_pcFax);
    if (kinds & ADR_AIOFAXGROUP)
        MergeFrom(m_aioFaxGroup, source->m_aioFaxGroup);
    if (kinds & ADR_AIOEMAILGROUP)
        MergeFrom(m_aioEmailGroup, source->m_aioEmailGroup);
    if (kinds & ADR_PCFAXGROUP)
        MergeFrom(m_pcFaxGroup, source->m_pcFaxGroup);
    if (kinds & ADR_SUBCOMM)
        m_subComm.CopyFrom(&source->m_subComm);
}

// Flags are added to those already set, so call ClearModified first if only the differences from
// `reference` should count. Deletions are not marked, and the e-mail defaults are not looked at.
void CAdrData::MarkChanges(const CAdrData* reference)
{
    if (!reference)
        throw ADR_E_INVALID;
    if (reference == this)
        return;
    // The flag is set in place, so a server entry keeps its shared-folder record.
    MarkAgainst(m_aioFax, reference->m_aioFax);
    MarkAgainst(m_aioEmail, reference->m_aioEmail);
    MarkAgainst(m_aioServer, reference->m_aioServer);
    MarkAgainst(m_pcFax, reference->m_pcFax);
    MarkAgainst(m_aioFaxGroup, reference->m_aioFaxGroup);
    MarkAgainst(m_aioEmailGroup, reference->m_aioEmailGroup);
    MarkAgainst(m_pcFaxGroup, reference->m_pcFaxGroup);
}

void CAdrData::ClearModified(quint16 kinds)
{
    if (kinds & ADR_AIOFAX)
        ClearFlags(m_aioFax);
    if (kinds & ADR_AIOEMAIL)
        ClearFlags(m_aioEmail);
    if (kinds & ADR_AIOSERVER)
        ClearFlags(m_aioServer);
    if (kinds & ADR_PCFAX)
        ClearFlags(m_pcFax);
    if (kinds & ADR_AIOFAXGROUP)
        ClearFlags(m_aioFaxGroup);
    if (kinds & ADR_AIOEMAILGROUP)
        ClearFlags(m_aioEmailGroup);
    if (kinds & ADR_PCFAXGROUP)
        ClearFlags(m_pcFaxGroup);
}

// Example for fax groups, whose maximum is 6, with IDs 1, 2 and 5 in use: the smallest free ID is
// 3, while `largest` gives 6. Once 6 is used too, `largest` returns -1 although 3 and 4 are still
// free.
int CAdrData::GetNextFreeID(quint16 kind, bool largest) const
{
    const int max = AdrMaxID(kind);
    if (max == 0)
        return -1;
    if (!largest) {
        for (int id = 1; id <= max; ++id) {
            if (!HasRecord(kind, quint16(id)))
                return id;
        }
        return -1;
    }
    for (int id = max; id >= 1; --id) {
        if (HasRecord(kind, quint16(id)))
            return id == max ? -1 : id + 1;
    }
    return 1;
}

int CAdrData::GetFreeIDCount(quint16 kind, bool largest) const
{
    const int max = AdrMaxID(kind);
    if (max == 0)
        return 0;
    // Relies on stored IDs lying within 1 to the maximum. With fax groups 1, 2 and 5 in use this
    // gives 6 - 3 = 3, whereas the loop below stops at 5 and gives 6 - 5 = 1, because it does not
    // count gaps.
    if (!largest)
        return max - GetRecordCount(kind);
    for (int id = max; id >= 1; --id) {
        if (HasRecord(kind, quint16(id)))
            return max - id;
    }
    return max;
}

// Like the other book comparisons, returns false for a null `other`. Members and groups must both
// match.
bool CAdrData::IsEqualAioFaxBook(const CAdrData* other) const
{
    return other && SameRecords(m_aioFax, other->m_aioFax) && SameRecords(m_aioFaxGroup, other->m_aioFaxGroup);
}

bool CAdrData::IsEqualAioEmailBook(const CAdrData* other) const
{
    return other && SameRecords(m_aioEmail, other->m_aioEmail) && SameRecords(m_aioEmailGroup, other->m_aioEmailGroup);
}

bool CAdrData::IsEqualAioServerBook(const CAdrData* other) const
{
    return other && SameRecords(m_aioServer, other->m_aioServer);
}

bool CAdrData::IsEqualPcFaxBook(const CAdrData* other) const
{
    return other && SameRecords(m_pcFax, other->m_pcFax) && SameRecords(m_pcFaxGroup, other->m_pcFaxGroup);
}

bool CAdrData::IsEqualSubComm(const CAdrData* other) const
{
    return other && m_subComm.IsEqual(&other->m_subComm);
}

bool CAdrData::IsEqualPrinterBook(const CAdrData* other) const
{
    // Because servers are compared without their shared-folder records, two sets that differ only
    // in those count as equal here.
    return IsEqualAioFaxBook(other) && IsEqualAioEmailBook(other) && IsEqualAioServerBook(other) &&
           IsEqualSubComm(other);
}

bool CAdrData::HasRecord(quint16 kind, quint16 id) const
{
    // Stays false when the kind has no map, so an unknown kind looks the same as a missing record.
    bool found = false;
    VisitKind(*this, kind, [&](const auto& map) { found = map.Contains(id); });
    return found;
}

int CAdrData::GetRecordCount(quint16 kind) const
{
    int count = 0;
    VisitKind(*this, kind, [&](const auto& map) { count = map.GetCount(); });
    return count;
}

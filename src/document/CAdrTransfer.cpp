/*
 * Copies selected address records into a separate book, pastes such a book into the history's
 * working book, and adds existing entries to a group. For a paste, Choose turns the copied
 * contents and the target node into one transfer kind, FitsCapacity checks the whole amount, and
 * Store writes the records under new IDs. AddEntries picks the maps and store methods for the
 * group's kind and leaves the work to AddToGroup. Both ways write between the history's BeginStep
 * and EndStep and tell the caller through Outcome what came of it.
 */
#include "document/CAdrTransfer.h"

#include "document/IDocumentViews.h"
#include "model/AdrCodes.h"
#include "model/CAdrHistory.h"
#include "resources/StringTable.h"

#include <utility>
#include <vector>

using namespace abe;

namespace {

constexpr int kStrTooManyMember = 118;
constexpr int kStrTooMany = 119;
constexpr int kStrCopyName = 61280;
constexpr int kStrCopyNameN = 61281;
constexpr int kMaxNameLength = 32;
constexpr int kMaxCopyNumber = 9999;

constexpr quint16 kRecordKinds[] = {ADR_AIOFAX,      ADR_AIOEMAIL,      ADR_AIOSERVER, ADR_PCFAX,
                                    ADR_AIOFAXGROUP, ADR_AIOEMAILGROUP, ADR_PCFAXGROUP};

// Whether `data` holds a record of any of the kinds.
bool Has(const CAdrData& data, quint16 kinds)
{
    for (const quint16 kind : kRecordKinds) {
        if ((kinds & kind) && data.GetRecordCount(kind) > 0)
            return true;
    }
    return false;
}

// Selection category of a list row: the entry kind bit, a group counting as its members' kind.
quint32 Category(quint32 key)
{
    // Folds bits 16-23 and 24-31 onto each other and drops the low 16 bits: key 0x00010005 gives
    // 0x01, and so does 0x01000005.
    return ((key >> 16) | (key >> 24)) & 0xFFu;
}

template <class T> QSet<QString> NamesOf(const CAdrMap<T>& map)
{
    QSet<QString> names;
    for (const auto& entry : map)
        names.insert(entry.second->GetName());
    return names;
}

// A pasted group keeps only the members that are in the target, unchanged since the copy. The
// IDs are not renumbered.
template <class G, class E> void KeepUnchangedMembers(G& group, const CAdrMap<E>& target, const CAdrMap<E>& copied)
{
    for (const quint16 id : group.GetMemberIDs()) {
        const E* now = target.Find(id);
        const E* then = copied.Find(id);
        // An ID alone proves nothing, as it may have been given to another entry since the copy.
        // If member 5 was one person then and is someone else now, it leaves the group.
        if (!now || !then || !now->IsEqual(then))
            group.RemoveMember(id);
    }
}

} // namespace

CAdrTransfer::CAdrTransfer(CAdrHistory& history, bool largest, qint64 now)
    : m_history(history), m_largest(largest), m_now(now)
{
}

CAdrTransfer::Kind CAdrTransfer::Choose(const CAdrData& s, int nodeKind)
{
    // Entries and groups count alike here, so a copied book that holds only groups still selects
    // its kind.
    const bool pcFax = Has(s, ADR_PCFAX | ADR_PCFAXGROUP);
    const bool fax = Has(s, ADR_AIOFAX | ADR_AIOFAXGROUP);
    const bool email = Has(s, ADR_AIOEMAIL | ADR_AIOEMAILGROUP);
    const bool server = Has(s, ADR_AIOSERVER);
    const auto printer = [&] {
        // The first match wins: a book with both fax and e-mail records is pasted as fax only.
        return fax ? Kind::FaxToFax : email ? Kind::EmailToEmail : server ? Kind::ServerToServer : Kind::None;
    };
    switch (nodeKind) {
    case NODE_ROOT:
        return pcFax ? Kind::PcFaxToPcFax : printer();
    case NODE_PRINTER:
        return printer();
    case NODE_AIOFAX:
        // Records of the node's own kind go before a conversion, and a conversion looks for
        // entries only, because groups are not converted.
        return fax ? Kind::FaxToFax : Has(s, ADR_PCFAX) ? Kind::PcFaxToFax : Kind::None;
    case NODE_AIOEMAIL:
        return email ? Kind::EmailToEmail : Kind::None;
    case NODE_AIOSERVER:
        return server ? Kind::ServerToServer : Kind::None;
    case NODE_PCFAX:
        return pcFax ? Kind::PcFaxToPcFax : Has(s, ADR_AIOFAX) ? Kind::FaxToPcFax : Kind::None;
    default:
        return Kind::None;
    }
}

bool CAdrTransfer::CanPaste(const CAdrData& s, bool printerBookLoaded, int nodeKind)
{
    constexpr quint16 kFaxOrPcFax = ADR_AIOFAX | ADR_AIOFAXGROUP | ADR_PCFAX | ADR_PCFAXGROUP;
    switch (nodeKind) {
    case NODE_ROOT:
        return Has(s, ADR_ALL);
    case NODE_PCFAX:
        return Has(s, kFaxOrPcFax);
    case NODE_PRINTER:
        // The printer node and the nodes of its parts take records only while the printer's book
        // is loaded.
        return printerBookLoaded &&
               Has(s, ADR_AIOFAX | ADR_AIOFAXGROUP | ADR_AIOEMAIL | ADR_AIOEMAILGROUP | ADR_AIOSERVER);
    case NODE_AIOFAX:
        return printerBookLoaded && Has(s, kFaxOrPcFax);
    case NODE_AIOEMAIL:
        return printerBookLoaded && Has(s, ADR_AIOEMAIL | ADR_AIOEMAILGROUP);
    case NODE_AIOSERVER:
        return printerBookLoaded && Has(s, ADR_AIOSERVER);
    default:
        return false;
    }
}

bool CAdrTransfer::IsCopyableSelection(const QList<quint32>& keys)
{
    if (keys.isEmpty())
        return false;
    // The test below clears the lowest set bit and looks for a remainder. 0x01 leaves 0 and
    // passes; 0x03 leaves 0x02 and is refused; 0x09 leaves 0x08 but passes as the one allowed
    // pair.
    quint32 categories = 0;
    for (const quint32 key : keys)
        categories |= Category(key);
    constexpr quint32 kFax = 0x01;
    constexpr quint32 kPcFax = 0x08;
    // One bit, or printer fax together with PC fax.
    return (categories & (categories - 1)) == 0 || categories == (kFax | kPcFax);
}

void CAdrTransfer::CopyRecords(const CAdrData& from, const QList<quint32>& keys, CAdrData& to)
{
    // A key whose record is not in `from` is skipped without an error. Selecting a group does not
    // look up its members here; an entry is copied for its own key.
    for (const quint32 key : keys) {
        const quint16 id = ListKey::ID(key);
        switch (ListKey::Kind(key)) {
        case ADR_AIOFAX:
            if (const auto* r = from.AioFaxMap().Find(id))
                to.PutAioFax(r);
            break;
        case ADR_AIOEMAIL:
            if (const auto* r = from.AioEmailMap().Find(id))
                to.PutAioEmail(r);
            break;
        case ADR_AIOSERVER:
            // The null argument stands for the shared folder, which is not copied along.
            if (const auto* r = from.AioServerMap().Find(id))
                to.PutAioServer(r, nullptr);
            break;
        case ADR_PCFAX:
            if (const auto* r = from.PcFaxMap().Find(id))
                to.PutPcFax(r);
            break;
        case ADR_AIOFAXGROUP:
            if (const auto* g = from.AioFaxGroupMap().Find(id))
                to.PutAioFaxGroup(g);
            break;
        case ADR_AIOEMAILGROUP:
            if (const auto* g = from.AioEmailGroupMap().Find(id))
                to.PutAioEmailGroup(g);
            break;
        case ADR_PCFAXGROUP:
            if (const auto* g = from.PcFaxGroupMap().Find(id))
                to.PutPcFaxGroup(g);
            break;
        default:
            break;
        }
    }
}

QString CAdrTransfer::UniqueName(const QString& name, const QSet<QString>& taken)
{
    // Number 0 stands for the copy text without a number, then 1 to 9999 follow. Even a name that
    // is free gets the copy text. With the plain form and number 1 taken, the result carries
    // number 2.
    for (int n = 0; n <= kMaxCopyNumber; ++n) {
        const QString candidate =
            (n == 0 ? FormatStr(kStrCopyName, {name}) : FormatStr(kStrCopyNameN, {QString::number(n), name}))
                .left(kMaxNameLength);
        // Tested after the cut to 32 characters, so the name compared is the very name that will
        // be stored.
        if (!taken.contains(candidate))
            return candidate;
    }
    // With all 10000 candidates taken, the name comes back as it was given.
    return name;
}

bool CAdrTransfer::Largest(quint16 kind) const
{
    // The larger capacity concerns the printer's book only. Store passes the same values to
    // AssignNewID, so the check and the assignment count by the same limit.
    return (kind == ADR_PCFAX || kind == ADR_PCFAXGROUP) ? false : m_largest;
}

bool CAdrTransfer::FitsCapacity(Kind kind, const CAdrData& s, const CAdrData& target) const
{
    // (kind added, number of records that become that kind)
    std::vector<std::pair<quint16, int>> adds;
    switch (kind) {
    case Kind::FaxToFax:
        adds = {{ADR_AIOFAX, s.GetRecordCount(ADR_AIOFAX)}, {ADR_AIOFAXGROUP, s.GetRecordCount(ADR_AIOFAXGROUP)}};
        break;
    case Kind::EmailToEmail:
        adds = {{ADR_AIOEMAIL, s.GetRecordCount(ADR_AIOEMAIL)},
                {ADR_AIOEMAILGROUP, s.GetRecordCount(ADR_AIOEMAILGROUP)}};
        break;
    case Kind::ServerToServer:
        adds = {{ADR_AIOSERVER, s.GetRecordCount(ADR_AIOSERVER)}};
        break;
    case Kind::PcFaxToPcFax:
        adds = {{ADR_PCFAX, s.GetRecordCount(ADR_PCFAX)}, {ADR_PCFAXGROUP, s.GetRecordCount(ADR_PCFAXGROUP)}};
        break;
    case Kind::PcFaxToFax:
        // For a conversion the two kinds differ: 5 copied PC fax entries need 5 free fax IDs.
        adds = {{ADR_AIOFAX, s.GetRecordCount(ADR_PCFAX)}};
        break;
    case Kind::FaxToPcFax:
        adds = {{ADR_PCFAX, s.GetRecordCount(ADR_AIOFAX)}};
        break;
    case Kind::None:
        break;
    }
    // All or nothing: 3 entries with 10 free IDs together with 2 groups with 1 free ID refuse the
    // whole paste. Kind::None adds nothing and so fits.
    for (const auto& [k, count] : adds) {
        if (count > target.GetFreeIDCount(k, Largest(k)))
            return false;
    }
    return true;
}

void CAdrTransfer::Store(Kind kind, const AdrTransferSource& source, const CAdrData& target, Outcome& outcome)
{
    // The first book holds the records to paste, the second the state against which group members
    // are checked for changes since the copy.
    const CAdrData& s = source[0];
    const CAdrData& copied = source[1];
    CAdrHistory& h = m_history;
    // Flags are only ever set, so a later record that fails does not undo an earlier success.
    const auto stored = [&outcome](bool ok, bool pcFax) {
        if (ok)
            (pcFax ? outcome.pcFax : outcome.printer) = true;
    };

    switch (kind) {
    case Kind::FaxToFax:
        for (const auto& [id, r] : s.AioFaxMap()) {
            CAdrMemberAioFax copy(*r);
            // A record that gets no ID is left out and the loop goes on with the next.
            if (h.AssignNewID(&copy, ADR_AIOFAX, m_largest))
                stored(h.StoreAioFax(&copy), false);
        }
        for (const auto& [id, g] : s.AioFaxGroupMap()) {
            CAdrGroupAioFax copy(*g);
            if (!h.AssignNewID(&copy, ADR_AIOFAXGROUP, m_largest))
                continue;
            // Checked against the book as it was before the paste. Member IDs keep pointing at the
            // original entries: if entry 3 is pasted as 7 along with its group, the new group
            // still lists 3.
            KeepUnchangedMembers(copy, target.AioFaxMap(), copied.AioFaxMap());
            stored(h.StoreAioFaxGroup(&copy), false);
        }
        break;
    case Kind::EmailToEmail:
        for (const auto& [id, r] : s.AioEmailMap()) {
            CAdrMemberAioEmail copy(*r);
            if (h.AssignNewID(&copy, ADR_AIOEMAIL, m_largest))
                stored(h.StoreAioEmail(&copy), false);
        }
        for (const auto& [id, g] : s.AioEmailGroupMap()) {
            CAdrGroupAioEmail copy(*g);
            if (!h.AssignNewID(&copy, ADR_AIOEMAILGROUP, m_largest))
                continue;
            KeepUnchangedMembers(copy, target.AioEmailMap(), copied.AioEmailMap());
            stored(h.StoreAioEmailGroup(&copy), false);
        }
        break;
    case Kind::ServerToServer:
        for (const auto& [id, r] : s.AioServerMap()) {
            CAdrMemberAioServer copy(*r);
            // The shared folder stays with the original entry.
            if (h.AssignNewID(&copy, ADR_AIOSERVER, m_largest))
                stored(h.StoreAioServer(&copy, nullptr), false);
        }
        break;
    case Kind::PcFaxToPcFax: {
        // Read from the working book and extended with each pasted name, so two pasted entries of
        // the same name also end up with different names.
        QSet<QString> names = NamesOf(h.GetWorking()->PcFaxMap());
        for (const auto& [id, r] : s.PcFaxMap()) {
            CAdrMemberPcFax copy(*r);
            if (!h.AssignNewID(&copy, ADR_PCFAX, false))
                continue;
            // One time for the whole paste, given to the constructor, so all its records carry the
            // same value.
            copy.SetUpdatedOn(m_now);
            copy.SetName(UniqueName(copy.GetName(), names));
            names.insert(copy.GetName());
            stored(h.StorePcFax(&copy), true);
        }
        // Groups have their own set: a group may bear the same name as an entry.
        QSet<QString> groupNames = NamesOf(h.GetWorking()->PcFaxGroupMap());
        for (const auto& [id, g] : s.PcFaxGroupMap()) {
            CAdrGroupPcFax copy(*g);
            if (!h.AssignNewID(&copy, ADR_PCFAXGROUP, false))
                continue;
            KeepUnchangedMembers(copy, target.PcFaxMap(), copied.PcFaxMap());
            copy.SetUpdatedOn(m_now);
            copy.SetName(UniqueName(copy.GetName(), groupNames));
            groupNames.insert(copy.GetName());
            stored(h.StorePcFaxGroup(&copy), true);
        }
        break;
    }
    case Kind::PcFaxToFax:
        for (const auto& [id, r] : s.PcFaxMap()) {
            // A new entry: only name and number come along, the ID never does.
            CAdrMemberAioFax entry;
            entry.SetName(r->GetName());
            entry.SetNumber(r->GetFaxNumber());
            if (h.AssignNewID(&entry, ADR_AIOFAX, m_largest))
                stored(h.StoreAioFax(&entry), false);
        }
        break;
    case Kind::FaxToPcFax: {
        QSet<QString> names = NamesOf(h.GetWorking()->PcFaxMap());
        for (const auto& [id, r] : s.AioFaxMap()) {
            CAdrMemberPcFax entry;
            // The name is made unique before an ID is asked for, but joins the set only once the
            // entry has one.
            entry.SetName(UniqueName(r->GetName(), names));
            entry.SetFaxNumber(r->GetNumber());
            entry.SetUpdatedOn(m_now);
            if (!h.AssignNewID(&entry, ADR_PCFAX, false))
                continue;
            names.insert(entry.GetName());
            stored(h.StorePcFax(&entry), true);
        }
        break;
    }
    case Kind::None:
        break;
    }
}

CAdrTransfer::Outcome CAdrTransfer::Paste(const AdrTransferSource& source, int nodeKind)
{
    Outcome outcome;
    CAdrData target;
    // Taken before the step opens: the capacity and member checks need the book without the pasted
    // records.
    m_history.CopyCurrent(&target);
    if (!m_history.BeginStep())
        return outcome;
    outcome.stepOpened = true;
    const Kind kind = Choose(source[0], nodeKind);
    // A refused paste still runs on to EndStep, because the step is already open and has to be
    // closed.
    if (!FitsCapacity(kind, source[0], target))
        outcome.message = kStrTooMany;
    else
        Store(kind, source, target, outcome);
    // EndStep decides whether the step was kept. If it was not, neither book counts as changed,
    // whatever Store set.
    outcome.appended = m_history.EndStep(&outcome.before);
    if (!outcome.appended)
        outcome.pcFax = outcome.printer = false;
    return outcome;
}

// One body for the three group kinds; the member pointers name the store methods of the entry type
// E and the group type G. `groups` and `entries` are only read, and the group is changed in a copy
// of its own.
template <class G, class E>
CAdrTransfer::Outcome CAdrTransfer::AddToGroup(const QList<quint16>& ids, quint16 groupId, const CAdrMap<G>& groups,
                                               const CAdrMap<E>& entries, bool (CAdrHistory::*storeEntry)(const E*),
                                               bool (CAdrHistory::*storeGroup)(const G*))
{
    Outcome outcome;
    const G* found = groups.Find(groupId);
    if (!found)
        return outcome;
    G group(*found);

    int newMembers = 0;
    // Counted before anything is stored, so that a list that does not fit changes nothing. With
    // room for 10 and 8 members, 3 new IDs are refused (3 > 2), while 2 are taken. IDs already in
    // the group cost no room.
    for (const quint16 id : ids) {
        if (!group.IsMember(id))
            ++newMembers;
    }
    if (newMembers > int(group.GetCapacity()) - group.GetMemberCount()) {
        // One new member can only fail on a full group, which has its own message.
        outcome.message = newMembers == 1 ? kStrTooManyMember : kStrTooMany;
        return outcome;
    }

    bool anyStored = false;
    for (const quint16 id : ids) {
        if (group.IsMember(id))
            continue;
        if (group.GetMemberCount() < group.GetCapacity())
            group.AddMember(id);
        const E* entry = entries.Find(id);
        if (!entry)
            continue;
        // The entry is stored again so that it shows as changed.
        if (!outcome.stepOpened) {
            // Opened at the first entry found, so a call with nothing to store never opens a step.
            if (!m_history.BeginStep())
                return outcome;
            outcome.stepOpened = true;
        }
        // The store call stands to the left of ||; the other way round, the first success would
        // keep the remaining entries from being stored.
        anyStored = (m_history.*storeEntry)(entry) || anyStored;
    }
    // Without a stored entry the group is not written either, and a step already opened is closed
    // before returning.
    if (!anyStored) {
        if (outcome.stepOpened)
            m_history.EndStep();
        return outcome;
    }
    (m_history.*storeGroup)(&group);
    outcome.appended = m_history.EndStep(&outcome.before);
    // The group's type tells which book changed; the conditional yields the flag itself, so it can
    // be assigned to.
    if (outcome.appended)
        (G::kKind == ADR_PCFAXGROUP ? outcome.pcFax : outcome.printer) = true;
    return outcome;
}

CAdrTransfer::Outcome CAdrTransfer::AddEntries(const QList<quint16>& ids, quint32 groupKey)
{
    CAdrData c;
    // The maps handed on below belong to this copy, so the records found in them stay in place
    // while the history's working book is being written.
    if (!m_history.CopyCurrent(&c))
        return {};
    const quint16 groupId = ListKey::ID(groupKey);
    switch (ListKey::Kind(groupKey)) {
    case ADR_AIOFAXGROUP:
        return AddToGroup(ids, groupId, c.AioFaxGroupMap(), c.AioFaxMap(), &CAdrHistory::StoreAioFax,
                          &CAdrHistory::StoreAioFaxGroup);
    case ADR_AIOEMAILGROUP:
        return AddToGroup(ids, groupId, c.AioEmailGroupMap(), c.AioEmailMap(), &CAdrHistory::StoreAioEmail,
                          &CAdrHistory::StoreAioEmailGroup);
    case ADR_PCFAXGROUP:
        return AddToGroup(ids, groupId, c.PcFaxGroupMap(), c.PcFaxMap(), &CAdrHistory::StorePcFax,
                          &CAdrHistory::StorePcFaxGroup);
    default:
        return {};
    }
}

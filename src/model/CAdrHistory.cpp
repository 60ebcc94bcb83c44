/*
 * Holds the undo history as two parallel arrays, data snapshots and server tables, with m_position
 * as the index of the current pair in both. BeginStep copies that pair into a working pair, the
 * store, remove and apply methods change only the working pair, and EndStep commits or drops it.
 * m_step is 0 with no step open, 1 for an open step without changes, and higher once a change has
 * succeeded. A step that applied saved books replaces the current snapshot and rewrites the older
 * ones, so that undo does not bring back the saved books in an earlier state.
 */
#include "model/CAdrHistory.h"

#include "model/UserPrompt.h"

#include <functional>
#include <new>

namespace {

constexpr quint16 kRecordKinds[] = {ADR_AIOFAX,      ADR_AIOEMAIL,      ADR_AIOSERVER, ADR_PCFAX,
                                    ADR_AIOFAXGROUP, ADR_AIOEMAILGROUP, ADR_PCFAXGROUP};

// Replaces the given kinds of `target` with those of `source`. A plain merge would keep records
// that the source no longer has.
void ReplaceKinds(CAdrData& target, const CAdrData& source, quint16 kinds)
{
    for (quint16 kind : kRecordKinds) {
        if (kinds & kind)
            target.RemoveKind(kind);
    }
    target.CopyKindsFrom(&source, kinds);
}

} // namespace

CAdrHistory::CAdrHistory(abe::IUserPrompt* prompt) : m_prompt(prompt) {}

CAdrHistory::~CAdrHistory() = default;

const CAdrData* CAdrHistory::GetCurrent() const
{
    return m_snapshots.GetAt(m_position);
}

const CAdrData* CAdrHistory::GetSnapshot(int index) const
{
    return index >= 0 && index < m_snapshots.GetSize() ? m_snapshots.GetAt(index) : nullptr;
}

const CTblMap* CAdrHistory::GetCurrentTable() const
{
    return m_tables.GetAt(m_position);
}

bool CAdrHistory::CopyCurrent(CAdrData* out) const
{
    const CAdrData* current = GetCurrent();
    if (!current || !out)
        return false;
    out->CopyKindsFrom(current, ADR_ALL);
    return true;
}

bool CAdrHistory::CanUndo() const
{
    // Blocked while a step is open, because Commit takes m_position as the snapshot the working
    // copy started from.
    return m_step == 0 && m_position > 0;
}

bool CAdrHistory::CanRedo() const
{
    return m_step == 0 && m_position + 1 < m_snapshots.GetSize();
}

bool CAdrHistory::Undo()
{
    if (!CanUndo())
        return false;
    --m_position;
    return true;
}

bool CAdrHistory::Redo()
{
    if (!CanRedo())
        return false;
    ++m_position;
    return true;
}

bool CAdrHistory::BeginStep()
{
    if (m_step != 0)
        return false;
    try {
        auto working = std::make_unique<CAdrData>();
        CopyCurrent(working.get());
        auto table = std::make_unique<CTblMap>();
        if (const CTblMap* current = GetCurrentTable())
            table->CopyFrom(current);
        // Both copies are complete before either member changes, so running out of memory leaves
        // no half-open step.
        m_working = std::move(working);
        m_workingTable = std::move(table);
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_step = 1;
    m_savedBooks = 0;
    return true;
}

bool CAdrHistory::EndStep(CAdrData* out)
{
    if (m_step == 0)
        return false;
    // Nothing has succeeded since BeginStep: committing would add an undo step that changes
    // nothing.
    if (m_step == 1) {
        DiscardStep();
        return false;
    }
    // The caller gets the state before the step. It must be taken ahead of Commit, which may
    // replace or drop that snapshot.
    if (out) {
        if (const CAdrData* before = GetCurrent())
            *out = *before;
        else
            *out = CAdrData();
    }
    Commit();
    m_step = 0;
    return true;
}

void CAdrHistory::DiscardStep()
{
    m_working.reset();
    m_workingTable.reset();
    m_step = 0;
    m_savedBooks = 0;
}

void CAdrHistory::Commit()
{
    if (m_snapshots.IsEmpty()) {
        m_snapshots.Add(std::move(m_working));
        m_tables.Add(std::move(m_workingTable));
        m_position = 0;
        m_savedBooks = 0;
        return;
    }
    // The redo tail is lost.
    const int tail = m_snapshots.GetSize() - (m_position + 1);
    // With 5 snapshots and m_position 2, the tail is 5 - 3 = 2, so indexes 3 and 4 go from both
    // arrays.
    if (tail > 0) {
        m_snapshots.RemoveAt(m_position + 1, tail);
        m_tables.RemoveAt(m_position + 1, tail);
    }
    if (m_savedBooks == 0) {
        m_snapshots.Add(std::move(m_working));
        m_tables.Add(std::move(m_workingTable));
        // The tail is gone, so the new snapshot is the last one. When the oldest is dropped,
        // everything shifts down by one and the unchanged m_position already points to the new
        // snapshot; otherwise the index has to advance.
        if (m_snapshots.GetSize() > kMaxSnapshots) {
            m_snapshots.RemoveAt(0);
            m_tables.RemoveAt(0);
        } else {
            ++m_position;
        }
        return;
    }
    // A save: the new state replaces the current one instead of becoming an undo step.
    m_snapshots.SetAt(m_position, std::move(m_working));
    m_tables.SetAt(m_position, std::move(m_workingTable));
    RewriteAfterSave(m_savedBooks);
    m_savedBooks = 0;
}

// Expects the saved state at m_position, the last index. Older snapshots take over the saved kinds
// and so differ only in the other books; those that would then equal their newer neighbour are
// removed first, as undoing to them would change nothing.
void CAdrHistory::RewriteAfterSave(quint16 saved)
{
    const bool pcFax = saved & BOOK_PCFAX;
    const bool fax = saved & BOOK_AIOFAX;
    const bool printer = saved >= 0x0100;

    if (pcFax && fax) {
        // With both of these books saved no older snapshot is kept: the saved one moves to index 0
        // and undo ends there.
        if (m_position > 0) {
            m_snapshots.RemoveAt(0, m_position);
            m_tables.RemoveAt(0, m_position);
            m_position = 0;
        }
        return;
    }

    // Which books must be equal for an older snapshot to be dropped, and which kinds the kept
    // ones take from the saved state.
    std::function<bool(int, int)> same;
    quint16 copied = 0;
    if (pcFax && printer) {
        same = [this](int a, int b) { return m_snapshots[a]->IsEqualAioFaxBook(m_snapshots[b]); };
        copied = ADR_AIOEMAIL | ADR_AIOSERVER | ADR_PCFAX | ADR_SUBCOMM | ADR_AIOEMAILGROUP | ADR_PCFAXGROUP;
    } else if (pcFax) {
        same = [this](int a, int b) {
            const CAdrData* x = m_snapshots[a];
            const CAdrData* y = m_snapshots[b];
            // The tables are compared too, since this is the one branch whose copied kinds leave
            // the older tables as they are.
            return x->IsEqualPrinterBook(y) && m_tables[a]->IsEqual(m_tables[b]);
        };
        copied = ADR_PCFAX | ADR_PCFAXGROUP;
    } else if (fax) {
        same = [this](int a, int b) { return m_snapshots[a]->IsEqualPcFaxBook(m_snapshots[b]); };
        copied = ADR_AIOFAX | ADR_AIOEMAIL | ADR_AIOSERVER | ADR_SUBCOMM | ADR_AIOFAXGROUP | ADR_AIOEMAILGROUP;
    } else {
        same = [this](int a, int b) {
            return m_snapshots[a]->IsEqualPcFaxBook(m_snapshots[b]) &&
                   m_snapshots[a]->IsEqualAioFaxBook(m_snapshots[b]);
        };
        copied = ADR_AIOEMAIL | ADR_AIOSERVER | ADR_SUBCOMM | ADR_AIOEMAILGROUP;
    }

    // Walks from new to old, with newer as the last snapshot kept. With snapshots 0, 1, 2 and
    // m_position 2, if 1 equals 2 it is removed, the saved state moves to index 1, and 0 is
    // compared with that.
    int newer = m_position;
    for (int i = m_position - 1; i >= 0; --i) {
        if (same(i, newer)) {
            m_snapshots.RemoveAt(i);
            m_tables.RemoveAt(i);
            --m_position;
            --newer;
        } else {
            newer = i;
        }
    }

    const CAdrData* latest = m_snapshots[m_position];
    const CTblMap* savedTable = m_tables[m_position];
    for (int i = 0; i < m_position; ++i) {
        ReplaceKinds(*m_snapshots[i], *latest, copied);
        // The server table belongs to the server book: an undo must not pair the saved servers
        // with an old table.
        if (copied & ADR_AIOSERVER)
            m_tables[i]->CopyFrom(savedTable);
    }
}

// The put callback receives a copy with the modified flag set, so the caller's record stays as it
// is. A rejected value arrives as a thrown int and becomes false here, and m_step counts only
// stores that succeeded.
template <class T, class Put> bool CAdrHistory::StoreRecord(const T* record, Put put)
{
    if (m_step == 0 || !record)
        return false;
    try {
        T copy(*record);
        copy.SetModified(1);
        put(copy);
    } catch (int) {
        return false;
    }
    ++m_step;
    return true;
}

bool CAdrHistory::StoreAioFax(const CAdrMemberAioFax* record)
{
    return StoreRecord(record, [this](const CAdrMemberAioFax& r) { m_working->PutAioFax(&r); });
}

bool CAdrHistory::StoreAioEmail(const CAdrMemberAioEmail* record)
{
    return StoreRecord(record, [this](const CAdrMemberAioEmail& r) { m_working->PutAioEmail(&r); });
}

bool CAdrHistory::StoreAioServer(const CAdrMemberAioServer* record, const CAdrShareData* share)
{
    return StoreRecord(record, [this, share](const CAdrMemberAioServer& r) { m_working->PutAioServer(&r, share); });
}

bool CAdrHistory::StorePcFax(const CAdrMemberPcFax* record)
{
    return StoreRecord(record, [this](const CAdrMemberPcFax& r) { m_working->PutPcFax(&r); });
}

bool CAdrHistory::StoreAioFaxGroup(const CAdrGroupAioFax* record)
{
    return StoreRecord(record, [this](const CAdrGroupAioFax& r) { m_working->PutAioFaxGroup(&r); });
}

bool CAdrHistory::StoreAioEmailGroup(const CAdrGroupAioEmail* record)
{
    return StoreRecord(record, [this](const CAdrGroupAioEmail& r) { m_working->PutAioEmailGroup(&r); });
}

bool CAdrHistory::StorePcFaxGroup(const CAdrGroupPcFax* record)
{
    return StoreRecord(record, [this](const CAdrGroupPcFax& r) { m_working->PutPcFaxGroup(&r); });
}

bool CAdrHistory::StoreSubComm(const CAdrSubComm* subComm)
{
    if (m_step == 0 || !subComm)
        return false;
    m_working->SetSubComm(subComm);
    ++m_step;
    return true;
}

bool CAdrHistory::MoveAioServer(const CAdrMemberAioServer* newRecord, const CAdrMemberAioServer* oldRecord,
                                const CAdrShareData* share)
{
    if (m_step == 0 || !newRecord || !oldRecord)
        return false;
    try {
        CAdrMemberAioServer copy(*newRecord);
        copy.SetModified(1);
        // Stored before the old entry is deleted, so a rejected record leaves the old one in
        // place.
        m_working->PutAioServer(&copy, share);
        const quint16 newId = copy.GetID();
        const quint16 oldId = oldRecord->GetID();
        // Under an unchanged ID the delete would remove the entry just stored.
        if (oldId != newId) {
            m_working->DeleteRecord(ADR_AIOSERVER, oldId);
            const quint16 firstExtra = m_workingTable->GetFirstExtraKey();
            quint16 value = 0;
            // The table value follows the entry: moving ID 3 with value 2 to ID 7 leaves 0 at key
            // 3 and puts 2 at key 7. Keys from firstExtra on are neither read nor written here.
            if (oldId < firstExtra) {
                m_workingTable->Lookup(oldId, value);
                m_workingTable->SetAt(oldId, 0);
            }
            if (newId < firstExtra)
                m_workingTable->SetAt(newId, value);
        }
    } catch (int) {
        return false;
    }
    ++m_step;
    return true;
}

template <class G> void CAdrHistory::LeaveGroups(const CAdrMap<G>& groups, quint16 id, void (CAdrData::*put)(const G*))
{
    // The IDs are collected first because put stores into the data that owns the map being walked.
    QList<quint16> affected;
    for (const auto& [groupId, group] : groups) {
        if (group->IsMember(id))
            affected.append(groupId);
    }
    for (quint16 groupId : affected) {
        G copy(*groups.Find(groupId));
        copy.RemoveMember(id);
        copy.SetModified(1);
        (m_working.get()->*put)(&copy);
    }
}

namespace {

// Stores each member of group `id` again with its modified flag set.
template <class Entry, class Group>
void markMembers(CAdrData& data, const CAdrMap<Group>& groups, quint16 id,
                 int (CAdrData::*get)(quint16, Entry*) const, void (CAdrData::*put)(const Entry*))
{
    // The group must exist here; RemoveRecord has asked HasRecord before. Member IDs without an
    // entry are skipped below.
    const QList<quint16> members = groups.Find(id)->GetMemberIDs();
    for (quint16 m : members) {
        Entry entry;
        if ((data.*get)(m, &entry) == ADR_GET_OK) {
            entry.SetModified(1);
            (data.*put)(&entry);
        }
    }
}

} // namespace

// Runs before the group is deleted, because the members are read from it. Needs an open step.
bool CAdrHistory::MarkGroupMembers(quint16 groupKind, quint16 id)
{
    CAdrData& data = *m_working;
    switch (groupKind) {
    case ADR_AIOFAXGROUP:
        markMembers(data, data.AioFaxGroupMap(), id, &CAdrData::GetAioFax, &CAdrData::PutAioFax);
        return true;
    case ADR_AIOEMAILGROUP:
        markMembers(data, data.AioEmailGroupMap(), id, &CAdrData::GetAioEmail, &CAdrData::PutAioEmail);
        return true;
    case ADR_PCFAXGROUP:
        markMembers(data, data.PcFaxGroupMap(), id, &CAdrData::GetPcFax, &CAdrData::PutPcFax);
        return true;
    default:
        return false;
    }
}

// Returns false when the user cancels the removal. An entry without a server ID or auto-share flag
// in the current snapshot, or a missing prompt, means going ahead without a question. Although
// const, the method can write: answering No records the list number in the working table.
bool CAdrHistory::AskKeepShared(quint16 id, bool* keepShared) const
{
    *keepShared = false;
    const CAdrData* current = GetCurrent();
    CAdrMemberAioServer entry;
    CAdrShareData share;
    if (current->GetAioServer(id, &entry, &share) != ADR_GET_OK || share.GetServerID() == 0 || !share.GetAutoShare())
        return true;
    if (!m_prompt)
        return true;
    const int answer = m_prompt->Message(112, abe::MsgButtons::YesNoCancel, abe::MsgIcon::Information,
                                         {share.GetFolder(), share.GetShareName()});
    if (answer == abe::IDNO) {
        *keepShared = true;
        m_workingTable->AppendExtra(share.GetListNumber());
        return true;
    }
    return answer == abe::IDYES;
}

bool CAdrHistory::RemoveRecord(quint16 kind, quint16 id)
{
    if (m_step == 0)
        return false;
    // Deleting what is not there would only make an empty undo step.
    if (!m_working->HasRecord(kind, id))
        return false;
    try {
        // References are dealt with while the record still exists: groups lose a deleted entry,
        // and members of a deleted group are marked as modified. That is why DeleteRecord comes
        // last.
        switch (kind) {
        case ADR_AIOFAX:
            LeaveGroups(m_working->AioFaxGroupMap(), id, &CAdrData::PutAioFaxGroup);
            break;
        case ADR_AIOEMAIL:
            LeaveGroups(m_working->AioEmailGroupMap(), id, &CAdrData::PutAioEmailGroup);
            break;
        case ADR_PCFAX:
            LeaveGroups(m_working->PcFaxGroupMap(), id, &CAdrData::PutPcFaxGroup);
            break;
        case ADR_AIOFAXGROUP:
        case ADR_AIOEMAILGROUP:
        case ADR_PCFAXGROUP:
            MarkGroupMembers(kind, id);
            break;
        case ADR_AIOSERVER: {
            // AskKeepShared relies on a current snapshot.
            if (!GetCurrent())
                return false;
            bool keepShared = false;
            if (!AskKeepShared(id, &keepShared))
                return false;
            break;
        }
        default:
            return false;
        }
        m_working->DeleteRecord(kind, id);
    } catch (int) {
        return false;
    }
    ++m_step;
    return true;
}

// The ID is only looked up here, and the output is written only on success; the caller still has
// to store the record.
bool CAdrHistory::AssignNewIDFor(quint16 kind, bool largest, quint16* id) const
{
    if (m_step == 0)
        return false;
    if (kind == ADR_PCFAX || kind == ADR_PCFAXGROUP)
        largest = false;
    const int next = m_working->GetNextFreeID(kind, largest);
    if (next < 1 || next > AdrMaxID(kind))
        return false;
    *id = quint16(next);
    return true;
}

bool CAdrHistory::AssignNewID(CAdrMember* record, quint16 kind, bool largest)
{
    quint16 id = 0;
    // The kind must match the record, so that the ID is searched and range-checked for the same
    // kind.
    if (!record || record->GetKind() != kind || !AssignNewIDFor(kind, largest, &id))
        return false;
    try {
        record->SetID(id);
    } catch (int) {
        return false;
    }
    return true;
}

bool CAdrHistory::AssignNewID(CAdrGroup* record, quint16 kind, bool largest)
{
    quint16 id = 0;
    if (!record || record->GetKind() != kind || !AssignNewIDFor(kind, largest, &id))
        return false;
    try {
        record->SetID(id);
    } catch (int) {
        return false;
    }
    return true;
}

bool CAdrHistory::ApplyBooks(quint16 books, int mode, const CAdrData* source)
{
    if (m_step == 0 || !source)
        return false;
    const quint16 kinds = AdrBooksToKinds(books);
    try {
        // This merges: records of these kinds that the source lacks stay, which is why
        // ReplaceBooks removes them first.
        m_working->CopyKindsFrom(source, kinds);
        // Unsaved data has its changes marked against the current snapshot; without one the flags
        // stay as copied. Saved data has them cleared, for the applied kinds only.
        if (mode == ADR_APPLY_UNSAVED) {
            if (const CAdrData* current = GetCurrent())
                m_working->MarkChanges(current);
        } else if (mode == ADR_APPLY_SAVED) {
            m_working->ClearModified(kinds);
        }
    } catch (int) {
        return false;
    }
    ++m_step;
    return true;
}

bool CAdrHistory::ReplaceBooks(quint16 books, int mode, const CAdrData* source)
{
    // Checked here as well as in ApplyBooks, because the records are removed before that call.
    if (m_step == 0 || !source)
        return false;
    const quint16 kinds = AdrBooksToKinds(books);
    for (quint16 kind : kRecordKinds) {
        if (kinds & kind)
            m_working->RemoveKind(kind);
    }
    return ApplyBooks(books, mode, source);
}

bool CAdrHistory::ApplySavedBooks(quint16 books, const CAdrData* source)
{
    if (!ReplaceBooks(books, ADR_APPLY_SAVED, source))
        return false;
    // Makes Commit replace the current snapshot instead of adding one. Several calls in a step add
    // up, and a failed one does not count.
    m_savedBooks |= books;
    return true;
}

void CAdrHistory::AddShare(const CAdrShareData* share)
{
    if (share)
        m_shareList.Add(std::make_unique<CAdrShareData>(*share));
}

void CAdrHistory::GetShareList(CAdrArray<CAdrShareData>& out) const
{
    out.RemoveAll();
    for (const auto& share : m_shareList)
        out.Add(share ? std::make_unique<CAdrShareData>(*share) : nullptr);
}

void CAdrHistory::SetShareList(const CAdrArray<CAdrShareData>& list)
{
    m_shareList.RemoveAll();
    for (const auto& share : list)
        m_shareList.Add(share ? std::make_unique<CAdrShareData>(*share) : nullptr);
}

// Changes the caller's data, but the working table of the open step. m_step is not raised, so if
// nothing else succeeds in the step, EndStep drops the table changes.
bool CAdrHistory::RelinkShares(CAdrData* data)
{
    if (m_step == 0 || !data)
        return false;
    // Numbers run from 1 without gaps over the shares present: for slots {A, empty, B}, A gets 1
    // and B gets 2.
    quint16 number = 0;
    for (const auto& share : m_shareList) {
        if (share)
            share->SetListNumber(++number);
    }
    const quint16 firstExtra = m_workingTable->GetFirstExtraKey();
    try {
        for (quint16 id = 1; id <= CAdrMemberAioServer::kMaxID; ++id) {
            CAdrMemberAioServer entry;
            if (data->GetAioServer(id, &entry) != ADR_GET_OK)
                continue;
            const CAdrShareData* match = nullptr;
            for (const auto& share : m_shareList) {
                if (share && share->Matches(&entry)) {
                    match = share.get();
                    break;
                }
            }
            // A match writes its list number under the share's server ID; an entry without one
            // gets 0 under its own ID. Both touch only keys below firstExtra.
            if (match) {
                if (match->GetServerID() < firstExtra)
                    m_workingTable->SetAt(match->GetServerID(), match->GetListNumber());
            } else if (id < firstExtra) {
                m_workingTable->SetAt(id, 0);
            }
            data->PutAioServer(&entry, match);
        }
    } catch (int) {
        return false;
    }
    return true;
}

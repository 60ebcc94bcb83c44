// The editing commands: new entry or group, edit, delete, undo and redo, with the entry and
// group dialogs run through the document UI.
#include "document/CAddressEditorDoc.h"

#include "abiflink.h"
#include "document/CommandIds.h"
#include "document/DocDeviceResults.h"
#include "document/IDocFileGateway.h"
#include "document/IDocGateway.h"
#include "document/IDocumentUi.h"
#include "document/IDocumentViews.h"
#include "model/AdrCodes.h"
#include "model/CAdrShareData.h"
#include "resources/StringTable.h"
#include "scansetup/CDocShareOps.h"
#include "scansetup/CQuickSettingFile.h"
#include "scansetup/CScanShare.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace abe::docresult;

namespace {

qint64 Now()
{
    return QDateTime::currentSecsSinceEpoch();
}

bool ListContains(const int* list, int count, int value)
{
    return std::find(list, list + count, value) != list + count;
}

} // namespace

// Per-kind constants of the entry and group flows.
struct AioFaxTraits
{
    using Record = CAdrMemberAioFax;
    using Group = CAdrGroupAioFax;
    static constexpr quint16 kKind = ADR_AIOFAX;
    static constexpr quint16 kGroupKind = ADR_AIOFAXGROUP;
    static constexpr int kNode = abe::NODE_AIOFAX;
    // Tree nodes whose list already shows records of this book. AfterEditStep leaves the selection
    // alone when it is one of them.
    static constexpr int kOkNodes[] = {abe::NODE_ROOT, abe::NODE_PRINTER, abe::NODE_AIOFAX};
    // Tested with if constexpr in the flows. False means a printer book: a changed ID removes the
    // old record and m_bPrinterModified is set. True means stamping the update time and setting
    // m_bPcFaxModified.
    static constexpr bool kPcFax = false;
    static int Get(const CAdrData& d, quint16 id, Record* out) { return d.GetAioFax(id, out); }
    static int GetGroup(const CAdrData& d, quint16 id, Group* out) { return d.GetAioFaxGroup(id, out); }
    static bool Store(CAdrHistory& h, const Record* r) { return h.StoreAioFax(r); }
    static bool StoreGroup(CAdrHistory& h, const Group* g) { return h.StoreAioFaxGroup(g); }
    static bool Run(abe::IDocumentUi& ui, const CAdrData& a, Record& r, QList<quint16>& g)
    {
        return ui.EditAioFax(a, r, g);
    }
    static bool RunGroup(abe::IDocumentUi& ui, const CAdrData& a, Group& g) { return ui.EditAioFaxGroup(a, g); }
};

// Has the same shape as AioFaxTraits. The flow templates use these names directly, so a member
// added for one book must exist in all three structs.
struct AioEmailTraits
{
    using Record = CAdrMemberAioEmail;
    using Group = CAdrGroupAioEmail;
    static constexpr quint16 kKind = ADR_AIOEMAIL;
    static constexpr quint16 kGroupKind = ADR_AIOEMAILGROUP;
    static constexpr int kNode = abe::NODE_AIOEMAIL;
    static constexpr int kOkNodes[] = {abe::NODE_ROOT, abe::NODE_PRINTER, abe::NODE_AIOEMAIL};
    static constexpr bool kPcFax = false;
    static int Get(const CAdrData& d, quint16 id, Record* out) { return d.GetAioEmail(id, out); }
    static int GetGroup(const CAdrData& d, quint16 id, Group* out) { return d.GetAioEmailGroup(id, out); }
    static bool Store(CAdrHistory& h, const Record* r) { return h.StoreAioEmail(r); }
    static bool StoreGroup(CAdrHistory& h, const Group* g) { return h.StoreAioEmailGroup(g); }
    static bool Run(abe::IDocumentUi& ui, const CAdrData& a, Record& r, QList<quint16>& g)
    {
        return ui.EditAioEmail(a, r, g);
    }
    static bool RunGroup(abe::IDocumentUi& ui, const CAdrData& a, Group& g) { return ui.EditAioEmailGroup(a, g); }
};

// The PC fax book does not hang under the printer node, so that node is absent from kOkNodes: an
// edit made while it is selected moves the tree to the PC fax node.
struct PcFaxTraits
{
    using Record = CAdrMemberPcFax;
    using Group = CAdrGroupPcFax;
    static constexpr quint16 kKind = ADR_PCFAX;
    static constexpr quint16 kGroupKind = ADR_PCFAXGROUP;
    static constexpr int kNode = abe::NODE_PCFAX;
    static constexpr int kOkNodes[] = {abe::NODE_ROOT, abe::NODE_PCFAX};
    static constexpr bool kPcFax = true;
    static int Get(const CAdrData& d, quint16 id, Record* out) { return d.GetPcFax(id, out); }
    static int GetGroup(const CAdrData& d, quint16 id, Group* out) { return d.GetPcFaxGroup(id, out); }
    static bool Store(CAdrHistory& h, const Record* r) { return h.StorePcFax(r); }
    static bool StoreGroup(CAdrHistory& h, const Group* g) { return h.StorePcFaxGroup(g); }
    static bool Run(abe::IDocumentUi& ui, const CAdrData& a, Record& r, QList<quint16>& g)
    {
        return ui.EditPcFax(a, r, g);
    }
    static bool RunGroup(abe::IDocumentUi& ui, const CAdrData& a, Group& g) { return ui.EditPcFaxGroup(a, g); }
};

// ---------------------------------------------------------------------------------------------
// New, edit, delete, undo, redo

bool CAddressEditorDoc::UseLargestPolicy() const
{
    ConfigRecord config;
    m_userInfo.GetConfig(config);
    // The value 1 selects the smallest free ID; any other value, such as 0 or 2, gives the largest
    // policy.
    return config.newIdAssignment != 1;
}

// Finds a free ID, gives it to a blank record and passes that to the matching edit flow as the
// unedited state. The flow therefore needs no separate path for new records.
void CAddressEditorDoc::OnNewRecord(quint16 kind)
{
    const CAdrData* current = m_history.GetCurrent();
    // The PC fax book ignores the configured policy. OnImport counts its free room in the same
    // way, and the two must agree.
    const bool largest = (kind == ADR_PCFAX || kind == ADR_PCFAXGROUP) ? false : UseLargestPolicy();
    // Without a current snapshot the ID comes from an empty book.
    const int id = current ? current->GetNextFreeID(kind, largest) : CAdrData().GetNextFreeID(kind, largest);
    // Zero or less means that no ID is free, so the user is told before a dialog opens.
    if (id <= 0) {
        m_ui->Message(119);
        return;
    }
    try {
        switch (kind) {
        case ADR_AIOFAX: {
            CAdrMemberAioFax r;
            // Confirming the dialog without entering anything leaves the record equal to this
            // blank one, and the flow then stores nothing.
            r.SetID(quint16(id));
            EditEntryFlow<AioFaxTraits>(r);
            break;
        }
        case ADR_AIOEMAIL: {
            CAdrMemberAioEmail r;
            r.SetID(quint16(id));
            EditEntryFlow<AioEmailTraits>(r);
            break;
        }
        case ADR_PCFAX: {
            CAdrMemberPcFax r;
            r.SetID(quint16(id));
            EditEntryFlow<PcFaxTraits>(r);
            break;
        }
        // Servers have a flow of their own because a shared folder may be attached to them, which
        // the entry and group templates do not handle.
        case ADR_AIOSERVER: {
            CAdrMemberAioServer r;
            r.SetID(quint16(id));
            EditServerFlow(r);
            break;
        }
        case ADR_AIOFAXGROUP: {
            CAdrGroupAioFax g;
            g.SetID(quint16(id));
            EditGroupFlow<AioFaxTraits>(g);
            break;
        }
        case ADR_AIOEMAILGROUP: {
            CAdrGroupAioEmail g;
            g.SetID(quint16(id));
            EditGroupFlow<AioEmailTraits>(g);
            break;
        }
        case ADR_PCFAXGROUP: {
            CAdrGroupPcFax g;
            g.SetID(quint16(id));
            EditGroupFlow<PcFaxTraits>(g);
            break;
        }
        default:
            break;
        }
    } catch (int) {
        // An ID out of range: nothing was stored.
    }
}

// Makes sure that the edited record can be seen. For a printer fax entry, a selected printer node
// stays selected, while a selected PC fax node gives way to the fax node.
void CAddressEditorDoc::AfterEditStep(int nodeKind, const int* okNodes, int okCount)
{
    if (!m_views)
        return;
    const int selected = m_views->TreeSelectedNodeKind();
    if (selected == abe::NODE_NONE || !ListContains(okNodes, okCount, selected))
        m_views->TreeSelectNode(nodeKind);
}

// Edits an entry together with its group memberships as one undo step. The dialog works on copies.
// After OK the entry is stored first, then the groups whose membership changed, then an old ID is
// removed, and finally the step is closed and the views are updated.
template <class Traits> void CAddressEditorDoc::EditEntryFlow(const typename Traits::Record& unedited)
{
    using Record = typename Traits::Record;
    using Group = typename Traits::Group;
    const quint16 maxGroup = AdrMaxID(Traits::kGroupKind);

    CAdrData a;
    m_history.CopyCurrent(&a);

    QList<quint16> oldGroups;
    // Group IDs can have gaps, so each one up to the maximum is tried. The list comes out in
    // ascending order, which the comparison after the dialog relies on.
    for (quint16 gid = 1; gid <= maxGroup; ++gid) {
        Group g;
        if (Traits::GetGroup(a, gid, &g) == ADR_GET_OK && g.IsMember(unedited.GetID()))
            oldGroups.append(gid);
    }

    Record edited(unedited);
    QList<quint16> groups = oldGroups;
    if (!Traits::Run(*m_ui, a, edited, groups))
        return;
    // The dialog may return the groups in the order they were ticked. Without sorting, 3, 1 would
    // differ from 1, 3 and create an undo step for no change.
    std::sort(groups.begin(), groups.end());
    // Both parts must be unchanged to skip the step, since ticking a group alone leaves the record
    // itself equal.
    if (edited.IsEqual(&unedited) && groups == oldGroups)
        return;

    if (!m_history.BeginStep())
        return;
    Traits::Store(m_history, &edited);

    const quint16 id = edited.GetID();
    const qint64 now = Now();
    // The groups are read from the copy made before the dialog, so the loop compares the old
    // memberships with the ticked ones. The counter is a quint16, so maxGroup must stay below
    // 65535 for the loop to end.
    for (quint16 gid = 1; gid <= maxGroup; ++gid) {
        Group g;
        if (Traits::GetGroup(a, gid, &g) != ADR_GET_OK)
            continue;
        // The question is put for the new ID. If 5 became 8, a ticked group that held 5 does not
        // hold 8 yet, so it counts as changed and is stored.
        const bool wasThere = g.IsMember(id);
        // Removing first frees the entry's own place: a full group of 20 that already holds it
        // drops to 19 and passes the capacity test below.
        g.RemoveMember(id);
        const bool ticked = groups.contains(gid);
        if (ticked && g.GetMemberCount() < g.GetCapacity())
            g.AddMember(id);
        // Groups whose membership did not flip are not stored, which keeps them out of this step.
        if (wasThere != ticked) {
            if constexpr (Traits::kPcFax)
                g.SetUpdatedOn(now);
            Traits::StoreGroup(m_history, &g);
            if constexpr (!Traits::kPcFax) {
                // The step is still open, so the new row contents come from the working data and
                // not from the current snapshot.
                if (m_views && m_history.GetWorking())
                    m_views->ListPutRow(abe::ListKey::Make(Traits::kGroupKind, gid), *m_history.GetWorking());
            }
        }
    }

    if constexpr (!Traits::kPcFax) {
        // The record was stored under its new ID above, so the entry under the old ID has to go,
        // or it would appear twice.
        if (id != unedited.GetID()) {
            m_history.RemoveRecord(Traits::kKind, unedited.GetID());
            if (m_views)
                m_views->ListDeleteRow(abe::ListKey::Make(Traits::kKind, unedited.GetID()));
        }
        m_bPrinterModified = 1;
    } else {
        m_bPcFaxModified = 1;
    }

    // EndStep fills in the state before the step, and the list is updated from the difference to
    // the state after it. If the step does not end successfully, the views are left alone.
    CAdrData before;
    if (m_history.EndStep(&before)) {
        // The tree may switch to another node here, so this runs before the list is updated.
        AfterEditStep(Traits::kNode, Traits::kOkNodes, int(std::size(Traits::kOkNodes)));
        if (m_views) {
            CAdrData after;
            m_history.CopyCurrent(&after);
            m_views->ListUpdate(before, after);
        }
    }
}

// The counterpart of EditEntryFlow, started from the group: the group is stored first, then the
// entries whose membership in it changed, all in one undo step.
template <class Traits> void CAddressEditorDoc::EditGroupFlow(const typename Traits::Group& unedited)
{
    using Record = typename Traits::Record;
    using Group = typename Traits::Group;

    CAdrData a;
    m_history.CopyCurrent(&a);
    Group edited(unedited);
    if (!Traits::RunGroup(*m_ui, a, edited))
        return;
    // An unchanged group ends the command before a step is opened, so undo gains no empty entry.
    if (edited.IsEqual(&unedited))
        return;
    if (!m_history.BeginStep())
        return;
    Traits::StoreGroup(m_history, &edited);

    QList<quint16> changed;
    // The IDs come from comparing the group before and after the dialog, so members that stayed
    // are not stored again.
    unedited.GetMemberDifference(&edited, changed);
    const qint64 now = Now();
    for (quint16 memberId : changed) {
        Record entry;
        // A group can name an ID that has no entry in the book; there is nothing to store for it.
        if (Traits::Get(a, memberId, &entry) != ADR_GET_OK)
            continue;
        if constexpr (Traits::kPcFax)
            entry.SetUpdatedOn(now);
        Traits::Store(m_history, &entry);
        // The entry's row is put again from the working data, because the step is not closed yet.
        if (m_views && m_history.GetWorking())
            m_views->ListPutRow(abe::ListKey::Make(Traits::kKind, memberId), *m_history.GetWorking());
    }

    if constexpr (!Traits::kPcFax) {
        // As with entries, the group already exists under its new ID, and the copy under the old
        // one is removed.
        if (edited.GetID() != unedited.GetID()) {
            m_history.RemoveRecord(Traits::kGroupKind, unedited.GetID());
            if (m_views)
                m_views->ListDeleteRow(abe::ListKey::Make(Traits::kGroupKind, unedited.GetID()));
        }
        m_bPrinterModified = 1;
    } else {
        m_bPcFaxModified = 1;
    }

    CAdrData before;
    if (m_history.EndStep(&before)) {
        AfterEditStep(Traits::kNode, Traits::kOkNodes, int(std::size(Traits::kOkNodes)));
        if (m_views) {
            CAdrData after;
            m_history.CopyCurrent(&after);
            m_views->ListUpdate(before, after);
        }
    }
}

// Edits a server and its shared folder together. The folder is compared and stored with the
// record, so one undo takes back both.
void CAddressEditorDoc::EditServerFlow(const CAdrMemberAioServer& unedited)
{
    static constexpr int kOkNodes[] = {abe::NODE_ROOT, abe::NODE_PRINTER, abe::NODE_AIOSERVER};

    CAdrData a;
    m_history.CopyCurrent(&a);
    CAdrShareData oldShare;
    {
        CAdrMemberAioServer ignored;
        // The old folder counts if the server exists and the share map has an entry for it.
        // Otherwise, as for a new server, the comparison starts from a blank folder.
        if (a.GetAioServer(unedited.GetID(), &ignored, &oldShare) != ADR_GET_OK ||
            !a.ShareMap().Contains(unedited.GetID()))
            oldShare = CAdrShareData();
    }

    CAdrMemberAioServer edited(unedited);
    CAdrShareData share(oldShare);
    if (!m_ui->EditAioServer(a, edited, share))
        return;
    // A change to the folder alone is enough to go on, even if the server record is the same.
    if (edited.IsEqual(&unedited) && share.IsEqual(&oldShare, 0))
        return;
    if (!m_history.BeginStep())
        return;

    // A folder needs both a server ID and a share name to be attached. With server ID 3 and an
    // empty name, a null pointer is passed instead.
    const bool withShare = share.GetServerID() != 0 && !share.GetShareName().isEmpty();
    const CAdrShareData* attach = withShare ? &share : nullptr;
    // With an unchanged ID the record is stored in place. With a new one, the history gets both
    // the old and the new record, so no separate removal follows as in the entry flow.
    if (edited.GetID() == unedited.GetID())
        m_history.StoreAioServer(&edited, attach);
    else
        m_history.MoveAioServer(&edited, &unedited, attach);
    m_bPrinterModified = 1;

    CAdrData before;
    if (m_history.EndStep(&before)) {
        AfterEditStep(abe::NODE_AIOSERVER, kOkNodes, int(std::size(kOkNodes)));
        if (m_views) {
            CAdrData after;
            m_history.CopyCurrent(&after);
            m_views->ListUpdate(before, after);
        }
    }
}

// Returns true once the record was found, even if the user then cancels the dialog. False means
// that the row no longer stands for a record or has an unknown kind, and OnEdit stops there.
bool CAddressEditorDoc::EditRecordByKey(quint32 key)
{
    // The copy is made anew for each call, so with several rows selected a later dialog sees the
    // changes made in the earlier ones.
    CAdrData a;
    m_history.CopyCurrent(&a);
    const quint16 id = abe::ListKey::ID(key);
    switch (abe::ListKey::Kind(key)) {
    case ADR_AIOFAX: {
        CAdrMemberAioFax r;
        if (a.GetAioFax(id, &r) != ADR_GET_OK)
            return false;
        EditEntryFlow<AioFaxTraits>(r);
        return true;
    }
    case ADR_AIOEMAIL: {
        CAdrMemberAioEmail r;
        if (a.GetAioEmail(id, &r) != ADR_GET_OK)
            return false;
        EditEntryFlow<AioEmailTraits>(r);
        return true;
    }
    case ADR_PCFAX: {
        CAdrMemberPcFax r;
        if (a.GetPcFax(id, &r) != ADR_GET_OK)
            return false;
        EditEntryFlow<PcFaxTraits>(r);
        return true;
    }
    case ADR_AIOSERVER: {
        CAdrMemberAioServer r;
        if (a.GetAioServer(id, &r) != ADR_GET_OK)
            return false;
        EditServerFlow(r);
        return true;
    }
    case ADR_AIOFAXGROUP: {
        CAdrGroupAioFax g;
        if (a.GetAioFaxGroup(id, &g) != ADR_GET_OK)
            return false;
        EditGroupFlow<AioFaxTraits>(g);
        return true;
    }
    case ADR_AIOEMAILGROUP: {
        CAdrGroupAioEmail g;
        if (a.GetAioEmailGroup(id, &g) != ADR_GET_OK)
            return false;
        EditGroupFlow<AioEmailTraits>(g);
        return true;
    }
    case ADR_PCFAXGROUP: {
        CAdrGroupPcFax g;
        if (a.GetPcFaxGroup(id, &g) != ADR_GET_OK)
            return false;
        EditGroupFlow<PcFaxTraits>(g);
        return true;
    }
    default:
        return false;
    }
}

void CAddressEditorDoc::OnEdit()
{
    if (!m_views)
        return;
    // The selection is read once before the loop, because the edits can change the tree and the
    // list while it runs. Each row that is changed gets an undo step of its own.
    const QList<quint32> keys = m_views->ListSelectedKeys();
    for (quint32 key : keys) {
        try {
            // A row whose record is gone ends the command.
            if (!EditRecordByKey(key))
                return;
        } catch (int) {
            // An ID that cannot be used ends the command for the remaining rows as well. Rows
            // finished before it keep their changes.
            return;
        }
    }
    m_views->DetailUpdate();
}

// Removes all selected rows in one step, so a single undo brings them back together.
void CAddressEditorDoc::OnDelete()
{
    if (!m_views)
        return;
    if (m_ui->Message(101, abe::MsgButtons::OkCancel, abe::MsgIcon::Information) == abe::IDCANCEL)
        return;
    const QList<quint32> keys = m_views->ListSelectedKeys();
    if (!m_history.BeginStep())
        return;
    bool pcFax = false;
    bool printer = false;
    for (quint32 key : keys) {
        const quint16 kind = abe::ListKey::Kind(key);
        // A key of kind 0 names no record.
        if (kind == 0)
            continue;
        // One selection can span both books: a printer fax entry and a PC fax group together set
        // both flags.
        if (kind == ADR_PCFAX || kind == ADR_PCFAXGROUP)
            pcFax = true;
        else
            printer = true;
        // The row leaves the list once its record has been removed; if the removal fails, the row
        // stays.
        if (m_history.RemoveRecord(kind, abe::ListKey::ID(key)))
            m_views->ListDeleteRow(key);
    }
    if (pcFax)
        m_bPcFaxModified = 1;
    if (printer)
        m_bPrinterModified = 1;
    CAdrData before;
    if (m_history.EndStep(&before)) {
        CAdrData after;
        m_history.CopyCurrent(&after);
        m_views->ListUpdate(before, after);
    }
    m_views->ListSetStatusText();
}

void CAddressEditorDoc::OnUndo()
{
    // Position 0 is the oldest snapshot, so there is nothing before it to go back to.
    if (m_history.GetPosition() > 0)
        m_history.Undo();
    if (m_views)
        m_views->ListRefresh();
}

void CAddressEditorDoc::OnRedo()
{
    // Needs a snapshot after the current one: with three snapshots redo works at positions 0 and
    // 1, but not at 2.
    if (m_history.GetSnapshotCount() > 0 && m_history.GetPosition() + 1 < m_history.GetSnapshotCount())
        m_history.Redo();
    if (m_views)
        m_views->ListRefresh();
}

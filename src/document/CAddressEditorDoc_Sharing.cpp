// Scan-to-PC folders of the server entries: sharing and unsharing them with a save, and the
// quick-setting state file that remembers them.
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

// The list number and the scan-user choice are not carried over. A share that passes through
// ToQuick and FromQuick loses both, which is why ReadQuickSettingState avoids a needless round
// trip.
abe::QuickShareRecord ToQuick(const CAdrShareData& r)
{
    abe::QuickShareRecord q;
    q.shared = r.GetShared() != 0;
    q.autoShare = r.GetAutoShare() != 0;
    q.serverId = r.GetServerID();
    q.computer = r.GetComputer();
    q.path = r.GetPath();
    q.shareName = r.GetShareName();
    q.folder = r.GetFolder();
    q.loginName = r.GetLoginName();
    q.loginPassword = r.GetLoginPassword();
    return q;
}

// Fields that QuickShareRecord lacks keep the values of a newly constructed CAdrShareData.
CAdrShareData FromQuick(const abe::QuickShareRecord& q)
{
    CAdrShareData r;
    r.SetShared(q.shared ? 1 : 0);
    r.SetAutoShare(q.autoShare ? 1 : 0);
    r.SetServerID(q.serverId);
    r.SetComputer(q.computer);
    r.SetPath(q.path);
    r.SetShareName(q.shareName);
    r.SetFolder(q.folder);
    r.SetLoginName(q.loginName);
    r.SetLoginPassword(q.loginPassword);
    return r;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Folder sharing of the server entries

bool CAddressEditorDoc::ShareRecord(CAdrShareData& record)
{
    // True means that nothing is left to do, not that a folder was shared by this call: records
    // without auto-share and those already shared pass as well.
    if (!record.GetAutoShare() || record.GetShared())
        return true;
    if (!m_shareOps)
        return false;
    // The account comes before the share, whose login may be that account. The flag prevents a
    // second creation. A failed creation does not stop the attempt to share; the result of
    // DoShareFolder decides.
    if (record.GetUseScanUser() && !m_quickState.m_bScanUserCreated) {
        if (m_shareOps->DoAddScanUser(m_quickState.m_scanUserName, m_quickState.m_scanUserPassword) == 0)
            m_quickState.m_bScanUserCreated = true;
    }
    if (m_shareOps->DoShareFolder(record.GetFolder(), record.GetShareName(), record.GetLoginName(),
                                  record.GetLoginPassword()) != 0)
        return false;
    // Set only after the share exists, since UnshareRecord relies on this mark to know whether
    // there is something to undo.
    record.SetShared(1);
    return true;
}

bool CAddressEditorDoc::UnshareRecord(CAdrShareData& record)
{
    // Mirrors ShareRecord: a folder that was not shared automatically is left alone and counts as
    // done.
    if (!record.GetAutoShare() || !record.GetShared())
        return true;
    if (!m_shareOps)
        return false;
    if (m_shareOps->DoUnshareFolder(record.GetComputer(), record.GetShareName(), record.GetLoginName()) != 0)
        return false;
    record.SetShared(0);
    return true;
}

bool CAddressEditorDoc::PassesScanUserTest(const CAdrShareData& record) const
{
    // Name and password must both match; an entry with the same login name but another password
    // does not count as using the scan user.
    return record.GetAutoShare() && record.GetLoginName() == m_quickState.m_scanUserName &&
           record.GetLoginPassword() == m_quickState.m_scanUserPassword;
}

void CAddressEditorDoc::SynchronizeSharing(CAdrData* w)
{
    // The list and the table are copies. Nothing reaches the history until SetShareList at the
    // end, so the early return for a missing table leaves the stored shares as they were.
    CAdrArray<CAdrShareData> list;
    m_history.GetShareList(list);
    const CTblMap* table = m_history.GetWorkingTable();
    if (!table)
        return;
    CTblMap t(*table);
    const QList<quint16> extras = t.GetExtraList();

    // Number 0 stands for no share, so a slot that the table does not know finds nothing.
    auto findByNumber = [&list](quint16 number) -> int {
        if (number == 0)
            return -1;
        for (int i = 0; i < list.GetSize(); ++i)
            if (list.GetAt(i) && list.GetAt(i)->GetListNumber() == number)
                return i;
        return -1;
    };

    bool scanUserUsed = false;
    std::vector<int> toDelete;
    // Covers the regular slots only. If the first extra key were 5, slots 1 to 4 would be visited;
    // shares in the extra list are consulted below but not walked.
    for (quint16 slot = 1; slot < t.GetFirstExtraKey(); ++slot) {
        quint16 number = 0;
        t.Lookup(slot, number);
        const int ri = findByNumber(number);
        CAdrShareData* r = ri >= 0 ? list.GetAt(ri) : nullptr;

        CAdrMemberAioServer entry;
        CAdrShareData a;
        const bool hasEntry = w->GetAioServer(slot, &entry, &a) == ADR_GET_OK;
        // The entry has a folder only if it exists, its slot is in the share map and the server ID
        // is set. A filled `a` alone is not enough.
        const bool hasA = hasEntry && w->ShareMap().Contains(slot) && a.GetServerID() != 0;

        // `r` is the share remembered for the slot and `a` the one the saved book wants. Both
        // present means update, only `r` means end the share, only `a` means create it.
        if (r && hasA) {
            if (!r->IsEqual(&a, 2)) {
                // The old share is ended before the new one is made, and a failure to end it skips
                // the new one. Book and list take over `a` only if both steps succeed.
                if (UnshareRecord(*r) && ShareRecord(a)) {
                    w->PutAioServer(&entry, &a);
                    // CopyFrom would also replace the list number, by which findByNumber ties the
                    // record to its table slot, so it is saved and put back.
                    const quint16 listNumber = r->GetListNumber();
                    r->CopyFrom(&a);
                    r->SetListNumber(listNumber);
                }
            }
            if (a.GetServerID() != r->GetServerID())
                r->SetServerID(a.GetServerID());
            scanUserUsed = scanUserUsed || PassesScanUserTest(a);
        } else if (r && !hasA) {
            // A share that the extra list still names stays in the list and keeps its folder
            // shared. With auto-share off, later calls of ShareRecord and UnshareRecord leave it
            // alone.
            if (extras.contains(r->GetListNumber())) {
                r->SetAutoShare(0);
            } else if (UnshareRecord(*r)) {
                // Removal waits until after the loop because `ri` indexes and pointers into the
                // list are in use here. If unsharing fails, the record stays and can be tried
                // again with a later save.
                toDelete.push_back(ri);
            }
        } else if (!r && hasA) {
            if (ShareRecord(a)) {
                w->PutAioServer(&entry, &a);
                scanUserUsed = scanUserUsed || PassesScanUserTest(a);
                list.Add(std::make_unique<CAdrShareData>(a));
            }
        }
    }
    // Sorting through reverse iterators gives descending order. For indexes 1 and 4, 4 goes first
    // and 1 still points to the right record.
    std::sort(toDelete.rbegin(), toDelete.rend());
    for (int i : toDelete)
        list.RemoveAt(i);

    // The stored scan user is forgotten only when no entry handled above uses it and the account
    // itself is gone; an existing account keeps its name and password on record.
    if (!scanUserUsed && m_scanShare && !m_scanShare->AccountExists(m_quickState.m_scanUserName)) {
        m_quickState.m_bScanUserCreated = false;
        m_quickState.m_scanUserName.clear();
        m_quickState.m_scanUserPassword.clear();
    }
    // The list has to be in the history first, because RelinkShares connects the book through the
    // history.
    m_history.SetShareList(list);
    m_history.RelinkShares(w);
}

// ---------------------------------------------------------------------------------------------
// Quick-setting state

void CAddressEditorDoc::ReadQuickSettingState()
{
    if (!m_stateFile)
        return;
    abe::CQuickSettingState state = m_quickState;
    state.m_shares.clear();
    CAdrArray<CAdrShareData> list;
    m_history.GetShareList(list);
    for (int i = 0; i < list.GetSize(); ++i)
        if (list.GetAt(i))
            state.m_shares.append(ToQuick(*list.GetAt(i)));
    // The state is filled from the history before reading, so a comparison shows whether the file
    // brought anything new. If not, the list stays untouched and keeps the list numbers that
    // QuickShareRecord cannot hold.
    const abe::CQuickSettingState before = state;
    m_stateFile->ReadQuickSettingState(state);
    if (state == before)
        return;
    // The shares are left out here: their home is the history, and m_quickState provides just the
    // scan user data.
    m_quickState.m_bScanUserCreated = state.m_bScanUserCreated;
    m_quickState.m_scanUserName = state.m_scanUserName;
    m_quickState.m_scanUserPassword = state.m_scanUserPassword;
    CAdrArray<CAdrShareData> read;
    for (const abe::QuickShareRecord& q : state.m_shares)
        read.Add(std::make_unique<CAdrShareData>(FromQuick(q)));
    m_history.SetShareList(read);
}

void CAddressEditorDoc::WriteQuickSettingState()
{
    if (!m_stateFile)
        return;
    abe::CQuickSettingState state = m_quickState;
    state.m_shares.clear();
    CAdrArray<CAdrShareData> list;
    m_history.GetShareList(list);
    for (int i = 0; i < list.GetSize(); ++i) {
        const CAdrShareData* r = list.GetAt(i);
        // Records without a server ID or a share name are not written, so they are missing when
        // the state is read back.
        if (r && r->GetServerID() != 0 && !r->GetShareName().isEmpty())
            state.m_shares.append(ToQuick(*r));
    }
    m_stateFile->WriteQuickSettingState(state);
}

void CAddressEditorDoc::CheckSharedFolders()
{
    if (!m_stateFile || !m_scanShare || !m_shareOps)
        return;
    CAdrData current;
    m_history.CopyCurrent(&current);
    QList<abe::QuickShareRecord> attached;
    for (quint16 id = 1; id <= CAdrMemberAioServer::kMaxID; ++id) {
        CAdrMemberAioServer entry;
        CAdrShareData share;
        // A share filled in by GetAioServer counts only if the share map has the slot, the same
        // test as in SynchronizeSharing.
        if (current.GetAioServer(id, &entry, &share) == ADR_GET_OK && current.ShareMap().Contains(id))
            attached.append(ToQuick(share));
    }
    m_stateFile->CheckSharedFolders(m_bPrinterOnline != 0, attached, m_quickState, *m_scanShare, *m_shareOps);
}

// The document's clipboard: Copy, Paste, and the transfers that drops in the views start.
#include "document/CAddressEditorDoc.h"

#include "document/CommandIds.h"
#include "document/IDocumentUi.h"
#include "document/IDocumentViews.h"

#include <QDateTime>

using namespace abe;

bool CAddressEditorDoc::IsCopyEnabled() const
{
    // The view pointer is tested first because the views are missing before and after the main
    // frame's lifetime.
    return m_views && m_views->ListIsActiveView() && CAdrTransfer::IsCopyableSelection(m_views->ListSelectedKeys());
}

void CAddressEditorDoc::OnCopy()
{
    if (!IsCopyEnabled())
        return;
    // Both slots are emptied first, so a failed copy does not leave the previous clipboard
    // contents to be pasted.
    m_clipBook[0] = CAdrData();
    m_clipBook[1] = CAdrData();
    // Slot 1 receives the whole current book, and the selected records are then picked from it
    // into slot 0. The tests for pasting look only at slot 0, while the paste itself is given
    // both.
    if (!m_history.CopyCurrent(&m_clipBook[1]))
        return;
    CAdrTransfer::CopyRecords(m_clipBook[1], m_views->ListSelectedKeys(), m_clipBook[0]);
}

void CAddressEditorDoc::OnPaste()
{
    if (!IsCommandEnabled(ID_EDIT_PASTE))
        return;
    PasteInto(nullptr, NODE_NONE);
}

bool CAddressEditorDoc::CanPaste(const AdrTransferSource* source, bool printerBookLoaded, int nodeKind) const
{
    if (!m_views || !(m_views->ListIsActiveView() || m_views->TreeIsActiveView()))
        return false;
    // The placeholder is resolved only after the view test above, which guarantees that the tree
    // can be asked.
    if (nodeKind == NODE_NONE)
        nodeKind = m_views->TreeSelectedNodeKind();
    return CAdrTransfer::CanPaste((source ? *source : m_clipBook)[0], printerBookLoaded, nodeKind);
}

bool CAddressEditorDoc::PasteInto(const AdrTransferSource* source, int nodeKind)
{
    if (nodeKind == NODE_NONE && m_views)
        nodeKind = m_views->TreeSelectedNodeKind();
    CAdrTransfer transfer(m_history, UseLargestPolicy(), QDateTime::currentSecsSinceEpoch());
    const CAdrTransfer::Outcome outcome = transfer.Paste(source ? *source : m_clipBook, nodeKind);
    // Shown before the outcome is judged, so the user also learns why a paste stored nothing.
    if (outcome.message)
        m_ui->Message(outcome.message);
    // The result tells only whether the step opened: a paste that appended nothing still returns
    // true, but leaves the views and the unsaved flags alone.
    if (!outcome.stepOpened)
        return false;
    if (outcome.appended) {
        if (m_views) {
            CAdrData after;
            m_history.CopyCurrent(&after);
            // The list gets the data from before and after the step, so the second copy must be
            // taken once the paste is done.
            m_views->ListUpdate(outcome.before, after);
        }
        // Only ever set here: a paste never makes a book saved.
        if (outcome.pcFax)
            m_bPcFaxModified = 1;
        if (outcome.printer)
            m_bPrinterModified = 1;
    }
    return true;
}

bool CAddressEditorDoc::AddToGroup(const AdrTransferSource* source, quint32 groupKey)
{
    const CAdrData& records = (source ? *source : m_clipBook)[0];
    QList<quint16> ids;
    const auto collect = [&ids](const auto& map) {
        for (const auto& entry : map)
            ids.append(entry.first);
    };
    // Only entries of the group's own kind are collected. For an e-mail group, fax entries in the
    // source are passed over; any other kind of key leaves the list empty.
    switch (ListKey::Kind(groupKey)) {
    case ADR_AIOFAXGROUP:
        collect(records.AioFaxMap());
        break;
    case ADR_AIOEMAILGROUP:
        collect(records.AioEmailMap());
        break;
    case ADR_PCFAXGROUP:
        collect(records.PcFaxMap());
        break;
    default:
        break;
    }
    AddEntriesToGroup(ids, groupKey);
    // Returned even when nothing was added; callers that need to know use AddEntriesToGroup.
    return true;
}

bool CAddressEditorDoc::AddEntriesToGroup(const QList<quint16>& ids, quint32 groupKey)
{
    CAdrTransfer transfer(m_history, UseLargestPolicy(), QDateTime::currentSecsSinceEpoch());
    const CAdrTransfer::Outcome outcome = transfer.AddEntries(ids, groupKey);
    if (outcome.message)
        m_ui->Message(outcome.message);
    // Unlike PasteInto, success here means that something was stored, not merely that a step
    // opened.
    if (!outcome.appended)
        return false;
    if (outcome.pcFax)
        m_bPcFaxModified = 1;
    if (outcome.printer)
        m_bPrinterModified = 1;
    if (m_views) {
        CAdrData after;
        m_history.CopyCurrent(&after);
        m_views->ListUpdate(outcome.before, after);
    }
    return true;
}

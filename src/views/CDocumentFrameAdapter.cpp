/*
 * Lets the main frame reach the document through the abe::IFrameDocument interface by forwarding
 * its calls to m_doc. A few calls do more than forward: history steps are turned into pairs of
 * snapshots, entry kinds into group kinds, and dropped records into a transfer source. Commands
 * the document does not take go on to m_fallback. The adapter holds only a reference, so the
 * document must outlive it.
 */
#include "views/CDocumentFrameAdapter.h"

#include "document/CAddressEditorDoc.h"
#include "document/IDocumentViews.h"
#include "model/AdrCodes.h"
#include "settings/ConfigRecord.h"

CDocumentFrameAdapter::CDocumentFrameAdapter(CAddressEditorDoc& document, Fallback fallback)
    : m_doc(document), m_fallback(std::move(fallback))
{
}

bool CDocumentFrameAdapter::CopyCurrent(CAdrData& out) const
{
    // The copy merges kinds: start from an empty set.
    out = CAdrData();
    return m_doc.CopyCurrent(&out);
}

const CAdrData* CDocumentFrameAdapter::Current() const
{
    return m_doc.History().GetCurrent();
}

bool CDocumentFrameAdapter::IsPrinterOnline() const
{
    return m_doc.IsPrinterOnline();
}

bool CDocumentFrameAdapter::IsPrinterBookLoaded() const
{
    return m_doc.IsPrinterBookLoaded();
}

int CDocumentFrameAdapter::ConnectType() const
{
    return m_doc.GetConnectType();
}

QString CDocumentFrameAdapter::DeviceAddress() const
{
    return m_doc.GetDeviceAddress();
}

QString CDocumentFrameAdapter::PcFaxPath() const
{
    return m_doc.GetPcFaxPath();
}

bool CDocumentFrameAdapter::IsModified() const
{
    return m_doc.IsPcFaxModified() || m_doc.IsPrinterModified();
}

bool CDocumentFrameAdapter::QueryCloseDocument()
{
    return m_doc.QueryCloseDocument() != 0;
}

ColumnOrder& CDocumentFrameAdapter::ColumnOrderRef()
{
    // This is the document's own member, not a copy: what the frame changes through the reference
    // changes the document at once. ColumnDataRef works the same way.
    return m_doc.m_columnOrder;
}

std::vector<_COLUMNDATA>& CDocumentFrameAdapter::ColumnDataRef()
{
    return m_doc.m_columnData;
}

int CDocumentFrameAdapter::SearchMode() const
{
    // The configuration is fetched on every call and not kept here, so a changed search mode
    // counts from the next call on.
    ConfigRecord config;
    m_doc.UserInfo().GetConfig(config);
    return config.searchMode;
}

bool CDocumentFrameAdapter::HistoryStep(bool redo, const CAdrData*& before, const CAdrData*& after) const
{
    const CAdrHistory& history = m_doc.History();
    if (history.IsStepOpen())
        return false;
    // Both directions give the pair in time order. At position 3, undo yields snapshots 2 and 3,
    // redo yields 3 and 4; for undo, `after` is therefore the present state.
    const int from = redo ? history.GetPosition() : history.GetPosition() - 1;
    before = history.GetSnapshot(from);
    after = history.GetSnapshot(from + 1);
    return before && after;
}

bool CDocumentFrameAdapter::IsCommandEnabled(int id) const
{
    bool handled = false;
    // `handled` separates "disabled" from "not a document command". Only in the second case is the
    // fallback asked, with run = false so that it answers without running the command.
    const bool enabled = m_doc.IsCommandEnabled(id, &handled);
    if (handled)
        return enabled;
    return m_fallback && m_fallback(id, false);
}

bool CDocumentFrameAdapter::IsCommandChecked(int) const
{
    return false;
}

void CDocumentFrameAdapter::OnCommand(int id)
{
    if (!m_doc.OnCommand(id) && m_fallback)
        m_fallback(id, true);
}

bool CDocumentFrameAdapter::CanPaste(int nodeKind) const
{
    return m_doc.CanPaste(nullptr, m_doc.IsPrinterBookLoaded(), nodeKind);
}

bool CDocumentFrameAdapter::AddEntriesToGroup(quint16 entryKind, const QList<quint16>& ids, quint16 groupId)
{
    // Entry and group must be of the same family, so the group kind follows from the entry kind.
    // Other kinds return false before the document is touched.
    quint16 groupKind = 0;
    switch (entryKind) {
    case ADR_AIOFAX:
        groupKind = ADR_AIOFAXGROUP;
        break;
    case ADR_AIOEMAIL:
        groupKind = ADR_AIOEMAILGROUP;
        break;
    case ADR_PCFAX:
        groupKind = ADR_PCFAXGROUP;
        break;
    default:
        return false;
    }
    return m_doc.AddEntriesToGroup(ids, abe::ListKey::Make(groupKind, groupId));
}

bool CDocumentFrameAdapter::DropOnGroupRow(const CAdrData& records, const CAdrData& snapshot, quint32 groupKey)
{
    // The source lives on the stack and is passed by pointer, so it is valid only until AddToGroup
    // returns.
    const AdrTransferSource source{records, snapshot};
    return m_doc.AddToGroup(&source, groupKey);
}

bool CDocumentFrameAdapter::DropOnTreeNode(const CAdrData& records, const CAdrData& snapshot, int nodeKind)
{
    const AdrTransferSource source{records, snapshot};
    return m_doc.PasteInto(&source, nodeKind);
}

#pragma once

#include "views/IFrameDocument.h"

#include <functional>

class CAddressEditorDoc;

// The main frame's view of the program's document.
class CDocumentFrameAdapter : public abe::IFrameDocument
{
public:
    // Commands the document has no handler for go to `fallback` (the application's own, such
    // as About); it answers whether it took the command.
    using Fallback = std::function<bool(int id, bool run)>;

    explicit CDocumentFrameAdapter(CAddressEditorDoc& document, Fallback fallback = {});

    bool CopyCurrent(CAdrData& out) const override;
    const CAdrData* Current() const override;
    bool IsPrinterOnline() const override;
    bool IsPrinterBookLoaded() const override;
    int ConnectType() const override;
    QString DeviceAddress() const override;
    QString PcFaxPath() const override;
    bool IsModified() const override;
    bool QueryCloseDocument() override;
    ColumnOrder& ColumnOrderRef() override;
    std::vector<_COLUMNDATA>& ColumnDataRef() override;
    int SearchMode() const override;
    bool IsCommandEnabled(int id) const override;
    bool IsCommandChecked(int id) const override;
    void OnCommand(int id) override;
    bool CanPaste(int nodeKind) const override;
    bool HistoryStep(bool redo, const CAdrData*& before, const CAdrData*& after) const override;
    bool AddEntriesToGroup(quint16 entryKind, const QList<quint16>& ids, quint16 groupId) override;
    bool DropOnGroupRow(const CAdrData& records, const CAdrData& snapshot, quint32 groupKey) override;
    bool DropOnTreeNode(const CAdrData& records, const CAdrData& snapshot, int nodeKind) override;

private:
    CAddressEditorDoc& m_doc;
    Fallback m_fallback;
};

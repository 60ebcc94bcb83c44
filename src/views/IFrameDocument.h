#pragma once

#include "settings/ColumnData.h"

#include <QList>
#include <QString>

class CAdrData;

namespace abe {

// What the main frame and its views ask of the document: the current data, the connection
// state, the column model and the commands with their enabling. The program implements it over
// CAddressEditorDoc; tests over a plain CAdrData.
class IFrameDocument
{
public:
    virtual ~IFrameDocument() = default;

    // Copies the current snapshot into `out`; false when there is none yet.
    virtual bool CopyCurrent(CAdrData& out) const = 0;
    // The current snapshot itself, read-only, for reading and comparing without a copy; null
    // when there is none yet. Good until the next change of the data.
    virtual const CAdrData* Current() const = 0;

    // The last read or write of the Printer Address Book succeeded.
    virtual bool IsPrinterOnline() const = 0;
    // The Printer Address Book was read from the device.
    virtual bool IsPrinterBookLoaded() const = 0;
    // 0 USB, 1 network, 2 offline, -1 none.
    virtual int ConnectType() const = 0;
    virtual QString DeviceAddress() const = 0;
    // Path of the PC Fax Address Book file; empty for a new one.
    virtual QString PcFaxPath() const = 0;
    // A book has changes that are not saved.
    virtual bool IsModified() const = 0;
    // Asks about unsaved changes; false keeps the program open.
    virtual bool QueryCloseDocument() = 0;

    // The column model: displayed column ids, first to last, and the 16 definitions.
    virtual ColumnOrder& ColumnOrderRef() = 0;
    virtual std::vector<_COLUMNDATA>& ColumnDataRef() = 0;

    // The search mode of the settings: non-zero searches while typing.
    virtual int SearchMode() const = 0;

    // Commands of the menus, toolbar, accelerators and context menus.
    virtual bool IsCommandEnabled(int id) const = 0;
    virtual bool IsCommandChecked(int id) const = 0;
    virtual void OnCommand(int id) = 0;
    // Whether the clipboard holds records that can be pasted into a node kind.
    virtual bool CanPaste(int nodeKind) const = 0;
    // The snapshots on both sides of the step that Undo (redo: Redo) would cross; false when
    // there is none. The pointers are good until the next change.
    virtual bool HistoryStep(bool /*redo*/, const CAdrData*& /*before*/, const CAdrData*& /*after*/) const
    {
        return false;
    }

    // Transfers that the list view starts; the document does the work. Without one nothing
    // happens.
    // The membership menu: entries of one kind (ADR_AIOFAX, ADR_AIOEMAIL or ADR_PCFAX) into a
    // group of their book.
    virtual bool AddEntriesToGroup(quint16 /*entryKind*/, const QList<quint16>& /*ids*/, quint16 /*groupId*/)
    {
        return false;
    }
    // A drop of `records` (picked from `snapshot`) on a group row or on a tree node.
    virtual bool DropOnGroupRow(const CAdrData& /*records*/, const CAdrData& /*snapshot*/, quint32 /*groupKey*/)
    {
        return false;
    }
    virtual bool DropOnTreeNode(const CAdrData& /*records*/, const CAdrData& /*snapshot*/, int /*nodeKind*/)
    {
        return false;
    }
};

} // namespace abe

/*
 * Answers the views from plain public fields and writes down what they ask for, so a test can
 * steer and inspect them without a real document. A test fills the fields first, lets the views
 * call the overrides, then reads commands, transfers and closeQuestions. Commands and drops change
 * no record here; a test that needs an effect installs onCommand. The order and columns members
 * are handed out by reference, so what a view writes there is visible to the test at once.
 */
#pragma once

#include "model/CAdrData.h"
#include "resources/StringTable.h"
#include "views/IFrameDocument.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>
#include <vector>

// A document for the view tests: a CAdrData as the current snapshot, plain flags, the default
// column model, and a record of the commands it received.
class FakeFrameDocument : public abe::IFrameDocument
{
public:
    FakeFrameDocument()
    {
        // Indexed by column id: ids 0 and 1 get 25, id 2 gets 70, the rest 150. The array size and
        // the loop bound below must stay equal.
        static constexpr int kWidths[16] = {25,  25,  70,  150, 150, 150, 150, 150,
                                            150, 150, 150, 150, 150, 150, 150, 150};
        for (quint16 id = 0; id < 16; ++id)
            columns.push_back({id, kWidths[id], abe::Str(61213 + id)});
        // Only ids 0 to 5 are displayed at first, though columns defines 16; ids 6 to 15 start
        // hidden.
        order = {0, 1, 2, 3, 4, 5};
    }

    bool CopyCurrent(CAdrData& out) const override
    {
        // Without a snapshot, out keeps what the caller had in it.
        if (!hasSnapshot)
            return false;
        out = data;
        return true;
    }
    // Points at the live member, so a later change to data shows through a pointer fetched
    // earlier.
    const CAdrData* Current() const override { return hasSnapshot ? &data : nullptr; }
    bool IsPrinterOnline() const override { return online; }
    bool IsPrinterBookLoaded() const override { return loaded; }
    int ConnectType() const override { return connectType; }
    QString DeviceAddress() const override { return address; }
    QString PcFaxPath() const override { return pcFaxPath; }
    bool IsModified() const override { return modified; }
    bool QueryCloseDocument() override
    {
        ++closeQuestions;
        return allowClose;
    }
    ColumnOrder& ColumnOrderRef() override { return order; }
    std::vector<_COLUMNDATA>& ColumnDataRef() override { return columns; }
    int SearchMode() const override { return searchMode; }
    bool IsCommandEnabled(int id) const override { return !disabled.contains(id); }
    bool IsCommandChecked(int) const override { return false; }
    void OnCommand(int id) override
    {
        // Recorded before the hook runs, so the hook already finds its own id at the end of
        // commands.
        commands << id;
        if (onCommand)
            onCommand(id);
    }
    bool HistoryStep(bool redo, const CAdrData*& before, const CAdrData*& after) const override
    {
        // With position 1 and two snapshots, undo gives from = 0 and the pair 0 and 1; redo gives
        // from = 1 and is refused, as there is no snapshot 2.
        const int from = redo ? position : position - 1;
        if (from < 0 || from + 1 >= int(history.size()))
            return false;
        // The pointers go into the vector, so growing or clearing history ends their validity.
        before = &history[size_t(from)];
        after = &history[size_t(from + 1)];
        return true;
    }
    bool CanPaste(int nodeKind) const override { return pasteNodes.contains(nodeKind); }
    bool AddEntriesToGroup(quint16 entryKind, const QList<quint16>& ids, quint16 groupId) override
    {
        transfers << QStringLiteral("add %1 %2 to %3").arg(entryKind).arg(IdsText(ids)).arg(groupId);
        return true;
    }
    bool DropOnGroupRow(const CAdrData& records, const CAdrData&, quint32 groupKey) override
    {
        // The key is written in base 16 without a prefix: 0x20001 becomes "20001".
        transfers << QStringLiteral("row %1 %2").arg(groupKey, 0, 16).arg(RecordsText(records));
        return true;
    }
    bool DropOnTreeNode(const CAdrData& records, const CAdrData&, int nodeKind) override
    {
        transfers << QStringLiteral("node %1 %2").arg(nodeKind).arg(RecordsText(records));
        return true;
    }
    static QString IdsText(const QList<quint16>& ids)
    {
        QStringList parts;
        for (const quint16 id : ids)
            parts << QString::number(id);
        return parts.join(u',');
    }
    // "kind:id,..." of the records, by kind.
    static QString RecordsText(const CAdrData& d)
    {
        QStringList parts;
        const auto add = [&parts](const auto& map, const char* kind) {
            for (const auto& entry : map)
                parts << QLatin1String(kind) + u':' + QString::number(entry.first);
        };
        // The order of these calls fixes the order of kinds in the text, which expected strings
        // depend on.
        add(d.AioFaxMap(), "fax");
        add(d.AioEmailMap(), "mail");
        add(d.AioServerMap(), "server");
        add(d.PcFaxMap(), "pc");
        add(d.AioFaxGroupMap(), "faxgroup");
        add(d.AioEmailGroupMap(), "mailgroup");
        add(d.PcFaxGroupMap(), "pcgroup");
        return parts.join(u',');
    }

    CAdrData data;
    bool hasSnapshot = true;
    bool online = true;
    bool loaded = true;
    int connectType = 1;
    QString address = QStringLiteral("127.0.0.1");
    QString pcFaxPath;
    bool modified = false;
    bool allowClose = true;
    int closeQuestions = 0;
    ColumnOrder order;
    std::vector<_COLUMNDATA> columns;
    int searchMode = 1;
    QSet<int> disabled;
    QSet<int> pasteNodes;
    QList<int> commands;
    QStringList transfers; // the list view's drops and membership additions
    std::function<void(int)> onCommand; // runs after a command is recorded
    std::vector<CAdrData> history;      // snapshots for the undo texts
    int position = -1;
};

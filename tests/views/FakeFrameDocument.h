#pragma once

#include "model/CAdrData.h"
#include "resources/StringTable.h"
#include "views/IFrameDocument.h"

#include <QList>
#include <QSet>

// A document for the view tests: a CAdrData as the current snapshot, plain flags, the default
// column model, and a record of the commands it received.
class FakeFrameDocument : public abe::IFrameDocument
{
public:
    FakeFrameDocument()
    {
        static constexpr int kWidths[16] = {25,  25,  70,  150, 150, 150, 150, 150,
                                            150, 150, 150, 150, 150, 150, 150, 150};
        for (quint16 id = 0; id < 16; ++id)
            columns.push_back({id, kWidths[id], abe::Str(61213 + id)});
        order = {0, 1, 2, 3, 4, 5};
    }

    bool CopyCurrent(CAdrData& out) const override
    {
        if (!hasSnapshot)
            return false;
        out = data;
        return true;
    }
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
    void OnCommand(int id) override { commands << id; }
    bool CanPaste(int nodeKind) const override { return pasteNodes.contains(nodeKind); }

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
};

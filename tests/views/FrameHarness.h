/*
 * Builds a real main frame over the fake document and offers short ways to drive it and read it
 * back. A test adjusts doc, calls Open() once, and then uses the helpers; before Open() there is
 * no frame, and the accessors dereference it unchecked.
 */
#pragma once

#include "FakeFrameDocument.h"
#include "views/CAbeDetailView.h"
#include "views/CAbeListModel.h"
#include "views/CAbeListView.h"
#include "views/CAbeSplitterWnd.h"
#include "views/CAbeTreeView.h"
#include "views/CMainFrame.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSplitter>
#include <QTreeView>

#include <memory>

// A main frame over a FakeFrameDocument, created and shown like the program does.
struct FrameHarness
{
    explicit FrameHarness(CAdrData data = {}) { doc.data = std::move(data); }

    CMainFrame& Open()
    {
        frame = std::make_unique<CMainFrame>();
        // Aborts the run, since every accessor below would otherwise work on a frame without
        // views.
        if (!frame->Create(&doc))
            qFatal("frame creation failed");
        frame->InitialUpdateAndShow();
        QCoreApplication::processEvents();
        return *frame;
    }

    CAbeListView& List() { return *frame->GetListView(); }
    CAbeTreeView& Tree() { return *frame->GetTreeView(); }
    CAbeDetailView& Detail() { return *frame->GetDetailView(); }
    QHeaderView& Header() { return *List().ListControl()->header(); }

    void Select(int node)
    {
        Tree().SelectNode(node);
        QCoreApplication::processEvents();
    }

    // The cell texts of one column id, top to bottom.
    QStringList Column(int columnId)
    {
        const int column = List().Model()->ColumnOfId(columnId);
        QStringList texts;
        for (int row = 0; row < List().RowCount(); ++row)
            texts << List().RowText(row, column).trimmed();
        return texts;
    }

    int RowOf(quint32 key) { return List().Model()->RowOfKey(key); }

    void SelectRows(std::initializer_list<quint32> keys)
    {
        QTreeView* view = List().ListControl();
        // Cleared first because the Select flag adds to the selection; the result is exactly the
        // given keys.
        view->clearSelection();
        for (const quint32 key : keys) {
            const int row = RowOf(key);
            view->selectionModel()->select(List().Model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        Detail().FlushLayout();
    }

    FakeFrameDocument doc;
    // Declared after doc so that it is destroyed first: the frame was given the address of doc.
    // For the same reason an opened harness must stay where it is.
    std::unique_ptr<CMainFrame> frame;
};

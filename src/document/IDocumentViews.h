#pragma once

#include "model/ViewKeys.h"

#include <QList>
#include <QtGlobal>

class CAdrData;

namespace abe {

// How the document drives the views of the main frame. The program implements it over the
// tree, list and detail views; tests record the calls. Every CAdrData passed is the caller's
// copy, valid only during the call.
class IDocumentViews
{
public:
    virtual ~IDocumentViews() = default;

    // Tree: redraw the node images and the root's label (the availability of the Printer
    // Address Book may have changed).
    virtual void TreeUpdateImagesAndLabel() = 0;
    // Kind of the selected node; NODE_NONE when nothing is selected.
    virtual int TreeSelectedNodeKind() const = 0;
    virtual void TreeSelectNode(int nodeKind) = 0;

    // List: rebuild from the current data. The selection stays on its records while the same
    // node is shown again.
    virtual void ListRefresh() = 0;
    // The next refresh shows another book (a file opened, another device): it starts with
    // nothing selected.
    virtual void ListForgetSelection() {}
    // Update only the rows that differ between `before` and `after`.
    virtual void ListUpdate(const CAdrData& before, const CAdrData& after) = 0;
    // Put (add or replace) the row of `key` from `data`.
    virtual void ListPutRow(quint32 key, const CAdrData& data) = 0;
    virtual void ListDeleteRow(quint32 key) = 0;
    // Keys of the selected rows, first to last in list order.
    virtual QList<quint32> ListSelectedKeys() const = 0;
    // Whether the list is the main frame's active view.
    virtual bool ListIsActiveView() const = 0;
    // Whether the tree is the main frame's active view.
    virtual bool TreeIsActiveView() const { return false; }
    virtual void ListSetStatusText() = 0;

    // Detail pane: show the record of the current selection.
    virtual void DetailUpdate() = 0;
};

} // namespace abe

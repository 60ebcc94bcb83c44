#pragma once

#include <QList>
#include <QtGlobal>

class CAdrData;

namespace abe {

// Tree node kinds.
enum TreeNodeKind : int {
    NODE_ROOT = 1,
    NODE_PRINTER = 2, // "Printer Address Book"
    NODE_AIOFAX = 3,  // "Fax"
    NODE_AIOEMAIL = 4,
    NODE_AIOSERVER = 5,
    NODE_PCFAX = 6, // "PC Fax Address Book"
    NODE_NONE = 7,
};

// List item key of a row: record ID in bits 0-15, entry kind in bits 16-23, group kind in
// bits 24-31 (0x01 fax, 0x02 e-mail, 0x04 server, 0x08 PC fax).
namespace ListKey {
inline constexpr quint32 kAioFax = 0x00010000;
inline constexpr quint32 kAioEmail = 0x00020000;
inline constexpr quint32 kAioServer = 0x00040000;
inline constexpr quint32 kPcFax = 0x00080000;
inline constexpr quint32 kAioFaxGroup = 0x01000000;
inline constexpr quint32 kAioEmailGroup = 0x02000000;
inline constexpr quint32 kPcFaxGroup = 0x08000000;

// The key of a record of kind `kind` (ADR_* code); 0 for anything else.
quint32 Make(quint16 kind, quint16 id);
// The ADR_* kind code of a key; 0 when the key names none.
quint16 Kind(quint32 key);
inline quint16 ID(quint32 key)
{
    return quint16(key & 0xFFFF);
}
} // namespace ListKey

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

    // List: rebuild from the current data.
    virtual void ListRefresh() = 0;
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

/*
 * Drags list rows with the mouse grabbed by the list's viewport, without Qt's own drag and drop. A
 * press is remembered, a move beyond the start distance begins the drag, further moves choose a
 * target and the release drops on it. The target is a group row or a tree node, held in m_dropKey
 * or m_dropNodeKind, of which at most one is set. It is judged by testing the union of the dragged
 * rows' kind bits against a mask. The drag is ended before the document gets the records, so grab,
 * cursor and image are gone by then.
 */
#include "views/CAbeListDrag.h"

#include "dialogs/CElidedTipDelegate.h"

#include "document/CAdrTransfer.h"
#include "document/IDocumentViews.h"
#include "views/CAbeListModel.h"
#include "views/CAbeListView.h"
#include "views/CAbeTreeView.h"
#include "views/CMainFrame.h"
#include "views/IFrameDocument.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTreeView>

using namespace abe;

namespace {

constexpr quint32 kKindBits = 0xFFFF0000u;
// Inside the kind bits the low byte marks entries and the high byte marks groups, so shifting them
// down by 16 and 24 makes the two comparable.
constexpr quint32 kEntryBits = 0x00FF0000u;
constexpr quint32 kGroupBits = 0xFF000000u;
// Where the image sits relative to the cursor.
const QPoint kHotSpot(0, -4);

// Subtracting 1 and masking clears the lowest set bit: 4 & 3 is 0 and passes, 6 & 5 leaves 4 and
// fails. Zero passes too.
bool AtMostOneBit(quint32 bits)
{
    return (bits & (bits - 1)) == 0;
}

// Paints the drop-highlighted row like a selected one; cut cells keep their tooltips.
class CDropHighlightDelegate : public CElidedTipDelegate
{
public:
    CDropHighlightDelegate(const CAbeListDrag& drag, QObject* parent) : CElidedTipDelegate(parent), m_drag(drag) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The option is const, so the state is changed in a copy. The row test ignores the column,
        // so the whole row lights up; a drop row of -1 matches no valid index.
        QStyleOptionViewItem o(option);
        if (index.row() == m_drag.DropRow())
            o.state |= QStyle::State_Selected;
        CElidedTipDelegate::paint(painter, o, index);
    }

private:
    // Read at paint time, so a new drop row shows only once the viewport is updated.
    const CAbeListDrag& m_drag;
};

} // namespace

CAbeListDrag::CAbeListDrag(CAbeListView& list) : QObject(&list), m_list(list)
{
    // A view does not take ownership of its delegate; the parent given here deletes it.
    m_list.ListControl()->setItemDelegate(new CDropHighlightDelegate(*this, m_list.ListControl()));
    m_autoScroll.setInterval(kAutoScrollMs);
    connect(&m_autoScroll, &QTimer::timeout, this, &CAbeListDrag::AutoScroll);
}

CAbeListDrag::~CAbeListDrag()
{
    // A running drag holds the mouse grab, an application-wide cursor and an image without a
    // parent; EndDrag gives them all back.
    if (m_dragging)
        EndDrag();
}

bool CAbeListDrag::IsDraggable(const QList<quint32>& keys)
{
    // A single row may be dragged whatever its kind; the bit tests below concern mixtures only.
    if (keys.size() == 1)
        return true;
    if (keys.isEmpty())
        return false;
    quint32 u = 0;
    for (const quint32 key : keys)
        u |= key & kKindBits;
    // Kinds 0x0001 and 0x0100 give entries 1 and groups 1, which go together. 0x0001 with 0x0200
    // gives 1 and 2 and is refused, as is 0x0001 with 0x0008, where entries become 9.
    const quint32 entries = (u & kEntryBits) >> 16;
    const quint32 groups = (u & kGroupBits) >> 24;
    if (!AtMostOneBit(entries) || !AtMostOneBit(groups))
        return false;
    // Entries with groups only of their own book; servers have no groups.
    return entries == 0 || groups == 0 || entries == groups;
}

// The mask lists the kind bits the node takes, and one bit outside it refuses the whole drag. On
// NODE_AIOFAX with the printer online, 0x01010000 passes, while 0x01020000 leaves 0x00020000 over
// and fails.
bool CAbeListDrag::NodeAccepts(int nodeKind, quint32 kinds, bool printerOnline)
{
    quint32 mask = 0;
    switch (nodeKind) {
    case NODE_ROOT:
        mask = 0x0B0F0000;
        break;
    case NODE_PRINTER:
        mask = 0x03070000;
        break;
    case NODE_AIOFAX:
        // An offline printer gives an empty mask, which no dragged kind can pass.
        mask = printerOnline ? 0x01090000 : 0;
        break;
    case NODE_AIOEMAIL:
        mask = printerOnline ? 0x02020000 : 0;
        break;
    case NODE_AIOSERVER:
        mask = printerOnline ? 0x00040000 : 0;
        break;
    case NODE_PCFAX:
        mask = 0x08090000;
        break;
    default:
        return false;
    }
    // Without the test for 0, an empty union would pass every mask.
    return kinds != 0 && (kinds & ~mask) == 0;
}

// These masks hold entry bits only, so a drag that includes a group is refused on a group row:
// 0x01010000 leaves 0x01000000 over.
bool CAbeListDrag::RowAccepts(quint32 rowKey, quint32 kinds)
{
    quint32 mask = 0;
    switch (rowKey & kKindBits) {
    case ListKey::kAioFaxGroup:
    case ListKey::kPcFaxGroup:
        mask = 0x00090000;
        break;
    case ListKey::kAioEmailGroup:
        mask = 0x00020000;
        break;
    default:
        return false;
    }
    return kinds != 0 && (kinds & ~mask) == 0;
}

// Null while the list has no frame, so callers test the result.
CAbeTreeView* CAbeListDrag::Tree() const
{
    return m_list.Frame() ? m_list.Frame()->GetTreeView() : nullptr;
}

void CAbeListDrag::SetCursorId(int id)
{
    if (id == m_cursorId)
        return;
    const QCursor cursor(id == kCursorDrop ? Qt::DragCopyCursor : Qt::ForbiddenCursor);
    // Qt stacks override cursors. Only leaving 0 pushes one and only returning to 0 pops it;
    // changes in between replace the top. The sequence 0, 106, 105, 0 therefore leaves the stack
    // as it was.
    if (m_cursorId == 0)
        QGuiApplication::setOverrideCursor(cursor);
    else if (id == 0)
        QGuiApplication::restoreOverrideCursor();
    else
        QGuiApplication::changeOverrideCursor(cursor);
    m_cursorId = id;
}

// Forgets the target only; the highlights in m_dropTree and m_dropRow are cleared by MoveTo and
// EndDrag.
void CAbeListDrag::ResetTargets()
{
    m_dropNodeKind = 0;
    m_dropKey = 0;
}

void CAbeListDrag::MoveImage(const QPoint& globalPos)
{
    // Subtracting the negative offset puts the image below the cursor: a cursor at (100, 200)
    // gives (100, 204).
    if (m_image)
        m_image->move(globalPos - kHotSpot);
}

bool CAbeListDrag::BeginDrag(int row, const QPoint& viewportPos)
{
    // EndDrag leaves its targets standing, so those of an earlier drag are dropped here.
    ResetTargets();
    const QList<quint32> keys = m_list.SelectedKeys();
    if (m_dragging || keys.isEmpty() || !IsDraggable(keys))
        return false;
    m_kinds = 0;
    for (const quint32 key : keys)
        m_kinds |= key & kKindBits;

    // The image of the row where the drag began, over the whole desktop.
    QTreeView* view = m_list.ListControl();
    const QModelIndex index = m_list.Model()->index(row, 0);
    // The rectangle covers the first column's cell only and is widened to the viewport so that the
    // image shows all columns. The right edge is inclusive: a width of 300 ends at 299.
    QRect rect = view->visualRect(index);
    rect.setLeft(0);
    rect.setRight(view->viewport()->width() - 1);
    m_image = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    m_image->setObjectName(QStringLiteral("ListDragImage"));
    // The image must take neither the mouse nor the activation, as the list control needs the
    // focus to receive Escape.
    m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_image->setAttribute(Qt::WA_ShowWithoutActivating);
    m_image->setWindowOpacity(0.7);
    if (rect.isValid())
        m_image->setPixmap(view->viewport()->grab(rect));
    MoveImage(view->viewport()->mapToGlobal(viewportPos));
    m_image->show();

    m_dragging = true;
    m_dropTree = nullptr;
    m_dropRow = -1;
    m_lastPos = viewportPos;
    view->viewport()->grabMouse();
    m_autoScroll.start();
    SetCursorId(kCursorNoDrop);
    return true;
}

void CAbeListDrag::MoveTo(const QPoint& viewportPos)
{
    if (!m_dragging)
        return;
    m_lastPos = viewportPos;
    // Cleared on every move, so a branch below that finds no target leaves none behind.
    ResetTargets();
    QTreeView* view = m_list.ListControl();
    const QPoint global = view->viewport()->mapToGlobal(viewportPos);
    MoveImage(global);

    const auto clearRow = [this, view] {
        if (m_dropRow >= 0) {
            m_dropRow = -1;
            view->viewport()->update();
        }
    };
    const auto clearNode = [this] {
        if (m_dropTree)
            m_dropTree->SetDropHighlight(0);
        m_dropTree = nullptr;
    };

    CAbeTreeView* tree = Tree();
    // The position is relative to the list's viewport and reaches the tree by way of global
    // coordinates.
    const QPoint treePos = tree ? tree->viewport()->mapFromGlobal(global) : QPoint();
    bool allowed = false;
    if (view->viewport()->rect().contains(viewportPos)) {
        clearNode();
        // The old highlight goes even when the new row refuses the drop.
        clearRow();
        const int row = view->indexAt(viewportPos).row();
        const quint32 key = m_list.RowKey(row);
        if (row >= 0 && RowAccepts(key, m_kinds)) {
            m_dropRow = row;
            m_dropKey = key;
            view->viewport()->update();
            allowed = true;
        }
    } else if (tree && tree->isVisible() && tree->viewport()->rect().contains(treePos)) {
        clearRow();
        const int kind = tree->NodeKindAt(treePos);
        // Without a document the printer counts as offline, which closes the three nodes that
        // depend on it.
        const bool online = m_list.Document() && m_list.Document()->IsPrinterOnline();
        if (kind != NODE_NONE && NodeAccepts(kind, m_kinds, online)) {
            m_dropTree = tree;
            tree->SetDropHighlight(kind);
            m_dropNodeKind = kind;
            allowed = true;
        } else {
            clearNode();
        }
    } else {
        clearRow();
        clearNode();
    }
    SetCursorId(allowed ? kCursorDrop : kCursorNoDrop);
}

// Undoes what BeginDrag and MoveTo set up, but leaves m_dropKey and m_dropNodeKind for the caller
// to clear. A call with no drag running changes nothing.
int CAbeListDrag::EndDrag()
{
    if (!m_dragging)
        return kTargetNone;
    const int target = m_dropKey ? kTargetRow : m_dropNodeKind ? kTargetNode : kTargetNone;
    m_dragging = false;
    QTreeView* view = m_list.ListControl();
    view->viewport()->releaseMouse();
    m_autoScroll.stop();
    delete m_image;
    m_image = nullptr;
    if (m_dropTree)
        m_dropTree->SetDropHighlight(0);
    m_dropTree = nullptr;
    m_dropRow = -1;
    view->viewport()->update();
    SetCursorId(0);
    return target;
}

void CAbeListDrag::Drop()
{
    // Copied now because ResetTargets clears both before they are used.
    const quint32 key = m_dropKey;
    const int node = m_dropNodeKind;
    const int target = EndDrag();
    ResetTargets();
    IFrameDocument* document = m_list.Document();
    if (target == kTargetNone || !document)
        return;
    // The drop works from a copy of the current data; when that copy fails, nothing is dropped.
    CAdrData snapshot;
    if (!document->CopyCurrent(snapshot))
        return;
    CAdrData records;
    CAdrTransfer::CopyRecords(snapshot, m_list.SelectedKeys(), records);
    if (target == kTargetRow) {
        document->DropOnGroupRow(records, snapshot, key);
        return;
    }
    document->DropOnTreeNode(records, snapshot, node);
    // Show where converted entries went.
    CAbeTreeView* tree = Tree();
    if (!tree || tree->GetSelectedNodeKind() == NODE_ROOT)
        return;
    // The tree moves only when entries cross between the two fax books: PC fax entries dropped on
    // NODE_AIOFAX select that node, printer fax entries dropped there do not.
    const bool pcFaxToFax = node == NODE_AIOFAX && records.GetRecordCount(ADR_PCFAX) > 0;
    const bool faxToPcFax = node == NODE_PCFAX && records.GetRecordCount(ADR_AIOFAX) > 0;
    if (pcFaxToFax || faxToPcFax)
        tree->SelectNode(node);
}

// Works from the last known position, so the list goes on scrolling while the mouse rests on its
// top or bottom row.
void CAbeListDrag::AutoScroll()
{
    if (!m_dragging)
        return;
    QTreeView* view = m_list.ListControl();
    const int row = view->indexAt(m_lastPos).row();
    if (row < 0)
        return;
    const int top = view->indexAt(QPoint(1, 1)).row();
    const QModelIndex bottomIndex = view->indexAt(QPoint(1, view->viewport()->height() - 1));
    // When the rows end above the viewport's lower edge, the last row counts as the bottom one.
    const int bottom = bottomIndex.isValid() ? bottomIndex.row() : m_list.RowCount() - 1;
    // One row: one step per item, or a row's height per pixel.
    QScrollBar* bar = view->verticalScrollBar();
    const int step = view->verticalScrollMode() == QAbstractItemView::ScrollPerItem
                         ? 1
                         : view->visualRect(m_list.Model()->index(row, 0)).height();
    // The row limits stop the scrolling at the first and last rows.
    if (row == top && row > 0)
        bar->setValue(bar->value() - step);
    else if (row == bottom && row < m_list.RowCount() - 1)
        bar->setValue(bar->value() + step);
    view->viewport()->update();
}

bool CAbeListDrag::OnMousePress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    QTreeView* view = m_list.ListControl();
    m_pressPos = event->position().toPoint();
    const QModelIndex index = view->indexAt(m_pressPos);
    m_pressRow = index.isValid() ? index.row() : -1;
    // A press on empty space can never become a drag.
    m_pressed = m_pressRow >= 0;
    // A press on a row of a several-row selection keeps the selection, which may be dragged.
    m_deferredClick = m_pressed && event->modifiers() == Qt::NoModifier &&
                      view->selectionModel()->isRowSelected(m_pressRow, {}) &&
                      view->selectionModel()->selectedRows().size() > 1;
    if (m_deferredClick) {
        // The view does not see a consumed press, so the focus it would have taken is set here.
        view->setFocus(Qt::MouseFocusReason);
        return true;
    }
    return false;
}

bool CAbeListDrag::OnMouseMove(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_dragging) {
        MoveTo(pos);
        return true;
    }
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return false;
    // Horizontal and vertical travel are added: with a start distance of 10, a move of 6 across
    // and 4 down begins the drag.
    if ((pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        // Both flags go before the attempt, so a refused drag is not tried again on the next move
        // and its release does not reduce the selection.
        m_pressed = false;
        m_deferredClick = false;
        // The drag starts at the pressed point, so the image shows the pressed row, and then
        // catches up with the mouse.
        if (BeginDrag(m_pressRow, m_pressPos)) {
            MoveTo(pos);
            return true;
        }
    }
    // While a deferred click waits, small moves are kept from the view so that it cannot change
    // the selection.
    return m_deferredClick;
}

bool CAbeListDrag::OnMouseRelease(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    m_pressed = false;
    if (m_dragging) {
        // The target is taken from the release point, which may differ from the last move.
        MoveTo(event->position().toPoint());
        Drop();
        return true;
    }
    // The press never became a drag, so the click held back in OnMousePress takes effect now.
    if (m_deferredClick) {
        m_deferredClick = false;
        QTreeView* view = m_list.ListControl();
        view->selectionModel()->setCurrentIndex(m_list.Model()->index(m_pressRow, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return true;
    }
    return false;
}

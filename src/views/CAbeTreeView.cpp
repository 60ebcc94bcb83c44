/*
 * Builds a tree of six fixed items and works with them by number: kind k is m_nodes[k - 1], and
 * Node and GetNodeKind translate between the two. OnInitialUpdate has to run before kinds can be
 * resolved. The view reads the document but does not listen to it, so a change of connection needs
 * a call to UpdateImagesAndLabel. Double-clicks and context menus go through the frame, and send
 * or show nothing until both document and frame are set.
 */
#include "views/CAbeTreeView.h"

#include "dialogs/CElidedTipDelegate.h"

#include "document/CommandIds.h"
#include "document/IDocumentViews.h"
#include "resources/StringTable.h"
#include "resources/icons/AbeIcons.h"
#include "views/CMainFrame.h"
#include "views/IFrameDocument.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

#include <functional>

using namespace abe;

namespace {

constexpr int kStrRoot = 61204; // 61204-61209: the six labels
constexpr int kStrBrackets = 127;
constexpr int kStrUsb = 109;
constexpr int kStrOffline = 201;
constexpr int kMenuPlaceholderPaste = 177;
constexpr int kMenuEmailPaste = 178;

// Images of the six nodes, online and offline.
constexpr std::array<icons::Picture, 6> kOnline{icons::App,   icons::PrinterBook, icons::Fax,
                                                icons::EMail, icons::Server,      icons::PcFaxBook};
// Indexed like m_nodes. The first and last pictures equal the online ones, because the root and
// the PC fax book stay usable without the printer.
constexpr std::array<icons::Picture, 6> kOffline{icons::App,      icons::PrinterBookOff, icons::FaxOff,
                                                 icons::EMailOff, icons::ServerOff,      icons::PcFaxBook};

} // namespace

CAbeTreeView::CAbeTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TreeView"));
    setHeaderHidden(true);
    CElidedTipDelegate::Install(this);
    setColumnCount(1);
    setIconSize(QSize(32, 32));
    setRootIsDecorated(false);
    setItemsExpandable(false); // the whole tree stays open
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // A click makes the node current before it selects it: only the selection change tells the
    // list the node it has to show.
    connect(this, &QTreeWidget::itemSelectionChanged, this,
            [this] { Q_EMIT SelectedNodeChanged(GetSelectedNodeKind()); });
}

void CAbeTreeView::OnInitialUpdate()
{
    if (m_nodes[0])
        return;
    auto* root = new QTreeWidgetItem(this, {Str(kStrRoot)});
    m_nodes[0] = root;
    m_nodes[1] = new QTreeWidgetItem(root, {Str(kStrRoot + 1)});
    for (int i = 2; i <= 4; ++i)
        m_nodes[size_t(i)] = new QTreeWidgetItem(m_nodes[1], {Str(kStrRoot + i)});
    m_nodes[5] = new QTreeWidgetItem(root, {Str(kStrRoot + 5)});
    UpdateImagesAndLabel();
    // Needs the finished tree: an item without children has nothing to open, and the user cannot
    // expand it later.
    expandAll();
}

QTreeWidgetItem* CAbeTreeView::Node(int kind) const
{
    // Kind 1 gives m_nodes[0] and kind 6 gives m_nodes[5]; 0 and 7 give null, which the callers
    // take as no node.
    return (kind >= NODE_ROOT && kind <= NODE_PCFAX) ? m_nodes[size_t(kind - 1)] : nullptr;
}

int CAbeTreeView::GetNodeKind(const QTreeWidgetItem* item) const
{
    // Before OnInitialUpdate the slots are null too, so without this test a null item would match
    // the first one and pass as kind 1.
    if (!item)
        return NODE_NONE;
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes[i] == item)
            return int(i) + 1;
    }
    return NODE_NONE;
}

int CAbeTreeView::GetSelectedNodeKind() const
{
    const auto selected = selectedItems();
    return selected.isEmpty() ? int(NODE_NONE) : GetNodeKind(selected.first());
}

void CAbeTreeView::SelectNode(int kind)
{
    if (QTreeWidgetItem* item = Node(kind))
        setCurrentItem(item);
}

bool CAbeTreeView::PrinterOnline() const
{
    return !m_document || m_document->IsPrinterOnline();
}

// Starts from the bare string rather than the node's present text, so repeated updates do not pile
// up suffixes. Type 0 adds the USB string, type 1 the cleaned address, other values the offline
// string.
QString CAbeTreeView::PrinterLabel(int connectType, const QString& deviceAddress)
{
    QString label = Str(kStrRoot + 1);
    if (connectType == 0) {
        label += FormatStr(kStrBrackets, {Str(kStrUsb)});
    } else if (connectType == 1) {
        QString address = deviceAddress;
        const auto strip = [](QChar c) { return c == u'[' || c == u']' || c == u' '; };
        // Trims brackets and spaces at the ends and leaves inner ones: " [a b] " becomes "a b". An
        // address of nothing but these characters ends up empty and adds no suffix.
        while (!address.isEmpty() && strip(address.front()))
            address.remove(0, 1);
        while (!address.isEmpty() && strip(address.back()))
            address.chop(1);
        if (!address.isEmpty())
            label += FormatStr(kStrBrackets, {address});
    } else {
        label += FormatStr(kStrBrackets, {Str(kStrOffline)});
    }
    return label;
}

void CAbeTreeView::UpdateImagesAndLabel()
{
    if (!m_nodes[0])
        return;
    const auto& images = PrinterOnline() ? kOnline : kOffline;
    for (size_t i = 0; i < m_nodes.size(); ++i)
        m_nodes[i]->setIcon(0, icons::Icon(images[i]));
    const int connectType = m_document ? m_document->ConnectType() : -1;
    const QString address = m_document ? m_document->DeviceAddress() : QString();
    m_nodes[1]->setText(0, PrinterLabel(connectType, address));
}

int CAbeTreeView::GetContentWidth() const
{
    int width = 0;
    bool any = false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    std::function<void(QTreeWidgetItem*)> visit = [&](QTreeWidgetItem* item) {
        const QModelIndex index = indexFromItem(item);
        const QRect rect = visualRect(index);
        // A row that is not laid out, such as one below a collapsed item, has no valid rectangle
        // and is left out.
        if (rect.isValid()) {
            any = true;
            option.rect = rect;
            // The rectangle spans the column, so the label's own width comes from the size hint.
            // The left edge holds the indentation: left 40 and hint 130 give 170, and with a frame
            // of 1 the result is 170 + 5 + 2 = 177.
            const int right = rect.left() + itemDelegateForIndex(index)->sizeHint(option, index).width();
            width = std::max(width, right);
        }
        for (int i = 0; i < item->childCount(); ++i)
            visit(item->child(i));
    };
    for (int i = 0; i < topLevelItemCount(); ++i)
        visit(topLevelItem(i));
    // Add the frame around the viewport, so the widest label is not clipped.
    return any ? width + 5 + 2 * frameWidth() : 0;
}

// Shift picks the group variant where there is one; the server node has none. The fax, e-mail and
// server nodes need the printer, the PC fax node does not. Other kinds give 0, which the caller
// takes as nothing to send.
int CAbeTreeView::DoubleClickCommand(int nodeKind, bool shift) const
{
    const bool online = PrinterOnline();
    switch (nodeKind) {
    case NODE_AIOFAX:
        return online ? (shift ? ID_TOOL_NEW_AIOFAXGROUP : ID_TOOL_NEW_AIOFAX) : 0;
    case NODE_AIOEMAIL:
        return online ? (shift ? ID_TOOL_NEW_AIOEMAILGROUP : ID_TOOL_NEW_AIOEMAIL) : 0;
    case NODE_AIOSERVER:
        return online ? int(ID_TOOL_NEW_AIOSERVER) : 0;
    case NODE_PCFAX:
        return shift ? ID_TOOL_NEW_PCFAXGROUP : ID_TOOL_NEW_PCFAX;
    default:
        return 0;
    }
}

void CAbeTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_document && m_frame) {
        const int kind = GetNodeKind(itemAt(event->position().toPoint()));
        if (const int id = DoubleClickCommand(kind, event->modifiers().testFlag(Qt::ShiftModifier)))
            m_frame->DispatchCommand(id);
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

// Asks the frame for the "new" items of the node, then either uses them as the menu itself or
// copies them into a loaded menu. The caller owns the result and deletes it, as contextMenuEvent
// does.
QMenu* CAbeTreeView::BuildContextMenu(int nodeKind, QWidget* parent)
{
    if (!m_frame)
        return nullptr;
    const bool online = PrinterOnline();
    if (!online && nodeKind != NODE_ROOT && nodeKind != NODE_PCFAX)
        return nullptr;

    auto* newMenu = new QMenu(parent);
    if (!m_frame->BuildNewSubmenu(newMenu, nodeKind, online, false)) {
        delete newMenu;
        return nullptr;
    }
    QMenu* menu = nullptr;
    if (nodeKind == NODE_AIOSERVER || (nodeKind == NODE_ROOT && !online)) {
        menu = newMenu; // the whole menu, "Paste" included where it belongs
    } else {
        menu = m_frame->LoadMenu(nodeKind == NODE_AIOEMAIL ? kMenuEmailPaste : kMenuPlaceholderPaste, parent);
        // The placeholder marks where the new items belong, so it is removed after the copy and
        // not before.
        m_frame->CopyMenuItems(newMenu, menu, ID_MENU_PLACEHOLDER);
        CMainFrame::RemoveCommand(menu, ID_MENU_PLACEHOLDER);
        delete newMenu;
    }
    // Paste follows the clipboard test for this node; offline the PC fax book always takes it.
    const bool paste = (!online && nodeKind == NODE_PCFAX) || (m_document && m_document->CanPaste(nodeKind));
    for (QAction* action : CMainFrame::FindCommands(menu, ID_EDIT_PASTE))
        action->setEnabled(paste);
    return menu;
}

void CAbeTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    QTreeWidgetItem* node = nullptr;
    QPoint at;
    // A spot at the right end of the label, halfway down the row: top 100 and height 34 give
    // bottom 133 and y = 133 - 17 = 116.
    const auto placeAtLabel = [this](QTreeWidgetItem* item) {
        const QRect r = visualItemRect(item);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = r;
        const int right = r.left() + itemDelegate()->sizeHint(option, indexFromItem(item)).width();
        return viewport()->mapToGlobal(QPoint(right, r.bottom() - r.height() / 2));
    };
    QTreeWidgetItem* underCursor = itemAt(viewport()->mapFromGlobal(QCursor::pos()));
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // The menu key with the mouse over an item opens the current item's menu; with the mouse
        // elsewhere it reopens that of the last context node, if any.
        node = underCursor ? (currentItem() ? currentItem() : underCursor) : m_contextNode;
        if (node)
            at = placeAtLabel(node);
    } else if (QTreeWidgetItem* item = itemAt(event->pos())) {
        node = item;
        at = event->globalPos();
    } else if (m_contextNode) {
        // A right-click on empty space falls back on the node of the last menu, placed at its
        // label.
        node = m_contextNode;
        at = placeAtLabel(node);
    }
    if (!node)
        return;
    // Stored and selected before the check below, so the list follows even when no menu can be
    // shown.
    m_contextNode = node;
    setCurrentItem(node);
    if (!m_document || !m_frame)
        return;
    if (QMenu* menu = BuildContextMenu(GetNodeKind(node), this)) {
        menu->exec(at);
        delete menu;
    }
}

int CAbeTreeView::NodeKindAt(const QPoint& viewportPos) const
{
    return GetNodeKind(itemAt(viewportPos));
}

void CAbeTreeView::SetDropHighlight(int nodeKind)
{
    // The old mark goes first, so at most one node is marked. Empty brushes bring back the view's
    // own colours.
    if (QTreeWidgetItem* old = Node(m_dropHighlight)) {
        old->setBackground(0, QBrush());
        old->setForeground(0, QBrush());
    }
    m_dropHighlight = 0;
    if (QTreeWidgetItem* item = Node(nodeKind)) {
        item->setBackground(0, palette().brush(QPalette::Highlight));
        item->setForeground(0, palette().brush(QPalette::HighlightedText));
        m_dropHighlight = nodeKind;
    }
}

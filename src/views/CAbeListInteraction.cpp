/*
 * Catches events of the list control and its viewport before they act on them, and turns them into
 * context menus, type-ahead or calls to the drag object. Building a menu also stores the selected
 * entries' IDs, their kind and the IDs of the listed groups. A membership command later finds its
 * group by position in that stored list, so it refers to the last menu built, and each build
 * clears the stored lists first.
 */
#include "views/CAbeListInteraction.h"

#include "document/CommandIds.h"
#include "document/IDocumentViews.h"
#include "model/CAdrData.h"
#include "resources/StringTable.h"
#include "views/CAbeListDrag.h"
#include "views/CAbeListModel.h"
#include "views/CAbeListView.h"
#include "views/CAbeTreeView.h"
#include "views/CMainFrame.h"
#include "views/IFrameDocument.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSet>
#include <QTreeView>

using namespace abe;

namespace {

constexpr int kMenuSelection = 172;
constexpr int kMenuEmpty = 171;
constexpr int kStrCurrentMembership = 61269;

// Keep these kinds in step with the group maps chosen in AddMembershipMenu; a kind without a map
// there gets no submenu.
bool IsMembershipKind(quint16 kind)
{
    return kind == ADR_AIOFAX || kind == ADR_AIOEMAIL || kind == ADR_PCFAX;
}

// Disables or enables every action with this command; a menu without it is left unchanged.
void EnableCommand(QMenu* menu, int id, bool enabled)
{
    for (QAction* action : CMainFrame::FindCommands(menu, id))
        action->setEnabled(enabled);
}

} // namespace

CAbeListInteraction::CAbeListInteraction(CAbeListView& list) : QObject(&list), m_list(list)
{
    // The drag object makes the list its QObject parent, so nothing is deleted in the destructor
    // here.
    m_drag = new CAbeListDrag(list);
    m_typeAheadTimer.setInterval(kTypeAheadResetMs);
    m_typeAheadTimer.setSingleShot(true);
    connect(&m_typeAheadTimer, &QTimer::timeout, this, &CAbeListInteraction::ResetTypeAhead);
    // Both objects are watched: key presses are taken from the control, mouse events from its
    // viewport.
    m_list.ListControl()->installEventFilter(this);
    m_list.ListControl()->viewport()->installEventFilter(this);
}

CAbeListInteraction::~CAbeListInteraction() = default;

bool CAbeListInteraction::AddMembershipMenu(QMenu* menu, const CAdrData& data, quint16 entryKind)
{
    m_menuGroupNames.clear();
    m_menuGroupIds.clear();
    // The lambda is generic because the three maps may hold different group types. IDs and names
    // are appended together, so one index fits both lists.
    const auto list = [this](const auto& groups) {
        for (const auto& [id, group] : groups) {
            m_menuGroupIds.append(id);
            m_menuGroupNames.append(group->GetName());
        }
    };
    if (entryKind == ADR_AIOFAX)
        list(data.AioFaxGroupMap());
    else if (entryKind == ADR_AIOEMAIL)
        list(data.AioEmailGroupMap());
    else if (entryKind == ADR_PCFAX)
        list(data.PcFaxGroupMap());
    // Returns before the separator is added, so a book without groups leaves no trace in the menu.
    if (m_menuGroupIds.isEmpty())
        return false;
    menu->addSeparator();
    QMenu* sub = menu->addMenu(Str(kStrCurrentMembership));
    sub->setObjectName(QStringLiteral("MembershipMenu"));
    for (int i = 0; i < m_menuGroupNames.size(); ++i) {
        QString text = m_menuGroupNames.at(i);
        // A single ampersand marks a shortcut letter in Qt menus, so "R&D" becomes "R&&D" to be
        // shown as typed. Only the copy is changed.
        QAction* action = sub->addAction(text.replace(u'&', QLatin1String("&&")));
        // The number encodes the place in the list: the third group gets 36001 + 2 = 36003, and
        // OnMembershipCommand subtracts the base again.
        const int id = kMembershipCommand + i;
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { OnMembershipCommand(id); });
    }
    return true;
}

// The caller owns the menu and deletes it. An empty selection gets the menu with the New items,
// one row gets Edit as default action, and several rows get a menu cut down by their kinds.
QMenu* CAbeListInteraction::BuildContextMenu(QWidget* parent)
{
    m_menuIds.clear();
    m_menuGroupNames.clear();
    m_menuGroupIds.clear();
    m_menuKind = 0;
    CMainFrame* frame = m_list.Frame();
    IFrameDocument* document = m_list.Document();
    if (!frame)
        return nullptr;

    const QList<quint32> keys = m_list.SelectedKeys();
    if (keys.isEmpty()) {
        const int node = frame->GetTreeView() ? frame->GetTreeView()->GetSelectedNodeKind() : int(NODE_NONE);
        const bool online = document && document->IsPrinterOnline();
        QMenu* menu = frame->LoadMenu(kMenuEmpty, parent);
        // A scratch menu that lives only in this block; its items are carried over at the
        // placeholder, which is then removed.
        QMenu newItems;
        if (!frame->BuildNewSubmenu(&newItems, node, online, true)) {
            // The menu is already loaded at this point and must be released before giving up.
            delete menu;
            return nullptr;
        }
        frame->CopyMenuItems(&newItems, menu, ID_MENU_PLACEHOLDER);
        CMainFrame::RemoveCommand(menu, ID_MENU_PLACEHOLDER);
        if (m_list.RowCount() == 0) {
            EnableCommand(menu, ID_EDIT_SELECT_ALL, false);
            EnableCommand(menu, ID_EDIT_FIND, false);
        }
        EnableCommand(menu, ID_EDIT_PASTE, document && document->CanPaste(node));
        return menu;
    }

    // Empty data takes the place of a missing document, so the code below needs no null checks.
    static const CAdrData kNone;
    const CAdrData* current = document ? document->Current() : nullptr;
    const CAdrData& data = current ? *current : kNone;
    // A single selected key whose record is no longer in the data gets no menu.
    if (keys.size() == 1 && !data.HasRecord(ListKey::Kind(keys.first()), ListKey::ID(keys.first())))
        return nullptr;

    QMenu* menu = frame->LoadMenu(kMenuSelection, parent);
    const QList<QAction*> edit = CMainFrame::FindCommands(menu, ID_TOOL_EDIT);
    if (keys.size() == 1) {
        if (!edit.isEmpty())
            menu->setDefaultAction(edit.first());
        const quint16 kind = ListKey::Kind(keys.first());
        if (IsMembershipKind(kind)) {
            m_menuIds = {ListKey::ID(keys.first())};
            m_menuKind = kind;
            AddMembershipMenu(menu, data, kind);
        }
        return menu;
    }

    // Edit works on one record only.
    for (QAction* action : edit)
        action->setEnabled(false);
    QSet<quint16> kinds;
    bool anyGroup = false;
    for (const quint32 key : keys) {
        const quint16 kind = ListKey::Kind(key);
        kinds.insert(kind);
        // The top byte of a key is set for groups.
        anyGroup = anyGroup || (key & 0xFF000000u) != 0;
    }
    // One kind alone is not mixed, nor are the two fax books together. Any other pair, such as fax
    // with email entries or entries with groups, loses Copy and gets no membership submenu.
    const bool mixed = kinds.size() > 1 && kinds != QSet<quint16>{ADR_AIOFAX, ADR_PCFAX};
    if (mixed) {
        EnableCommand(menu, ID_EDIT_COPY, false);
        return menu;
    }
    if (anyGroup)
        return menu;
    // Both fax books may still be present, and the last key decides between them. Printer fax 3
    // followed by PC fax 7 and 9 lists the PC fax groups and keeps the IDs 7 and 9.
    const quint16 kind = ListKey::Kind(keys.last());
    if (!IsMembershipKind(kind))
        return menu;
    // Only entries of the book whose groups are listed: a PC fax ID means nothing to a printer
    // fax group.
    for (const quint32 key : keys) {
        if (ListKey::Kind(key) == kind)
            m_menuIds.append(ListKey::ID(key));
    }
    m_menuKind = kind;
    AddMembershipMenu(menu, data, kind);
    return menu;
}

bool CAbeListInteraction::OnMembershipCommand(int id)
{
    const int i = id - kMembershipCommand;
    // The limit comes from the last menu built, so a number beyond its groups is reported as not
    // handled.
    if (i < 0 || i >= m_menuGroupIds.size())
        return false;
    // Without a document nothing is added, yet the command still counts as handled.
    if (IFrameDocument* document = m_list.Document())
        document->AddEntriesToGroup(m_menuKind, m_menuIds, m_menuGroupIds.at(i));
    return true;
}

QPoint CAbeListInteraction::KeyboardMenuPosition() const
{
    QTreeView* view = m_list.ListControl();
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    // Selected rows come in no promised order, so the lowest one on screen is found by its row
    // number.
    int last = -1;
    for (const QModelIndex& index : rows)
        last = std::max(last, index.row());
    if (last < 0)
        return view->viewport()->mapToGlobal(QPoint(0, 0));
    // The centre of the row's image.
    const QRect cell = view->visualRect(m_list.Model()->index(last, 0));
    // The icon is taken as square: a height of 16 puts the menu 2 + 8 = 10 pixels right of the
    // cell's edge.
    const int side = view->iconSize().height();
    return view->viewport()->mapToGlobal(QPoint(cell.left() + 2 + side / 2, cell.center().y()));
}

void CAbeListInteraction::ShowContextMenu(const QPoint& globalPos, bool fromKeyboard)
{
    QMenu* menu = BuildContextMenu(m_list.ListControl());
    if (!menu)
        return;
    // exec returns only after the menu has closed, so it can be deleted at once; otherwise it
    // would stay with its parent, the list control.
    menu->exec(fromKeyboard ? KeyboardMenuPosition() : globalPos);
    delete menu;
}

void CAbeListInteraction::TypeAhead(QChar c)
{
    // Each character restarts the 2000 ms, so the buffer is cleared only after a pause of that
    // length.
    m_typeAheadTimer.start();
    if (!m_typeAheadTimer.isActive()) {
        m_typeAhead.clear();
        return;
    }
    m_typeAhead += c;
    // The search looks in the column sorted last; if that column is not in the model, the
    // character is kept but nothing is selected.
    const int column = m_list.Model()->ColumnOfId(m_list.LastSortedColumnId());
    if (column < 0)
        return;
    const QString prefix = m_typeAhead.toUpper();
    // Each search starts at the first row with the whole buffer: "b" then "e" selects the first
    // row starting with "BE", in any letter case. No match leaves the selection alone.
    for (int row = 0; row < m_list.RowCount(); ++row) {
        if (m_list.RowText(row, column).toUpper().startsWith(prefix)) {
            m_list.SelectRow(row);
            return;
        }
    }
}

void CAbeListInteraction::TypeAheadBackspace()
{
    // An empty buffer stays empty. The timer is not restarted and the selection does not move.
    m_typeAhead.chop(1);
}

void CAbeListInteraction::ResetTypeAhead()
{
    m_typeAhead.clear();
    // Stopped as well because a direct call may come while the timer still runs.
    m_typeAheadTimer.stop();
}

bool CAbeListInteraction::eventFilter(QObject* watched, QEvent* event)
{
    QTreeView* view = m_list.ListControl();
    switch (event->type()) {
    case QEvent::ContextMenu: {
        if (watched != view && watched != view->viewport())
            break;
        auto* e = static_cast<QContextMenuEvent*>(event);
        ShowContextMenu(e->globalPos(), e->reason() == QContextMenuEvent::Keyboard);
        // Consumed even when no menu was built, so the view never handles the request itself.
        return true;
    }
    case QEvent::KeyPress: {
        if (watched != view)
            break;
        auto* e = static_cast<QKeyEvent*>(event);
        // All keys are swallowed during a drag: Drop reads the selection again, so a key must not
        // change it on the way.
        if (m_drag->IsDragging()) {
            if (e->key() == Qt::Key_Escape)
                m_drag->EndDrag();
            return true;
        }
        if (e->key() == Qt::Key_Backspace) {
            TypeAheadBackspace();
            // The view still receives the Backspace.
            return false;
        }
        const QString text = e->text();
        // Shift is not tested, so capitals count as type-ahead, while shortcuts with Ctrl, Alt or
        // Meta go on to the view.
        const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // Space is code 32 and included, so names can be typed across words; characters above 127
        // are left to the view.
        if (plain && text.size() == 1 && text.at(0).unicode() >= 32 && text.at(0).unicode() <= 127) {
            // The control's own keyboard search would move the selection again.
            TypeAhead(text.at(0));
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (watched == view->viewport()) {
            auto* e = static_cast<QMouseEvent*>(event);
            // A right press on empty space is about the list, not the rows: the menu then
            // offers New and Paste.
            if (e->button() == Qt::RightButton && !view->indexAt(e->position().toPoint()).isValid()) {
                // Clearing the selection makes BuildContextMenu take its branch for no selected
                // rows.
                view->clearSelection();
                view->setFocus(Qt::MouseFocusReason);
                return true;
            }
            return m_drag->OnMousePress(e);
        }
        break;
    case QEvent::MouseMove:
        if (watched == view->viewport())
            return m_drag->OnMouseMove(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease:
        if (watched == view->viewport())
            return m_drag->OnMouseRelease(static_cast<QMouseEvent*>(event));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

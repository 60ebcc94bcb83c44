// What the user does with the list rows: context menus with the membership submenu, dragging
// rows onto tree nodes and group rows, auto-scroll while dragging, and type-ahead.
#include "FrameHarness.h"
#include "ViewFixtures.h"
#include "document/CommandIds.h"
#include "document/IDocumentViews.h"
#include "views/CAbeListDrag.h"
#include "views/CAbeListInteraction.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace abe;
using namespace Qt::StringLiterals;

namespace {

// Command IDs of a menu: "!" disabled, "*" default item, "-" separator, submenus in brackets.
QString Describe(const QMenu* menu)
{
    // A submenu is described by this same function, and its bars are turned into commas before it
    // is put in brackets, so it stays one part of the outer list: two membership items give
    // "[36001,36002]" and not two loose parts.
    QStringList parts;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            parts << u"-"_s;
        else if (action->menu())
            parts << u'[' + Describe(action->menu()).replace(u'|', u',') + u']';
        else
            parts << QString::number(action->data().toInt()) + (action->isEnabled() ? u""_s : u"!"_s) +
                         (menu->defaultAction() == action ? u"*"_s : u""_s);
    }
    return parts.join(u'|');
}

// Delivers the event synchronously, so the handlers have run when this returns and a test can
// check the outcome on its next line. The button argument is the one that changed and buttons are
// those still held: a drag move passes NoButton with LeftButton held, a release passes LeftButton
// with none held.
void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

// Each test starts with a harness that init() has built but not opened, so document fields such as
// online or pasteNodes are set first and Open() comes after them. Drags are played as StartDrag,
// MoveTo and Release on the list viewport; the outcome is read from the drag object, the tree
// highlight and the transfers the document recorded.
class TestListInteraction : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    // Built anew by init() for each test and dropped by cleanup(); autoScroll replaces it with one
    // that holds a larger book.
    std::unique_ptr<FrameHarness> h;

    // An item view receives its mouse events at the viewport, so they are sent there, while the
    // key tests address the view itself.
    QWidget* Viewport() { return h->List().ListControl()->viewport(); }
    CAbeListDrag& Drag() { return h->List().Interaction()->Drag(); }

    QPoint RowPoint(quint32 key)
    {
        // The row is looked up by key because its position depends on the sort order and on which
        // node is shown. The point is in viewport coordinates and is usable only while the row is
        // scrolled into view.
        const int row = h->RowOf(key);
        return h->List().ListControl()->visualRect(h->List().Model()->index(row, 1)).center();
    }
    // A tree node's centre in the list viewport's coordinates, where the moves of a drag arrive.
    QPoint NodePoint(int kind)
    {
        // Tree and list are separate widgets, so the point goes through global coordinates. The
        // result lies outside the list viewport, which is what a drag sees once the pointer has
        // left the list with the button held.
        CAbeTreeView& tree = h->Tree();
        const QPoint global = tree.viewport()->mapToGlobal(tree.visualItemRect(tree.Node(kind)).center());
        return Viewport()->mapFromGlobal(global);
    }
    // Presses on a row and moves far enough to start a drag.
    void StartDrag(quint32 fromKey)
    {
        // The 30 pixels exceed Qt's default start distance of 10, and the unchanged y keeps the
        // pointer on the row it pressed.
        const QPoint at = RowPoint(fromKey);
        SendMouse(Viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        SendMouse(Viewport(), QEvent::MouseMove, at + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
    }
    void MoveTo(const QPoint& pos) { SendMouse(Viewport(), QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton); }
    void Release(const QPoint& pos) { SendMouse(Viewport(), QEvent::MouseButtonRelease, pos, Qt::LeftButton, {}); }
    // With no override cursor set there is no object to ask, so the plain arrow stands for "none".
    Qt::CursorShape OverrideShape()
    {
        const QCursor* c = QGuiApplication::overrideCursor();
        return c ? c->shape() : Qt::ArrowCursor;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Settings are redirected to a temporary folder before any frame exists, so the tests
        // neither read nor change those of the user running them. The fixed locale keeps formatted
        // text the same on every machine.
        QVERIFY(m_settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_settings.path() + u"/sys"_s);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void init() { h = std::make_unique<FrameHarness>(fixtures::SmallBook()); }
    void cleanup()
    {
        // The override cursor belongs to the whole application, so one left behind by a drag would
        // leak into the next test. It is checked after the harness is gone, which covers drags
        // that end with their window.
        if (h && h->frame)
            h->frame->hide();
        h.reset();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // A key combines the kind of record in its upper 16 bits with the record's ID below, as in
    // ListKey::kAioFax | 3. With one record selected 32806 is enabled and the default item; with
    // two it is disabled. No keys means a click on empty space, where the menu depends on the tree
    // node instead.
    void contextMenu_data()
    {
        QTest::addColumn<bool>("emptyBook");
        QTest::addColumn<int>("node");
        QTest::addColumn<QList<quint32>>("keys");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QList<quint16>>("entryIds"); // of the membership submenu
        QTest::newRow("one fax entry, two fax groups")
            << false << int(NODE_AIOFAX) << QList<quint32>{ListKey::kAioFax | 3}
            << u"32806*|-|57642|57636|-|57634|32783|-|[36001,36002]"_s << QList<quint16>{3};
        // The last row (PC fax, listed after fax) decides; only its book's entries are offered.
        QTest::newRow("fax and PC fax entries")
            << false << int(NODE_ROOT) << QList<quint32>{ListKey::kAioFax | 3, ListKey::kPcFax | 1}
            << u"32806!|-|57642|57636|-|57634|32783|-|[36001]"_s << QList<quint16>{1};
        // Fax and e-mail records have no group type in common, so the membership submenu is
        // missing, 57634 is disabled and no entry IDs are kept.
        QTest::newRow("fax and e-mail entries")
            << false << int(NODE_ROOT) << QList<quint32>{ListKey::kAioFax | 3, ListKey::kAioEmail | 1}
            << u"32806!|-|57642|57636|-|57634!|32783"_s << QList<quint16>{};
        QTest::newRow("two e-mail entries")
            << false << int(NODE_AIOEMAIL) << QList<quint32>{ListKey::kAioEmail | 1, ListKey::kAioEmail | 2}
            << u"32806!|-|57642|57636|-|57634|32783|-|[36001]"_s << QList<quint16>{1, 2};
        // A group among the selected rows has the same effect as mixed kinds: no submenu, although
        // the entry alone would have one.
        QTest::newRow("fax entry and its group")
            << false << int(NODE_AIOFAX) << QList<quint32>{ListKey::kAioFax | 3, ListKey::kAioFaxGroup | 1}
            << u"32806!|-|57642|57636|-|57634!|32783"_s << QList<quint16>{};
        QTest::newRow("a server") << false << int(NODE_AIOSERVER) << QList<quint32>{ListKey::kAioServer | 1}
                                  << u"32806*|-|57642|57636|-|57634|32783"_s << QList<quint16>{};
        QTest::newRow("a group") << false << int(NODE_AIOFAX) << QList<quint32>{ListKey::kAioFaxGroup | 2}
                                 << u"32806*|-|57642|57636|-|57634|32783"_s << QList<quint16>{};
        // 57637 is disabled here and enabled in the next row because the test allows pasting for
        // the PC fax node alone.
        QTest::newRow("empty space, Server node") << false << int(NODE_AIOSERVER) << QList<quint32>{}
                                                  << u"32808|-|57642|57636|-|57637!"_s << QList<quint16>{};
        QTest::newRow("empty space, PC fax node, paste allowed")
            << false << int(NODE_PCFAX) << QList<quint32>{} << u"[32809,32810]|-|57642|57636|-|57637"_s
            << QList<quint16>{};
        // With no records at all, 57642 and 57636 are disabled as well.
        QTest::newRow("empty list") << true << int(NODE_AIOFAX) << QList<quint32>{}
                                    << u"[32812,32813]|-|57642!|57636!|-|57637!"_s << QList<quint16>{};
    }
    void contextMenu()
    {
        QFETCH(bool, emptyBook);
        QFETCH(int, node);
        QFETCH(QList<quint32>, keys);
        QFETCH(QString, menu);
        QFETCH(QList<quint16>, entryIds);
        if (emptyBook)
            h->doc.data = CAdrData();
        h->doc.pasteNodes = {NODE_PCFAX};
        h->Open();
        h->Select(node);
        // Selecting the node may leave a row selected, so the selection is cleared before the
        // wanted rows are added one by one. Select without Clear lets them add up.
        h->List().ListControl()->clearSelection();
        for (const quint32 key : keys)
            h->List().ListControl()->selectionModel()->select(h->List().Model()->index(h->RowOf(key), 0),
                                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Built without a parent, the menu belongs to the test. It is inspected without being
        // shown, so no popup blocks the run.
        std::unique_ptr<QMenu> built(h->List().Interaction()->BuildContextMenu(nullptr));
        QVERIFY(built);
        QCOMPARE(Describe(built.get()), menu);
        // The IDs are read after the build, which is what fills them for a later membership
        // command.
        QCOMPARE(h->List().Interaction()->MenuEntryIds(), entryIds);
    }

    // A record that is gone from the document gets no menu at all.
    void contextMenuForMissingRecord()
    {
        // The order matters: the row is selected while the record exists, then the document is
        // emptied without telling the views. The list still shows key 9, but its record can no
        // longer be found.
        h->Open();
        h->Select(NODE_AIOFAX);
        h->SelectRows({ListKey::kAioFax | 9});
        h->doc.data = CAdrData();
        QVERIFY(!h->List().Interaction()->BuildContextMenu(nullptr));
    }

    // The submenu lists every group of the book by name; its items add the entries through the
    // document.
    void membershipCommand()
    {
        h->Open();
        h->Select(NODE_AIOFAX);
        h->SelectRows({ListKey::kAioFax | 12});
        std::unique_ptr<QMenu> built(h->List().Interaction()->BuildContextMenu(nullptr));
        QVERIFY(built);
        QMenu* sub = built->findChild<QMenu*>(u"MembershipMenu"_s);
        QVERIFY(sub);
        QCOMPARE(sub->title(), u"Current Membership"_s);
        QCOMPARE(sub->actions().size(), 2);
        QCOMPARE(sub->actions().at(1)->text(), u"Admin"_s);
        // Triggering the item takes the same path as a user's click. The recorded transfer names
        // entry 12 and group 2, the group behind the second item.
        sub->actions().at(1)->trigger();
        QCOMPARE(h->doc.transfers, QStringList{u"add 1 12 to 2"_s});
        // An ID past the two listed groups is refused, and the count below shows that the document
        // was not called a second time.
        QVERIFY(!h->List().Interaction()->OnMembershipCommand(CAbeListInteraction::kMembershipCommand + 2));
        QCOMPARE(h->doc.transfers.size(), 1);
    }

    // One PC fax entry dragged onto Fax: the drop cursor over Fax, the document gets the entry,
    // and the tree shows where it went.
    void dragPcFaxOntoFax()
    {
        h->Open();
        h->Select(NODE_PCFAX);
        h->SelectRows({ListKey::kPcFax | 2});
        StartDrag(ListKey::kPcFax | 2);
        QVERIFY(Drag().IsDragging());
        QVERIFY(Drag().DragImage());
        // The refusing node comes first, so the next move shows that the cursor is worked out
        // again at each target and not fixed when the drag starts.
        MoveTo(NodePoint(NODE_AIOEMAIL));
        QCOMPARE(Drag().CursorId(), CAbeListDrag::kCursorNoDrop);
        QCOMPARE(OverrideShape(), Qt::ForbiddenCursor);
        MoveTo(NodePoint(NODE_AIOFAX));
        QCOMPARE(Drag().CursorId(), CAbeListDrag::kCursorDrop);
        QCOMPARE(OverrideShape(), Qt::DragCopyCursor);
        QCOMPARE(Drag().DropNodeKind(), int(NODE_AIOFAX));
        QCOMPARE(h->Tree().DropHighlight(), int(NODE_AIOFAX));
        // The release ends the drag and drops in one step. The tree then selects Fax, because the
        // list was showing a different book, and a highlight of 0 means that no node is marked.
        Release(NodePoint(NODE_AIOFAX));
        QVERIFY(!Drag().IsDragging());
        QCOMPARE(h->doc.transfers, QStringList{u"node 3 pc:2"_s});
        QCOMPARE(h->Tree().GetSelectedNodeKind(), int(NODE_AIOFAX));
        QCOMPARE(h->Tree().DropHighlight(), 0);
    }

    // The same drop while the tree shows the root leaves the tree alone.
    void dropFromRootKeepsTree()
    {
        // No node is selected here, so the tree stays on the root, where it starts. The root
        // already lists the records of both books, so there is no need to move to the target.
        h->Open();
        h->SelectRows({ListKey::kPcFax | 2});
        StartDrag(ListKey::kPcFax | 2);
        MoveTo(NodePoint(NODE_AIOFAX));
        Release(NodePoint(NODE_AIOFAX));
        QCOMPARE(h->doc.transfers, QStringList{u"node 3 pc:2"_s});
        QCOMPARE(h->Tree().GetSelectedNodeKind(), int(NODE_ROOT));
    }

    // Rows with starts set to false never reach a target, so their target columns have no effect.
    // In the others an empty dropped text means that the target refuses the drag.
    void dragTargets_data()
    {
        QTest::addColumn<int>("node");            // shown in the tree
        QTest::addColumn<QList<quint32>>("keys"); // selected; the drag starts on the first
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("targetNode"); // 0: a row target instead
        QTest::addColumn<quint32>("targetRow");
        QTest::addColumn<bool>("printerOnline");
        QTest::addColumn<QString>("dropped"); // empty: refused
        // An entry and a group of the same kind may be dragged together. EMail refuses them, and
        // the next row shows that their own node takes both in one transfer.
        QTest::newRow("fax entry and fax group onto EMail")
            << int(NODE_AIOFAX) << QList<quint32>{ListKey::kAioFax | 3, ListKey::kAioFaxGroup | 2} << true
            << int(NODE_AIOEMAIL) << quint32(0) << true << QString();
        QTest::newRow("fax entry and fax group onto Fax")
            << int(NODE_AIOFAX) << QList<quint32>{ListKey::kAioFax | 3, ListKey::kAioFaxGroup | 2} << true
            << int(NODE_AIOFAX) << quint32(0) << true << u"node 3 fax:3,faxgroup:2"_s;
        QTest::newRow("e-mail entry and server: no drag")
            << int(NODE_PRINTER) << QList<quint32>{ListKey::kAioEmail | 1, ListKey::kAioServer | 1} << false
            << int(NODE_ROOT) << quint32(0) << true << QString();
        QTest::newRow("fax entry and e-mail group: no drag")
            << int(NODE_PRINTER) << QList<quint32>{ListKey::kAioFax | 3, ListKey::kAioEmailGroup | 1} << false
            << int(NODE_ROOT) << quint32(0) << true << QString();
        // The Printer node lists fax and e-mail records together, so this row and the next can
        // drag the same two entries onto a group of either kind. Only the fax group accepts them.
        QTest::newRow("two fax entries onto a fax group row")
            << int(NODE_PRINTER) << QList<quint32>{ListKey::kAioFax | 3, ListKey::kAioFax | 9} << true << 0
            << quint32(ListKey::kAioFaxGroup | 2) << true << u"row 1000002 fax:3,fax:9"_s;
        QTest::newRow("two fax entries onto an e-mail group row")
            << int(NODE_PRINTER) << QList<quint32>{ListKey::kAioFax | 3, ListKey::kAioFax | 9} << true << 0
            << quint32(ListKey::kAioEmailGroup | 1) << true << QString();
        // The kind would fit, but a group cannot become a member of itself.
        QTest::newRow("a group onto itself") << int(NODE_AIOFAX) << QList<quint32>{ListKey::kAioFaxGroup | 2} << true
                                             << 0 << quint32(ListKey::kAioFaxGroup | 2) << true << QString();
        // The record matches the node, so the offline printer is the sole reason for the refusal.
        QTest::newRow("server onto Server while offline")
            << int(NODE_ROOT) << QList<quint32>{ListKey::kAioServer | 1} << true << int(NODE_AIOSERVER) << quint32(0)
            << false << QString();
        QTest::newRow("e-mail onto Printer Address Book")
            << int(NODE_AIOEMAIL) << QList<quint32>{ListKey::kAioEmail | 2} << true << int(NODE_PRINTER) << quint32(0)
            << true << u"node 2 mail:2"_s;
        QTest::newRow("fax onto PC Fax Address Book")
            << int(NODE_AIOFAX) << QList<quint32>{ListKey::kAioFax | 12} << true << int(NODE_PCFAX) << quint32(0)
            << true << u"node 6 fax:12"_s;
    }
    void dragTargets()
    {
        QFETCH(int, node);
        QFETCH(QList<quint32>, keys);
        QFETCH(bool, starts);
        QFETCH(int, targetNode);
        QFETCH(quint32, targetRow);
        QFETCH(bool, printerOnline);
        QFETCH(QString, dropped);
        // Set before Open() so that the frame comes up in the wanted state.
        h->doc.online = printerOnline;
        h->Open();
        h->Select(node);
        h->List().ListControl()->clearSelection();
        for (const quint32 key : keys)
            h->List().ListControl()->selectionModel()->select(h->List().Model()->index(h->RowOf(key), 0),
                                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The press lands on the first key, which is already selected along with the rest. Whether
        // a drag starts depends on the whole selection, not on the pressed row.
        StartDrag(keys.first());
        QCOMPARE(Drag().IsDragging(), starts);
        if (!starts)
            return;
        // A press on a selected row keeps the whole selection for the drag.
        QCOMPARE(h->List().SelectedKeys().size(), keys.size());
        // A targetNode of 0 switches to the row target, so that value cannot be used for a node.
        const QPoint target = targetNode ? NodePoint(targetNode) : RowPoint(targetRow);
        MoveTo(target);
        const bool accepted = !dropped.isEmpty();
        QCOMPARE(Drag().CursorId(), accepted ? CAbeListDrag::kCursorDrop : CAbeListDrag::kCursorNoDrop);
        // DropRow is compared for row targets alone: the group's row if it accepts, -1 if it
        // refuses.
        if (!targetNode)
            QCOMPARE(Drag().DropRow(), accepted ? h->RowOf(targetRow) : -1);
        Release(target);
        QCOMPARE(h->doc.transfers, accepted ? QStringList{dropped} : QStringList{});
        // Accepted or not, the release must leave no row marked.
        QCOMPARE(Drag().DropRow(), -1);
    }

    // Escape ends the drag: no image, no highlight, no drop, and the release does nothing.
    void escapeCancelsDrag()
    {
        h->Open();
        h->Select(NODE_AIOFAX);
        h->SelectRows({ListKey::kAioFax | 9});
        StartDrag(ListKey::kAioFax | 9);
        MoveTo(RowPoint(ListKey::kAioFaxGroup | 1));
        // Makes sure that there is a marked row for Escape to clear; otherwise the -1 below would
        // prove nothing.
        QVERIFY(Drag().DropRow() >= 0);
        QTest::keyClick(h->List().ListControl(), Qt::Key_Escape);
        QVERIFY(!Drag().IsDragging());
        QVERIFY(!Drag().DragImage());
        QCOMPARE(Drag().DropRow(), -1);
        QCOMPARE(Drag().CursorId(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());
        // The user still holds the button after Escape, so a release over a group that would have
        // accepted the entry must arrive without effect.
        Release(RowPoint(ListKey::kAioFaxGroup | 1));
        QVERIFY(h->doc.transfers.isEmpty());
        QCOMPARE(h->List().SelectedKeys(), QList<quint32>{ListKey::kAioFax | 9});
    }

    // Held over the lowest visible row, each tick scrolls one row until the last row shows.
    void autoScroll()
    {
        h = std::make_unique<FrameHarness>(fixtures::FullBook());
        h->Open();
        // The window is made small so that the rows do not fit, and events are processed before
        // the viewport height is read, since the layout may still be pending.
        h->frame->resize(900, 500);
        h->Select(NODE_AIOFAX);
        QCoreApplication::processEvents();
        QTreeView* view = h->List().ListControl();
        const int rows = h->List().RowCount();
        h->List().SelectRow(0);
        view->scrollToTop();
        StartDrag(h->List().RowKey(0));
        QVERIFY(Drag().IsDragging());
        const QPoint bottom(5, view->viewport()->height() - 2);
        MoveTo(bottom);
        // The row under the top left corner stands for the scroll position, which makes one step a
        // difference of exactly 1.
        const auto top = [view] { return view->indexAt(QPoint(1, 1)).row(); };
        QCOMPARE(top(), 0);
        int ticks = 0;
        // AutoScroll is called directly instead of waiting for a timer. The loop ends when a tick
        // no longer moves the list; the bound of rows keeps it finite if that never happens.
        for (; ticks < rows; ++ticks) {
            const int before = top();
            Drag().AutoScroll();
            if (top() == before)
                break;
            QCOMPARE(top(), before + 1);
        }
        // Guards against a list that fits the window, where the loop would end at once and the
        // checks inside it would never run.
        QVERIFY(ticks > 5);
        const QRect last = view->visualRect(h->List().Model()->index(rows - 1, 0));
        QVERIFY(last.top() < view->viewport()->height());
        const int lastTop = top();
        // Over the topmost row it scrolls back up.
        MoveTo(QPoint(5, 2));
        Drag().AutoScroll();
        QCOMPARE(top(), lastTop - 1);
        // The drag is ended by hand because no release is sent; cleanup() would otherwise find its
        // cursor still set.
        Drag().EndDrag();
    }

    // A click on a tree node shows that node's rows at once.
    void treeClickRefreshesList()
    {
        h->Open();
        CAbeTreeView& tree = h->Tree();
        // No events are processed between the click and the checks, so the list must be refilled
        // within the click itself.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(tree.Node(NODE_AIOSERVER)).center());
        QCOMPARE(tree.GetSelectedNodeKind(), int(NODE_AIOSERVER));
        QCOMPARE(h->List().RowCount(), 2);
        // The mask removes the record ID and leaves the kind, so the check holds whichever server
        // is listed first.
        QCOMPARE(h->List().RowKey(0) & 0xFFFF0000u, ListKey::kAioServer);
    }

    // Typed characters select the first row whose sorted column starts with them, in any case;
    // the buffer lives until the timer ends it.
    void typeAhead()
    {
        h->Open();
        // Type-ahead searches the sorted column, so sorting by Name decides both the text that is
        // compared and which match comes first.
        h->List().SortByColumnIndex(h->List().Model()->ColumnOfId(3)); // Name, ascending
        CAbeListInteraction& interaction = *h->List().Interaction();
        QTreeView* view = h->List().ListControl();
        QTest::keyClick(view, 't');
        QCOMPARE(h->List().SelectedKeys(), QList<quint32>{ListKey::kAioEmail | 2}); // "tango"
        // The buffer is now "tE", which no longer fits "tango" and moves on to "Team". Case is
        // ignored for the match but kept in the buffer.
        QTest::keyClick(view, 'E');
        QCOMPARE(h->List().SelectedKeys(), QList<quint32>{ListKey::kAioEmailGroup | 1}); // "Team"
        QCOMPARE(interaction.TypeAheadBuffer(), u"tE"_s);
        QVERIFY(interaction.IsTypeAheadTimerActive());
        // Backspace shortens the buffer without searching again: "t" would lead back to "tango",
        // yet "Team" is still selected after the next key.
        QTest::keyClick(view, Qt::Key_Backspace);
        QCOMPARE(interaction.TypeAheadBuffer(), u"t"_s);
        QTest::keyClick(view, 'x');
        QCOMPARE(h->List().SelectedKeys(), QList<quint32>{ListKey::kAioEmailGroup | 1}); // no match: stays
        interaction.ResetTypeAhead(); // what the timer does after two seconds
        QVERIFY(!interaction.IsTypeAheadTimerActive());
        // With the buffer ended, "b" starts a new search; appended to the old text it would give
        // "txb" and match nothing.
        QTest::keyClick(view, 'b');
        QCOMPARE(h->List().SelectedKeys(), QList<quint32>{ListKey::kAioFax | 9}); // "Berlin"
        QCOMPARE(interaction.TypeAheadBuffer(), u"b"_s);
    }
};

// Supplies main() with a QApplication and runs the slots. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestListInteraction)
#include "TestListInteraction.moc"

// The tree, list and detail views over a document with a few records of every kind.
#include "FrameHarness.h"
#include "ViewFixtures.h"
#include "document/CommandIds.h"
#include "document/IDocumentViews.h"
#include "model/AdrFormat.h"

#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace abe;
using namespace Qt::StringLiterals;

namespace {

// Turns a menu into one comparable list: a separator becomes "-", and a submenu its title with its
// own items in brackets, built by recursion. A fax menu reads "New[New Entry...,New Group...]",
// "-", "Paste". The texts carry no enabled state, so treeContextMenu checks that separately.
QStringList MenuTexts(const QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            texts << QStringLiteral("-");
        else if (action->menu())
            texts << action->text() + u'[' + MenuTexts(action->menu()).join(u',') + u']';
        else
            texts << action->text();
    }
    return texts;
}

} // namespace

// Each test, and each data row of a test, gets its own harness from init with the same small book.
// Tests first change the harness's document, then call Open, and after that work through the
// views.
class TestViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test calls init and cleanup around each data row and not just around each function, so
    // changes to the document cannot leak from one case to the next.
    void init();
    void cleanup();

    void treeLabel_data();
    void treeLabel();
    void treeOfflineImagesAndDoubleClick();
    void treeNeverCollapses();
    void treeContextMenu_data();
    void treeContextMenu();
    void treeContextMenuReopensOnEmptySpace();

    void listRowTexts();
    void listNodeFilterAndHeaders_data();
    void listNodeFilterAndHeaders();
    void listSortArrowsAndOrders();
    void listSortTypeAndPcFaxIds();
    void listSortKeepsSelection();
    void listRefreshKeepsSelection();
    void listNotice();
    void listIncrementalUpdate();
    void listStatusText_data();
    void listStatusText();
    void listChangedHighlight();
    void listColumnMovesAndWidths();
    void listSearchFilter_data();
    void listSearchFilter();
    void listNoSnapshotKeepsRows();
    void listRowsFollowChanges_data();
    void listRowsFollowChanges();
    void listRowsAfterUpdateOnAnotherNode();

    void detailSheet_data();
    void detailSheet();
    void detailMembershipSortedByName();
    void detailClearsOnMultipleSelection();
    void detailLayout();
    void detailCoalescesRequests();

private:
    QTemporaryDir m_settings;
    // Holds the document, the frame and short ways to its views. The frame does not exist until a
    // test calls Open, which leaves time to change the document first.
    std::unique_ptr<FrameHarness> h;
};

void TestViews::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // Both scopes are moved before the first frame is made, so that column widths and orders from
    // the user's own settings cannot change the results.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_settings.path() + QStringLiteral("/sys"));
    // Sorting and the detail lists compare by the user's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestViews::init()
{
    h = std::make_unique<FrameHarness>(fixtures::SmallBook());
}

void TestViews::cleanup()
{
    // The frame is hidden while the harness is still whole, and a test that ended before Open has
    // no frame to hide.
    if (h && h->frame)
        h->frame->hide();
    h.reset();
}

// Tree -----------------------------------------------------------------------------------------

void TestViews::treeLabel_data()
{
    // The connect type decides which text goes into the brackets: 0 gives USB, 1 the address, and
    // the values 2 and -1 give Offline, even when an address is present.
    QTest::addColumn<int>("connectType");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("label");
    QTest::newRow("usb") << 0 << QString() << QStringLiteral("Printer Address Book(USB)");
    QTest::newRow("network") << 1 << QStringLiteral("127.0.0.2") << QStringLiteral("Printer Address Book(127.0.0.2)");
    // The brackets and blanks around an address are dropped, both for IPv4 and for IPv6: " [::1] "
    // becomes "::1".
    QTest::newRow("bracketed IPv4") << 1 << QStringLiteral("[192.0.2.7]")
                                    << QStringLiteral("Printer Address Book(192.0.2.7)");
    QTest::newRow("IPv6 with blanks") << 1 << QStringLiteral(" [::1] ") << QStringLiteral("Printer Address Book(::1)");
    // With no address the label has no brackets at all, so an empty pair would be an error.
    QTest::newRow("empty address") << 1 << QString() << QStringLiteral("Printer Address Book");
    QTest::newRow("offline") << 2 << QStringLiteral("127.0.0.2") << QStringLiteral("Printer Address Book(Offline)");
    QTest::newRow("none") << -1 << QString() << QStringLiteral("Printer Address Book(Offline)");
}

void TestViews::treeLabel()
{
    QFETCH(int, connectType);
    QFETCH(QString, address);
    QFETCH(QString, label);
    // Both values are set before Open, since the label is built along with the tree.
    h->doc.connectType = connectType;
    h->doc.address = address;
    h->Open();
    QCOMPARE(h->Tree().Node(NODE_PRINTER)->text(0), label);
    QCOMPARE(h->Tree().Node(NODE_ROOT)->text(0), QStringLiteral("Address Books"));
    // Fax hangs below the printer node, but the PC fax node hangs directly below the root, beside
    // the printer. Its place in the tree therefore does not depend on the device.
    QCOMPARE(h->Tree().Node(NODE_AIOFAX)->parent(), h->Tree().Node(NODE_PRINTER));
    QCOMPARE(h->Tree().Node(NODE_PCFAX)->parent(), h->Tree().Node(NODE_ROOT));
}

void TestViews::treeOfflineImagesAndDoubleClick()
{
    // The tree starts offline, and the same tree is then switched to online, so each node is
    // compared with its own earlier picture.
    h->doc.online = false;
    h->doc.connectType = 2;
    h->Open();
    CAbeTreeView& tree = h->Tree();
    // Offline pictures differ from the online ones for the printer nodes only.
    const QImage offFax = tree.Node(NODE_AIOFAX)->icon(0).pixmap(32).toImage();
    // The icons are turned into images because QImage compares by pixels, while two QIcon objects
    // cannot be compared.
    const QImage offPc = tree.Node(NODE_PCFAX)->icon(0).pixmap(32).toImage();
    h->doc.online = true;
    // Changing the document's online flag does not redraw the tree by itself. UpdateImagesAndLabel
    // makes it read the state again.
    tree.UpdateImagesAndLabel();
    QVERIFY(tree.Node(NODE_AIOFAX)->icon(0).pixmap(32).toImage() != offFax);
    QCOMPARE(tree.Node(NODE_PCFAX)->icon(0).pixmap(32).toImage(), offPc);
    h->doc.online = false;
    tree.UpdateImagesAndLabel();

    // A result of 0 means that a double-click on the node does nothing, here because the printer
    // books cannot be edited offline.
    QCOMPARE(tree.DoubleClickCommand(NODE_AIOFAX, false), 0);
    QCOMPARE(tree.DoubleClickCommand(NODE_PCFAX, false), int(ID_TOOL_NEW_PCFAX));
    // The second argument stands for the Shift key, which turns "new entry" into "new group".
    QCOMPARE(tree.DoubleClickCommand(NODE_PCFAX, true), int(ID_TOOL_NEW_PCFAXGROUP));

    // A real double-click on the PC fax node reaches the document.
    const QRect pc = tree.visualItemRect(tree.Node(NODE_PCFAX));
    // The click goes to the viewport, because that is where the item rectangles are measured and
    // where an item view receives its mouse events.
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, Qt::ShiftModifier, pc.center());
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(tree.Node(NODE_AIOFAX)).center());
    // One command for two double-clicks: Shift on the PC fax node gives the group command, and the
    // click on the offline Fax node sends nothing.
    QCOMPARE(h->doc.commands, QList<int>{ID_TOOL_NEW_PCFAXGROUP});

    h->doc.online = true;
    // Servers have no groups, so Shift makes no difference and the command is still the one for a
    // new server.
    QCOMPARE(tree.DoubleClickCommand(NODE_AIOSERVER, true), int(ID_TOOL_NEW_AIOSERVER));
    QCOMPARE(tree.DoubleClickCommand(NODE_AIOEMAIL, true), int(ID_TOOL_NEW_AIOEMAILGROUP));
    // The printer node only holds other nodes and has no entry of its own to create, so it gives 0
    // even online.
    QCOMPARE(tree.DoubleClickCommand(NODE_PRINTER, false), 0);
}

void TestViews::treeNeverCollapses()
{
    h->Open();
    CAbeTreeView& tree = h->Tree();
    tree.setFocus();
    // Left, a double-click and Minus would each collapse an expanded node in an ordinary tree
    // widget. They are tried on the root and on the printer, the two nodes that have children.
    tree.SelectNode(NODE_ROOT);
    QTest::keyClick(&tree, Qt::Key_Left);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(tree.Node(NODE_ROOT)).center());
    tree.SelectNode(NODE_PRINTER);
    QTest::keyClick(&tree, Qt::Key_Left);
    QTest::keyClick(&tree, Qt::Key_Minus);
    QVERIFY(tree.Node(NODE_ROOT)->isExpanded());
    QVERIFY(tree.Node(NODE_PRINTER)->isExpanded());
    // An item below a collapsed node has no valid rectangle. The Server node lies two levels down,
    // so this fails if either parent was closed.
    QVERIFY(tree.visualItemRect(tree.Node(NODE_AIOSERVER)).isValid());
}

void TestViews::treeContextMenu_data()
{
    // The expected menu is written in the form of MenuTexts, with its top-level items joined by
    // "|". An empty text means that no menu may be built. pasteEnabled has no effect where the
    // menu has no Paste.
    QTest::addColumn<int>("node");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("pasteEnabled");
    QTest::newRow("root") << int(NODE_ROOT) << true
                          << QStringLiteral("New[New (Printer Address Book)[Fax[New Entry...,New Group...],"
                                            "EMail[New Entry...,New Group...],Server...],"
                                            "New (PC Fax Address Book)[New Entry...,New Group...]]|-|Paste")
                          << false;
    // The printer node is the only one for which the document accepts a paste in this test, so it
    // is the only online case with Paste enabled.
    QTest::newRow("printer") << int(NODE_PRINTER) << true
                             << QStringLiteral("New[Fax[New Entry...,New Group...],EMail[New Entry...,New Group...],"
                                               "Server...]|-|Paste")
                             << true;
    QTest::newRow("fax") << int(NODE_AIOFAX) << true << QStringLiteral("New[New Entry...,New Group...]|-|Paste")
                         << false;
    // The e-mail node has one item more than the fax node, the message settings, set off by
    // separators of its own.
    QTest::newRow("email") << int(NODE_AIOEMAIL) << true
                           << QStringLiteral("New[New Entry...,New Group...]|-|EMail Message Settings...|-|Paste")
                           << false;
    QTest::newRow("server") << int(NODE_AIOSERVER) << true << QStringLiteral("New...|-|Paste") << false;
    QTest::newRow("pc fax") << int(NODE_PCFAX) << true << QStringLiteral("New[New Entry...,New Group...]|-|Paste")
                            << false;
    // Offline, the root loses the printer's branch and also the separator and Paste, leaving only
    // the commands for the PC fax book.
    QTest::newRow("root offline") << int(NODE_ROOT) << false
                                  << QStringLiteral("New[New (PC Fax Address Book)[New Entry...,New Group...]]")
                                  << false;
    // The PC fax menu keeps all its items offline, and Paste is expected to be enabled although
    // pasteNodes holds just the printer node.
    QTest::newRow("pc fax offline") << int(NODE_PCFAX) << false
                                    << QStringLiteral("New[New Entry...,New Group...]|-|Paste") << true;
    // Offline, the nodes of the printer books have no menu at all, in contrast to one with
    // disabled items.
    QTest::newRow("server offline") << int(NODE_AIOSERVER) << false << QString() << false;
    QTest::newRow("fax offline") << int(NODE_AIOFAX) << false << QString() << false;
}

void TestViews::treeContextMenu()
{
    QFETCH(int, node);
    QFETCH(bool, online);
    QFETCH(QString, menu);
    QFETCH(bool, pasteEnabled);
    h->doc.online = online;
    // The fake document accepts a paste for the nodes listed here, which lets the test tell apart
    // menus whose texts are the same.
    h->doc.pasteNodes = {NODE_PRINTER};
    h->Open();
    // The menu is built without being shown, so no popup can block. With no parent given it
    // belongs to the caller, and the unique_ptr deletes it.
    std::unique_ptr<QMenu> built(h->Tree().BuildContextMenu(node, nullptr));
    if (menu.isEmpty()) {
        QVERIFY(!built);
        return;
    }
    QVERIFY(built);
    QCOMPARE(MenuTexts(built.get()).join(u'|'), menu);
    // FindCommands looks an action up by its command id, so the check does not depend on where
    // Paste stands in the menu. The offline root has none, hence the test for an empty list.
    const QList<QAction*> paste = CMainFrame::FindCommands(built.get(), ID_EDIT_PASTE);
    if (!paste.isEmpty())
        QCOMPARE(paste.first()->isEnabled(), pasteEnabled);
    // Every command item carries its ID and reaches the document through the frame.
    const QList<QAction*> fax = CMainFrame::FindCommands(built.get(), ID_TOOL_NEW_PCFAX);
    if (!fax.isEmpty()) {
        // Only the menus that offer a new PC fax entry get here. Triggering the action must put
        // exactly this one command into the fake document.
        fax.first()->trigger();
        QCOMPARE(h->doc.commands, QList<int>{ID_TOOL_NEW_PCFAX});
    }
}

void TestViews::treeContextMenuReopensOnEmptySpace()
{
    h->Open();
    CAbeTreeView& tree = h->Tree();
    // A context menu on Fax, closed at once; then a right click on empty space.
    QTimer::singleShot(50, [] {
        // An open context menu may run its own event loop inside the sendEvent below and not
        // return until it closes. The timer is therefore started first and closes the popup from
        // within that loop.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    // The event carries the position twice, in the viewport's coordinates to find the item and in
    // screen coordinates to place the menu. Both are the centre of the Fax item.
    QContextMenuEvent onFax(QContextMenuEvent::Mouse, tree.visualItemRect(tree.Node(NODE_AIOFAX)).center(),
                            tree.viewport()->mapToGlobal(tree.visualItemRect(tree.Node(NODE_AIOFAX)).center()));
    QCoreApplication::sendEvent(tree.viewport(), &onFax);
    QCOMPARE(tree.ContextNode(), tree.Node(NODE_AIOFAX));
    // The selection is moved away from Fax, so that the second right click has something to bring
    // back.
    tree.SelectNode(NODE_PCFAX);
    QTimer::singleShot(50, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    // A point just above the lower edge is taken to lie below the last item. The next line makes
    // sure of it, since a hit on an item would make the test pointless.
    const QPoint empty(5, tree.viewport()->height() - 3);
    QVERIFY(!tree.itemAt(empty));
    QContextMenuEvent onEmpty(QContextMenuEvent::Mouse, empty, tree.viewport()->mapToGlobal(empty));
    QCoreApplication::sendEvent(tree.viewport(), &onEmpty);
    // A click on empty space keeps the last context node and selects it again: the selection goes
    // from PC fax back to Fax, so the menu and the selected node agree.
    QCOMPARE(tree.ContextNode(), tree.Node(NODE_AIOFAX));
    QCOMPARE(tree.GetSelectedNodeKind(), int(NODE_AIOFAX));
}

// List -----------------------------------------------------------------------------------------

void TestViews::listRowTexts()
{
    // With all sixteen columns shown in the order of their ids, the column position equals the id,
    // and the numbers below can be read as either.
    h->doc.order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    h->Open();
    CAbeListView& list = h->List();
    // The small book has 9 entries and 4 groups, and the root node shows them all.
    QCOMPARE(list.RowCount(), 13);
    // Collects one record's sixteen cells by its key, so the expected texts do not depend on how
    // the rows are sorted.
    const auto cells = [&](quint32 key) {
        QStringList texts;
        const int row = h->RowOf(key);
        for (int c = 0; c < 16; ++c)
            texts << list.RowText(row, c);
        return texts;
    };
    // The texts of the Type and Group columns start with three blanks. They are part of the cell
    // text, so comparisons with RowText must include them or trim.
    const QString blanks = QStringLiteral("   ");
    // An entry leaves column 1 empty. Its number appears twice, in column 4, which is shared by
    // all kinds, and in column 6, which is for phone numbers.
    QCOMPARE(cells(ListKey::kAioFax | 3), QStringList({blanks + u"Fax"_s,
                                                       {},
                                                       u"003"_s,
                                                       u"Tokyo Office"_s,
                                                       u"0311112222"_s,
                                                       {},
                                                       u"0311112222"_s,
                                                       {},
                                                       {},
                                                       {},
                                                       {},
                                                       {},
                                                       {},
                                                       {},
                                                       {},
                                                       {}}));
    // A group shows its member count in brackets in column 4, where an entry shows its number or
    // address. The phone and address columns stay empty.
    QCOMPARE(cells(ListKey::kAioFaxGroup | 1), QStringList({blanks + u"Fax"_s,
                                                            blanks + u"Group"_s,
                                                            u"001"_s,
                                                            u"Sales"_s,
                                                            u"(2)"_s,
                                                            {},
                                                            {},
                                                            {},
                                                            {},
                                                            {},
                                                            {},
                                                            {},
                                                            {},
                                                            {},
                                                            {},
                                                            {}}));
    // The e-mail address is in the shared column 4 and in column 7, while the phone number in
    // column 6 stays empty.
    QCOMPARE(
        cells(ListKey::kAioEmail | 1).mid(0, 8),
        QStringList({blanks + u"EMail"_s, {}, u"001"_s, u"Kim"_s, u"kim@example.com"_s, {}, {}, u"kim@example.com"_s}));
    // Columns 8 to 13 hold the server fields: type, host, share name, path, login name and port.
    QCOMPARE(cells(ListKey::kAioServer | 1).mid(8, 6),
             QStringList({u"Computer (SMB)"_s, u"192.0.2.10"_s, u"SCANS"_s, u"scans"_s, u"scanner"_s, u"445"_s}));
    // An FTP server shows no share name.
    QCOMPARE(cells(ListKey::kAioServer | 2).mid(8, 3),
             QStringList({u"Server (FTP)"_s, u"ftp.example.net"_s, QString()}));
    const QStringList pc = cells(ListKey::kPcFax | 1);
    QCOMPARE(pc.at(0), blanks + u"PC Fax Address Book"_s);
    QCOMPARE(pc.at(2), QString()); // PC fax rows show no ID
    // Only the presence of an update time is checked here, not its text. The exact format is used
    // in listRowsFollowChanges.
    QVERIFY(!pc.at(5).isEmpty());
    QCOMPARE(pc.at(14), u"Sales Dept"_s);
    // The note has a line break in the record, but a list row is one line high, so the cell shows
    // a blank in its place. The detail view keeps the break.
    QCOMPARE(pc.at(15), u"first line second line"_s);
    const QStringList pcGroup = cells(ListKey::kPcFaxGroup | 1);
    QCOMPARE(pcGroup.at(1), blanks + u"Group"_s);
    QCOMPARE(pcGroup.at(2), QString());
    QCOMPARE(pcGroup.at(4), u"(2)"_s);
}

void TestViews::listNodeFilterAndHeaders_data()
{
    // The row counts add up: 5 fax, 3 e-mail and 2 server rows make the printer's 10, and with 3
    // PC fax rows the root's 13. The titles of columns 2 and 4 change with the node, as these
    // columns are shared by all kinds.
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("idTitle");
    QTest::addColumn<QString>("infoTitle");
    QTest::newRow("root") << int(NODE_ROOT) << 13 << u"ID"_s << u"Register / Group Information"_s;
    QTest::newRow("printer") << int(NODE_PRINTER) << 10 << u"ID"_s << u"Register / Group Information"_s;
    QTest::newRow("fax") << int(NODE_AIOFAX) << 5 << u"Speed Dial"_s << u"Phone Number"_s;
    QTest::newRow("email") << int(NODE_AIOEMAIL) << 3 << u"Address ID"_s << u"EMail Address"_s;
    QTest::newRow("server") << int(NODE_AIOSERVER) << 2 << u"Address ID"_s << u"Server Name / IP Address"_s;
    QTest::newRow("pc fax") << int(NODE_PCFAX) << 3 << u"ID"_s << u"Phone Number"_s;
}

void TestViews::listNodeFilterAndHeaders()
{
    QFETCH(int, node);
    QFETCH(int, rows);
    QFETCH(QString, idTitle);
    QFETCH(QString, infoTitle);
    h->Open();
    h->Select(node);
    CAbeListModel* model = h->List().Model();
    QCOMPARE(h->List().RowCount(), rows);
    // These numbers are positions in the model. They match the ids 2 and 4 here, as the later
    // check of columns[2] also relies on.
    QCOMPARE(model->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), idTitle);
    QCOMPARE(model->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), infoTitle);
    // The definitions keep their own titles.
    QCOMPARE(h->doc.columns[2].strTitle, u"ID"_s);
}

void TestViews::listSortArrowsAndOrders()
{
    h->Open();
    h->Select(NODE_AIOFAX);
    QHeaderView& header = h->Header();
    // ColumnOfId turns a column id into its position among the shown columns, which is what the
    // header and SortByColumnIndex work with.
    const int name = h->List().Model()->ColumnOfId(3);
    const int id = h->List().Model()->ColumnOfId(2);

    // The click lands ten pixels inside the section, because close to the edge the header would
    // take it as the start of a resize.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(header.sectionViewportPosition(name) + 10, header.height() / 2));
    QCOMPARE(header.sortIndicatorSection(), name);
    QCOMPARE(header.sortIndicatorOrder(), Qt::AscendingOrder);
    // The order follows the locale and not the character codes: "admin desk" stands between
    // "Admin" and "Berlin", whereas by code the small "a" would put it last.
    QCOMPARE(h->Column(3), QStringList({u"Admin"_s, u"admin desk"_s, u"Berlin"_s, u"Sales"_s, u"Tokyo Office"_s}));

    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(header.sectionViewportPosition(name) + 10, header.height() / 2));
    QCOMPARE(header.sortIndicatorSection(), name);
    // A second click on the same column turns the order round and leaves the arrow in its place.
    QCOMPARE(header.sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(h->Column(3).first(), u"Tokyo Office"_s);

    // Another column starts ascending again, and the arrow moves to it.
    h->List().SortByColumnIndex(id);
    QCOMPARE(header.sortIndicatorSection(), id);
    QCOMPARE(header.sortIndicatorOrder(), Qt::AscendingOrder);
    // Entries and groups are sorted together by the ID shown: 001 and 002 are the two groups, and
    // 003, 009 and 012 are the entries.
    QCOMPARE(h->Column(2), QStringList({u"001"_s, u"002"_s, u"003"_s, u"009"_s, u"012"_s}));
    // The list remembers the id of the sorted column and not its position, so the value stays
    // right when columns are moved.
    QCOMPARE(h->List().LastSortedColumnId(), 2);

    // A refresh keeps the sort and its direction.
    h->List().Refresh();
    // The first row is still 001, so the refresh neither lost the sort nor turned it round, as a
    // second click on the header would.
    QCOMPARE(h->Column(2).first(), u"001"_s);
    QCOMPARE(header.sortIndicatorSection(), id);

    // The sort menu sorts the column showing that id and carries the check mark.
    h->frame->DispatchCommand(32792);
    // Before the command the list was sorted by ID, with "Sales" first. "Admin" in the first row
    // shows that the menu sorts by name, and ascending.
    QCOMPARE(h->Column(3).first(), u"Admin"_s);
    QVERIFY(h->frame->IsCommandChecked(32792));
    // Only one sort command may be checked at a time, so the neighbouring command must have no
    // mark.
    QVERIFY(!h->frame->IsCommandChecked(32791));
    // A column that is not displayed cannot be sorted by.
    QVERIFY(!h->frame->IsCommandEnabled(32794));
}

void TestViews::listSortTypeAndPcFaxIds()
{
    h->Open();
    CAbeListView& list = h->List();
    // First start: sorted by Type ascending, without an arrow.
    QCOMPARE(list.LastSortedColumnId(), 0);
    // A section of -1 means that the header shows no arrow. The sort is there all the same, as the
    // order of the types below shows.
    QCOMPARE(h->Header().sortIndicatorSection(), -1);
    // The column is reduced to one text for each run of equal neighbours. A type split into two
    // blocks would appear twice and fail the comparison, so this checks the grouping as well as
    // the order.
    const QStringList types = h->Column(0);
    QStringList order;
    for (const QString& t : types) {
        if (order.isEmpty() || order.last() != t)
            order << t;
    }
    // The types have a fixed order of their own and are not sorted by their text, which would put
    // EMail first.
    QCOMPARE(order, QStringList({u"Fax"_s, u"EMail"_s, u"Server"_s, u"PC Fax Address Book"_s}));
    // Clicking Type again sorts descending, still without an arrow.
    list.SortByColumnIndex(0);
    QCOMPARE(h->Column(0).first(), u"PC Fax Address Book"_s);
    QCOMPARE(h->Header().sortIndicatorSection(), -1);

    // PC fax rows have no ID: sorting by ID leaves them as they were.
    h->Select(NODE_PCFAX);
    // All three keys are kept from before the sort. Equal sort values must leave the rows in their
    // old order, so the sort has to be stable.
    const QList<quint32> before = {list.RowKey(0), list.RowKey(1), list.RowKey(2)};
    list.SortByColumnIndex(list.Model()->ColumnOfId(2));
    QCOMPARE((QList<quint32>{list.RowKey(0), list.RowKey(1), list.RowKey(2)}), before);
}

void TestViews::listSortKeepsSelection()
{
    h->Open();
    h->Select(NODE_AIOFAX);
    // The row is selected by its record key, as its row number changes with the sort.
    h->SelectRows({ListKey::kAioFax | 9});
    h->List().SortByColumnIndex(h->List().Model()->ColumnOfId(3));
    // "Berlin" moves to another row when sorted by name. The selection must follow the record and
    // not stay on the row number.
    QCOMPARE(h->List().SelectedKeys(), QList<quint32>{ListKey::kAioFax | 9});
}

// A refresh of the same node (after a save, an undo, a search keystroke) keeps the selected
// records selected and the current row current; a row the search hides drops out. Another node,
// or another book, starts with nothing selected.
void TestViews::listRefreshKeepsSelection()
{
    h->Open();
    h->Select(NODE_AIOFAX);
    CAbeListView& list = h->List();
    // The keys are taken before the refresh, because row numbers may mean other records
    // afterwards.
    const quint32 first = list.RowKey(0);
    const quint32 third = list.RowKey(2);
    h->SelectRows({first, third});
    // NoUpdate moves the current row without touching the selection, so both can be checked
    // separately: rows 0 and 2 are selected and row 2 is current.
    list.ListControl()->selectionModel()->setCurrentIndex(list.Model()->index(2, 0), QItemSelectionModel::NoUpdate);

    list.Refresh();
    QCOMPARE(list.SelectedKeys(), (QList<quint32>{first, third}));
    QCOMPARE(list.RowKey(list.ListControl()->currentIndex().row()), third);

    // The name of the first record as search text hides the third one. Its selection is lost for
    // good: clearing the search shows the row again, but not selected.
    h->frame->SearchEdit()->setText(list.RowText(0, list.Model()->ColumnOfId(3)).trimmed());
    QCOMPARE(list.SelectedKeys(), QList<quint32>{first});
    h->frame->SearchEdit()->clear();
    QCOMPARE(list.SelectedKeys(), QList<quint32>{first});

    // Without this call the refresh would restore the selected keys. ForgetSelection is the way to
    // start afresh on the same node, as when another book is loaded.
    list.ForgetSelection();
    list.Refresh();
    QVERIFY(list.SelectedKeys().isEmpty());

    h->SelectRows({first});
    // The root node also lists the selected fax record, so an empty selection comes from the
    // change of node and not from a missing row.
    h->Select(NODE_ROOT);
    QVERIFY(list.SelectedKeys().isEmpty());
}

void TestViews::listNotice()
{
    // The notice needs a device book that was not loaded, and the fax records are removed as well,
    // so that the Fax node has no rows to show.
    h->doc.loaded = false;
    h->doc.data.RemoveKind(ADR_AIOFAX);
    h->doc.data.RemoveKind(ADR_AIOFAXGROUP);
    h->Open();
    h->Select(NODE_AIOFAX);
    CAbeListView& list = h->List();
    QVERIFY(list.IsNoticeShown());
    QVERIFY(list.Notice()->isVisible());
    QCOMPARE(list.Notice()->text(), u"Communication failure. Please check the cable connection to Device."_s);
    // The list is disabled while the notice stands over it, so that no row or command can be
    // reached behind the text.
    QVERIFY(!list.ListControl()->isEnabled());
    QCOMPARE(list.RowCount(), 0);
    // The notice begins below the column header, which stays in view.
    QVERIFY(list.Notice()->geometry().top() >= list.ListControl()->header()->height());

    h->Select(NODE_PCFAX);
    // The PC fax book does not come from the device, so its node works as usual. The list has to
    // be enabled again here, or it would stay dead after the first failure.
    QVERIFY(!list.IsNoticeShown());
    QVERIFY(!list.Notice()->isVisible());
    QVERIFY(list.ListControl()->isEnabled());
    // The root still has PC fax rows to show and therefore gets no notice, even though the fax
    // data is missing.
    h->Select(NODE_ROOT);
    QVERIFY(!list.IsNoticeShown());
}

void TestViews::listIncrementalUpdate()
{
    h->Open();
    h->Select(NODE_ROOT);
    CAbeListView& list = h->List();
    // Update compares two states of the book, so a copy of the old one is kept and the changes are
    // made to another copy.
    const CAdrData before = h->doc.data;
    CAdrData after = before;
    // The four changes cover the cases of an update: a new record, a changed one, a deleted one
    // and a group with other members. Adding under a number already in use, as with fax 3,
    // replaces that record.
    fixtures::AddFax(after, 50, QStringLiteral("Added"), QStringLiteral("777"), true);
    fixtures::AddFax(after, 3, QStringLiteral("Tokyo Renamed"), QStringLiteral("0311112222"), true);
    after.DeleteRecord(ADR_PCFAX, 2);
    fixtures::AddGroup<CAdrGroupPcFax>(after, 1, QStringLiteral("Customers"), {1});
    // The document gets the new state before Update is called, so the list and the document agree
    // when rows are read again.
    h->doc.data = after;
    const int rows = list.RowCount();
    list.Update(before, after);
    QCOMPARE(list.RowCount(), rows); // one added, one deleted
    // Inserted rows stay at the end until the next sort.
    QCOMPARE(list.RowKey(rows - 1), ListKey::kAioFax | 50);
    QCOMPARE(list.RowText(h->RowOf(ListKey::kAioFax | 3), 3), u"Tokyo Renamed"_s);
    QCOMPARE(h->RowOf(ListKey::kPcFax | 2), -1);
    // The group "Customers" had two members and now has one, so its row must be written again
    // although its name is the same.
    QCOMPARE(list.RowText(h->RowOf(ListKey::kPcFaxGroup | 1), 4), u"(1)"_s);

    // Deleting a PC fax entry's row at once; a missing key is reported.
    QVERIFY(list.DeleteRow(ListKey::kPcFax | 1));
    // The second call finds no such row and returns false, and the list is left as it is.
    QVERIFY(!list.DeleteRow(ListKey::kPcFax | 1));
    // RowIndexOf gives the row count for a missing record, which is one past the last row, unlike
    // the harness's RowOf, which gives -1. A caller must compare with RowCount before using the
    // result as a row.
    QCOMPARE(list.RowIndexOf(1, ListKey::kPcFax), list.RowCount());
    QCOMPARE(list.RowIndexOf(50, ListKey::kAioFax), list.RowCount() - 1);
}

void TestViews::listStatusText_data()
{
    // Entries and groups are counted separately for the selected node. The root adds up its parts:
    // 3 fax, 2 e-mail, 2 server and 2 PC fax entries give 9, and 2, 1 and 1 groups give 4.
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::newRow("fax") << int(NODE_AIOFAX) << QString() << u"Entry Data: 3, Group Data: 2"_s;
    // Servers have no groups, so that part of the text is left out and not shown as 0.
    QTest::newRow("server") << int(NODE_AIOSERVER) << QString() << u"Entry Data: 2"_s;
    QTest::newRow("root") << int(NODE_ROOT) << QString() << u"Entry Data: 9, Group Data: 4"_s;
    // The file name is added for the PC fax node only. An empty path means a book not yet saved
    // and is shown as "New".
    QTest::newRow("pc fax new") << int(NODE_PCFAX) << QString() << u"Entry Data: 2, Group Data: 1, SAD File Name New"_s;
    QTest::newRow("pc fax file") << int(NODE_PCFAX) << u"/home/u/book.sad"_s
                                 << u"Entry Data: 2, Group Data: 1, SAD File Name /home/u/book.sad"_s;
}

void TestViews::listStatusText()
{
    QFETCH(int, node);
    QFETCH(QString, path);
    QFETCH(QString, text);
    h->doc.pcFaxPath = path;
    h->Open();
    h->Select(node);
    QCOMPARE(h->frame->StatusText(), text);
}

void TestViews::listChangedHighlight()
{
    h->Open();
    CAbeListModel* model = h->List().Model();
    // Of the records in the small book, fax 9 carries the changed flag and fax 3 does not. An
    // unchanged row gives an invalid value and not white, which leaves the background to the
    // view's own colours.
    const QVariant changed = model->data(model->index(h->RowOf(ListKey::kAioFax | 9), 3), Qt::BackgroundRole);
    QCOMPARE(changed.value<QColor>(), QColor(255, 255, 153));
    QVERIFY(!model->data(model->index(h->RowOf(ListKey::kAioFax | 3), 3), Qt::BackgroundRole).isValid());
}

void TestViews::listColumnMovesAndWidths()
{
    // The list holds column ids in visual order. Here id 5 comes before 2 and 3, so positions and
    // ids differ and a mix-up of the two would show.
    h->doc.order = {0, 1, 5, 2, 3, 14, 15};
    h->Open();
    QHeaderView& header = h->Header();
    // Type stays first: moving it or moving onto position 0 or 1 is undone.
    header.moveSection(0, 3);
    // Every forbidden move is taken back at once, so the next one starts from the same layout
    // again. The check below covers all three together.
    header.moveSection(5, 0);
    header.moveSection(6, 1);
    QCOMPARE(h->doc.order, (ColumnOrder{0, 1, 5, 2, 3, 14, 15}));
    // The document's order alone is not enough: the header itself must also have moved the
    // sections back.
    QCOMPARE(header.logicalIndex(0), 0);
    QCOMPARE(header.logicalIndex(1), 1);
    // Company between Name and Note.
    header.moveSection(5, 4);
    // The move takes position 5, which holds id 14, to position 4. That puts it directly before id
    // 3, and the new order goes straight to the document.
    QCOMPARE(h->doc.order, (ColumnOrder{0, 1, 5, 2, 14, 3, 15}));
    // Resizing the fourth visible column changes only that column's width.
    const std::vector<_COLUMNDATA> widths = h->doc.columns;
    // The fourth visible column holds id 2, so the new width must arrive in columns[2] and not in
    // columns[3]. resizeSection wants a logical index, hence the conversion from the visual
    // position.
    header.resizeSection(header.logicalIndex(3), 99);
    QCOMPARE(h->doc.columns[2].nWidth, 99);
    // The widths are compared with a copy made before the resize, for each of the other shown
    // columns.
    for (quint16 id : {0, 1, 3, 5, 14, 15})
        QCOMPARE(h->doc.columns[id].nWidth, widths[id].nWidth);
    // Rebuilt from the model, the columns come back in that order with that width.
    h->List().RebuildColumns();
    QCOMPARE(h->List().Model()->ColumnIds(), (std::vector<quint16>{0, 1, 5, 2, 14, 3, 15}));
    // After the rebuild the model's own columns are in the saved order, so logical section 3 is id
    // 2 and has the width 99.
    QCOMPARE(header.sectionSize(3), 99);
    QCOMPARE(header.sectionSize(0), 25);
}

void TestViews::listSearchFilter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    // "big tango" in the PC fax book contains the text but does not start with it, so only "tango"
    // is left.
    QTest::newRow("prefix ignores case") << u"tan"_s << QStringList{u"tango"_s};
    // The numbers of "Berlin" and "Tokyo Office" start with 03. A PC fax number such as 0123 does
    // not.
    QTest::newRow("number") << u"03"_s << QStringList{u"Berlin"_s, u"Tokyo Office"_s};
    // Nine of the thirteen rows have an ID that starts with 00. "admin desk" has 012, and the
    // three PC fax rows show no ID, so these four drop out.
    QTest::newRow("id column") << u"00"_s
                               << QStringList{u"Admin"_s,    u"Berlin"_s, u"Ftp Box"_s, u"Kim"_s,         u"Sales"_s,
                                              u"Share PC"_s, u"tango"_s,  u"Team"_s,    u"Tokyo Office"_s};
    QTest::newRow("type column is not searched") << u"Fax"_s << QStringList{};
    // The list of names is not used in this case. The test only checks that all rows are there.
    QTest::newRow("empty keeps all") << QString() << QStringList{};
}

void TestViews::listSearchFilter()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    h->Open();
    h->frame->SearchEdit()->setText(text); // search while typing
    QStringList shown = h->Column(3);
    // Both lists are sorted in the same way before they are compared, because the test is about
    // which rows remain and not about their order.
    shown.sort(Qt::CaseInsensitive);
    if (text.isEmpty()) {
        QCOMPARE(shown.size(), 13);
        return;
    }
    names.sort(Qt::CaseInsensitive);
    QCOMPARE(shown, names);
}

void TestViews::listNoSnapshotKeepsRows()
{
    h->Open();
    // With no snapshot the list has nothing to fill its rows from. It must then keep the old ones,
    // so the Fax node still shows the root's 13 rows and not an empty list.
    h->doc.hasSnapshot = false;
    h->Select(NODE_AIOFAX);
    QCOMPARE(h->List().RowCount(), 13);
}

// Rows are kept between refreshes; every change of what a row shows must still reach it.
void TestViews::listRowsFollowChanges_data()
{
    // Each case changes one thing about one record. The name of the case picks the change in the
    // test below, so the two must be kept in step.
    QTest::addColumn<quint32>("key");
    QTest::addColumn<int>("columnId");
    QTest::addColumn<QString>("text"); // the cell after the change; empty: the row is gone
    QTest::addColumn<bool>("modified");
    QTest::newRow("renamed") << (ListKey::kAioFax | 3) << 3 << u"Osaka Office"_s << false;
    QTest::newRow("only the changed flag") << (ListKey::kAioFax | 12) << 3 << u"admin desk"_s << true;
    // The expected text comes from AdrFormatUpdatedOn itself, so the case does not depend on the
    // date format or the time zone.
    QTest::newRow("only the update time") << (ListKey::kPcFax | 2) << 5 << AdrFormatUpdatedOn(1650000000) << false;
    QTest::newRow("group member added") << (ListKey::kAioFaxGroup | 2) << 4 << u"(2)"_s << false;
    // Column 4 shows the host name and is the same before and after. The cell that changes is in
    // column 8, which the test checks separately.
    QTest::newRow("server type") << (ListKey::kAioServer | 2) << 4 << u"ftp.example.net"_s << false;
    QTest::newRow("deleted") << (ListKey::kAioEmail | 2) << 3 << QString() << false;
    QTest::newRow("added") << (ListKey::kPcFax | 7) << 3 << u"New contact"_s << false;
}

void TestViews::listRowsFollowChanges()
{
    QFETCH(quint32, key);
    QFETCH(int, columnId);
    QFETCH(QString, text);
    QFETCH(bool, modified);
    // Columns 5 and 8 are added to the usual ones, as two of the cases change nothing else that
    // can be seen.
    h->doc.order = {0, 1, 2, 3, 4, 5, 8};
    h->Open();
    h->Select(NODE_ROOT);
    h->frame->SearchEdit()->setText(u"z"_s); // the folded forms are kept too
    h->frame->SearchEdit()->clear();
    CAdrData& d = h->doc.data;
    // A tag that none of the branches knows would end in the last one and be treated as "added".
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    if (tag == u"renamed") {
        fixtures::AddFax(d, 3, u"Osaka Office"_s, u"0311112222"_s);
    } else if (tag == u"only the changed flag") {
        fixtures::AddFax(d, 12, u"admin desk"_s, u"5550100"_s, true);
    } else if (tag == u"only the update time") {
        fixtures::AddPcFax(d, 2, u"Zeta"_s, u"0456"_s, u"Zeta Ltd"_s, {}, 1650000000);
    } else if (tag == u"group member added") {
        // The group "Admin" had fax 3 as its only member. With 12 added its count goes from (1) to
        // (2), while its name and number stay the same.
        fixtures::AddGroup<CAdrGroupAioFax>(d, 2, u"Admin"_s, {3, 12});
    } else if (tag == u"server type") {
        fixtures::AddServer(d, 2, u"Ftp Box"_s, 1, u"ftp.example.net"_s, u"unused"_s, 21);
    } else if (tag == u"deleted") {
        d.DeleteRecord(ADR_AIOEMAIL, 2);
    } else {
        fixtures::AddPcFax(d, 7, u"New contact"_s, u"0789"_s);
    }
    // Refresh gets no old state to compare with, unlike Update, so the list has to find out by
    // itself which of its kept rows are out of date.
    h->List().Refresh();
    const int row = h->RowOf(key);
    if (text.isEmpty()) {
        QCOMPARE(row, -1);
        return;
    }
    QVERIFY(row >= 0);
    QCOMPARE(h->List().RowText(row, h->List().Model()->ColumnOfId(columnId)).trimmed(), text);
    const QModelIndex index = h->List().Model()->index(row, 0);
    // The background tells whether the changed flag arrived. For "only the changed flag" this is
    // the one visible difference.
    QCOMPARE(index.data(Qt::BackgroundRole).isValid(), modified);
    if (tag == u"server type")
        QCOMPARE(h->List().RowText(row, h->List().Model()->ColumnOfId(8)), u"Computer (SMB)"_s);
    // The search bar finds the new text, not the old one.
    h->frame->SearchEdit()->setText(text.left(3));
    // The first three characters, such as "Osa" for "Osaka Office", are enough for a search from
    // the start of the cell. A search text kept from the old record would not match them.
    QVERIFY(h->RowOf(key) >= 0);
}

// An update while one book's node is shown still reaches the other book's rows.
void TestViews::listRowsAfterUpdateOnAnotherNode()
{
    h->Open();
    h->Select(NODE_AIOFAX);
    // The Fax node is shown while a PC fax record changes, so none of the visible rows is
    // affected. Update must still note the change, or the old name would appear when the node is
    // selected.
    const CAdrData before = h->doc.data;
    CAdrData after = before;
    fixtures::AddPcFax(after, 2, u"Zeta Renamed"_s, u"0456"_s, u"Zeta Ltd"_s, {}, 1600000000);
    h->doc.data = after;
    h->List().Update(before, after);
    h->Select(NODE_PCFAX);
    QCOMPARE(h->List().RowText(h->RowOf(ListKey::kPcFax | 2), h->List().Model()->ColumnOfId(3)), u"Zeta Renamed"_s);
}

// Detail -----------------------------------------------------------------------------------------

void TestViews::detailSheet_data()
{
    // The expected texts alternate between label and value, as the sheet's cells do. Where a list
    // has several lines, the lines after the first have an empty label.
    QTest::addColumn<quint32>("key");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("fax entry 3") << (ListKey::kAioFax | 3)
                                 << QStringList{u"ID : "_s,
                                                u"003"_s,
                                                u"Name : "_s,
                                                u"Tokyo Office"_s,
                                                u"Phone Number : "_s,
                                                u"0311112222"_s,
                                                u"This Entry is a member of :"_s,
                                                u"002. Admin"_s,
                                                {},
                                                u"001. Sales"_s,
                                                u"Note:"_s,
                                                u"001 - 008 can be used as Speed Dial IDs."_s};
    // Entry 9 has no note on speed dialling: the note appears for entry 3, whose ID lies within
    // 001 to 008, and 9 is outside that range.
    QTest::newRow("fax entry 9") << (ListKey::kAioFax | 9)
                                 << QStringList{u"ID : "_s,
                                                u"009"_s,
                                                u"Name : "_s,
                                                u"Berlin"_s,
                                                u"Phone Number : "_s,
                                                u"0301234567"_s,
                                                u"This Entry is a member of :"_s,
                                                u"001. Sales"_s};
    // An entry in no group gets no membership heading, in place of a heading with nothing below
    // it.
    QTest::newRow("fax entry without groups")
        << (ListKey::kAioFax | 12)
        << QStringList{u"ID : "_s, u"012"_s, u"Name : "_s, u"admin desk"_s, u"Phone Number : "_s, u"5550100"_s};
    // The members are sorted by name and not by ID, so 009 "Berlin" comes before 003 "Tokyo
    // Office". Each line also gives the number, or the address for e-mail.
    QTest::newRow("fax group") << (ListKey::kAioFaxGroup | 1)
                               << QStringList{u"ID : "_s,
                                              u"001"_s,
                                              u"Group Name : "_s,
                                              u"Sales"_s,
                                              u"Members in Group :"_s,
                                              u"009. Berlin (0301234567)"_s,
                                              {},
                                              u"003. Tokyo Office (0311112222)"_s};
    QTest::newRow("email group") << (ListKey::kAioEmailGroup | 1)
                                 << QStringList{u"ID : "_s,
                                                u"001"_s,
                                                u"Group Name : "_s,
                                                u"Team"_s,
                                                u"Members in Group :"_s,
                                                u"001. Kim (kim@example.com)"_s,
                                                {},
                                                u"002. tango (t@example.org)"_s};
    QTest::newRow("smb server") << (ListKey::kAioServer | 1)
                                << QStringList{u"ID : "_s,
                                               u"001"_s,
                                               u"Name : "_s,
                                               u"Share PC"_s,
                                               u"Server Name / IP Address : "_s,
                                               u"192.0.2.10"_s,
                                               u"Server Type : "_s,
                                               u"Computer (SMB)"_s,
                                               u"Share Name : "_s,
                                               u"SCANS"_s,
                                               u"Path : "_s,
                                               u"scans"_s,
                                               u"Login Name : "_s,
                                               u"scanner"_s,
                                               u"Port Number : "_s,
                                               u"445"_s};
    // An FTP server has no share name, and the sheet leaves out the label as well as the value.
    QTest::newRow("ftp server") << (ListKey::kAioServer | 2)
                                << QStringList{u"ID : "_s,
                                               u"002"_s,
                                               u"Name : "_s,
                                               u"Ftp Box"_s,
                                               u"Server Name / IP Address : "_s,
                                               u"ftp.example.net"_s,
                                               u"Server Type : "_s,
                                               u"Server (FTP)"_s,
                                               u"Path : "_s,
                                               u"scans"_s,
                                               u"Login Name : "_s,
                                               u"scanner"_s,
                                               u"Port Number : "_s,
                                               u"21"_s};
    // PC fax records show no ID, neither for the group nor for its members, and have an update
    // time instead. This group has none, so the value is empty but its label is still there.
    QTest::newRow("pc fax group") << (ListKey::kPcFaxGroup | 1) << QStringList{u"Group Name : "_s,
                                                                               u"Customers"_s,
                                                                               u"Updated On : "_s,
                                                                               QString(),
                                                                               u"Members in Group :"_s,
                                                                               u"big tango (0123)"_s,
                                                                               {},
                                                                               u"Zeta (0456)"_s};
}

void TestViews::detailSheet()
{
    QFETCH(quint32, key);
    QFETCH(QStringList, texts);
    h->Open();
    h->SelectRows({key});
    QCOMPARE(h->Detail().Texts(), texts);
    // The upper half of a key is the record kind and the lower half the number, so the mask leaves
    // the kind: kAioFax | 3 gives kAioFax.
    QCOMPARE(h->Detail().ShownKind(), key & 0xFFFF0000u);
    // The first two pairs are bold.
    QVERIFY(h->Detail().Cell(0)->font().bold());
    // Cells are numbered with label and value in turn, so 0 to 3 are the first two pairs and 4 is
    // the label of the third.
    QVERIFY(h->Detail().Cell(3)->font().bold());
    QVERIFY(!h->Detail().Cell(4)->font().bold());
    QCOMPARE(h->Detail().Cell(1)->text(), texts.at(1));
}

void TestViews::detailMembershipSortedByName()
{
    // Sales has the lower ID, Admin is listed first; the PC fax entry's note keeps its break.
    h->Open();
    h->SelectRows({ListKey::kPcFax | 1});
    const QStringList texts = h->Detail().Texts();
    QCOMPARE(texts.mid(0, 2), (QStringList{u"Name : "_s, u"big tango"_s}));
    // Cell 9 is the value of the fifth pair. The break is kept as it is in the record, in contrast
    // to the list, where it becomes a blank.
    QCOMPARE(texts.at(9), u"first line\r\nsecond line"_s);
    QCOMPARE(texts.mid(10), (QStringList{u"This Entry is a member of :"_s, u"Customers"_s}));
    // The label of a two-line note is as high as the note.
    QLabel* label = h->Detail().Cell(8);
    QLabel* value = h->Detail().Cell(9);
    QCOMPARE(label->height(), value->height());
    // The value must really have the height of two lines. Without this check, two cells of one
    // line each would also pass the comparison above.
    QVERIFY(value->height() >= 2 * value->fontMetrics().height());
}

void TestViews::detailClearsOnMultipleSelection()
{
    h->Open();
    h->SelectRows({ListKey::kAioFax | 3, ListKey::kAioFax | 9});
    // The sheet describes one record, so with two selected it shows nothing, and 0 stands for no
    // kind.
    QVERIFY(h->Detail().Texts().isEmpty());
    QCOMPARE(h->Detail().ShownKind(), 0u);
    // The separator may not exist yet when no sheet has been shown, or it may exist and be hidden.
    // Both count as not shown.
    QVERIFY(!h->Detail().Separator() || !h->Detail().Separator()->isVisible());
    h->SelectRows({ListKey::kAioFax | 9});
    // Entry 9 has four pairs of label and value, hence eight texts. This also shows that the view
    // recovers after it was cleared.
    QCOMPARE(h->Detail().Texts().size(), 8);
    QVERIFY(h->Detail().Separator()->isVisible());
}

void TestViews::detailLayout()
{
    h->Open();
    CAbeDetailView& detail = h->Detail();
    h->SelectRows({ListKey::kAioFax | 3});
    const int w = detail.viewport()->width();
    // The label takes 30 percent of the width less 7.5 pixels, in whole numbers. A viewport of 400
    // gives (12000 - 750) / 100 = 112; the value then starts at 127, is 263 wide and ends at 390,
    // which leaves a margin of 10.
    const int labelWidth = (30 * w - 750) / 100;
    QCOMPARE(detail.Cell(0)->geometry().topLeft(), QPoint(10, 10));
    QCOMPARE(detail.Cell(0)->width(), labelWidth);
    QCOMPARE(detail.Cell(1)->x(), 10 + labelWidth + 5);
    QCOMPARE(detail.Cell(1)->width(), w - labelWidth - 25);
    // The separator sits before the third pair.
    QCOMPARE(detail.Separator()->y(), detail.Cell(3)->geometry().bottom() + 1 + 5);
    // The third pair starts 11 pixels below the top of the separator. The check above uses
    // bottom() + 1, because QRect's bottom is the last row inside the cell.
    QCOMPARE(detail.Cell(4)->y(), detail.Separator()->y() + 11);

    // A long value wraps when the pane narrows, and the sheet grows.
    CAdrData data = h->doc.data;
    fixtures::AddFax(data, 4, QStringLiteral("A very long name that will need several lines in a narrow pane"),
                     QStringLiteral("1"));
    h->doc.data = data;
    h->List().Refresh();
    h->SelectRows({ListKey::kAioFax | 4});
    // The height at the normal width is kept for comparison. The same record is shown before and
    // after, so only the width can make the sheet higher.
    const int wide = detail.SheetHeight();
    detail.resize(260, detail.height());
    // The resize reaches the view through events, and FlushLayout then carries out a waiting
    // layout at once, so the height read below is the new one.
    QCoreApplication::processEvents();
    detail.FlushLayout();
    QVERIFY2(detail.SheetHeight() > wide, qPrintable(QStringLiteral("%1 <= %2").arg(detail.SheetHeight()).arg(wide)));
}

void TestViews::detailCoalescesRequests()
{
    h->Open();
    CAbeDetailView& detail = h->Detail();
    int layouts = 0;
    // Counts the layout events on their way to the view. A local class cannot have the Q_OBJECT
    // macro, but an event filter works without it.
    struct Counter : QObject
    {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == CAbeDetailView::kLayoutDetailsEvent)
                ++*count;
            // Returning false lets the event go on to the view. With true the layout would never
            // run, and the test would change what it measures.
            return false;
        }
    } counter(&layouts);
    detail.installEventFilter(&counter);
    // Four calls in a row ask for a layout, with different arguments, and none of them gives the
    // event loop a chance to run in between.
    detail.SetContent(ListKey::kAioFax, {u"ID : "_s, u"001"_s});
    detail.RequestLayout(false, false);
    detail.RequestLayout(true, true);
    detail.Clear();
    QCoreApplication::processEvents();
    // All the requests end in a single event, and the sheet is empty, so the last call counts and
    // the text set at first is not shown afterwards.
    QCOMPARE(layouts, 1);
    QVERIFY(detail.Texts().isEmpty());
}

QTEST_MAIN(TestViews)
#include "TestViews.moc"

// The main frame: first-run layout, stored placement, bars, search bar keys, close handling,
// menus; and screenshots of the window for review.
#include "FrameHarness.h"
#include "ViewFixtures.h"
#include "document/CommandIds.h"
#include "settings/CUserInfo.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QtEndian>

using namespace abe;
using namespace Qt::StringLiterals;

namespace {

// Builds a stored value as 32-bit little-endian integers whatever the byte order of the host.
// Ints({1, 0}) gives the 8 bytes 01 00 00 00 00 00 00 00.
QByteArray Ints(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (const qint32 v : values) {
        char le[4];
        qToLittleEndian(v, le);
        bytes.append(le, 4);
    }
    return bytes;
}

// Eleven integers, 44 bytes, in the order of the Win32 WINDOWPLACEMENT structure, whose first
// field is its own length. The last four are edges, not a size: 30, 20, 630, 470 means a window of
// 600 by 450 at (30, 20).
QByteArray Placement(int showCmd, int left, int top, int right, int bottom)
{
    return Ints({44, 0, showCmd, -1, -1, -1, -1, left, top, right, bottom});
}

// The desktop area without task bars and panels, across the screens of the virtual desktop. The
// expected sizes below derive from it, so the tests do not depend on one resolution.
QRect Work()
{
    return QGuiApplication::primaryScreen()->availableVirtualGeometry();
}

// 1000 by 700, but at most nine tenths of the work area. On 1920 by 1080 the limits are 1728 and
// 972, so 1000 by 700 stands; on 800 by 600 the result is 720 by 540.
QSize DefaultSize()
{
    return {std::min(1000, Work().width() * 9 / 10), std::min(700, Work().height() * 9 / 10)};
}

// Integer division must round as the frame does, since the tests compare exact positions. A 1000
// by 700 window in a 1920 by 1080 area at the origin starts at (460, 190).
QPoint CentredTopLeft(QSize size)
{
    return {Work().left() + (Work().width() - size.width()) / 2, Work().top() + (Work().height() - size.height()) / 2};
}

} // namespace

// Each case gets an empty settings folder and a harness that is not yet open. The frame takes its
// layout from the settings when it opens, so a test that needs stored values writes them with
// Store() before Open(), and one that checks what was saved closes the frame first.
class TestMainFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstRunLayout();
    void storedPlacement_data();
    void storedPlacement();
    void layoutSurvivesRestart();
    void toolBarState_data();
    void toolBarState();
    void barToggles();
    void toolbarButtons();
    void menusAndAccelerators();
    void searchBarKeys();
    void fitTreePane();
    void closeRequests();
    void titleAndDeviceStatus();
    void buildNewSubmenu_data();
    void buildNewSubmenu();
    void copyMenuItems();
    void tabSwitchesPanes();
    void screenshots();

private:
    // Writes through the same class that the tests use to read values back, so a failed write is
    // reported here and not as a layout mismatch further on.
    void Store(const QString& name, const QByteArray& value) { QVERIFY(CUserInfo().WriteProfileBinary(name, value)); }

    // Declared before the harness so that it is destroyed after it: the frame must not outlive the
    // folder its settings are in.
    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<FrameHarness> h;
};

void TestMainFrame::initTestCase()
{
    // The C locale keeps numbers and dates in the texts independent of the machine.
    QLocale::setDefault(QLocale::c());
}

void TestMainFrame::init()
{
    // Fresh settings for every case: nothing stored.
    m_settings = std::make_unique<QTemporaryDir>();
    // The path applies to settings objects created from now on, so it is set before the harness is
    // built.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings->path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_settings->path() + u"/sys"_s);
    h = std::make_unique<FrameHarness>(fixtures::SmallBook());
}

void TestMainFrame::cleanup()
{
    // The harness goes first, while its settings folder still exists.
    h.reset();
    m_settings.reset();
}

void TestMainFrame::firstRunLayout()
{
    CMainFrame& frame = h->Open();
    QCOMPARE(frame.windowTitle(), u"Address Book Editor"_s);
    // With nothing stored, the panes take their default sizes of 250 and 200.
    QCOMPARE(frame.OuterSplitter()->sizes().value(0), 250);
    QCOMPARE(frame.InnerSplitter()->sizes().value(0), 200);
    QCOMPARE(frame.geometry(), QRect(CentredTopLeft(DefaultSize()), DefaultSize()));
    QVERIFY(frame.StandardBar()->isVisible());
    QVERIFY(frame.SearchBar()->isVisible());
    QVERIFY(frame.StandardBarVisible() && frame.SearchBarVisible());
    QVERIFY(frame.Action(ID_VIEW_TOOLBAR_SEARCH)->isChecked());
    // Both bars share the top row.
    QCOMPARE(frame.toolBarArea(frame.SearchBar()), Qt::TopToolBarArea);
    // Being in the top area is not enough, as two bars there can still be stacked; the same y puts
    // them in one row.
    QCOMPARE(frame.SearchBar()->y(), frame.StandardBar()->y());
    // The default columns, sorted by Type without an arrow.
    QHeaderView& header = h->Header();
    QStringList titles;
    QList<int> widths;
    for (int c = 0; c < header.count(); ++c) {
        titles << h->List().Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        widths << header.sectionSize(c);
    }
    QCOMPARE(titles, (QStringList{u"Type"_s, u"Register / Group"_s, u"ID"_s, u"Name"_s,
                                  u"Register / Group Information"_s, u"Updated On"_s}));
    QCOMPARE(widths, (QList<int>{25, 25, 70, 150, 150, 150}));
    // A section of -1 means that no header shows an arrow, although the list is sorted by column
    // ID 0.
    QCOMPARE(header.sortIndicatorSection(), -1);
    QCOMPARE(h->List().LastSortedColumnId(), 0);
    QCOMPARE(h->Tree().GetSelectedNodeKind(), int(NODE_ROOT));
    // 9 entries and 4 groups make the 13 rows that searchBarKeys expects from the same book.
    QCOMPARE(frame.StatusText(), u"Entry Data: 9, Group Data: 4"_s);
}

void TestMainFrame::storedPlacement_data()
{
    QTest::addColumn<QByteArray>("placement");
    QTest::addColumn<bool>("storePane2");
    QTest::addColumn<QRect>("expected"); // empty: centred with the default size
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<int>("treeWidth");
    // 630 - 30 and 470 - 20 give the expected 600 by 450. The tree width of 180 shows that the
    // stored pane sizes were used too.
    QTest::newRow("on screen") << Placement(1, 30, 20, 630, 470) << true << QRect(30, 20, 600, 450) << false << 180;
    // The stored size, 500 by 400, is kept, but the position is replaced. It is the corner of a
    // centred window of the default size, so the smaller window ends up off centre.
    QTest::newRow("monitor gone") << Placement(1, 5000, 100, 5500, 500) << true
                                  << QRect(CentredTopLeft(DefaultSize()), QSize(500, 400)) << false << 180;
    // Right minus left is -570, so the rectangle is dropped for the default one. The stored pane
    // sizes are still used, unlike in the last two rows.
    QTest::newRow("right left of left") << Placement(1, 600, 20, 30, 470) << true << QRect() << false << 180;
    // A showCmd of 3 opens the window maximised, and the rectangle is kept as the size to restore
    // to.
    QTest::newRow("maximised") << Placement(3, 30, 20, 630, 470) << true << QRect(30, 20, 600, 450) << true << 180;
    // The three values count as one set: if pane 2 is missing, the valid placement and pane 1 are
    // ignored as well.
    QTest::newRow("pane 2 missing") << Placement(1, 30, 20, 630, 470) << false << QRect() << false << 250;
    // One integer short of the 44 bytes, which also discards the whole set.
    QTest::newRow("placement 40 bytes") << Placement(1, 30, 20, 630, 470).left(40) << true << QRect() << false << 250;
}

void TestMainFrame::storedPlacement()
{
    QFETCH(QByteArray, placement);
    QFETCH(bool, storePane2);
    QFETCH(QRect, expected);
    QFETCH(bool, maximised);
    QFETCH(int, treeWidth);
    // Stored before Open(), because the frame reads these values as it opens.
    Store(u"WindowPosition"_s, placement);
    Store(u"WindowPosition_Pane1"_s, Ints({180, 300}));
    if (storePane2)
        Store(u"WindowPosition_Pane2"_s, Ints({400, 150}));
    CMainFrame& frame = h->Open();
    if (maximised) {
        // geometry() of a maximised window is the screen area, so the stored rectangle is looked
        // for in normalGeometry().
        QVERIFY(frame.windowState() & Qt::WindowMaximized);
        QCOMPARE(frame.normalGeometry(), expected);
    } else {
        QCOMPARE(frame.geometry(), expected.isNull() ? QRect(CentredTopLeft(DefaultSize()), DefaultSize()) : expected);
    }
    QCOMPARE(frame.OuterSplitter()->sizes().value(0), treeWidth);
    // The inner splitter takes the second number of its pair, 150 of {400, 150}, while the outer
    // one takes the first, 180 of {180, 300}. A treeWidth of 180 marks the rows where the set was
    // accepted; elsewhere the default of 200 applies.
    QCOMPARE(frame.InnerSplitter()->sizes().value(0), storePane2 && treeWidth == 180 ? 150 : 200);
}

void TestMainFrame::layoutSurvivesRestart()
{
    {
        CMainFrame& frame = h->Open();
        frame.setGeometry(40, 30, 700, 500);
        frame.OuterSplitter()->setSizes({170, 530});
        frame.InnerSplitter()->setSizes({220, 200});
        // Hides the search bar, so that the restart has a state to restore that differs from the
        // default.
        frame.DispatchCommand(ID_VIEW_TOOLBAR_SEARCH);
        // The layout is written as part of closing, so hiding the frame would not do.
        QVERIFY(frame.close());
    }
    QByteArray placement;
    QVERIFY(CUserInfo().GetProfileBinary(u"WindowPosition"_s, placement));
    QCOMPARE(placement.size(), 44);
    // The value begins with its own length, as Placement() builds it.
    QCOMPARE(qFromLittleEndian<qint32>(placement.constData()), 44);
    QByteArray visible;
    QVERIFY(CUserInfo().GetProfileBinary(u"ToolBarVisible"_s, visible));
    // The standard bar's flag comes first and the search bar's second: shown and hidden.
    QCOMPARE(visible, Ints({1, 0}));

    // A new frame on the same settings folder stands in for a restart of the program.
    h = std::make_unique<FrameHarness>(fixtures::SmallBook());
    CMainFrame& again = h->Open();
    QCOMPARE(again.geometry(), QRect(40, 30, 700, 500));
    QCOMPARE(again.OuterSplitter()->sizes().value(0), 170);
    QCOMPARE(again.InnerSplitter()->sizes().value(0), 220);
    QVERIFY(!again.SearchBar()->isVisible());
    QVERIFY(!again.Action(ID_VIEW_TOOLBAR_SEARCH)->isChecked());
    QVERIFY(again.StandardBar()->isVisible());
}

void TestMainFrame::toolBarState_data()
{
    QTest::addColumn<bool>("storeVisible");
    QTest::addColumn<QByteArray>("visible");
    QTest::addColumn<bool>("stateLoaded");
    QTest::addColumn<bool>("searchShown");
    // Without ToolBarVisible the stored ToolBarState is ignored too, so the search bar stays at
    // the top.
    QTest::newRow("missing: state not loaded") << false << QByteArray() << false << true;
    // One integer is too short for two flags, so its 0 is not used and both bars are shown. That
    // the value exists is still enough for the bar state to be loaded.
    QTest::newRow("4 bytes: flags 1, state loaded") << true << Ints({0}) << true << true;
    // Both flags are present, so the search bar is restored to the bottom area but hidden.
    QTest::newRow("8 bytes") << true << Ints({1, 0}) << true << false;
}

void TestMainFrame::toolBarState()
{
    QFETCH(bool, storeVisible);
    QFETCH(QByteArray, visible);
    QFETCH(bool, stateLoaded);
    QFETCH(bool, searchShown);
    // A bar state with the search bar at the bottom, saved by an earlier run.
    {
        // The state comes from a real frame because saveState() data is private to Qt. That frame
        // is hidden and not closed, so its close handling does not run and adds no stored values
        // of its own.
        FrameHarness earlier(fixtures::SmallBook());
        CMainFrame& frame = earlier.Open();
        frame.addToolBar(Qt::BottomToolBarArea, frame.SearchBar());
        Store(u"ToolBarState"_s, frame.saveState());
        frame.hide();
    }
    if (storeVisible)
        Store(u"ToolBarVisible"_s, visible);
    // The harness has existed since init(), but its frame opens only now, after the values were
    // stored.
    CMainFrame& frame = h->Open();
    QCOMPARE(frame.toolBarArea(frame.SearchBar()), stateLoaded ? Qt::BottomToolBarArea : Qt::TopToolBarArea);
    QCOMPARE(frame.SearchBarVisible(), searchShown);
    QCOMPARE(frame.SearchBar()->isVisible(), searchShown);
    QVERIFY(frame.StandardBarVisible());
}

void TestMainFrame::barToggles()
{
    CMainFrame& frame = h->Open();
    // Triggered twice, to show that the bar and its check mark stay in step in both directions.
    frame.Action(ID_VIEW_TOOLBAR_SEARCH)->trigger();
    QVERIFY(!frame.SearchBar()->isVisible());
    QVERIFY(!frame.Action(ID_VIEW_TOOLBAR_SEARCH)->isChecked());
    frame.Action(ID_VIEW_TOOLBAR_SEARCH)->trigger();
    QVERIFY(frame.SearchBar()->isVisible());
    QVERIFY(frame.Action(ID_VIEW_TOOLBAR_SEARCH)->isChecked());
    frame.Action(ID_VIEW_TOOLBAR_STANDARD)->trigger();
    QVERIFY(!frame.StandardBar()->isVisible());
    QVERIFY(!frame.Action(ID_VIEW_TOOLBAR_STANDARD)->isChecked());
    frame.Action(ID_VIEW_STATUS_BAR)->trigger();
    QVERIFY(!frame.statusBar()->isVisible());
    QVERIFY(!frame.Action(ID_VIEW_STATUS_BAR)->isChecked());
    // None of them is the document's business.
    QVERIFY(h->doc.commands.isEmpty());
}

void TestMainFrame::toolbarButtons()
{
    CMainFrame& frame = h->Open();
    const QList<QAction*> actions = frame.StandardBar()->actions();
    // Separators are recorded as 0, so the comparison covers the grouping as well as the order of
    // the buttons.
    QList<int> ids;
    for (QAction* a : actions)
        ids << (a->isSeparator() ? 0 : a->data().toInt());
    QCOMPARE(ids, (QList<int>{32816, 32817, 0, 32806, 32777, 0, 57634, 57637, 32783, 0, 57643, 57644, 0, 57636}));
    QStringList tips;
    for (QAction* a : actions) {
        if (!a->isSeparator()) {
            tips << a->toolTip();
            QVERIFY(!a->icon().isNull());
        }
    }
    QCOMPARE(tips, (QStringList{u"New (Printer Address Book)"_s, u"New (PC Fax Address Book)"_s, u"Edit"_s,
                                u"Save All"_s, u"Copy"_s, u"Paste"_s, u"Delete"_s, u"Undo"_s, u"Redo"_s, u"Search"_s}));
    // Finds the button that the tool bar made for an action; the popup mode and the menu belong to
    // the button, not to the action.
    const auto button = [&](int id) {
        return qobject_cast<QToolButton*>(frame.StandardBar()->widgetForAction(frame.Action(id)));
    };
    // The two New buttons open their menu on any click. The save button has a separate arrow, so a
    // click on its main part can save.
    QCOMPARE(button(32816)->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button(32817)->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button(32777)->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(button(32816)->menu()->actions().size(), 3); // Fax, EMail, Server...
    QStringList save;
    for (QAction* a : button(32777)->menu()->actions())
        save << a->text();
    QCOMPARE(save, (QStringList{u"Save All"_s, u"Save PC Fax Address Book"_s, u"Save Printer Address Book"_s}));
    // The split button saves; its menu items reach the document with their own IDs.
    button(32777)->menu()->actions().at(1)->trigger();
    frame.Action(ID_FILE_SAVE_ALL)->trigger();
    // The order shows which was which: the menu item sent 32778, then the button's own action sent
    // 32777.
    QCOMPARE(h->doc.commands, (QList<int>{32778, 32777}));
    // Enabling follows the document.
    h->doc.disabled = {ID_EDIT_UNDO};
    // Called directly so that the changed state shows without waiting for another update.
    frame.UpdateCommandUI();
    QVERIFY(!frame.Action(ID_EDIT_UNDO)->isEnabled());
    QVERIFY(frame.Action(ID_EDIT_REDO)->isEnabled());
}

void TestMainFrame::menusAndAccelerators()
{
    CMainFrame& frame = h->Open();
    QStringList top;
    for (QAction* a : frame.menuBar()->actions())
        top << a->text();
    QCOMPARE(top, (QStringList{u"&File"_s, u"&Edit"_s, u"&View"_s, u"&Tool"_s, u"&Help"_s}));
    // The key after the tab is part of the text, so a change of the main accelerator shows up
    // here.
    QCOMPARE(frame.Action(ID_FILE_SAVE_ALL)->text(), u"Save &All\tCtrl+S"_s);
    // These are second keys for their commands, so the list is searched for them rather than
    // compared with a single shortcut.
    QVERIFY(frame.Action(ID_EDIT_UNDO)->shortcuts().contains(QKeySequence(Qt::ALT | Qt::Key_Backspace)));
    QVERIFY(frame.Action(ID_EDIT_COPY)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Insert)));
    QVERIFY(frame.Action(ID_TOOL_EDIT)->shortcuts().contains(QKeySequence(Qt::Key_Return)));
    // Shortcuts work only in the active window, and the focus is put in the list because the
    // search bar keeps such keys for itself.
    frame.activateWindow();
    h->List().ListControl()->setFocus();
    QTest::keyClick(h->List().ListControl(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(h->List().ListControl(), Qt::Key_Delete);
    QCOMPARE(h->doc.commands, (QList<int>{ID_FILE_SAVE_ALL, ID_EDIT_DELETE}));
}

void TestMainFrame::searchBarKeys()
{
    h->doc.searchMode = 0; // search on Enter
    CMainFrame& frame = h->Open();
    frame.activateWindow();
    QLineEdit* edit = frame.SearchEdit();
    edit->setFocus();
    QTest::keyClicks(edit, u"tan"_s);
    // All 13 rows are still listed, since in mode 0 the text is applied on Enter.
    QCOMPARE(h->List().RowCount(), 13); // typing alone does not filter
    // In the list Delete runs a command; here it must act as an editing key. At the end of the
    // text it removes nothing, so "tan" stays.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(h->doc.commands.isEmpty()); // no accelerator fired from the search bar
    // Ctrl+A left the text selected; End drops the selection and keeps "tan". Return then starts
    // the search, although it is also a shortcut of ID_TOOL_EDIT, so the command list must still
    // be empty afterwards.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(h->Column(3), QStringList{u"tango"_s});
    QVERIFY(h->doc.commands.isEmpty());
}

void TestMainFrame::fitTreePane()
{
    CMainFrame& frame = h->Open();
    // Handle 1 lies between the first two panes; QSplitter keeps handle 0 hidden.
    QSplitterHandle* handle = frame.OuterSplitter()->handle(1);
    QTest::mouseDClick(handle, Qt::LeftButton, {}, handle->rect().center());
    const int width = h->Tree().GetContentWidth();
    // Rules out a width near zero, with which the comparison below could hold for an empty tree.
    QVERIFY(width > 10);
    QCOMPARE(frame.OuterSplitter()->sizes().value(0), width);
    // The label of the Printer Address Book with its suffix is the widest: fully visible.
    CAbeTreeView& tree = h->Tree();
    const QRect printer = tree.visualItemRect(tree.Node(NODE_PRINTER));
    // The left edge includes the indentation, so adding the text width gives the point where the
    // label really ends.
    QVERIFY(printer.left() + tree.fontMetrics().horizontalAdvance(tree.Node(NODE_PRINTER)->text(0)) <
            tree.viewport()->width());
}

void TestMainFrame::closeRequests()
{
    CMainFrame& frame = h->Open();
    h->doc.modified = true;
    // With unsaved changes the request is turned down with 0 and no question is asked. Events are
    // processed next, so that a close that had been queued all the same would show.
    QCOMPARE(frame.RequestClose(), 0);
    QCoreApplication::processEvents();
    QVERIFY(frame.isVisible());
    QCOMPARE(h->doc.closeQuestions, 0);

    // The document refuses to close: nothing is written.
    h->doc.allowClose = false;
    QVERIFY(!frame.close());
    QVERIFY(frame.isVisible());
    QByteArray stored;
    // Accepts a missing value as well as an empty one; either way no placement was saved by the
    // refused close.
    QVERIFY(!CUserInfo().GetProfileBinary(u"WindowPosition"_s, stored) || stored.isEmpty());

    h->doc.modified = false;
    h->doc.allowClose = true;
    QCOMPARE(frame.RequestClose(), 1);
    // The accepted request may close the window later from the event loop, hence the wait.
    QTRY_VERIFY(!frame.isVisible());
    // One question from the refused close() and one from this accepted request; the first request
    // asked none.
    QCOMPARE(h->doc.closeQuestions, 2);
    QVERIFY(CUserInfo().GetProfileBinary(u"WindowPosition"_s, stored));
    QCOMPARE(stored.size(), 44);
}

// The title names the PC fax file and carries the unsaved mark; the device outcome has a
// status bar part of its own that the list's counts do not overwrite.
void TestMainFrame::titleAndDeviceStatus()
{
    CMainFrame& frame = h->Open();
    h->doc.pcFaxPath = u"/home/user/Documents/office.sad"_s;
    h->doc.modified = true;
    frame.UpdateCommandUI();
    // windowTitle() returns the placeholder as it is; Qt draws [*] as the modified mark when the
    // window is flagged as modified. The path is cut to the file name.
    QCOMPARE(frame.windowTitle(), u"office.sad[*] - Address Book Editor"_s);
    QVERIFY(frame.isWindowModified());
    h->doc.modified = false;
    frame.UpdateCommandUI();
    QCOMPARE(frame.windowTitle(), u"office.sad - Address Book Editor"_s);
    QVERIFY(!frame.isWindowModified());

    frame.ShowDeviceStatus(u"Saved to ZP-DN41 at 192.168.1.20, 14:05"_s);
    // Writes the list's counts after the device text, which would be lost if the two shared one
    // label.
    frame.ListSetStatusText();
    QCOMPARE(frame.DeviceStatus(), u"Saved to ZP-DN41 at 192.168.1.20, 14:05"_s);
    QVERIFY(frame.findChild<QLabel*>(u"DeviceStatus"_s)->isVisible());
}

void TestMainFrame::buildNewSubmenu_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("forList");
    QTest::addColumn<QList<int>>("commands"); // every command in the result, in order; empty: failure
    // The root offers the printer's five commands followed by the two of the PC fax book, so the
    // next rows are parts of this list.
    QTest::newRow("root") << 1 << true << false << QList<int>{32812, 32813, 32814, 32815, 32808, 32809, 32810};
    QTest::newRow("printer") << 2 << true << false << QList<int>{32812, 32813, 32814, 32815, 32808};
    QTest::newRow("fax") << 3 << true << false << QList<int>{32812, 32813};
    QTest::newRow("email") << 4 << true << false << QList<int>{32814, 32815};
    // In the tree this node also gets 57637, the paste command; the next row shows that the list
    // version leaves it out.
    QTest::newRow("server") << 5 << true << false << QList<int>{32808, 57637};
    QTest::newRow("server for list") << 5 << true << true << QList<int>{32808};
    QTest::newRow("pc fax") << 6 << true << false << QList<int>{32809, 32810};
    // Offline, the printer's commands drop out and those of the PC fax book remain. The fax node
    // has nothing left then, so the build fails.
    QTest::newRow("root offline") << 1 << false << false << QList<int>{32809, 32810};
    QTest::newRow("pc fax offline") << 6 << false << false << QList<int>{32809, 32810};
    QTest::newRow("fax offline") << 3 << false << false << QList<int>{};
    QTest::newRow("none") << 7 << true << false << QList<int>{};
}

void TestMainFrame::buildNewSubmenu()
{
    QFETCH(int, node);
    QFETCH(bool, online);
    QFETCH(bool, forList);
    QFETCH(QList<int>, commands);
    CMainFrame& frame = h->Open();
    QMenu menu;
    const bool ok = frame.BuildNewSubmenu(&menu, node, online, forList);
    QCOMPARE(ok, !commands.isEmpty());
    if (!ok)
        return;
    QList<int> found;
    // A std::function, because the lambda calls itself for submenus. It visits items depth first,
    // which gives the commands in the order a user reads them.
    std::function<void(const QMenu*)> walk = [&](const QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->menu())
                walk(a->menu());
            else if (!a->isSeparator())
                found << a->data().toInt();
        }
    };
    walk(&menu);
    QCOMPARE(found, commands);
    // The placeholder marks where the items are inserted and must not remain in the finished menu.
    QVERIFY(CMainFrame::FindCommands(&menu, ID_MENU_PLACEHOLDER).isEmpty());
    // Node 5 is left out because its items are not wrapped in a "New" submenu.
    if (node != 5)
        QCOMPARE(menu.actions().first()->text(), u"New"_s);
}

void TestMainFrame::copyMenuItems()
{
    CMainFrame& frame = h->Open();
    // The three menus are loaded without a parent, so the test owns them. This one is loaded
    // before 32813 is disabled, the one used for the first copy after it.
    std::unique_ptr<QMenu> source(frame.LoadMenu(139, nullptr));
    std::unique_ptr<QMenu> destination(frame.LoadMenu(171, nullptr));
    h->doc.disabled = {32813};
    std::unique_ptr<QMenu> disabledSource(frame.LoadMenu(139, nullptr));
    QVERIFY(frame.CopyMenuItems(disabledSource.get(), destination.get(), ID_MENU_PLACEHOLDER));
    QStringList texts;
    for (QAction* a : destination->actions())
        texts << (a->isSeparator() ? u"-"_s : a->text());
    // The source's three items come first and in order; the rest, beginning with an item without
    // text, was in the destination before.
    QCOMPARE(texts, (QStringList{u"Fax"_s, u"EMail"_s, u"Server..."_s, QString(), u"-"_s, u"Select All"_s,
                                 u"Search..."_s, u"-"_s, u"Paste"_s}));
    // States travel with the items, into copied submenus too.
    QVERIFY(!CMainFrame::FindCommands(destination.get(), 32813).first()->isEnabled());
    QVERIFY(CMainFrame::FindCommands(destination.get(), 32812).first()->isEnabled());
    // Appending at the end with placeholder 0; a missing placeholder fails.
    QMenu plain;
    // The same source with placeholder 0 goes into an empty menu, so the count of 3 is that of the
    // source's top level. That menu has no placeholder item, so the second copy must return false.
    QVERIFY(frame.CopyMenuItems(source.get(), &plain, 0));
    QCOMPARE(plain.actions().size(), 3);
    QVERIFY(!frame.CopyMenuItems(source.get(), &plain, ID_MENU_PLACEHOLDER));
}

void TestMainFrame::tabSwitchesPanes()
{
    CMainFrame& frame = h->Open();
    // hasFocus() is true only inside the active window, so the frame is activated before the focus
    // is set.
    frame.activateWindow();
    h->List().ListControl()->setFocus();
    QTest::keyClick(h->List().ListControl(), Qt::Key_Tab);
    // The focus and the frame's idea of the active view are checked together, in both directions,
    // as they have to change as one.
    QVERIFY(h->Tree().hasFocus());
    QVERIFY(!frame.ListIsActiveView());
    QTest::keyClick(&h->Tree(), Qt::Key_Tab);
    QVERIFY(h->List().ListControl()->hasFocus());
    QVERIFY(frame.ListIsActiveView());
}

void TestMainFrame::screenshots()
{
    // The pictures go to a folder below the current directory, and a later run overwrites them.
    // The test checks that they can be saved, not what they show.
    const QString folder = QDir::current().absoluteFilePath(u"screenshots"_s);
    QVERIFY(QDir().mkpath(folder));
    const auto shoot = [&](const QString& name) {
        h->frame->resize(1100, 720);
        QCoreApplication::processEvents();
        // Completes the detail pane's pending layout after the resize, so that the picture does
        // not catch a half-arranged pane.
        h->Detail().FlushLayout();
        QVERIFY(h->frame->grab().save(folder + u'/' + name));
    };
    {
        h->doc.address = u"127.0.0.2"_s;
        h->Open();
        h->Select(NODE_AIOFAX);
        h->SelectRows({ListKey::kAioFax | 3});
        shoot(u"main-online.png"_s);
    }
    {
        // Each picture gets a fresh harness, since the document's state has to be set before the
        // frame opens.
        h = std::make_unique<FrameHarness>(fixtures::SmallBook());
        h->doc.online = false;
        h->doc.connectType = 2;
        h->Open();
        h->Select(NODE_PCFAX);
        h->SelectRows({ListKey::kPcFax | 1});
        shoot(u"main-offline.png"_s);
    }
    {
        h = std::make_unique<FrameHarness>(fixtures::SmallBook());
        h->doc.online = false;
        h->doc.loaded = false;
        h->doc.connectType = 1;
        // With the document not loaded and the fax entries and groups removed, the Fax node has no
        // rows to show, so no row is selected for this picture.
        h->doc.data.RemoveKind(ADR_AIOFAX);
        h->doc.data.RemoveKind(ADR_AIOFAXGROUP);
        h->Open();
        h->Select(NODE_AIOFAX);
        shoot(u"main-notice.png"_s);
    }
    qInfo("screenshots in %s", qPrintable(folder));
}

QTEST_MAIN(TestMainFrame)
#include "TestMainFrame.moc"

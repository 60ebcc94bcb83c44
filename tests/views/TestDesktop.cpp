// The main window and its dialogs as a keyboard-and-mouse user meets them: focus and shortcuts,
// menus, panes, colours in light and dark themes, placement, tooltips of cut texts, icons, help,
// undo texts, file dialogs and messages. Also writes screenshots of the main window.
#include "FrameHarness.h"
#include "ViewFixtures.h"
#include "app/CDocumentUi.h"
#include "dialogs/DialogHelpKey.h"
#include "dialogs/DlgIcons.h"
#include "document/CAddressEditorDoc.h"
#include "document/CommandIds.h"
#include "platform/CMessageBoxPrompt.h"
#include "platform/ExternalOpen.h"
#include "resources/StringTable.h"
#include "resources/icons/AbeIcons.h"
#include "settings/CUserInfo.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QtEndian>

#include <functional>

using namespace abe;
using namespace Qt::StringLiterals;

namespace {

// Runs `act` on the first popup menu or modal window that shows, from the event loop; `act`
// answers whether it was the window it waited for.
void OnNextWindow(std::function<bool(QWidget*)> act)
{
    auto* timer = new QTimer(qApp);
    // The application owns the timer, and cleanup() finds leftover watchers among its direct
    // children by this name.
    timer->setObjectName(u"OnNextWindow"_s);
    auto* ticks = new int(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ticks, act] {
        bool done = false;
        // A modal dialog or menu runs its own event loop, in which this timer goes on firing; that
        // is how a blocking call can be answered. The watcher therefore has to be started before
        // the window is opened.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!done && w->isVisible() && (qobject_cast<QMenu*>(w) || qobject_cast<QDialog*>(w)))
                done = act(w);
        }
        // Gives up after roughly five seconds: 250 polls of 20 ms. A window that act declines is
        // offered again at the next poll.
        if (done || ++*ticks > 250) {
            timer->stop();
            timer->deleteLater();
            delete ticks;
        }
    });
    timer->start(20);
}

// Command IDs of a menu's items, "-" for separators.
QStringList Ids(const QMenu* menu)
{
    QStringList ids;
    // An action without data counts as "0", so it still shows up in a comparison.
    for (QAction* a : menu->actions())
        ids << (a->isSeparator() ? u"-"_s : QString::number(a->data().toInt()));
    return ids;
}

// A right click as the platform delivers it: press, the context menu event, release.
void RightClick(QWidget* widget, const QPoint& at)
{
    // The selection changes on the press, so it is already up to date when the context menu event
    // arrives. The event is sent synchronously: if the menu blocks, the release follows after it
    // has closed.
    QTest::mousePress(widget, Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &menu);
    QTest::mouseRelease(widget, Qt::RightButton, {}, at);
}

// Packs the values as little-endian 32-bit integers on any platform: {180, 300} becomes B4 00 00
// 00 2C 01 00 00.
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

// Colours are set without a colour group, which covers active, inactive and disabled widgets
// alike; an unfocused window stays dark too.
QPalette DarkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
    p.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Button, QColor(0x33, 0x33, 0x33));
    p.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x33, 0x33, 0x33));
    p.setColor(QPalette::ToolTipText, QColor(0xe8, 0xe8, 0xe8));
    return p;
}

} // namespace

// Each case starts from init() with its own settings folder and a harness that is not opened yet,
// so it can change the document before OpenActive(). State that belongs to the application, such
// as palette, popups and the URL opener, is put back in cleanup().
class TestDesktop : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<FrameHarness> h;

    QTreeView* ListControl() { return h->List().ListControl(); }
    // Shortcuts and focus need an active window. The platform may grant the first request late or
    // not at all, so Qt is also told directly.
    CMainFrame& OpenActive()
    {
        CMainFrame& frame = h->Open();
        frame.activateWindow();
        QApplication::setActiveWindow(&frame);
        return frame;
    }
    // Column 3 is the position in the model, which is the Name column as long as the default order
    // is shown.
    QRect RowRect(quint32 key)
    {
        return ListControl()->visualRect(h->List().Model()->index(h->RowOf(key), 3));
    }
    // An empty answer means that no tip came within three seconds, or that an old one would not go
    // away. Checking for the absence of a tip therefore takes the full wait.
    QString HoverTip(QWidget* widget, const QPoint& at)
    {
        QToolTip::hideText();
        // A tip still showing would be read as the new one.
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
            return {};
        QTest::mouseMove(widget, at);
        if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000))
            return {};
        return QToolTip::text();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Locale and style are fixed so that texts and sizes do not depend on the machine the
        // tests run on.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    }
    void init()
    {
        // Window placement and bar visibility are stored in the settings, so a shared folder would
        // let one case change how the next one opens.
        m_settings = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings->path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_settings->path() + u"/sys"_s);
        h = std::make_unique<FrameHarness>(fixtures::SmallBook());
    }
    void cleanup()
    {
        // A watcher whose window never came must not act on the next case's windows.
        for (QTimer* watcher : qApp->findChildren<QTimer*>(u"OnNextWindow"_s, Qt::FindDirectChildrenOnly))
            delete watcher;
        // Submenus can leave several popups open; each pass closes the topmost one until none is
        // left.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (h && h->frame)
            h->frame->hide();
        // The harness goes before the folder that holds its settings.
        h.reset();
        m_settings.reset();
        // A case may have installed an opener that refers to its own local variables, which are
        // gone by now.
        SetUrlOpener({});
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // Keyboard and focus ----------------------------------------------------------------------

    // The caret starts in the list; the search box keeps the keys of a line edit and lets the
    // window's shortcuts through.
    void searchBoxKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("commands");
        QTest::addColumn<QString>("text");
        const int ctrl = Qt::ControlModifier;
        // Each row gives the text typed first, the key with its modifiers, the commands the
        // document must receive and the text left in the box. Here both sides are tested: the save
        // arrives and the typed text survives.
        QTest::newRow("Ctrl+S saves") << u"ta"_s << int(Qt::Key_S) << ctrl << QList<int>{ID_FILE_SAVE_ALL} << u"ta"_s;
        QTest::newRow("Ctrl+N new book") << u"ta"_s << int(Qt::Key_N) << ctrl << QList<int>{ID_FILE_NEW_PCFAX}
                                         << u"ta"_s;
        QTest::newRow("Ctrl+A selects the text") << u"ta"_s << int(Qt::Key_A) << ctrl << QList<int>{} << u"ta"_s;
        // The typed letters are undone in one step, and the document's undo command must not be
        // sent.
        QTest::newRow("Ctrl+Z undoes typing") << u"ta"_s << int(Qt::Key_Z) << ctrl << QList<int>{} << QString();
        QTest::newRow("Backspace edits") << u"ta"_s << int(Qt::Key_Backspace) << 0 << QList<int>{} << u"t"_s;
        // After typing, the caret stands behind the last letter, so there is nothing to delete.
        // The key still belongs to the box as long as it holds text.
        QTest::newRow("Delete inside the text") << u"ta"_s << int(Qt::Key_Delete) << 0 << QList<int>{} << u"ta"_s;
        // With no text the box has no use for the key, so it is passed on as the delete command.
        QTest::newRow("Delete in an empty box") << QString() << int(Qt::Key_Delete) << 0
                                                << QList<int>{ID_EDIT_DELETE} << QString();
    }
    void searchBoxKeys()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, commands);
        QFETCH(QString, text);
        h->doc.searchMode = 0;
        OpenActive();
        // Activation can take a moment, so this waits for the focus. It also makes sure the click
        // below really moves the focus.
        QTRY_COMPARE(QApplication::focusWidget(), ListControl());
        QLineEdit* edit = h->frame->SearchEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The whole list is compared, so a command sent by mere typing would fail the case as
        // well.
        QCOMPARE(h->doc.commands, commands);
        QCOMPARE(edit->text(), text);
    }

    // Alt+letter opens the menus, F1 the help, Escape clears and goes back to the list.
    void searchBoxHandsOnMenusHelpAndEscape()
    {
        OpenActive();
        QLineEdit* edit = h->frame->SearchEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, u"tan"_s);
        // The text filters the list while it is typed; Escape below has to bring back all 13 rows.
        QCOMPARE(h->List().RowCount(), 1);

        QTest::keyClick(edit, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(file->title(), u"&File"_s);
        file->close();
        QCOMPARE(edit->text(), u"tan"_s);

        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(h->List().RowCount(), 13);
        QVERIFY(ListControl()->hasFocus());

        // No browser: Help says so, naming the page.
        QString detail;
        // Started before F1 is pressed because the message box blocks. Text and informative text
        // are joined by a bar, so one string can be checked at both ends: the message first, the
        // page name last.
        OnNextWindow([&detail](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return false;
            detail = box->text() + u'|' + box->informativeText();
            box->accept();
            return true;
        });
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_F1);
        QTRY_VERIFY(!detail.isEmpty());
        QVERIFY(detail.startsWith(Str(2701)));
        QVERIFY(detail.endsWith(u"index.html"_s));
    }

    // A dialog opened from the toolbar gives the keyboard back to the list, where Ctrl+S saves.
    void focusAfterToolbarDialog()
    {
        // The hook runs inside the document's command handling and blocks there, as a real dialog
        // would. The timer ends it after 50 ms from the dialog's own event loop.
        h->doc.onCommand = [this](int id) {
            if (id != ID_TOOL_EDIT)
                return;
            QDialog dialog(h->frame.get());
            QTimer::singleShot(50, &dialog, &QDialog::accept);
            dialog.exec();
        };
        CMainFrame& frame = OpenActive();
        // The click returns only after the dialog has closed, so the focus can be checked right
        // after it.
        QTest::mouseClick(frame.StandardBar()->widgetForAction(frame.Action(ID_TOOL_EDIT)), Qt::LeftButton);
        // The window's keyboard focus is where it was, whichever window the platform activates.
        QTRY_COMPARE(frame.focusWidget(), ListControl());
        // Closing a dialog may leave no window active, and the shortcut would then go nowhere.
        frame.activateWindow();
        QApplication::setActiveWindow(&frame);
        QTest::keyClick(frame.focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(h->doc.commands, (QList<int>{ID_TOOL_EDIT, ID_FILE_SAVE_ALL}));
    }

    // Ctrl+Q, Ctrl+Shift+Z, F6 and Shift+F6; tooltips name the shortcut.
    void standardShortcuts()
    {
        CMainFrame& frame = OpenActive();
        QTest::keyClick(ListControl(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(h->doc.commands, QList<int>{ID_EDIT_REDO});

        // F6 goes from list to detail to tree; Shift+F6 takes the same way back. Each key is sent
        // to the pane that should have the focus by then.
        QTest::keyClick(ListControl(), Qt::Key_F6);
        QVERIFY(h->Detail().hasFocus());
        QTest::keyClick(&h->Detail(), Qt::Key_F6);
        QVERIFY(h->Tree().hasFocus());
        QTest::keyClick(&h->Tree(), Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(h->Detail().hasFocus());
        QTest::keyClick(&h->Detail(), Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(ListControl()->hasFocus());

        auto* save = frame.StandardBar()->widgetForAction(frame.Action(ID_FILE_SAVE_ALL));
        QCOMPARE(HoverTip(save, save->rect().center()), u"Save All (Ctrl+S)"_s);

        // Comes last because it closes the window the earlier steps need.
        QTest::keyClick(ListControl(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!frame.isVisible());
    }

    // F1 in a dialog opens that dialog's help page.
    void dialogF1_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("topic");
        // The first number selects the branch in the test, the second is the help topic that must
        // be opened.
        QTest::newRow("Customize View") << 0 << 1011;
        QTest::newRow("connection type") << 1 << 1030;
        QTest::newRow("IP address") << 2 << 1031;
    }
    void dialogF1()
    {
        QFETCH(int, which);
        QFETCH(int, topic);
        QList<QUrl> opened;
        SetUrlOpener([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        // Sends F1 while the dialog is running and then rejects it, which lets the blocking call
        // further down return.
        OnNextWindow([](QWidget* w) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog)
                return false;
            // A user's key press goes to the focused child, so the handler has to find the dialog
            // from there; the dialog itself is used when no child has the focus.
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F1);
            dialog->reject();
            return true;
        });
        CUserInfo settings;
        CDocumentUi ui(settings);
        if (which == 0) {
            CMainFrame& frame = OpenActive(); // installs the F1 handling
            frame.DispatchCommand(ID_VIEW_CUSTOMIZE);
            // Comparing with a one-element list also rules out that one key press opens the page
            // twice.
            QCOMPARE(opened, QList<QUrl>{HelpTopicUrl(topic)});
            return;
        }
        InstallDialogHelpKey(); // the main window does this in the program
        // The other two dialogs are run without a main window, straight from the class that
        // provides them.
        if (which == 1) {
            ConnectionChoice choice;
            ui.RunConnectionDialog(choice);
        } else {
            QString address = u"127.0.0.1"_s;
            ui.RunIpAddressDialog(address);
        }
        QCOMPARE(opened, QList<QUrl>{HelpTopicUrl(topic)});
    }

    // After a header sort the current row is still the record it was.
    void sortKeepsCurrentRecord()
    {
        OpenActive();
        h->Select(NODE_AIOFAX);
        // A key joins the kind and the record id in one number, so it goes on naming the same
        // record when sorting gives it another row.
        const quint32 key = ListKey::kAioFax | 12; // "admin desk"
        QTest::mouseClick(ListControl()->viewport(), Qt::LeftButton, {}, RowRect(key).center());
        QCOMPARE(h->List().SelectedKeys(), QList<quint32>{key});
        QHeaderView& header = h->Header();
        const int name = h->List().Model()->ColumnOfId(3);
        // Aims at the middle of the section, as a press near its edge would start resizing the
        // column.
        const QPoint at(header.sectionViewportPosition(name) + header.sectionSize(name) / 2, header.height() / 2);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, at);
        // The row may have changed; the record under it may not. Current row and selection are
        // separate things in Qt, so both are checked.
        QCOMPARE(h->List().RowKey(ListControl()->currentIndex().row()), key);
        QCOMPARE(h->List().SelectedKeys(), QList<quint32>{key});
        // The keyboard goes on from there.
        const int row = ListControl()->currentIndex().row();
        // Shows that the view continues from the record's new row rather than from the place it
        // had before the sort.
        QTest::keyClick(ListControl(), Qt::Key_Down);
        QCOMPARE(ListControl()->currentIndex().row(), row + 1);
    }

    // A right-press on empty space clears the selection and shows the empty-space menu.
    void rightPressOnEmptySpace()
    {
        h->doc.pasteNodes = {NODE_AIOSERVER};
        OpenActive();
        h->Select(NODE_AIOSERVER);
        // Gives the right-press something to clear; without it the last check would prove nothing.
        h->SelectRows({ListKey::kAioServer | 1});
        QStringList shown;
        OnNextWindow([&shown](QWidget* w) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (!menu)
                return false;
            shown = Ids(menu);
            menu->close();
            return true;
        });
        QWidget* viewport = ListControl()->viewport();
        // Five pixels above the lower edge, where the few rows of this node do not reach; the next
        // line makes sure of that.
        const QPoint empty(viewport->width() / 2, viewport->height() - 5);
        QVERIFY(!ListControl()->indexAt(empty).isValid());
        RightClick(viewport, empty);
        // The menu is closed by the watcher as soon as its ids are noted, so a blocking menu
        // cannot stall the case.
        QTRY_VERIFY(!shown.isEmpty());
        QCOMPARE(shown, (QStringList{u"32808"_s, u"-"_s, u"57642"_s, u"57636"_s, u"-"_s, u"57637"_s}));
        QVERIFY(h->List().SelectedKeys().isEmpty());
    }

    // Every letter of the File menu opens one item: Alt+F, R restores.
    void fileMenuMnemonics()
    {
        CMainFrame& frame = OpenActive();
        QMenu* file = frame.menuBar()->actions().first()->menu();
        QSet<QChar> letters;
        for (QAction* a : file->actions()) {
            if (a->isSeparator())
                continue;
            // A submenu is represented by an action, but its letter is taken from the menu's
            // title.
            const QString text = a->menu() ? a->menu()->title() : a->text();
            // A letter has to follow the ampersand, so a text ending in one fails. Comparing in
            // lower case makes "&R" and "&r" count as the same letter.
            const qsizetype at = text.indexOf(u'&');
            QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
            const QChar letter = text.at(at + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(text));
            letters.insert(letter);
        }
        QTest::keyClick(ListControl(), Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), file);
        QTest::keyClick(file, Qt::Key_R);
        QTRY_COMPARE(h->doc.commands, QList<int>{ID_FILE_RESTORE});
    }

    // Layout, themes, screens ------------------------------------------------------------------

    // Extra height goes to the list; the detail pane keeps the height the user gave it.
    void listTakesExtraHeight()
    {
        CMainFrame& frame = OpenActive();
        frame.resize(900, 600);
        QCoreApplication::processEvents();
        // Handle 1 lies between the first and the second pane; QSplitter keeps handle 0 hidden.
        QSplitterHandle* handle = frame.InnerSplitter()->handle(1);
        const QPoint grip = handle->rect().center();
        // A real drag of 40 pixels, so the splitter takes the new height as the user's choice and
        // not as part of the initial layout.
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, grip + QPoint(0, 40));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(0, 40));
        QCoreApplication::processEvents();
        const int list = h->List().height();
        const int detail = h->Detail().height();
        QCOMPARE(list, 240);
        frame.resize(900, 800);
        QCoreApplication::processEvents();
        QCOMPARE(h->Detail().height(), detail);
        // The window grew from 600 to 800, and the list has to receive all 200 pixels.
        QCOMPARE(h->List().height(), list + 200);
    }

    // A pasted record is selected and scrolled into view.
    void pastedRowSelectedAndShown()
    {
        // Does the document's part of a paste: keeps the old state, adds the 20 records with ids
        // 20 to 39, and hands both states to the frame, which works out the new rows by comparing
        // them.
        h->doc.onCommand = [this](int id) {
            if (id != ID_EDIT_PASTE)
                return;
            // Has to be a copy made before the loop, or both states would be the same and nothing
            // would count as new.
            const CAdrData before = h->doc.data;
            for (quint16 i = 20; i < 40; ++i)
                fixtures::AddPcFax(h->doc.data, i, u"Pasted %1"_s.arg(i), u"09%1"_s.arg(i));
            h->frame->ListUpdate(before, h->doc.data);
        };
        OpenActive();
        // The list is made so low that the 20 new rows cannot all fit, and it has to scroll to
        // show the first of them.
        h->frame->InnerSplitter()->setSizes({120, 400});
        QCoreApplication::processEvents();
        QTest::keyClick(ListControl(), Qt::Key_V, Qt::ControlModifier);
        const QList<quint32> selected = h->List().SelectedKeys();
        QCOMPARE(selected.size(), 20);
        QCOMPARE(selected.first(), quint32(ListKey::kPcFax | 20));
        // Being partly visible is enough for the row.
        QVERIFY(ListControl()->viewport()->rect().intersects(RowRect(ListKey::kPcFax | 20)));
    }

    // Changed rows are marked with the theme's colours and stay readable.
    void changedRowColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void changedRowColours()
    {
        QFETCH(bool, dark);
        OpenActive();
        // The palette is changed while the window is open, so the colours have to follow a theme
        // switch and not just the start.
        QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());
        QCoreApplication::processEvents();
        h->Select(NODE_AIOFAX);
        // In the test book, fax record 9 is marked as changed and record 3 is not.
        const QModelIndex changed = h->List().Model()->index(h->RowOf(ListKey::kAioFax | 9), 3);
        const QModelIndex plain = h->List().Model()->index(h->RowOf(ListKey::kAioFax | 3), 3);
        const QColor background = changed.data(Qt::BackgroundRole).value<QColor>();
        const QColor text = changed.data(Qt::ForegroundRole).value<QColor>();
        const QColor base = ListControl()->palette().color(QPalette::Base);
        QVERIFY(background.isValid() && text.isValid());
        // An unchanged row gives no colour of its own and leaves the background to the view.
        QVERIFY(!plain.data(Qt::BackgroundRole).isValid());
        // A ratio of 4.5 is the WCAG minimum for normal text.
        QVERIFY2(CAbeListModel::Contrast(text, background) >= 4.5, qPrintable(text.name() + background.name()));
        QVERIFY(background != base);
        // The mark has to be dark in the dark theme and light in the light one; 128 is the middle
        // of the lightness scale.
        QCOMPARE(background.lightness() < 128, dark);
    }

    // A stored window larger than the screen is fitted into the screen's work area.
    void placementFitsScreen_data()
    {
        QTest::addColumn<QRect>("stored");
        // The stored origin lies off the screen as well, so both position and size have to be
        // corrected.
        QTest::newRow("larger than the screen") << QRect(-40, -30, 5000, 4000);
        // Origin and height are fine here; the width alone is too large.
        QTest::newRow("wider, on screen") << QRect(10, 10, 4000, 300);
    }
    void placementFitsScreen()
    {
        QFETCH(QRect, stored);
        CUserInfo settings;
        // The last four values are left, top, right and bottom, with right as left plus width: the
        // first row stores -40, -30, 4960, 3970. QRect::right() would be one less, which is why
        // the sums are written out.
        QVERIFY(settings.WriteProfileBinary(u"WindowPosition"_s,
                                            Ints({44, 0, 1, -1, -1, -1, -1, stored.left(), stored.top(),
                                                  stored.left() + stored.width(), stored.top() + stored.height()})));
        QVERIFY(settings.WriteProfileBinary(u"WindowPosition_Pane1"_s, Ints({180, 300})));
        QVERIFY(settings.WriteProfileBinary(u"WindowPosition_Pane2"_s, Ints({400, 150})));
        CMainFrame& frame = h->Open();
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        // The window's own rectangle; the frame around it is the platform's.
        const QRect shown = frame.geometry();
        // The size has to fit, while for the position it is enough that the window overlaps the
        // work area.
        QVERIFY2(shown.width() <= work.width() && shown.height() <= work.height() && work.intersects(shown),
                 qPrintable(u"%1,%2 %3x%4 in %5x%6"_s.arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(work.width())
                                .arg(work.height())));
    }

    // The bars' own context menu keeps View > Toolbar in step; the status bar is remembered.
    // A greyed button shows it as well.
    void barsContextMenu_data()
    {
        QTest::addColumn<bool>("greyed");
        QTest::newRow("on a button") << false;
        QTest::newRow("on a greyed button") << true;
    }
    void barsContextMenu()
    {
        QFETCH(bool, greyed);
        // Set before the window opens, so the button is greyed from the start.
        if (greyed)
            h->doc.disabled = {ID_EDIT_COPY};
        CMainFrame& frame = OpenActive();
        // Right-clicks the button and picks the entry with the given id from the menu that
        // appears. It waits until the entry was clicked, which also keeps the local flag alive for
        // as long as the watcher may write to it.
        const auto useMenu = [&frame, greyed](int id) {
            bool done = false;
            OnNextWindow([id, &done](QWidget* w) {
                auto* menu = qobject_cast<QMenu*>(w);
                if (!menu)
                    return false;
                for (QAction* a : menu->actions()) {
                    if (a->data().toInt() == id) {
                        // A click at the entry's place takes the same way as a user's and also
                        // closes the menu.
                        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                        done = true;
                    }
                }
                // The watcher ends even if the id was not in the menu; the flag then stays false
                // and the wait below fails.
                return true;
            });
            QWidget* button = frame.StandardBar()->widgetForAction(frame.Action(ID_EDIT_COPY));
            QCOMPARE(button->isEnabled(), !greyed);
            RightClick(button, button->rect().center());
            QTRY_VERIFY(done);
        };
        useMenu(ID_VIEW_TOOLBAR_SEARCH);
        QTRY_VERIFY(!frame.SearchBar()->isVisible());
        // Widget, frame and menu action each know whether the bar is shown, and the three have to
        // agree.
        QVERIFY(!frame.SearchBarVisible());
        QVERIFY(!frame.Action(ID_VIEW_TOOLBAR_SEARCH)->isChecked());
        useMenu(ID_VIEW_STATUS_BAR);
        QTRY_VERIFY(!frame.statusBar()->isVisible());
        // Closing is the moment when the frame stores which bars are visible.
        QVERIFY(frame.close());

        // The new frame uses the same settings folder, so it has to come up without the two bars.
        h = std::make_unique<FrameHarness>(fixtures::SmallBook());
        CMainFrame& again = h->Open();
        QVERIFY(!again.statusBar()->isVisible());
        QVERIFY(!again.Action(ID_VIEW_STATUS_BAR)->isChecked());
        QVERIFY(!again.SearchBar()->isVisible());
    }

    // Cut texts: the tree label, list cells and header titles show the whole text as a tooltip.
    void cutTextsHaveTooltips()
    {
        h->doc.address = u"192.168.100.200"_s;
        CMainFrame& frame = OpenActive();
        frame.resize(900, 600);
        // Leaves the tree 70 pixels, too few for the printer's label.
        frame.OuterSplitter()->setSizes({70, 830});
        h->Select(NODE_AIOEMAIL);
        QCoreApplication::processEvents();
        CAbeTreeView& tree = h->Tree();
        QTreeWidgetItem* printer = tree.Node(NODE_PRINTER);
        const QRect label = tree.visualItemRect(printer);
        // The middle of a cut label can lie outside the visible part. The point is then moved to 4
        // pixels inside the right edge: in a viewport 66 wide, a middle at 90 becomes 62.
        QCOMPARE(HoverTip(tree.viewport(), QPoint(std::min(label.center().x(), tree.viewport()->width() - 4),
                                                  label.center().y())),
                 printer->text(0));

        const int address = h->List().Model()->ColumnOfId(4);
        // At 40 pixels the address is cut; at 300 further down it fits and must show no tip.
        h->Header().resizeSection(address, 40);
        const QModelIndex cell = h->List().Model()->index(h->RowOf(ListKey::kAioEmail | 1), address);
        QCOMPARE(HoverTip(ListControl()->viewport(), ListControl()->visualRect(cell).center()), u"kim@example.com"_s);
        // A text that fits has no tooltip.
        h->Header().resizeSection(address, 300);
        QVERIFY(HoverTip(ListControl()->viewport(), ListControl()->visualRect(cell).center()).isEmpty());
        // For the header the model's tooltip text is compared with the title directly, without
        // hovering.
        QCOMPARE(h->List().Model()->headerData(address, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 h->List().Model()->headerData(address, Qt::Horizontal, Qt::DisplayRole).toString());
    }

    // Icons, texts, help -------------------------------------------------------------------------

    // Dialog icons are the program's own pictures.
    void dialogIcons_data()
    {
        QTest::addColumn<int>("resource");
        QTest::addColumn<int>("picture");
        // Several resource numbers may lead to one picture, as 132 and 173 do. The last row uses a
        // number without a picture of its own, which gives the program's icon.
        QTest::newRow("fax") << 133 << int(icons::Fax);
        QTest::newRow("e-mail") << 132 << int(icons::EMail);
        QTest::newRow("message settings") << 173 << int(icons::EMail);
        QTest::newRow("server and wizard") << 135 << int(icons::Server);
        QTest::newRow("PC fax") << 131 << int(icons::PcFaxBook);
        QTest::newRow("other") << 1 << int(icons::App);
    }
    void dialogIcons()
    {
        QFETCH(int, resource);
        QFETCH(int, picture);
        // QIcon cannot be compared, so both icons are drawn at the same size and their pixels
        // compared.
        QCOMPARE(DialogIcon(resource).pixmap(32, 32).toImage(),
                 icons::Icon(icons::Picture(picture)).pixmap(32, 32).toImage());
    }

    // The search label comes from the string table; its letter takes the keyboard there.
    void searchLabel()
    {
        CMainFrame& frame = OpenActive();
        auto* label = frame.SearchBar()->findChild<QLabel*>(u"SearchLabel"_s);
        QCOMPARE(label->text(), Str(2700));
        // The letter belongs to the label; pressing it in the list shows that the label passes the
        // focus on to the edit box.
        QTest::keyClick(ListControl(), Qt::Key_S, Qt::AltModifier);
        QVERIFY(frame.SearchEdit()->hasFocus());
    }

    // Names that differ only in character width sort as equals in the list and the detail pane.
    void namesFoldWidth()
    {
        CAdrData data = fixtures::SmallBook();
        // By code point the full-width letter sorts behind every ASCII letter. Staying in front of
        // "Alpha" shows that the two names count as equal and keep the order of their ids, 3
        // before 4.
        fixtures::AddPcFax(data, 3, u"\uFF21lpha"_s, u"1"_s); // full-width A
        fixtures::AddPcFax(data, 4, u"Alpha"_s, u"2"_s);
        fixtures::AddGroup<CAdrGroupPcFax>(data, 2, u"Wide"_s, {3, 4});
        // The harness from init() is replaced because it was filled before the two records were
        // added.
        h = std::make_unique<FrameHarness>(data);
        OpenActive();
        h->Select(NODE_PCFAX);
        QHeaderView& header = h->Header();
        const int name = h->List().Model()->ColumnOfId(3);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(name) + 5, header.height() / 2));
        QCOMPARE(h->Column(3).mid(0, 2), (QStringList{u"\uFF21lpha"_s, u"Alpha"_s}));
        QStringList texts;
        // Works on the data and a key alone, so the group's member order is checked without the
        // window.
        QVERIFY(CAbeListView::DetailTexts(data, ListKey::kPcFaxGroup | 2, texts));
        QVERIFY(texts.indexOf(u"\uFF21lpha (1)"_s) < texts.indexOf(u"Alpha (2)"_s));
    }

    // The New (Printer Address Book) button asks the document.
    void newPrinterButtonFollowsDocument()
    {
        h->doc.disabled = {ID_TOOL_NEW_PRINTER_MENU};
        CMainFrame& frame = OpenActive();
        auto* button = qobject_cast<QToolButton*>(frame.StandardBar()->widgetForAction(frame.Action(ID_TOOL_NEW_PRINTER_MENU)));
        QVERIFY(!button->isEnabled());
        // A click on the greyed button must not open its menu either.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!QApplication::activePopupWidget());
        h->doc.disabled.clear();
        // The fake sends no notice of a change, so the frame has to be told to ask again.
        frame.UpdateCommandUI();
        QVERIFY(button->isEnabled());
    }

    // Undo names the step and its book; afterwards the tree shows that book.
    void undoNamesStepAndShowsBook()
    {
        CAdrData before = fixtures::SmallBook();
        fixtures::AddPcFax(before, 3, u"Third"_s, u"3"_s);
        CAdrData after = before;
        // Removes the PC fax records 1, 2 and 3, which is where the count in the expected menu
        // text comes from.
        for (const quint16 id : {1, 2, 3})
            after.DeleteRecord(ADR_PCFAX, id);
        h->doc.history = {before, after};
        // The second of two snapshots is current: undo describes the step from 0 to 1, and there
        // is no later snapshot for redo, so its text stays plain.
        h->doc.position = 1;
        CMainFrame& frame = OpenActive();
        // Starts in the other book, so the change of node at the end has to come from the undo.
        h->Select(NODE_AIOFAX);
        // Opening the menu is what brings the texts up to date.
        QTest::keyClick(ListControl(), Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* edit = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(frame.Action(ID_EDIT_UNDO)->text(), u"&Undo Delete 3 Entries (PC Fax)\tCtrl+Z"_s);
        QCOMPARE(frame.Action(ID_EDIT_REDO)->text(), u"&Redo\tCtrl+Y"_s);
        edit->close();
        QTest::keyClick(ListControl(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h->doc.commands, QList<int>{ID_EDIT_UNDO});
        // The fake merely records the command, so the tree was moved by the frame itself.
        QCOMPARE(h->Tree().GetSelectedNodeKind(), int(NODE_PCFAX));
    }

    // How steps are named.
    void stepNames_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("node");
        QTest::newRow("add one fax entry") << 0 << u"Add 1 Entry (Printer)"_s << int(NODE_AIOFAX);
        QTest::newRow("change an e-mail group") << 1 << u"Change 1 Group (Printer)"_s << int(NODE_AIOEMAIL);
        // One entry and one group are counted together, and the noun names both kinds.
        QTest::newRow("delete a PC fax entry and group") << 2 << u"Delete 2 Entries and Groups (PC Fax)"_s
                                                          << int(NODE_PCFAX);
        // A step that touches both books has no single node to show, so the root is chosen.
        QTest::newRow("both books") << 3 << u"Add 2 Entries (PC Fax and Printer)"_s << int(NODE_ROOT);
        // Two equal states give an empty text and no node.
        QTest::newRow("nothing") << 4 << QString() << int(NODE_NONE);
    }
    void stepNames()
    {
        QFETCH(int, change);
        QFETCH(QString, text);
        QFETCH(int, node);
        const CAdrData before = fixtures::SmallBook();
        CAdrData after = before;
        switch (change) {
        case 0:
            fixtures::AddFax(after, 40, u"New"_s, u"1"_s);
            break;
        case 1:
            // Id 1 is already taken by a group of the book, so this counts as a change and not as
            // an addition.
            fixtures::AddGroup<CAdrGroupAioEmail>(after, 1, u"Team B"_s, {1});
            break;
        case 2:
            after.DeleteRecord(ADR_PCFAX, 2);
            after.DeleteRecord(ADR_PCFAXGROUP, 1);
            break;
        case 3:
            fixtures::AddPcFax(after, 30, u"P"_s, u"1"_s);
            fixtures::AddEmail(after, 30, u"M"_s, u"m@example.com"_s);
            break;
        default:
            break;
        }
        const StepChange step = DescribeStep(before, after);
        QCOMPARE(step.text, text);
        QCOMPARE(step.node, node);
    }

    // File dialogs start in Documents, then in the folder of the last file chosen.
    void fileDialogsStartFolder()
    {
        // A home of its own, so that Documents is a folder of this case.
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        // Restores the variable on every way out, including the early return of a failed check;
        // later cases share the same process.
        const auto restoreHome = qScopeGuard([&oldHome] { qputenv("HOME", oldHome); });
        QVERIFY(QDir(home.path()).mkpath(u"Documents"_s));
        QVERIFY(QDir(home.path()).mkpath(u"other"_s));
        CUserInfo settings;
        CDocumentUi ui(settings);
        QStringList folders;
        // Prepares the answer for the next file dialog: notes the folder it starts in, then
        // chooses the given file, or cancels if the path is empty.
        const auto chooseIn = [&folders](const QString& pick) {
            OnNextWindow([&folders, pick](QWidget* w) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                if (!dialog)
                    return false;
                folders << dialog->directory().absolutePath();
                if (pick.isEmpty()) {
                    dialog->reject();
                } else {
                    // selectFile() leaves the name field alone while it has the keyboard focus
                    // (the user may be typing there), and the dialog may or may not have been
                    // activated yet: without the name, accept() only opens the folder.
                    if (QWidget* focused = dialog->focusWidget())
                        focused->clearFocus();
                    dialog->selectFile(pick);
                    // QFileDialog declares accept() as protected; through the base class it can be
                    // called and still runs the file dialog's own version.
                    static_cast<QDialog*>(dialog)->accept();
                }
                return true;
            });
        };
        chooseIn(home.filePath(u"other/new.sad"_s));
        QCOMPARE(ui.ChoosePcFaxSavePath({}), home.filePath(u"other/new.sad"_s));
        // The second dialog is opened just to see where it starts, so it is cancelled.
        chooseIn({});
        ui.ChoosePcFaxOpenPath({});
        // The save dialog started in Documents; the open dialog starts in "other", so the two
        // share the remembered folder.
        QCOMPARE(folders, (QStringList{QDir(home.filePath(u"Documents"_s)).absolutePath(),
                                       QDir(home.filePath(u"other"_s)).absolutePath()}));
    }

    // Messages keep their text and name the file and the reason below it.
    void messageDetail()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"book.sad"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a book");
        file.close();
        // The number selects the reason: 14 gives "not a PC Fax Address Book file", 1 further down
        // gives "no such file".
        const QString detail = CAddressEditorDoc::FileDetail(path, 14, false);
        QCOMPARE(detail, QDir::toNativeSeparators(path) + u": not a PC Fax Address Book file"_s);
        QCOMPARE(CAddressEditorDoc::FileDetail(dir.filePath(u"gone.sad"_s), 1, false),
                 QDir::toNativeSeparators(dir.filePath(u"gone.sad"_s)) + u": no such file"_s);

        QString shown;
        OnNextWindow([&shown](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return false;
            shown = box->text() + u'|' + box->informativeText();
            box->accept();
            return true;
        });
        // Blocks until the watcher has accepted the box, so the text can be compared right away.
        CMessageBoxPrompt(nullptr).MessageDetail(61314, detail, MsgButtons::Ok, MsgIcon::Error);
        QCOMPARE(shown, Str(61314) + u'|' + detail);
    }

    // Screenshots of the main window: light and dark palettes; at scale 2 in its own run.
    void screenshots()
    {
        const QString folder = QDir::current().absoluteFilePath(u"screenshots"_s);
        QVERIFY(QDir().mkpath(folder));
        // Qt reads this variable when the application starts, so the scale cannot be changed
        // inside one process.
        const bool scaled = qEnvironmentVariable("QT_SCALE_FACTOR") == u"2"_s;
        const auto shoot = [&](const QPalette& palette, const QString& name) {
            // The palette is set before the window is built, so the picture shows the look of a
            // start in that theme.
            QApplication::setPalette(palette);
            h = std::make_unique<FrameHarness>(fixtures::SmallBook());
            h->doc.address = u"127.0.0.2"_s;
            h->doc.modified = true;
            CMainFrame& frame = OpenActive();
            frame.resize(scaled ? 800 : 1100, scaled ? 560 : 720);
            h->Select(NODE_AIOFAX);
            h->SelectRows({ListKey::kAioFax | 3});
            QCoreApplication::processEvents();
            h->Detail().FlushLayout();
            // grab() delivers device pixels: at scale 2 the window of 800 by 560 gives an image of
            // 1600 by 1120, which the width check below confirms.
            const QImage image = frame.grab().toImage();
            QVERIFY(image.save(folder + u'/' + name));
            QCOMPARE(image.width(), int(frame.width() * (scaled ? 2 : 1)));
        };
        if (scaled) {
            shoot(QApplication::style()->standardPalette(), u"main-scale2.png"_s);
        } else {
            shoot(QApplication::style()->standardPalette(), u"main-light.png"_s);
            shoot(DarkPalette(), u"main-dark.png"_s);
        }
        qInfo("screenshots in %s", qPrintable(folder));
    }
};

QTEST_MAIN(TestDesktop)
#include "TestDesktop.moc"

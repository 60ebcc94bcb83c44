// The Customize View dialog alone and through the main frame: column choice and order, the
// sort across the change, persistence, and display lists that do not make sense.
#include "FrameHarness.h"
#include "ViewFixtures.h"
#include "dialogs/CDlgListCtrl.h"
#include "document/CommandIds.h"
#include "document/IDocumentViews.h"
#include "platform/ExternalOpen.h"
#include "settings/CUserInfo.h"
#include "views/CDlgDisplayItemConfig.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <functional>

using namespace abe;
using namespace Qt::StringLiterals;

namespace {

// Reads the rows from top to bottom, so a comparison with the result checks order as well as
// content.
QStringList Titles(const CDlgListCtrl* list)
{
    QStringList titles;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        titles << list->topLevelItem(i)->text(0);
    return titles;
}

// The result follows the order of the rows, not the order in which they were selected.
QStringList SelectedTitles(const CDlgListCtrl* list)
{
    QStringList titles;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->isSelected())
            titles << list->topLevelItem(i)->text(0);
    }
    return titles;
}

// Selects the rows with these titles only.
void Select(CDlgListCtrl* list, const QStringList& titles)
{
    list->clearSelection();
    // A title that is not in the list is passed over silently, so a misspelt one leaves nothing
    // selected and shows up only in later checks.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (titles.contains(list->topLevelItem(i)->text(0)))
            list->topLevelItem(i)->setSelected(true);
    }
}

// The drag functions of the dialog are fed screen coordinates, since source and target are
// different widgets.
QPoint GlobalCenter(const QWidget* w)
{
    return w->mapToGlobal(w->rect().center());
}

// Takes the column set from a temporary fake, so each dialog gets a fresh copy with default
// widths.
std::vector<_COLUMNDATA> DefaultColumns()
{
    return FakeFrameDocument().columns;
}

// These are ids 2 to 5. Ids 0 and 1 are fixed columns and appear in neither list of the dialog.
const QStringList kDefaultRight{u"ID"_s, u"Name"_s, u"Register / Group Information"_s, u"Updated On"_s};
// These are ids 6 to 15 in id order, so "Phone Number" is 6, "Path" 11, "Company" 14 and "Note"
// 15; the numbers in the expected orders below follow from this.
const QStringList kDefaultLeft{u"Phone Number"_s, u"EMail Address"_s, u"Server Type"_s, u"Server Name / IP Address"_s,
                               u"Share Name"_s,   u"Path"_s,          u"Login Name"_s,  u"Port Number"_s,
                               u"Company"_s,      u"Note"_s};

} // namespace

// The first group of cases builds the dialog directly over a local ColumnOrder and leaves h empty.
// The frame cases fill h and reach the dialog through RunFromFrame, so they also cover what the
// frame does with the result.
class TestCustomizeView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void opening();
    void addKeepsMoveOrder();
    void deleteAndDoubleClick();
    void upAndDown();
    void resetThenCancelOrOk();
    void dragBetweenLists();
    void escapeCancelsDragOnly();
    void invalidDisplayList_data();
    void invalidDisplayList();

    void frameAppliesColumns();
    void frameRemoveAllColumns();
    void frameCancelKeepsColumns();
    void sortSurvivesMove();
    void sortDroppedWithColumn();
    void persistedAndRestored();

private:
    using Script = std::function<bool(CDlgDisplayItemConfig&)>; // true: OK
    void RunFromFrame(const Script& script);

    // One folder serves the whole run, so a value stored by one case is still there for the next.
    QTemporaryDir m_settings;
    std::unique_ptr<FrameHarness> h;
};

void TestCustomizeView::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // This has to come before the first QSettings object, because setPath does not affect objects
    // that already exist. System scope is redirected too, or a value missing from the user's
    // settings could be found in the machine's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_settings.path() + u"/sys"_s);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestCustomizeView::cleanup()
{
    // Cases that test the dialog alone never create h. One case also calls this in its middle to
    // end its first frame.
    if (h && h->frame)
        h->frame->hide();
    h.reset();
}

// Replaces the frame's way of running a dialog with the script, then sends the command, so the
// dialog is created by the frame but never waits for a user. The script's answer chooses accept or
// reject, and the frame receives the matching result.
void TestCustomizeView::RunFromFrame(const Script& script)
{
    // Tells a script that ran from a command that opened no dialog; without it, such a case could
    // pass with nothing tested.
    bool ran = false;
    // The runner borrows this call's locals, so it serves just the dialog opened by the dispatch
    // below; another dialog needs another RunFromFrame call.
    h->frame->SetDialogRunner([&](QDialog& d) {
        ran = true;
        auto& dialog = static_cast<CDlgDisplayItemConfig&>(d);
        if (script(dialog))
            dialog.accept();
        else
            dialog.reject();
        return dialog.result();
    });
    h->frame->DispatchCommand(ID_VIEW_CUSTOMIZE);
    QVERIFY(ran);
}

// The dialog ------------------------------------------------------------------------------------

void TestCustomizeView::opening()
{
    ColumnOrder order{0, 1, 2, 3, 4, 5};
    CDlgDisplayItemConfig dialog(order, DefaultColumns());
    QCOMPARE(dialog.windowTitle(), u"Customize View"_s);
    QCOMPARE(Titles(dialog.RightList()), kDefaultRight);
    QCOMPARE(Titles(dialog.LeftList()), kDefaultLeft);
    // The first row on the left starts selected, which is why Add is enabled. Nothing is selected
    // on the right, so the three buttons that act on that list are off.
    QCOMPARE(SelectedTitles(dialog.LeftList()), QStringList{u"Phone Number"_s});
    QCOMPARE(dialog.LeftList()->currentItem()->text(0), u"Phone Number"_s);
    QVERIFY(dialog.AddButton()->isEnabled());
    QVERIFY(!dialog.DeleteButton()->isEnabled());
    QVERIFY(!dialog.UpButton()->isEnabled());
    QVERIFY(!dialog.DownButton()->isEnabled());
    // Row data is the column id.
    QCOMPARE(dialog.RightList()->RowIDs(), (QList<quint16>{2, 3, 4, 5}));

    QUrl opened;
    abe::SetUrlOpener([&opened](const QUrl& url) {
        opened = url;
        return true;
    });
    QTest::mouseClick(dialog.findChild<QPushButton*>(u"helpButton"_s), Qt::LeftButton);
    // Removed before the comparison, because a failing QCOMPARE returns at once and would leave an
    // opener that refers to a dead local.
    abe::SetUrlOpener({});
    QCOMPARE(opened, abe::HelpTopicUrl(1011));
}

void TestCustomizeView::addKeepsMoveOrder()
{
    ColumnOrder order{0, 1, 2, 3, 4, 5};
    CDlgDisplayItemConfig dialog(order, DefaultColumns());
    Select(dialog.LeftList(), {u"Note"_s});
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    Select(dialog.LeftList(), {u"Company"_s});
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    // Note was moved before Company although its id is higher: rows are appended in the order of
    // the moves, not by id. The mid(4) skips the four default rows.
    QCOMPARE(Titles(dialog.RightList()).mid(4), (QStringList{u"Note"_s, u"Company"_s}));
    QCOMPARE(SelectedTitles(dialog.RightList()), QStringList{u"Company"_s});

    // Several rows move in list order; the destination selects exactly the moved rows.
    Select(dialog.LeftList(), {u"Path"_s, u"Phone Number"_s});
    // Path was named first in the selection, but Phone Number stands higher in the left list and
    // therefore arrives first.
    dialog.OnAdd();
    QCOMPARE(Titles(dialog.RightList()).mid(6), (QStringList{u"Phone Number"_s, u"Path"_s}));
    QCOMPARE(SelectedTitles(dialog.RightList()), (QStringList{u"Phone Number"_s, u"Path"_s}));
    QVERIFY(!Titles(dialog.LeftList()).contains(u"Path"_s));
    QVERIFY(dialog.DeleteButton()->isEnabled());
    QVERIFY(order == (ColumnOrder{0, 1, 2, 3, 4, 5})); // nothing written before OK

    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The fixed ids 0 and 1 are put in front, then the right list from top to bottom: 2 to 5, Note
    // 15, Company 14, Phone Number 6, Path 11.
    QVERIFY(order == (ColumnOrder{0, 1, 2, 3, 4, 5, 15, 14, 6, 11}));
}

void TestCustomizeView::deleteAndDoubleClick()
{
    ColumnOrder order{0, 1, 2, 3, 4, 5};
    CDlgDisplayItemConfig dialog(order, DefaultColumns());
    // The clicks below aim at item rectangles, which need a window that has been laid out.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Moved back rows go to the end of the left list; it is not sorted again.
    Select(dialog.RightList(), {u"ID"_s});
    QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
    QCOMPARE(Titles(dialog.LeftList()).last(), u"ID"_s);
    QCOMPARE(Titles(dialog.RightList()).first(), u"Name"_s);

    // A double-click moves the row to the other list.
    CDlgListCtrl* right = dialog.RightList();
    // With ID gone, row 2 is "Updated On". The rectangle is taken before the clicks because the
    // row leaves this list.
    const QRect updated = right->visualItemRect(right->topLevelItem(2));
    QTest::mouseClick(right->viewport(), Qt::LeftButton, {}, updated.center());
    QTest::mouseDClick(right->viewport(), Qt::LeftButton, {}, updated.center());
    QCOMPARE(Titles(right), (QStringList{u"Name"_s, u"Register / Group Information"_s}));
    QCOMPARE(Titles(dialog.LeftList()).last(), u"Updated On"_s);

    CDlgListCtrl* left = dialog.LeftList();
    const QRect phone = left->visualItemRect(left->topLevelItem(0));
    QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, phone.center());
    QTest::mouseDClick(left->viewport(), Qt::LeftButton, {}, phone.center());
    QCOMPARE(Titles(right).last(), u"Phone Number"_s);

    // With nothing selected the buttons do nothing.
    right->clearSelection();
    dialog.OnDelete();
    // Name and Register / Group Information remained, and Phone Number came over: three rows,
    // unchanged by the call without a selection.
    QCOMPARE(Titles(right).size(), 3);
    QVERIFY(!dialog.DeleteButton()->isEnabled());
}

void TestCustomizeView::upAndDown()
{
    ColumnOrder order{0, 1, 2, 3, 4, 5};
    CDlgDisplayItemConfig dialog(order, DefaultColumns());
    CDlgListCtrl* right = dialog.RightList();

    Select(right, {u"ID"_s});
    QVERIFY(!dialog.UpButton()->isEnabled());
    QVERIFY(dialog.DownButton()->isEnabled());
    // Called directly, as a click on the disabled button would never reach the handler; the
    // handler has to stop at the edge by itself.
    dialog.OnUp(); // the first row stays first
    QCOMPARE(Titles(right), kDefaultRight);
    QVERIFY(!dialog.UpButton()->isEnabled());

    Select(right, {u"Name"_s});
    // Two clicks take Name from index 1 to index 3. That works only if the selection travels with
    // the row, or the second click would move its neighbour.
    QTest::mouseClick(dialog.DownButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.DownButton(), Qt::LeftButton);
    QCOMPARE(Titles(right), (QStringList{u"ID"_s, u"Register / Group Information"_s, u"Updated On"_s, u"Name"_s}));
    QCOMPARE(SelectedTitles(right), QStringList{u"Name"_s});
    QCOMPARE(right->currentItem()->text(0), u"Name"_s);
    QVERIFY(!dialog.DownButton()->isEnabled());
    QVERIFY(dialog.UpButton()->isEnabled());
    dialog.OnDown(); // the last row stays last
    QCOMPARE(Titles(right).last(), u"Name"_s);

    // From index 3 to index 2 of four rows, so there is room on both sides and both buttons are
    // enabled.
    QTest::mouseClick(dialog.UpButton(), Qt::LeftButton);
    QCOMPARE(Titles(right).at(2), u"Name"_s);
    QVERIFY(dialog.DownButton()->isEnabled());

    right->clearSelection();
    QVERIFY(!dialog.UpButton()->isEnabled());
    QVERIFY(!dialog.DownButton()->isEnabled());
}

void TestCustomizeView::resetThenCancelOrOk()
{
    // An order unlike the default in content and sequence: after the fixed 0 and 1 come Note 15,
    // Name 3 and EMail Address 7.
    ColumnOrder order{0, 1, 15, 3, 7};
    {
        CDlgDisplayItemConfig dialog(order, DefaultColumns());
        QCOMPARE(Titles(dialog.RightList()), (QStringList{u"Note"_s, u"Name"_s, u"EMail Address"_s}));
        QTest::mouseClick(dialog.ResetButton(), Qt::LeftButton);
        QCOMPARE(Titles(dialog.RightList()), kDefaultRight);
        QCOMPARE(Titles(dialog.LeftList()), kDefaultLeft);
        // Reset has changed the lists alone so far; rejecting has to leave the caller's order as
        // it was, which is checked after the dialog is gone.
        dialog.reject();
    }
    QVERIFY(order == (ColumnOrder{0, 1, 15, 3, 7}));
    {
        CDlgDisplayItemConfig dialog(order, DefaultColumns());
        // The same reset followed by OK does write the default order.
        dialog.OnReset();
        dialog.accept();
    }
    QVERIFY(order == (ColumnOrder{0, 1, 2, 3, 4, 5}));
}

void TestCustomizeView::dragBetweenLists()
{
    ColumnOrder order{0, 1, 2, 3, 4, 5};
    CDlgDisplayItemConfig dialog(order, DefaultColumns());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Dropped over the other list: moved.
    Select(dialog.LeftList(), {u"Company"_s});
    // The drag is driven through the dialog's own functions, so no real mouse grab is needed and
    // the state between the steps can be checked.
    QVERIFY(dialog.BeginDragFrom(dialog.LeftList()));
    QVERIFY(dialog.IsDragging());
    QCOMPARE(dialog.DragImage()->text(), u"Company"_s);
    dialog.DragMoveTo(GlobalCenter(dialog.RightList()));
    QCOMPARE(dialog.cursor().shape(), Qt::DragMoveCursor);
    // The Reset button stands for any place that is not a list; the cursor has to change back as
    // soon as the pointer leaves the target.
    dialog.DragMoveTo(GlobalCenter(dialog.ResetButton()));
    QCOMPARE(dialog.cursor().shape(), Qt::ForbiddenCursor);
    // The drop is judged by its own point: the last move was over the button, yet this drop still
    // moves the row.
    dialog.DropAt(GlobalCenter(dialog.RightList()));
    QVERIFY(!dialog.IsDragging());
    QVERIFY(!dialog.DragImage());
    QCOMPARE(Titles(dialog.RightList()).last(), u"Company"_s);

    // Dropped over its own list or elsewhere: nothing moves.
    Select(dialog.RightList(), {u"Name"_s});
    // The right list now holds five rows, the four defaults and Company. Neither of the next two
    // drops may change that count.
    QVERIFY(dialog.BeginDragFrom(dialog.RightList()));
    dialog.DropAt(GlobalCenter(dialog.RightList()));
    QVERIFY(dialog.BeginDragFrom(dialog.RightList()));
    dialog.DropAt(GlobalCenter(dialog.ResetButton()));
    QCOMPARE(Titles(dialog.RightList()).size(), 5);

    // A drag needs a selected row.
    dialog.LeftList()->clearSelection();
    QVERIFY(!dialog.BeginDragFrom(dialog.LeftList()));
}

void TestCustomizeView::escapeCancelsDragOnly()
{
    ColumnOrder order{0, 1, 2, 3, 4, 5};
    CDlgDisplayItemConfig dialog(order, DefaultColumns());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Select(dialog.RightList(), {u"Name"_s});
    QVERIFY(dialog.BeginDragFrom(dialog.RightList()));
    // The first Escape is used up by the drag, so the dialog stays open with its lists unchanged.
    // The second finds no drag and rejects the dialog.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.IsDragging());
    QVERIFY(dialog.isVisible());
    QCOMPARE(Titles(dialog.RightList()), kDefaultRight);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(order == (ColumnOrder{0, 1, 2, 3, 4, 5}));
}

void TestCustomizeView::invalidDisplayList_data()
{
    QTest::addColumn<ColumnOrder>("order");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<ColumnOrder>("afterOk");
    // Traced: 0 and 1 are fixed and not listed, 3 is kept, 99 and 16 are unknown since ids end at
    // 15, the second 3 and the later 0 and 1 are dropped, and 2 is kept. That leaves Name and ID,
    // and OK writes 0, 1, 3, 2.
    QTest::newRow("unknown ids, repeats and fixed ids in the middle")
        << ColumnOrder{0, 1, 3, 99, 3, 0, 16, 2, 1} << QStringList{u"Name"_s, u"ID"_s} << ColumnOrder{0, 1, 3, 2};
    // The fixed ids are written back in front even if the stored list lacked them.
    QTest::newRow("fixed columns missing") << ColumnOrder{5} << QStringList{u"Updated On"_s} << ColumnOrder{0, 1, 5};
    // An empty list is valid input: all 14 choosable columns are on the left and OK writes just
    // the fixed two.
    QTest::newRow("empty") << ColumnOrder{} << QStringList{} << ColumnOrder{0, 1};
}

void TestCustomizeView::invalidDisplayList()
{
    QFETCH(ColumnOrder, order);
    QFETCH(QStringList, right);
    QFETCH(ColumnOrder, afterOk);
    CDlgDisplayItemConfig dialog(order, DefaultColumns());
    QCOMPARE(Titles(dialog.RightList()), right);
    // Every choosable column is in exactly one list.
    QCOMPARE(dialog.LeftList()->topLevelItemCount() + dialog.RightList()->topLevelItemCount(), 14);
    dialog.accept();
    // The order is repaired on OK, so a bad stored list is replaced by a proper one even when the
    // user changes nothing.
    QVERIFY(order == afterOk);
}

// Through the frame ------------------------------------------------------------------------------

void TestCustomizeView::frameAppliesColumns()
{
    h = std::make_unique<FrameHarness>(fixtures::SmallBook());
    h->Open();
    h->Select(NODE_PCFAX);
    RunFromFrame([](CDlgDisplayItemConfig& d) {
        Select(d.LeftList(), {u"Note"_s});
        d.OnAdd();
        Select(d.LeftList(), {u"Company"_s});
        d.OnAdd();
        return true;
    });
    // The document's order and the model's ids are checked separately: the first is what gets
    // stored, the second what the list shows.
    QVERIFY(h->doc.order == (ColumnOrder{0, 1, 2, 3, 4, 5, 15, 14}));
    QCOMPARE(h->List().Model()->ColumnIds(), (std::vector<quint16>{0, 1, 2, 3, 4, 5, 15, 14}));
    // Section 7 is the eighth position, where id 14 stands; positions and ids part ways once the
    // order is changed.
    QCOMPARE(h->List().Model()->headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(), u"Company"_s);
    // The rows were refreshed with the new cells.
    QVERIFY(h->Column(14).contains(u"Zeta Ltd"_s));
    // The column widths come from the definitions.
    QCOMPARE(h->Header().sectionSize(7), 150);
    // The sort menu follows the displayed columns.
    QVERIFY(h->frame->IsCommandEnabled(32794));
}

void TestCustomizeView::frameRemoveAllColumns()
{
    h = std::make_unique<FrameHarness>(fixtures::SmallBook());
    h->Open();
    RunFromFrame([](CDlgDisplayItemConfig& d) {
        d.RightList()->selectAll();
        d.OnDelete();
        return true;
    });
    // The fixed ids 0 and 1 stay even when every row was taken from the right list.
    QCOMPARE(h->List().Model()->ColumnIds(), (std::vector<quint16>{0, 1}));
    // Rows do not depend on the chosen columns, so the 13 records are still listed.
    QCOMPARE(h->List().RowCount(), 13);
}

void TestCustomizeView::frameCancelKeepsColumns()
{
    h = std::make_unique<FrameHarness>(fixtures::SmallBook());
    h->Open();
    // A column moved in the header counts: the dialog starts from what is shown.
    h->Header().moveSection(h->Header().visualIndex(5), 2);
    RunFromFrame([](CDlgDisplayItemConfig& d) {
        // QCOMPARE returns without a value on failure, which a script returning bool cannot do;
        // the inner lambda gives it a void function to leave.
        [&] { QCOMPARE(Titles(d.RightList()).first(), u"Updated On"_s); }();
        d.OnReset();
        return false;
    });
    // The header move reaches the document's order although the dialog was cancelled. The model
    // keeps 0 to 5, because the header moves sections visually and leaves the model's column
    // numbers alone.
    QVERIFY(h->doc.order == (ColumnOrder{0, 1, 5, 2, 3, 4}));
    QCOMPARE(h->List().Model()->ColumnIds(), (std::vector<quint16>{0, 1, 2, 3, 4, 5}));
}

void TestCustomizeView::sortSurvivesMove()
{
    h = std::make_unique<FrameHarness>(fixtures::SmallBook());
    h->Open();
    h->Select(NODE_AIOFAX);
    h->frame->DispatchCommand(32792); // sort by Name, ascending
    h->frame->DispatchCommand(32792); // and again: descending
    // Kept as the reference: after the columns move, the rows must still be in exactly this
    // descending order.
    const QStringList names = h->Column(3);
    QCOMPARE(names.first(), u"Tokyo Office"_s);
    // Two steps down put Name behind ids 4 and 5, so its model column changes from 3 to 5.
    RunFromFrame([](CDlgDisplayItemConfig& d) {
        Select(d.RightList(), {u"Name"_s});
        d.OnDown();
        d.OnDown();
        return true;
    });
    QCOMPARE(h->List().Model()->ColumnIds(), (std::vector<quint16>{0, 1, 2, 4, 5, 3}));
    // The sort is remembered by column id, here still 3, while the header's indicator below has to
    // follow the column to section 5.
    QCOMPARE(h->List().LastSortedColumnId(), 3);
    QCOMPARE(h->Column(3), names);
    QCOMPARE(h->Header().sortIndicatorSection(), 5);
    QCOMPARE(h->Header().sortIndicatorOrder(), Qt::DescendingOrder);
    QVERIFY(h->frame->IsCommandChecked(32792));
    // The next click on it sorts the other way.
    h->frame->DispatchCommand(32792);
    QCOMPARE(h->Column(3).first(), u"Admin"_s);
}

void TestCustomizeView::sortDroppedWithColumn()
{
    h = std::make_unique<FrameHarness>(fixtures::SmallBook());
    h->Open();
    h->Select(NODE_AIOFAX);
    h->frame->DispatchCommand(32792);
    RunFromFrame([](CDlgDisplayItemConfig& d) {
        Select(d.RightList(), {u"Name"_s});
        d.OnDelete();
        return true;
    });
    // With the sorted column gone there is no sort at all: -1 is the answer for both the column id
    // and the header section.
    QCOMPARE(h->List().LastSortedColumnId(), -1);
    QCOMPARE(h->Header().sortIndicatorSection(), -1);
    // The whole range is checked, so the mark may not simply have moved to another sort command.
    for (int id = ID_SORT_FIRST; id <= ID_SORT_LAST; ++id)
        QVERIFY2(!h->frame->IsCommandChecked(id), qPrintable(QString::number(id)));
    // Sorting by another column starts ascending.
    h->frame->DispatchCommand(32791);
    QCOMPARE(h->Column(2).first(), u"001"_s);
    QCOMPARE(h->Header().sortIndicatorOrder(), Qt::AscendingOrder);
}

void TestCustomizeView::persistedAndRestored()
{
    h = std::make_unique<FrameHarness>(fixtures::SmallBook());
    h->Open();
    // Adding 14 and removing 4 turns the default order into 0, 1, 2, 3, 5, 14.
    RunFromFrame([](CDlgDisplayItemConfig& d) {
        Select(d.LeftList(), {u"Company"_s});
        d.OnAdd();
        Select(d.RightList(), {u"Register / Group Information"_s});
        d.OnDelete();
        return true;
    });
    h->Header().resizeSection(h->List().Model()->ColumnOfId(14), 123);
    // What the document writes when it goes, read back by the next run.
    h->List().SyncColumnModel();
    // Stores what the document holds. The width 123 was set in the header, so the list has to be
    // synchronised into the document first.
    QVERIFY(CUserInfo().SetColumnData(h->doc.order, h->doc.columns));
    cleanup();

    h = std::make_unique<FrameHarness>(fixtures::SmallBook());
    // The new harness starts with default columns, so what is checked next can only come from the
    // settings. Reading has to precede Open(), because the frame builds its columns from the
    // document.
    QVERIFY(CUserInfo().GetColumnData(h->doc.order, h->doc.columns));
    QVERIFY(h->doc.order == (ColumnOrder{0, 1, 2, 3, 5, 14}));
    h->Open();
    QCOMPARE(h->List().Model()->ColumnIds(), (std::vector<quint16>{0, 1, 2, 3, 5, 14}));
    QCOMPARE(h->Header().sectionSize(5), 123);

    // A stored value with rubbish (an unknown id, a repeat, a cut-off record) still gives a
    // list the dialog can show.
    QByteArray bytes;
    // Each record takes 8 bytes: the id in the first two, two zero bytes, then the width as four
    // bytes, all little-endian. Id 7 comes twice with different widths, and 40 is no column.
    for (const auto& [id, width] : std::initializer_list<std::pair<quint16, qint32>>{{7, 80}, {40, 9}, {7, 60}}) {
        char record[8] = {};
        qToLittleEndian<quint16>(id, record);
        qToLittleEndian<qint32>(width, record + 4);
        bytes.append(record, 8);
    }
    // The length is given because the literal contains a zero byte. These two bytes would read as
    // id 3, so Name must not turn up on the right.
    bytes.append("\x03\x00", 2);
    QVERIFY(CUserInfo().WriteProfileBinary(Str(61212), bytes));
    ColumnOrder order;
    std::vector<_COLUMNDATA> columns = DefaultColumns();
    QVERIFY(CUserInfo().GetColumnData(order, columns));
    CDlgDisplayItemConfig dialog(order, columns);
    QCOMPARE(Titles(dialog.RightList()), QStringList{u"EMail Address"_s});
    // Of 14 choosable columns one is displayed, which leaves 13.
    QCOMPARE(dialog.LeftList()->topLevelItemCount(), 13);
}

QTEST_MAIN(TestCustomizeView)
#include "TestCustomizeView.moc"

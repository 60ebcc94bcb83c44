// The membership picker (limits, moves, double-click, drag and drop, Esc) and the group
// confirmation.
#include "DialogFixture.h"
#include "common/ScriptedPrompt.h"
#include "dialogs/CDlgAioPcEditMember.h"
#include "dialogs/CDlgGroupConfirm.h"
#include "dialogs/CDlgListCtrl.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace fixture;
using namespace Qt::StringLiterals;

namespace {

// Both ends are included, and a range with to below from gives an empty list, as Rows(1, 0) does
// for the "0 + 10" case. The numbers in the names are padded ("Name 007"), so sorting by name
// gives the same order as sorting by ID.
IdMemberList Rows(int from, int to)
{
    IdMemberList out;
    for (int i = from; i <= to; ++i)
        out.append({quint16(i), QStringLiteral("Name %1").arg(i, 3, 10, QLatin1Char('0'))});
    return out;
}

// Replaces the selection instead of adding to it, because the picker opens with the first left row
// already selected. count must not exceed the number of rows: topLevelItem() returns null beyond
// the end.
void SelectFirst(CDlgListCtrl* list, int count)
{
    list->clearSelection();
    for (int i = 0; i < count; ++i)
        list->topLevelItem(i)->setSelected(true);
}

// Gives global coordinates, which DragMoveTo() and DropAt() are called with. The widget needs its
// final place in a shown window for the point to mean anything.
QPoint CenterOf(QWidget* w)
{
    return w->mapToGlobal(w->rect().center());
}

} // namespace

// Every test fills an _EDITMEMBERPARAM, builds the picker on it and calls the picker's own methods
// or clicks its buttons, without a modal loop. The param holds pointers to the selectable and
// current lists, so those are locals declared before the picker. The choice reaches the result
// list when the picker is accepted.
class TestDlgPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opening()
    {
        const IdMemberList selectable = Rows(1, 5);
        // Given as 4, 2 on purpose: the right list must come out as 2, 4, and both IDs must vanish
        // from the five selectable rows, leaving 1, 3, 5.
        const IdMemberList current = {{4, u"Name 004"_s}, {2, u"Name 002"_s}};
        _EDITMEMBERPARAM param;
        param.selectable = &selectable;
        param.current = &current;
        param.mode = _EDITMEMBERPARAM::MembersOfGroup;
        param.caption = u"Group Dial - 001 : X"_s;
        param.limit = 200;
        IdMemberList result;
        CAdrData snapshot;
        ScriptedPrompt prompt;
        CDlgAioPcEditMember picker(param, result, snapshot, prompt);
        QCOMPARE(picker.windowTitle(), param.caption);
        QCOMPARE(picker.findChild<QLabel*>(u"leftLabel"_s)->text(), abe::Str(61290));
        QCOMPARE(picker.findChild<QLabel*>(u"rightLabel"_s)->text(), abe::Str(61291));
        // A current element is shown on the right only; both sides sorted by ID.
        QCOMPARE(picker.LeftList()->RowIDs(), QList<quint16>({1, 3, 5}));
        QCOMPARE(picker.RightList()->RowIDs(), QList<quint16>({2, 4}));
        QCOMPARE(picker.LeftList()->headerItem()->text(1), u"Name"_s);
        // The first left row is preselected, so Add is usable at once, while Delete waits for a
        // selection on the right.
        QVERIFY(picker.LeftList()->topLevelItem(0)->isSelected());
        QVERIFY(picker.findChild<QPushButton*>(u"addButton"_s)->isEnabled());
        QVERIFY(!picker.findChild<QPushButton*>(u"deleteButton"_s)->isEnabled());
    }

    void groupsOfEntryLabels()
    {
        const IdMemberList selectable = Rows(1, 2);
        _EDITMEMBERPARAM param;
        param.selectable = &selectable;
        param.mode = _EDITMEMBERPARAM::GroupsOfEntry;
        // Without the ID column the name moves from column 1 to column 0, which shifts the header
        // index checked at the end.
        param.noIdColumn = 1;
        param.bookKind = _EDITMEMBERPARAM::BookPcFax;
        param.limit = 30;
        IdMemberList result;
        CAdrData snapshot;
        ScriptedPrompt prompt;
        CDlgAioPcEditMember picker(param, result, snapshot, prompt);
        QCOMPARE(picker.findChild<QLabel*>(u"leftLabel"_s)->text(), abe::Str(61292));
        QCOMPARE(picker.findChild<QLabel*>(u"rightLabel"_s)->text(), abe::Str(61301));
        QCOMPARE(picker.LeftList()->columnCount(), 1);
        QCOMPARE(picker.LeftList()->headerItem()->text(0), u"Group Name"_s);
    }

    // Uses a limit of 10 on the right list. 8 + 2 fits exactly; 8 + 3 = 11 gives 119 because there
    // was still some room; 10 + 1 gives 118 because the list was already full.
    void membersLimit_data()
    {
        QTest::addColumn<int>("onRight");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("shown");
        QTest::addRow("8 + 2 of 10") << 8 << 2 << QList<int>{};
        QTest::addRow("8 + 3 of 10") << 8 << 3 << QList<int>{119};
        QTest::addRow("10 + 1 of 10") << 10 << 1 << QList<int>{118};
        QTest::addRow("0 + 10 of 10") << 0 << 10 << QList<int>{};
    }

    void membersLimit()
    {
        QFETCH(int, onRight);
        QFETCH(int, selected);
        QFETCH(QList<int>, shown);
        const IdMemberList selectable = Rows(1, 20);
        const IdMemberList current = Rows(1, onRight);
        _EDITMEMBERPARAM param;
        param.selectable = &selectable;
        param.current = &current;
        param.limit = 10;
        IdMemberList result;
        CAdrData snapshot;
        ScriptedPrompt prompt;
        CDlgAioPcEditMember picker(param, result, snapshot, prompt);
        SelectFirst(picker.LeftList(), selected);
        // Taken after opening, since rows in current have already left the left list: with 8 on
        // the right, 12 of the 20 remain.
        const int leftBefore = picker.LeftList()->topLevelItemCount();
        picker.findChild<QPushButton*>(u"addButton"_s)->click();
        QCOMPARE(prompt.ids(), shown);
        // A move is all or nothing. With 8 on the right and 3 selected, no row moves, not even the
        // two that would fit.
        const int moved = shown.isEmpty() ? selected : 0;
        QCOMPARE(picker.RightList()->topLevelItemCount(), onRight + moved);
        QCOMPARE(picker.LeftList()->topLevelItemCount(), leftBefore - moved);
    }

    // When groups are chosen for an entry, the limit applies to the members of each selected
    // group, not to the length of the right list. 119 appears when only some of the selected
    // groups are full, 118 when the selection is full throughout; in both cases nothing moves.
    void groupsLimit_data()
    {
        QTest::addColumn<QList<int>>("select"); // rows of the left list
        QTest::addColumn<QList<int>>("shown");
        QTest::addRow("full and other") << QList<int>{0, 1} << QList<int>{119};
        QTest::addRow("full alone") << QList<int>{0} << QList<int>{118};
        QTest::addRow("other alone") << QList<int>{1} << QList<int>{};
    }

    void groupsLimit()
    {
        QFETCH(QList<int>, select);
        QFETCH(QList<int>, shown);
        CAdrData snapshot;
        auto full = Group<CAdrGroupPcFax>(1, u"Full"_s);
        for (quint16 i = 1; i <= 30; ++i)
            full.SetMemberMark(i, 1);
        const auto five = Group<CAdrGroupPcFax>(2, u"Five"_s, {1, 2, 3, 4, 5});
        // The selectable list carries only IDs and names. The member counts come from the groups
        // stored in this snapshot, under the same IDs and in the book named by bookKind.
        snapshot.PutPcFaxGroup(&full);
        snapshot.PutPcFaxGroup(&five);
        const IdMemberList selectable = {{1, u"Full"_s}, {2, u"Five"_s}};
        _EDITMEMBERPARAM param;
        param.selectable = &selectable;
        param.mode = _EDITMEMBERPARAM::GroupsOfEntry;
        param.bookKind = _EDITMEMBERPARAM::BookPcFax;
        param.limit = 30;
        IdMemberList result;
        ScriptedPrompt prompt;
        CDlgAioPcEditMember picker(param, result, snapshot, prompt);
        // Fixes the row numbers used by the data: by ID, "Full" is row 0 and "Five" row 1. Sorted
        // by name they would change places.
        picker.LeftList()->SortBy(0, true);
        picker.LeftList()->clearSelection();
        for (int row : select)
            picker.LeftList()->topLevelItem(row)->setSelected(true);
        picker.OnAdd();
        QCOMPARE(prompt.ids(), shown);
        QCOMPARE(picker.RightList()->topLevelItemCount(), shown.isEmpty() ? select.size() : 0);
    }

    // Follows one picker through a chain of moves and sorts. Each step starts from the state the
    // previous one left, so inserting or reordering steps changes the expected lists after it.
    void movesAppendAndResort()
    {
        const IdMemberList selectable = Rows(1, 6);
        const IdMemberList current = {{5, u"Name 005"_s}};
        _EDITMEMBERPARAM param;
        param.selectable = &selectable;
        param.current = &current;
        param.limit = 200;
        IdMemberList result;
        CAdrData snapshot;
        ScriptedPrompt prompt;
        CDlgAioPcEditMember picker(param, result, snapshot, prompt);
        picker.show();
        SelectFirst(picker.LeftList(), 2); // 1 and 2
        picker.OnAdd();
        // Moved rows go to the end, and the list is not sorted again until a header is clicked.
        // They arrive selected, and the row that was there before is not, so the opposite button
        // would undo just this move.
        QCOMPARE(picker.RightList()->RowIDs(), QList<quint16>({5, 1, 2}));
        QVERIFY(picker.RightList()->topLevelItem(1)->isSelected());
        QVERIFY(picker.RightList()->topLevelItem(2)->isSelected());
        QVERIFY(!picker.RightList()->topLevelItem(0)->isSelected());
        QCOMPARE(picker.focusWidget()->objectName(), u"addButton"_s);
        // The opening sort was ascending, so the next click on the ID column is descending.
        picker.RightList()->HeaderClick(0);
        QCOMPARE(picker.RightList()->RowIDs(), QList<quint16>({5, 2, 1}));
        picker.RightList()->HeaderClick(0);
        QCOMPARE(picker.RightList()->RowIDs(), QList<quint16>({1, 2, 5}));
        // A click on a different column starts ascending again. The padded names keep the order 1,
        // 2, 5.
        picker.RightList()->HeaderClick(1);
        QCOMPARE(picker.RightList()->RowIDs(), QList<quint16>({1, 2, 5}));

        // Double-click on the right list moves back.
        picker.RightList()->clearSelection();
        QTreeWidgetItem* five = picker.RightList()->topLevelItem(2);
        // Emitting the signal does not select the row as a real double-click would, so the
        // selection that the move works on is set by hand.
        five->setSelected(true);
        Q_EMIT picker.RightList()->itemDoubleClicked(five, 0);
        QCOMPARE(picker.RightList()->RowIDs(), QList<quint16>({1, 2}));
        // 5 comes back after 6, at the end, for the left list appends as well.
        QCOMPARE(picker.LeftList()->RowIDs(), QList<quint16>({3, 4, 6, 5}));

        // Emptying the left list sends the focus to the right list.
        for (int i = 0; i < picker.LeftList()->topLevelItemCount(); ++i)
            picker.LeftList()->topLevelItem(i)->setSelected(true);
        picker.OnAdd();
        QCOMPARE(picker.LeftList()->topLevelItemCount(), 0);
        QCOMPARE(picker.focusWidget(), picker.RightList());
        QVERIFY(!picker.findChild<QPushButton*>(u"addButton"_s)->isEnabled());

        picker.findChild<QPushButton*>(u"okButton"_s)->click();
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        QCOMPARE(result.size(), 6);
        // Accepting copies the right list in its displayed order: 1 and 2 stood there first, then
        // 3, 4, 6 and 5 were appended. Each item keeps its name along with its ID.
        QCOMPARE(result.constFirst(), (_IDMEMBER{1, u"Name 001"_s}));
    }

    void dragAndDrop()
    {
        const IdMemberList selectable = Rows(1, 4);
        _EDITMEMBERPARAM param;
        param.selectable = &selectable;
        param.limit = 200;
        IdMemberList result;
        CAdrData snapshot;
        ScriptedPrompt prompt;
        CDlgAioPcEditMember picker(param, result, snapshot, prompt);
        picker.resize(600, 300);
        picker.show();
        // The drops are placed by screen position, so the window must be laid out and on the
        // screen before CenterOf() is used.
        QVERIFY(QTest::qWaitForWindowExposed(&picker));

        // Dropped on its own list: nothing moves.
        QVERIFY(picker.BeginDragFrom(picker.LeftList()));
        QVERIFY(picker.IsDragging());
        picker.DropAt(CenterOf(picker.LeftList()));
        QVERIFY(!picker.IsDragging());
        QCOMPARE(picker.RightList()->topLevelItemCount(), 0);

        // Left to right: the selected row moves; the release comes as a mouse event.
        QVERIFY(picker.BeginDragFrom(picker.LeftList()));
        // The cursor follows the target under the pointer: the opposite list accepts the rows,
        // while the OK button shows the forbidden shape. Moving over a place that refuses the drop
        // does not end the drag.
        picker.DragMoveTo(CenterOf(picker.RightList()));
        QCOMPARE(picker.cursor().shape(), Qt::DragMoveCursor);
        picker.DragMoveTo(CenterOf(picker.findChild<QPushButton*>(u"okButton"_s)));
        QCOMPARE(picker.cursor().shape(), Qt::ForbiddenCursor);
        // Sent straight to the picker with both its local and its global position, so the release
        // runs through the picker's own mouse handling instead of a direct DropAt() call.
        QMouseEvent release(QEvent::MouseButtonRelease, picker.mapFromGlobal(CenterOf(picker.RightList())),
                            CenterOf(picker.RightList()), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&picker, &release);
        QVERIFY(!picker.IsDragging());
        QCOMPARE(picker.RightList()->RowIDs(), QList<quint16>({1}));

        // Right to left.
        QVERIFY(picker.BeginDragFrom(picker.RightList()));
        // No selection is made before this drag: the row that just arrived on the right is still
        // selected, and that is what BeginDragFrom() needs.
        picker.DropAt(CenterOf(picker.LeftList()));
        QCOMPARE(picker.RightList()->topLevelItemCount(), 0);
        QCOMPARE(picker.LeftList()->topLevelItemCount(), 4);

        // Esc cancels the drag and leaves the picker open.
        SelectFirst(picker.LeftList(), 1);
        QVERIFY(picker.BeginDragFrom(picker.LeftList()));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // QDialog normally closes on Esc. During a drag the picker has to use the key for the
        // cancel, which is why the test also checks that it is still visible.
        QApplication::sendEvent(&picker, &esc);
        QVERIFY(!picker.IsDragging());
        QVERIFY(picker.isVisible());
        QCOMPARE(picker.RightList()->topLevelItemCount(), 0);
        picker.DropAt(CenterOf(picker.RightList())); // after the cancel a release does nothing
        QCOMPARE(picker.RightList()->topLevelItemCount(), 0);

        // A drag started with the mouse on a row of the left list ends on the right list.
        QTreeWidgetItem* row = picker.LeftList()->topLevelItem(0);
        // visualItemRect() is in viewport coordinates, so the press and the moves are sent to the
        // viewport, not to the list itself.
        const QPoint start = picker.LeftList()->visualItemRect(row).center();
        QTest::mousePress(picker.LeftList()->viewport(), Qt::LeftButton, {}, start);
        // Moves right in steps of 5 pixels and stops as soon as the drag begins, so the test does
        // not depend on the exact start distance as long as it is within 40 pixels.
        for (int dx = 5; dx <= 40 && !picker.IsDragging(); dx += 5)
            QTest::mouseMove(picker.LeftList()->viewport(), start + QPoint(dx, 0));
        QVERIFY(picker.IsDragging());
        picker.DropAt(CenterOf(picker.RightList()));
        QCOMPARE(picker.RightList()->topLevelItemCount(), 1);
        SelectFirst(picker.RightList(), 1);
        // Puts the row back on the left, so that the last check runs on a full list and fails to
        // start a drag only for want of a selection.
        picker.OnDelete();

        // Nothing selected: no drag.
        picker.LeftList()->clearSelection();
        QVERIFY(!picker.BeginDragFrom(picker.LeftList()));
    }

    void cancelAndEmptyOk()
    {
        const IdMemberList selectable = Rows(1, 3);
        const IdMemberList current = Rows(1, 1);
        _EDITMEMBERPARAM param;
        param.selectable = &selectable;
        param.current = &current;
        param.limit = 200;
        CAdrData snapshot;
        ScriptedPrompt prompt;
        {
            IdMemberList result;
            CDlgAioPcEditMember picker(param, result, snapshot, prompt);
            // Cancelling must not write to the caller's list, even though the right list holds a
            // row at this moment.
            picker.reject();
            QVERIFY(result.isEmpty());
        }
        {
            // Starts with an old entry, so an empty result proves that accepting replaces the list
            // rather than appending to it or skipping an empty choice.
            IdMemberList result{{9, u"stale"_s}};
            CDlgAioPcEditMember picker(param, result, snapshot, prompt);
            SelectFirst(picker.RightList(), 1);
            picker.OnDelete();
            // Taking the last row off the right sends the focus to the left list, the mirror of
            // what happens when Add empties the left one.
            QCOMPARE(picker.focusWidget(), picker.LeftList());
            picker.accept();
            QCOMPARE(picker.result(), int(QDialog::Accepted));
            QVERIFY(result.isEmpty());
        }
    }

    void confirmation_data()
    {
        QTest::addColumn<bool>("idColumn");
        QTest::addColumn<int>("columns");
        QTest::addRow("printer group") << true << 2;
        QTest::addRow("PC fax group") << false << 1;
    }

    void confirmation()
    {
        QFETCH(bool, idColumn);
        QFETCH(int, columns);
        // The order 3, 1, 2 matches neither expected result, so a list left unsorted fails in both
        // rows.
        const IdMemberList members = {{3, u"carol"_s}, {1, u"Bob"_s}, {2, u"alice"_s}};
        CDlgGroupConfirm dlg(u"Team"_s, members, idColumn, 133);
        QCOMPARE(dlg.findChild<QLabel*>(u"confirmText"_s)->text(), u"Confirm members of Team and press OK to save."_s);
        QCOMPARE(dlg.findChild<QLabel*>(u"countText"_s)->text(), u"There are 3 entries."_s);
        QCOMPARE(dlg.List()->columnCount(), columns);
        // With an ID column the rows are sorted by ID; without one, by name regardless of case:
        // alice (2), Bob (1), carol (3). A case-sensitive sort would put Bob first.
        QCOMPARE(dlg.List()->RowIDs(), idColumn ? QList<quint16>({1, 2, 3}) : QList<quint16>({2, 1, 3}));
        dlg.findChild<QPushButton*>(u"cancelButton"_s)->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
};

// Creates the QApplication that has to exist before the first widget is built, then runs the
// private slots of the class.
QTEST_MAIN(TestDlgPicker)
#include "TestDlgPicker.moc"

// The group dialogs: member list, picker hand-over, the OK sequence with the overwrite
// question, the change test and the confirmation.
#include "DialogFixture.h"
#include "common/ScriptedPrompt.h"
#include "dialogs/CDlgAioEmailEditGroup.h"
#include "dialogs/CDlgAioFaxEditGroup.h"
#include "dialogs/CDlgAioPcEditMember.h"
#include "dialogs/CDlgGroupConfirm.h"
#include "dialogs/CDlgListCtrl.h"
#include "dialogs/CDlgPcFaxGroup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace fixture;
using namespace Qt::StringLiterals;

namespace {

// Builds the expected range message so that dialogs with different upper bounds share one text:
// Range(6) ends in "from 1 to 6." for fax groups, Range(10) in "from 1 to 10." for e-mail groups.
// The result is compared with QCOMPARE, so it must match the dialog's wording character for
// character.
QString Range(int max)
{
    return QStringLiteral("The value of ID is illegal.\nPlease specify the number within the range from 1 to %1.")
        .arg(max);
}

// Ticks the specify box and then types the ID. click() toggles the box, so a second call with
// another ID on the same dialog would untick it again.
void TypeId(QDialog& dlg, const QString& id)
{
    auto* edit = dlg.findChild<QLineEdit*>(u"idEdit"_s);
    // The comparison is textual. A row that keeps "1" returns here and leaves the box alone, so it
    // tests the dialog without any change to the ID.
    if (edit->text() == id)
        return;
    dlg.findChild<QCheckBox*>(u"specifyCheck"_s)->click();
    edit->setText(id);
}

// Book shared by the fax tests: entries 1 to 4 and groups 1 and 2. Group ID 2 is therefore taken
// and 3 to 6 are free, which the overwrite, move and new-group cases rely on.
CAdrData FaxBook()
{
    CAdrData d;
    for (quint16 i = 1; i <= 4; ++i) {
        const auto e = Fax(i, QStringLiteral("Entry %1").arg(i), QStringLiteral("%1").arg(i));
        d.PutAioFax(&e);
    }
    // Member 9 has no entry in the book.
    const auto g1 = Group<CAdrGroupAioFax>(1, u"Sales"_s, {1, 3, 9});
    // Has no members; the tests need it only to occupy ID 2, so that moving group 1 there raises
    // the overwrite question.
    const auto g2 = Group<CAdrGroupAioFax>(2, u"Admin"_s, {});
    d.PutAioFaxGroup(&g1);
    d.PutAioFaxGroup(&g2);
    return d;
}

// Records what the confirmation showed and answers it.
struct ConfirmSpy
{
    // Counts confirmations only. A child dialog of another class is refused without being counted.
    int calls = 0;
    // Row IDs of the latest confirmation in display order; each run replaces them.
    QList<quint16> ids;
    // Read when the confirmation runs, not when runner() is called, so a test may set it at any
    // time before the OK click.
    int answer = QDialog::Accepted;

    // The returned function stands in for running the child dialog: it looks at the child and
    // gives a result at once, so no modal loop blocks the test. It captures this, so the spy must
    // outlive the dialog that holds the runner; the tests declare the spy first for that reason.
    CDlgEditFrame::DialogRunner runner()
    {
        return [this](QDialog& child) {
            auto* confirm = qobject_cast<CDlgGroupConfirm*>(&child);
            if (!confirm)
                return int(QDialog::Rejected);
            ++calls;
            ids = confirm->List()->RowIDs();
            return answer;
        };
    }
};

} // namespace

// Each test builds a book, a working group and a ScriptedPrompt, drives the dialog through the
// object names of its child widgets, and then reads the prompt, the dialog result and the group.
// Child dialogs reach the test through SetDialogRunner. Qt Test runs a slot once for each row of
// its _data slot, with fresh locals each time.
class TestDlgGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opening()
    {
        const CAdrData book = FaxBook();
        CAdrGroupAioFax group = Group<CAdrGroupAioFax>(1, u"Sales"_s, {1, 3, 9});
        ScriptedPrompt prompt;
        CDlgAioFaxEditGroup dlg(book, group, prompt);
        QCOMPARE(dlg.findChild<QLineEdit*>(u"idEdit"_s)->text(), u"1"_s);
        // One digit is enough for fax groups, whose IDs end at 6. E-mail groups go up to 10, hence
        // the two-digit "03" further down, while both titles pad the ID to three digits.
        QCOMPARE(dlg.findChild<QLineEdit*>(u"idEdit"_s)->maxLength(), 1);
        QCOMPARE(dlg.windowTitle(), u"Group Dial - 001 : Sales"_s);
        auto* list = dlg.findChild<CDlgListCtrl*>(u"memberList"_s);
        QCOMPARE(list->Rows(), IdMemberList({{1, u"Entry 1"_s}, {3, u"Entry 3"_s}}));

        CAdrGroupAioEmail email = Group<CAdrGroupAioEmail>(3, u"Mail"_s);
        CDlgAioEmailEditGroup emailDlg(CAdrData(), email, prompt);
        QCOMPARE(emailDlg.findChild<QLineEdit*>(u"idEdit"_s)->text(), u"03"_s);
        QCOMPARE(emailDlg.windowTitle(), u"Group Address - 003 : Mail"_s);
        // No entries in the book: nothing to choose.
        QVERIFY(!emailDlg.findChild<QPushButton*>(u"membershipButton"_s)->isEnabled());
        QVERIFY(!emailDlg.findChild<CDlgListCtrl*>(u"memberList"_s)->isEnabled());
    }

    // Each row is typed into a dialog opened on group 1, "Sales". The answers are queued in the
    // prompt, shown lists the message IDs expected in order, and confirmations says how often the
    // member confirmation must run.
    void faxGroupOk_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("answers");
        // Rows whose message is put together from parts expect 0 here; the overwrite question, a
        // plain string, is expected by its own ID.
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<int>("confirmations");
        QTest::addColumn<bool>("accepted");

        const QList<int> none;
        // Both missing fields are named in a single message, not in one message each.
        QTest::addRow("both empty") << u""_s << u""_s << none << QList<int>{0} << u"Fill in\n\nGroup ID\nGroup Name"_s
                                    << 0 << false;
        // 7 and, in the next row, 0 lie just outside the range 1 to 6 on either side.
        QTest::addRow("id 7") << u"7"_s << u"Sales"_s << none << QList<int>{0} << Range(6) << 0 << false;
        QTest::addRow("id 0") << u"0"_s << u"Sales"_s << none << QList<int>{0} << Range(6) << 0 << false;
        QTest::addRow("bad name") << u"1"_s << u"Sal\u00e9s"_s << none << QList<int>{0}
                                  << (u"Invalid characters in Group Name.\n"_s + abe::Str(61283)) << 0 << false;
        // With neither ID nor name changed the dialog closes as accepted without asking for a
        // confirmation.
        QTest::addRow("unchanged") << u"1"_s << u"Sales"_s << none << QList<int>{} << QString() << 0 << true;
        QTest::addRow("renamed") << u"1"_s << u"Sales 2"_s << none << QList<int>{} << QString() << 1 << true;
        // A change of ID alone counts as a change and needs the confirmation. ID 5 is free in the
        // book, so no overwrite question comes first.
        QTest::addRow("moved to a free ID") << u"5"_s << u"Sales"_s << none << QList<int>{} << QString() << 1 << true;
        // The overwrite question precedes the confirmation: cancelling it leaves the confirmation
        // count at 0, while OK in the next row leads on to 1.
        QTest::addRow("overwrite, cancel")
            << u"2"_s << u"Sales"_s << QList<int>{abe::IDCANCEL} << QList<int>{61300} << abe::Str(61300) << 0 << false;
        QTest::addRow("overwrite, ok") << u"2"_s << u"Sales"_s << QList<int>{abe::IDOK} << QList<int>{61300}
                                       << abe::Str(61300) << 1 << true;
    }

    void faxGroupOk()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QList<int>, answers);
        QFETCH(QList<int>, shown);
        QFETCH(QString, firstText);
        QFETCH(int, confirmations);
        QFETCH(bool, accepted);

        const CAdrData book = FaxBook();
        CAdrGroupAioFax group = Group<CAdrGroupAioFax>(1, u"Sales"_s, {1, 3, 9});
        ScriptedPrompt prompt;
        // The replies have to be queued before the OK click, because the questions are answered
        // while click() is still running.
        for (int a : answers)
            prompt.answerNext(a);
        ConfirmSpy spy;
        CDlgAioFaxEditGroup dlg(book, group, prompt);
        dlg.SetDialogRunner(spy.runner());
        dlg.show();
        TypeId(dlg, id);
        dlg.findChild<QLineEdit*>(u"nameEdit"_s)->setText(name);
        dlg.findChild<QPushButton*>(u"okButton"_s)->click();

        QCOMPARE(prompt.ids(), shown);
        // constFirst() needs a non-empty list. Rows with a text also expect a shown message, and
        // the QCOMPARE before this leaves the function if there was none.
        if (!firstText.isEmpty())
            QCOMPARE(prompt.shown.constFirst().text, firstText);
        QCOMPARE(spy.calls, confirmations);
        if (confirmations)
            QCOMPARE(spy.ids, QList<quint16>({1, 3})); // member 9 has no entry
        // A dialog that stays open still has its initial result, which equals Rejected, so one
        // comparison covers both outcomes.
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        if (accepted) {
            QCOMPARE(group.GetID(), quint16(id.toInt()));
            QCOMPARE(group.GetName(), name);
        } else if (shown != QList<int>{61300}) {
            // Input refused by a check must leave the working group as it was. The cancelled
            // overwrite question is excluded from this branch, so nothing is asserted about the
            // group in that case.
            QCOMPARE(group.GetName(), u"Sales"_s);
            QCOMPARE(group.GetID(), quint16(1));
        }
    }

    // Refusing the confirmation keeps the edit dialog open, yet the working group already carries
    // the new name. A caller must therefore not take a changed group as a sign of acceptance; only
    // the dialog result tells.
    void confirmationRefusedKeepsDialogOpen()
    {
        const CAdrData book = FaxBook();
        CAdrGroupAioFax group = Group<CAdrGroupAioFax>(1, u"Sales"_s, {1, 3});
        ScriptedPrompt prompt;
        ConfirmSpy spy;
        spy.answer = QDialog::Rejected;
        CDlgAioFaxEditGroup dlg(book, group, prompt);
        dlg.SetDialogRunner(spy.runner());
        // The dialog must be shown, or isVisible() would be false whatever the OK sequence did.
        dlg.show();
        dlg.findChild<QLineEdit*>(u"nameEdit"_s)->setText(u"Renamed"_s);
        dlg.findChild<QPushButton*>(u"okButton"_s)->click();
        QCOMPARE(spy.calls, 1);
        QVERIFY(dlg.isVisible());
        QCOMPARE(group.GetName(), u"Renamed"_s); // written before the confirmation
    }

    void newGroupWithoutMembers_data()
    {
        QTest::addColumn<int>("answer");
        // Qt Test checks the type of each value against its column at run time, so the constants
        // are cast to the column's int.
        QTest::addRow("ok") << int(abe::IDOK);
        QTest::addRow("cancel") << int(abe::IDCANCEL);
    }

    // Group 3 is free in the book, so no overwrite question interferes and the only prompt is 116,
    // about the missing members. Its answer alone decides whether the dialog is accepted.
    void newGroupWithoutMembers()
    {
        QFETCH(int, answer);
        const CAdrData book = FaxBook();
        CAdrGroupAioFax group = Group<CAdrGroupAioFax>(3, QString());
        ScriptedPrompt prompt;
        prompt.answerNext(answer);
        CDlgAioFaxEditGroup dlg(book, group, prompt);
        dlg.findChild<QLineEdit*>(u"nameEdit"_s)->setText(u"New"_s);
        dlg.findChild<QPushButton*>(u"okButton"_s)->click();
        QCOMPARE(prompt.ids(), QList<int>({116}));
        QCOMPARE(dlg.result() == QDialog::Accepted, answer == abe::IDOK);
        QCOMPARE(group.GetMemberCount(), 0);
    }

    // 11 is the first ID beyond the e-mail range. After the message the ID field has the focus
    // with its text selected, so the next key typed replaces the wrong value.
    void emailGroupRange()
    {
        CAdrGroupAioEmail group = Group<CAdrGroupAioEmail>(1, u"G"_s);
        ScriptedPrompt prompt;
        CDlgAioEmailEditGroup dlg(CAdrData(), group, prompt);
        dlg.show();
        TypeId(dlg, u"11"_s);
        dlg.findChild<QPushButton*>(u"okButton"_s)->click();
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(prompt.shown.constFirst().text, Range(10));
        QCOMPARE(dlg.focusWidget()->objectName(), u"idEdit"_s);
        QCOMPARE(dlg.findChild<QLineEdit*>(u"idEdit"_s)->selectedText(), u"11"_s);
    }

    void pickerHandOver()
    {
        const CAdrData book = FaxBook();
        // The working group differs from the book's: the first press starts from the book.
        CAdrGroupAioFax group = Group<CAdrGroupAioFax>(1, u"Sales"_s, {2});
        ScriptedPrompt prompt;
        CDlgAioFaxEditGroup dlg(book, group, prompt);
        // One list for each picker run, taken before anything is moved. It is read with value(),
        // which gives an empty list if a run never happened, so the comparison fails instead of
        // asserting.
        QList<QList<quint16>> seenCurrent;
        dlg.SetDialogRunner([&](QDialog& child) {
            auto* picker = qobject_cast<CDlgAioPcEditMember*>(&child);
            if (!picker)
                return int(QDialog::Rejected);
            seenCurrent.append(picker->RightList()->RowIDs());
            // Choose entry 4 in addition.
            picker->LeftList()->clearSelection();
            // The row is found by ID, not by position. On the first press the left list holds 2
            // and 4 and row 4 gets selected; on the second, 4 is already on the right, so nothing
            // is selected and the choice is handed back unchanged.
            for (int i = 0; i < picker->LeftList()->topLevelItemCount(); ++i) {
                if (CDlgListCtrl::RowID(picker->LeftList()->topLevelItem(i)) == 4)
                    picker->LeftList()->topLevelItem(i)->setSelected(true);
            }
            picker->OnAdd();
            picker->accept();
            return int(QDialog::Accepted);
        });
        auto* button = dlg.findChild<QPushButton*>(u"membershipButton"_s);
        button->click();
        QCOMPARE(seenCurrent.value(0), QList<quint16>({1, 3}));
        // The choice replaces the members completely: 2, which only the working group had, is
        // gone, and so is 9, which has no entry to show in the picker.
        QCOMPARE(group.GetMemberIDs(), QList<quint16>({1, 3, 4}));
        QCOMPARE(dlg.findChild<CDlgListCtrl*>(u"memberList"_s)->RowIDs(), QList<quint16>({1, 3, 4}));
        // Later presses start from the choice made.
        button->click();
        QCOMPARE(seenCurrent.value(1), QList<quint16>({1, 3, 4}));
    }

    // The working group has 29 members but is not in the book, so the picker starts empty.
    // Choosing two entries leaves 2 members rather than 31, and the member limit is never reached.
    void pcFaxGroup()
    {
        CAdrData book;
        for (quint16 i = 1; i <= 31; ++i) {
            const auto e = PcFax(i, QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), u"1"_s);
            book.PutPcFax(&e);
        }
        CAdrGroupPcFax group = Group<CAdrGroupPcFax>(4, u"Team"_s);
        for (quint16 i = 1; i <= 29; ++i)
            group.SetMemberMark(i, 1);
        ScriptedPrompt prompt;
        ConfirmSpy spy;
        CDlgPcFaxGroup dlg(book, group, prompt);
        QVERIFY(!dlg.findChild<QLineEdit*>(u"idEdit"_s));
        QCOMPARE(dlg.windowTitle(), u"PC Fax Group Dial - Team"_s);
        QCOMPARE(dlg.findChild<CDlgListCtrl*>(u"memberList"_s)->columnCount(), 1);
        // Serves both child dialogs: the picker is handled here, the rest goes to the spy. A wrong
        // picker layout is reported by returning Rejected, since QCOMPARE leaves with a plain
        // return and does not fit a lambda that returns int.
        dlg.SetDialogRunner([&](QDialog& child) {
            if (auto* picker = qobject_cast<CDlgAioPcEditMember*>(&child)) {
                // The group is not in the book yet: the first press starts with nothing chosen.
                if (picker->LeftList()->columnCount() != 1 || picker->RightList()->topLevelItemCount() != 0)
                    return int(QDialog::Rejected);
                picker->LeftList()->topLevelItem(0)->setSelected(true);
                picker->LeftList()->topLevelItem(1)->setSelected(true);
                picker->OnAdd();
                picker->accept();
                return int(QDialog::Accepted);
            }
            // Each call makes a new function bound to the same spy, so the count carries on.
            return spy.runner()(child);
        });
        dlg.findChild<QPushButton*>(u"membershipButton"_s)->click();
        QCOMPARE(group.GetMemberCount(), 2);

        dlg.findChild<QPushButton*>(u"okButton"_s)->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(spy.calls, 1);
        QVERIFY(group.GetUpdatedOn() > 0);
        QCOMPARE(prompt.shown.size(), 0);
    }

    // Counterpart of pcFaxGroup with the group stored in the book: the picker opens with 29
    // members on the right and 30 and 31 on the left. Adding both would make 31, so message 119
    // appears, neither row moves, and accepting the picker hands back the same 29.
    void pcFaxGroupLimit()
    {
        CAdrData book;
        for (quint16 i = 1; i <= 31; ++i) {
            const auto e = PcFax(i, QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), u"1"_s);
            book.PutPcFax(&e);
        }
        CAdrGroupPcFax stored = Group<CAdrGroupPcFax>(4, u"Team"_s);
        for (quint16 i = 1; i <= 29; ++i)
            stored.SetMemberMark(i, 1);
        book.PutPcFaxGroup(&stored);
        CAdrGroupPcFax group = stored;
        ScriptedPrompt prompt;
        CDlgPcFaxGroup dlg(book, group, prompt);
        dlg.SetDialogRunner([&](QDialog& child) {
            auto* picker = qobject_cast<CDlgAioPcEditMember*>(&child);
            picker->LeftList()->clearSelection();
            picker->LeftList()->topLevelItem(0)->setSelected(true);
            picker->LeftList()->topLevelItem(1)->setSelected(true);
            picker->OnAdd();
            picker->accept();
            return int(QDialog::Accepted);
        });
        dlg.findChild<QPushButton*>(u"membershipButton"_s)->click();
        QCOMPARE(prompt.ids(), QList<int>({119}));
        QCOMPARE(group.GetMemberCount(), 29);
    }
};

// The Q_OBJECT class is declared in a .cpp, so its moc file has to be included after it; without
// that the meta-object code is missing at link time.
QTEST_MAIN(TestDlgGroup)
#include "TestDlgGroup.moc"

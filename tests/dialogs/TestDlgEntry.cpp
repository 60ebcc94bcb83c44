// The entry dialogs: opening, caption, the "Specify" box, the membership list and the OK
// sequence of the printer fax, printer e-mail and PC fax entries.
#include "DialogFixture.h"
#include "common/ScriptedPrompt.h"
#include "dialogs/CDlgAioEmailMember.h"
#include "dialogs/CDlgAioFaxMember.h"
#include "dialogs/CDlgAioPcEditMember.h"
#include "dialogs/CDlgListCtrl.h"
#include "dialogs/CDlgPcFaxMember.h"
#include "document/IDocumentViews.h"
#include "platform/ExternalOpen.h"
#include "views/CAbeListModel.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace fixture;
using namespace Qt::StringLiterals;

namespace {

// Expected message for empty required fields, with one label per line: for Name and Phone Number
// it is "Fill in", a blank line, "Name", "Phone Number".
QString Fill(const QStringList& labels)
{
    return u"Fill in\n\n"_s + labels.join(u'\n');
}

// Expected message for an ID out of range; the tests use 200 for printer fax entries and 100 for
// printer e-mail entries.
QString Range(int max)
{
    return QStringLiteral("The value of ID is illegal.\nPlease specify the number within the range from 1 to %1.")
        .arg(max);
}

// The first line names the field and the second is the program's own string for hintId, so the
// expected text follows that string if its wording changes.
QString Invalid(const QString& field, int hintId)
{
    return QStringLiteral("Invalid characters in %1.\n").arg(field) + abe::Str(hintId);
}

// Types an ID through the "Specify" box, as a user has to.
void TypeId(QDialog& dlg, const QString& id)
{
    auto* specify = dlg.findChild<QCheckBox*>(u"specifyCheck"_s);
    auto* edit = dlg.findChild<QLineEdit*>(u"idEdit"_s);
    // An ID that is already shown leaves the box off. For entry 1, "001" therefore tests the
    // untouched ID, while "" or "000" differs from it and is typed.
    if (edit->text() == id)
        return;
    // The click toggles the box, so a second call on the same dialog with another ID would switch
    // it off again. The box goes on first because the ID field is disabled until then.
    specify->click();
    edit->setText(id);
}

// Asks the dialog for its own focus widget, which Qt keeps even while the window is not active, so
// the result does not depend on the window manager. Empty if no child has had the focus.
QString FocusName(QDialog& dlg)
{
    return dlg.focusWidget() ? dlg.focusWidget()->objectName() : QString();
}

// Alice (1) is in groups 1 and 4, Bob (2) in group 1 and Eve (5) in group 3. By name the groups
// run Admin, Board, Sales, which is 3, 4, 1, so an order by name can be told from an order by ID.
CAdrData FaxBook()
{
    CAdrData d;
    const auto alice = Fax(1, u"Alice"_s, u"111"_s);
    const auto bob = Fax(2, u"Bob"_s, u"222"_s);
    const auto other = Fax(5, u"Eve"_s, u"555"_s);
    d.PutAioFax(&alice);
    d.PutAioFax(&bob);
    d.PutAioFax(&other);
    const auto g1 = Group<CAdrGroupAioFax>(1, u"Sales"_s, {1, 2});
    const auto g3 = Group<CAdrGroupAioFax>(3, u"Admin"_s, {5});
    const auto g4 = Group<CAdrGroupAioFax>(4, u"Board"_s, {1});
    d.PutAioFaxGroup(&g1);
    d.PutAioFaxGroup(&g3);
    d.PutAioFaxGroup(&g4);
    return d;
}

} // namespace

// Qt Test runs the private slots as tests. faxOk, emailOk and pcFaxOk run once for each row added
// by the slot of the same name with the _data suffix.
class TestDlgEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opening()
    {
        const CAdrData book = FaxBook();
        CAdrMemberAioFax record = Fax(5, u"Eve"_s, u"555"_s);
        ScriptedPrompt prompt;
        CDlgAioFaxMember dlg(book, record, prompt);
        dlg.show();
        QCOMPARE(FocusName(dlg), u"nameEdit"_s);
        // Tab order: name, number, list, membership, OK, Cancel, Help, ID, check box.
        QStringList order;
        // The focus chain is a ring, so the walk is bounded by the nine expected names. Widgets
        // without an object name or without tab focus are passed over, such as the inner parts of
        // a list. A missing widget shows up as a wrong name in the comparison.
        for (QWidget* w = dlg.findChild<QWidget*>(u"nameEdit"_s); order.size() < 9; w = w->nextInFocusChain()) {
            if (!w->objectName().isEmpty() && w->focusPolicy() & Qt::TabFocus)
                order.append(w->objectName());
        }
        QCOMPARE(order,
                 QStringList({u"nameEdit"_s, u"numberEdit"_s, u"memberList"_s, u"membershipButton"_s, u"okButton"_s,
                              u"cancelButton"_s, u"helpButton"_s, u"idEdit"_s, u"specifyCheck"_s}));
        auto* id = dlg.findChild<QLineEdit*>(u"idEdit"_s);
        QCOMPARE(id->text(), u"005"_s);
        // The stored ID is shown but locked: it can be edited only after the box is switched on.
        QVERIFY(!id->isEnabled());
        QCOMPARE(dlg.windowTitle(), u"Speed Dial - 005 : Eve"_s);
        // The caption follows the typed number, always with three digits.
        TypeId(dlg, u"7"_s);
        QCOMPARE(dlg.windowTitle(), u"Speed Dial - 007 : Eve"_s);
        dlg.findChild<QLineEdit*>(u"nameEdit"_s)->setText(u"Eva"_s);
        QCOMPARE(dlg.windowTitle(), u"Speed Dial - 007 : Eva"_s);
        // Turning the box off discards the typed number.
        dlg.findChild<QCheckBox*>(u"specifyCheck"_s)->click();
        QCOMPARE(id->text(), u"005"_s);
        QVERIFY(!id->isEnabled());
        // Eve is in group 3 only. Typing another ID and dropping it again has not disturbed the
        // membership read at opening.
        QCOMPARE(dlg.GetMembership(), QList<quint16>({3}));
    }

    void membershipList()
    {
        const CAdrData book = FaxBook();
        ScriptedPrompt prompt;
        {
            CAdrMemberAioFax record = Fax(1, u"Alice"_s, u"111"_s);
            CDlgAioFaxMember dlg(book, record, prompt);
            auto* list = dlg.findChild<CDlgListCtrl*>(u"memberList"_s);
            // At opening the groups stand in ID order, and only those that hold the entry are
            // listed: group 3, which has only Eve, is missing.
            QCOMPARE(list->Rows(), IdMemberList({{1, u"Sales"_s}, {4, u"Board"_s}}));
            QCOMPARE(list->topLevelItem(0)->text(0), u"001"_s);
            QVERIFY(list->isEnabled());
            // Sorting by name, then again the other way.
            list->HeaderClick(1);
            // The first click on the name column sorts upwards, Board (4) before Sales (1).
            QCOMPARE(list->RowIDs(), QList<quint16>({4, 1}));
            list->HeaderClick(1);
            QCOMPARE(list->RowIDs(), QList<quint16>({1, 4}));
            list->HeaderClick(0);
            // Changing the column starts upwards again; only a repeated click on the same column
            // turns the order round.
            QCOMPARE(list->RowIDs(), QList<quint16>({1, 4}));
            list->HeaderClick(0);
            QCOMPARE(list->RowIDs(), QList<quint16>({4, 1}));
        }
        {
            // The group holds ID 1, but the snapshot's entry 1 carries another name.
            CAdrMemberAioFax record = Fax(1, u"Alicia"_s, u"111"_s);
            CDlgAioFaxMember dlg(book, record, prompt);
            // Holding the ID is not enough: membership counts only if the book's entry under that
            // ID matches the record, here Alice against Alicia.
            QVERIFY(dlg.GetMembership().isEmpty());
        }
        {
            // No group in the book: list and button are disabled.
            CAdrData empty;
            CAdrMemberAioFax record = Fax(1, u"Alice"_s, u"111"_s);
            CDlgAioFaxMember dlg(empty, record, prompt);
            QVERIFY(!dlg.findChild<CDlgListCtrl*>(u"memberList"_s)->isEnabled());
            QVERIFY(!dlg.findChild<QPushButton*>(u"membershipButton"_s)->isEnabled());
        }
    }

    void membershipPicker()
    {
        const CAdrData book = FaxBook();
        ScriptedPrompt prompt;
        CAdrMemberAioFax record = Fax(1, u"Alice"_s, u"111"_s);
        CDlgAioFaxMember dlg(book, record, prompt);
        bool cancel = true;
        // Takes the place of running the child dialog modally: it drives the picker directly and
        // returns the result the entry dialog then acts on. QVERIFY cannot be used here because it
        // returns without a value, so a mismatch returns Rejected, which makes the last
        // comparisons fail.
        dlg.SetDialogRunner([&](QDialog& child) {
            auto& picker = dynamic_cast<CDlgAioPcEditMember&>(child);
            // Offered: groups 1, 3, 4; the entry is in 1 and 4.
            if (picker.RightList()->RowIDs() != QList<quint16>({1, 4}) ||
                picker.LeftList()->RowIDs() != QList<quint16>({3}))
                return int(QDialog::Rejected);
            // The picker must carry the same caption as the entry dialog that opened it.
            if (picker.windowTitle() != dlg.windowTitle())
                return int(QDialog::Rejected);
            picker.OnAdd(); // group 3 is selected at opening
            // Group 3 has already been moved to the right at this point, so the rejected run
            // proves that the picker's choice is dropped and not merely absent.
            if (cancel)
                return int(QDialog::Rejected);
            picker.accept();
            return int(QDialog::Accepted);
        });
        auto* button = dlg.findChild<QPushButton*>(u"membershipButton"_s);
        button->click();
        QCOMPARE(dlg.GetMembership(), QList<quint16>({1, 4}));
        // The lambda holds this flag by reference, so the same runner accepts on the second click.
        cancel = false;
        button->click();
        QCOMPARE(dlg.GetMembership(), QList<quint16>({1, 3, 4}));
        // The visible list must follow the accepted choice along with the stored membership.
        QCOMPARE(dlg.findChild<CDlgListCtrl*>(u"memberList"_s)->RowIDs(), QList<quint16>({1, 3, 4}));
        // The record itself is untouched until OK.
        QCOMPARE(record.GetID(), quint16(1));
    }

    // The columns are: what is typed, the answers queued for the prompts, the prompt IDs expected
    // in order, the full text of the first prompt, whether the dialog closes, where the focus is
    // if it stays open, and the ID the record holds afterwards.
    void faxOk_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("writtenId");

        // For rows that ask no question. Messages put together from parts are expected under ID 0,
        // while the questions 120 and 61300 are expected under their own ID.
        const QList<int> none;
        // Empty fields are checked before range and characters, and reported together in one
        // message. The focus stays on the OK button, as it also does with a single empty field in
        // the next row.
        QTest::addRow("all empty") << u""_s << u""_s << u""_s << none << QList<int>{0}
                                   << Fill({u"Speed Dial Number"_s, u"Name"_s, u"Phone Number"_s}) << false
                                   << u"okButton"_s << 1;
        QTest::addRow("number empty") << u"001"_s << u"Alice"_s << u""_s << none << QList<int>{0}
                                      << Fill({u"Phone Number"_s}) << false << u"okButton"_s << 1;
        // The range is 1 to 200, so 0, 000 and 201 are refused with the focus moved to the ID
        // field, while 200 itself is accepted.
        QTest::addRow("id 0") << u"0"_s << u"A"_s << u"1"_s << none << QList<int>{0} << Range(200) << false
                              << u"idEdit"_s << 1;
        QTest::addRow("id 000") << u"000"_s << u"A"_s << u"1"_s << none << QList<int>{0} << Range(200) << false
                                << u"idEdit"_s << 1;
        QTest::addRow("id 201") << u"201"_s << u"A"_s << u"1"_s << none << QList<int>{0} << Range(200) << false
                                << u"idEdit"_s << 1;
        QTest::addRow("id 200") << u"200"_s << u"A"_s << u"1"_s << none << QList<int>{} << QString() << true
                                << QString() << 200;
        // Neither an accented letter nor a tab may stand in a printer entry's name.
        QTest::addRow("accented name") << u"001"_s << u"Al\u00e9"_s << u"1"_s << none << QList<int>{0}
                                       << Invalid(u"Name"_s, 61283) << false << u"nameEdit"_s << 1;
        QTest::addRow("tab in name") << u"001"_s << u"A\tB"_s << u"1"_s << none << QList<int>{0}
                                     << Invalid(u"Name"_s, 61283) << false << u"nameEdit"_s << 1;
        // Only a name of length zero counts as missing; three blanks pass and are stored as typed.
        QTest::addRow("blank name") << u"001"_s << u"   "_s << u"1"_s << none << QList<int>{} << QString() << true
                                    << QString() << 1;
        // Besides digits, the number may hold * # : = and -. The rows after it show that a blank,
        // a plus sign and a letter are refused.
        QTest::addRow("symbols") << u"001"_s << u"A"_s << u"0*#:=-9"_s << none << QList<int>{} << QString() << true
                                 << QString() << 1;
        for (const QString& bad : {u"12 3"_s, u"+123"_s, u"12a"_s})
            QTest::addRow("number %s", qPrintable(bad))
                << u"001"_s << u"A"_s << bad << none << QList<int>{0} << Invalid(u"Phone Number"_s, 61341) << false
                << u"numberEdit"_s << 1;
        // Name and number equal those of entry 2 while entry 1 is being edited, so question 120
        // comes up. With No the dialog stays open and the record is not written.
        QTest::addRow("same entry, no") << u"001"_s << u"Bob"_s << u"222"_s << QList<int>{abe::IDNO} << QList<int>{120}
                                        << abe::Str(120) << false << u"okButton"_s << 1;
        QTest::addRow("same entry, yes") << u"001"_s << u"Bob"_s << u"222"_s << QList<int>{abe::IDYES}
                                         << QList<int>{120} << abe::Str(120) << true << QString() << 1;
        // The comparison for the same entry respects upper and lower case: "bob" with Bob's number
        // raises no question.
        QTest::addRow("other case") << u"001"_s << u"bob"_s << u"222"_s << none << QList<int>{} << QString() << true
                                    << QString() << 1;
        // ID 2 is taken by Bob, so question 61300 comes up. The written ID is 2 even though the
        // answer is Cancel, because the record is filled before this question.
        QTest::addRow("overwrite, cancel") << u"002"_s << u"Carol"_s << u"9"_s << QList<int>{abe::IDCANCEL}
                                           << QList<int>{61300} << abe::Str(61300) << false << u"okButton"_s << 2;
        QTest::addRow("overwrite, ok") << u"002"_s << u"Carol"_s << u"9"_s << QList<int>{abe::IDOK} << QList<int>{61300}
                                       << abe::Str(61300) << true << QString() << 2;
        // ID 5 belongs to Eve and the values to Bob, so both questions apply. They must come in
        // this order, since the queued answers Yes and OK are used up one after the other.
        QTest::addRow("same entry then overwrite")
            << u"005"_s << u"Bob"_s << u"222"_s << QList<int>{abe::IDYES, abe::IDOK} << QList<int>{120, 61300}
            << abe::Str(120) << true << QString() << 5;
    }

    void faxOk()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(QList<int>, answers);
        QFETCH(QList<int>, shown);
        QFETCH(QString, firstText);
        QFETCH(bool, accepted);
        QFETCH(QString, focus);
        QFETCH(int, writtenId);

        const CAdrData book = FaxBook();
        CAdrMemberAioFax record = Fax(1, u"Alice"_s, u"111"_s);
        ScriptedPrompt prompt;
        for (int a : answers)
            prompt.answerNext(a);
        // The dialog works on this record directly, so the checks below can see what it wrote even
        // when it stays open.
        CDlgAioFaxMember dlg(book, record, prompt);
        dlg.show();
        TypeId(dlg, id);
        dlg.findChild<QLineEdit*>(u"nameEdit"_s)->setText(name);
        dlg.findChild<QLineEdit*>(u"numberEdit"_s)->setText(number);
        auto* ok = dlg.findChild<QPushButton*>(u"okButton"_s);
        // Puts the focus in a known place, as click() alone does not act like a mouse press. An
        // expected "okButton" then means that the dialog left the focus alone, and any other name
        // that it moved it.
        ok->setFocus();
        ok->click();

        QCOMPARE(prompt.ids(), shown);
        if (!firstText.isEmpty())
            QCOMPARE(prompt.shown.constFirst().text, firstText);
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        QCOMPARE(int(record.GetID()), writtenId);
        // Acceptance is not the only case that writes: if the overwrite question was the last one
        // shown, the record already holds the typed values, even after Cancel. A refusal at 120 or
        // at a field check leaves Alice and 111.
        const bool written = accepted || shown.endsWith(61300);
        QCOMPARE(record.GetName(), written ? name : u"Alice"_s);
        QCOMPARE(record.GetNumber(), written ? number : u"111"_s);
        if (!accepted) {
            // A refused OK must keep the dialog open so that the input can be corrected.
            QVERIFY(dlg.isVisible());
            QCOMPARE(FocusName(dlg), focus);
            // If the focus went to a faulty field, its whole text must be selected, so that typing
            // replaces it. With the focus on the OK button the cast gives null and there is
            // nothing to check.
            if (auto* edit = qobject_cast<QLineEdit*>(dlg.focusWidget()))
                QCOMPARE(edit->selectedText(), edit->text());
        }
    }

    // Same columns as faxOk_data, with the address in place of the number and without the written
    // ID.
    void emailOk_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("focus");

        const QList<int> none;
        const QString badAddress = Invalid(u"EMail Address"_s, 61284);
        QTest::addRow("all empty") << u""_s << u""_s << u""_s << none << QList<int>{0}
                                   << Fill({u"Address ID"_s, u"Name"_s, u"EMail Address"_s}) << false << u"okButton"_s;
        // Printer e-mail entries end at 100, half the fax limit: 101 is refused and 100 accepted.
        QTest::addRow("id 101") << u"101"_s << u"A"_s << u"a@b"_s << none << QList<int>{0} << Range(100) << false
                                << u"idEdit"_s;
        QTest::addRow("id 100") << u"100"_s << u"A"_s << u"a@b"_s << none << QList<int>{} << QString() << true
                                << QString();
        QTest::addRow("accented name") << u"001"_s << u"J\u00fcrgen"_s << u"a@b"_s << none << QList<int>{0}
                                       << Invalid(u"Name"_s, 61283) << false << u"nameEdit"_s;
        // Refused are an @ at either end, more than one @, two dots in a row, a dot at the start
        // or end of the part on either side of the @, and an underscore after it.
        for (const QString& bad : {u"@ab"_s, u"ab@"_s, u"a@b@c"_s, u"a..b@c"_s, u".a@b"_s, u"a.@b"_s, u"a@b..c"_s,
                                   u"a@.b"_s, u"a@b."_s, u"a@b_c"_s})
            QTest::addRow("address %s", qPrintable(bad))
                << u"001"_s << u"A"_s << bad << none << QList<int>{0} << badAddress << false << u"emailEdit"_s;
        // An @ is not required, as "abc123" passes. Plus sign and underscore are allowed before
        // the @, and a hyphen after it.
        for (const QString& good : {u"abc123"_s, u"first.last@example.org"_s, u"a+b_c@x-y.z"_s})
            QTest::addRow("address %s", qPrintable(good))
                << u"001"_s << u"A"_s << good << none << QList<int>{} << QString() << true << QString();
        // The same-entry question is 121 here, compared on name and address, where the fax entries
        // use 120.
        QTest::addRow("same entry, no") << u"001"_s << u"Bob"_s << u"bob@x"_s << QList<int>{abe::IDNO}
                                        << QList<int>{121} << abe::Str(121) << false << u"okButton"_s;
        QTest::addRow("overwrite, cancel") << u"002"_s << u"Carol"_s << u"c@x"_s << QList<int>{abe::IDCANCEL}
                                           << QList<int>{61300} << abe::Str(61300) << false << u"okButton"_s;
    }

    void emailOk()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QList<int>, answers);
        QFETCH(QList<int>, shown);
        QFETCH(QString, firstText);
        QFETCH(bool, accepted);
        QFETCH(QString, focus);

        CAdrData book;
        const auto alice = Email(1, u"Alice"_s, u"alice@x"_s);
        const auto bob = Email(2, u"Bob"_s, u"bob@x"_s);
        book.PutAioEmail(&alice);
        book.PutAioEmail(&bob);
        CAdrMemberAioEmail record = alice;
        ScriptedPrompt prompt;
        for (int a : answers)
            prompt.answerNext(a);
        CDlgAioEmailMember dlg(book, record, prompt);
        dlg.show();
        // Checked before anything is typed, since the caption follows the fields.
        QCOMPARE(dlg.windowTitle(), u"EMail Address - 001 : Alice"_s);
        TypeId(dlg, id);
        dlg.findChild<QLineEdit*>(u"nameEdit"_s)->setText(name);
        dlg.findChild<QLineEdit*>(u"emailEdit"_s)->setText(address);
        auto* ok = dlg.findChild<QPushButton*>(u"okButton"_s);
        ok->setFocus();
        ok->click();

        QCOMPARE(prompt.ids(), shown);
        if (!firstText.isEmpty())
            QCOMPARE(prompt.shown.constFirst().text, firstText);
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        if (accepted) {
            // The ID comes from the typed text, so "001" is stored as 1 and "100" as 100.
            QCOMPARE(record.GetID(), quint16(AdrTextToIntForTest(id)));
            QCOMPARE(record.GetAddress(), address);
        } else {
            QCOMPARE(FocusName(dlg), focus);
        }
        // A refused overwrite is left out of this check for the reason seen in faxOk: by then the
        // record may already hold the new address.
        if (!accepted && !shown.endsWith(61300))
            QCOMPARE(record.GetAddress(), u"alice@x"_s);
    }

    void emailGroupLimitInPicker()
    {
        // A group that already holds ten members cannot be chosen.
        CAdrData book;
        // Eleven entries are needed: 1 to 10 fill the group and 11, the one edited, is outside it,
        // so the group is still offered in the picker.
        for (quint16 i = 1; i <= 11; ++i) {
            const auto e = Email(i, QStringLiteral("N%1").arg(i), QStringLiteral("n%1@x").arg(i));
            book.PutAioEmail(&e);
        }
        const auto full = Group<CAdrGroupAioEmail>(1, u"Full"_s, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        book.PutAioEmailGroup(&full);
        CAdrMemberAioEmail record = Email(11, u"N11"_s, u"n11@x"_s);
        ScriptedPrompt prompt;
        CDlgAioEmailMember dlg(book, record, prompt);
        dlg.SetDialogRunner([](QDialog& child) {
            auto& picker = dynamic_cast<CDlgAioPcEditMember&>(child);
            // The group selected at opening is full, so adding it raises message 118 and moves
            // nothing. The picker is accepted all the same, which leaves the refusal as the only
            // reason for the empty membership.
            picker.OnAdd();
            picker.accept();
            return int(QDialog::Accepted);
        });
        dlg.findChild<QPushButton*>(u"membershipButton"_s)->click();
        QCOMPARE(prompt.ids(), QList<int>({118}));
        QVERIFY(dlg.GetMembership().isEmpty());
    }

    // A note typed on two lines: stored with CR LF, shown on one line in the list's Note column,
    // shown on two lines when opened again, and kept as it is by OK.
    void pcFaxNoteLineBreaks()
    {
        CAdrData book;
        CAdrMemberPcFax record = PcFax(4, u"Ann"_s, u"1"_s);
        ScriptedPrompt prompt;
        {
            CDlgPcFaxMember dlg(book, record, prompt);
            dlg.show();
            auto* note = dlg.findChild<QPlainTextEdit*>(u"noteEdit"_s);
            // Real key events are used here, so that the line break is the one the edit field
            // makes itself on Return.
            note->setFocus();
            QTest::keyClicks(note, u"first"_s);
            QTest::keyClick(note, Qt::Key_Return);
            QTest::keyClicks(note, u"second"_s);
            dlg.findChild<QPushButton*>(u"okButton"_s)->click();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        QCOMPARE(record.GetNote(), u"first\r\nsecond"_s);

        // The list model reads from the book, so the edited record has to be stored there first.
        // Its key is the PC fax kind combined with the record's ID 4.
        book.PutPcFax(&record);
        std::array<QString, CAbeListModel::kColumnCount> texts;
        bool modified = false;
        QVERIFY(CAbeListModel::RecordTexts(book, abe::ListKey::kPcFax | 4, texts, modified));
        // Index 15 is the Note column. CR LF must give one blank, not one for each of the two
        // characters.
        QCOMPARE(texts[15], u"first second"_s);
        // Line breaks that came in another form show as a blank as well.
        for (const QString& stored : {u"a\nb"_s, u"a\rb"_s}) {
            // A changed copy goes into the book under the same ID 4 and replaces the entry there;
            // the record itself keeps its CR LF note for the reopening below.
            CAdrMemberPcFax other = record;
            other.SetNote(stored);
            book.PutPcFax(&other);
            QVERIFY(CAbeListModel::RecordTexts(book, abe::ListKey::kPcFax | 4, texts, modified));
            QCOMPARE(texts[15], u"a b"_s);
        }

        CDlgPcFaxMember again(book, record, prompt);
        auto* note = again.findChild<QPlainTextEdit*>(u"noteEdit"_s);
        // One CR LF must open as one break and so as two blocks; a third block would mean that CR
        // and LF were each taken as a break.
        QCOMPARE(note->document()->blockCount(), 2);
        again.findChild<QPushButton*>(u"okButton"_s)->click();
        // Saving again must not turn the stored CR LF into CR CR LF, which would make the note
        // grow with each OK.
        QCOMPARE(record.GetNote(), u"first\r\nsecond"_s);
    }

    // There is no ID column, because the PC fax dialog has no field for it, and no focus column,
    // as only the result and the record are compared.
    void pcFaxOk_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<bool>("accepted");

        const QList<int> none;
        // Only name and number are required; company and note are empty in most rows without being
        // reported.
        QTest::addRow("both empty") << u""_s << u""_s << u""_s << u""_s << none << QList<int>{0}
                                    << Fill({u"Name"_s, u"Phone Number"_s}) << false;
        QTest::addRow("name empty") << u""_s << u"1"_s << u""_s << u""_s << none << QList<int>{0} << Fill({u"Name"_s})
                                    << false;
        // Company and note take letters outside ASCII, while the next row shows that the name does
        // not.
        QTest::addRow("non-ASCII company and note")
            << u"A"_s << u"1"_s << u"M\u00fcller GmbH"_s << u"Zeile 1\nZeile \u00e4"_s << none << QList<int>{}
            << QString() << true;
        QTest::addRow("accented name") << u"\u00c5sa"_s << u"1"_s << u""_s << u""_s << none << QList<int>{0}
                                       << Invalid(u"Name"_s, 61283) << false;
        QTest::addRow("plus in number") << u"A"_s << u"+49"_s << u""_s << u""_s << none << QList<int>{0}
                                        << Invalid(u"Phone Number"_s, 61341) << false;
        // Name and number match Bob, who is entry 2, while the record edited is entry 7, so the
        // question is about another entry.
        QTest::addRow("same entry, no") << u"Bob"_s << u"222"_s << u""_s << u""_s << QList<int>{abe::IDNO}
                                        << QList<int>{120} << abe::Str(120) << false;
        QTest::addRow("same entry, yes") << u"Bob"_s << u"222"_s << u""_s << u""_s << QList<int>{abe::IDYES}
                                         << QList<int>{120} << abe::Str(120) << true;
    }

    void pcFaxOk()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(QString, company);
        QFETCH(QString, note);
        QFETCH(QList<int>, answers);
        QFETCH(QList<int>, shown);
        QFETCH(QString, firstText);
        QFETCH(bool, accepted);

        CAdrData book;
        const auto bob = PcFax(2, u"Bob"_s, u"222"_s);
        book.PutPcFax(&bob);
        CAdrMemberPcFax record = PcFax(7, u"Old"_s, u"1"_s);
        // A value other than 0, so that the reset on OK can be told from a record left as it was.
        record.SetCommMode(3);
        ScriptedPrompt prompt;
        for (int a : answers)
            prompt.answerNext(a);
        CDlgPcFaxMember dlg(book, record, prompt);
        // The ID cannot be changed here; the record must keep its 7 whether OK succeeds or not.
        QVERIFY(!dlg.findChild<QLineEdit*>(u"idEdit"_s));
        QCOMPARE(dlg.windowTitle(), u"PC Fax Speed Dial - Old"_s);
        dlg.findChild<QLineEdit*>(u"nameEdit"_s)->setText(name);
        dlg.findChild<QLineEdit*>(u"numberEdit"_s)->setText(number);
        dlg.findChild<QLineEdit*>(u"companyEdit"_s)->setText(company);
        dlg.findChild<QPlainTextEdit*>(u"noteEdit"_s)->setPlainText(note);
        // Read before the click, so that a stamp made during OK cannot be smaller, whatever the
        // time the click takes.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        dlg.findChild<QPushButton*>(u"okButton"_s)->click();

        QCOMPARE(prompt.ids(), shown);
        if (!firstText.isEmpty())
            QCOMPARE(prompt.shown.constFirst().text, firstText);
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        QCOMPARE(record.GetID(), quint16(7));
        if (accepted) {
            QCOMPARE(record.GetName(), name);
            QCOMPARE(record.GetCompany(), company);
            QCOMPARE(record.GetNote(), QString(note).replace(u'\n', u"\r\n"_s)); // stored with CR LF
            // OK sets the mode from 3 to 0, and a refused OK leaves both the mode and the old name
            // alone.
            QCOMPARE(record.GetCommMode(), quint16(0));
            QVERIFY(record.GetUpdatedOn() >= before);
        } else {
            QCOMPARE(record.GetName(), u"Old"_s);
            QCOMPARE(record.GetCommMode(), quint16(3));
        }
    }

    // OK on untouched fields is not skipped as a change of nothing: the mode still goes from 2 to
    // 0 and the time is set.
    void pcFaxUnchangedStillStamped()
    {
        CAdrData book;
        CAdrMemberPcFax record = PcFax(1, u"A"_s, u"1"_s);
        record.SetCommMode(2);
        ScriptedPrompt prompt;
        CDlgPcFaxMember dlg(book, record, prompt);
        // The book has no groups, so there is nothing to choose from.
        QVERIFY(!dlg.findChild<QPushButton*>(u"membershipButton"_s)->isEnabled());
        dlg.findChild<QPushButton*>(u"okButton"_s)->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(record.GetCommMode(), quint16(0));
        QVERIFY(record.GetUpdatedOn() > 0);
    }

    void pcFaxGroupsByName()
    {
        CAdrData book;
        const auto a = PcFax(1, u"A"_s, u"1"_s);
        book.PutPcFax(&a);
        const auto g1 = Group<CAdrGroupPcFax>(1, u"zeta"_s, {1});
        const auto g2 = Group<CAdrGroupPcFax>(2, u"Alpha"_s, {1});
        const auto g3 = Group<CAdrGroupPcFax>(3, u"beta"_s, {});
        book.PutPcFaxGroup(&g1);
        book.PutPcFaxGroup(&g2);
        book.PutPcFaxGroup(&g3);
        CAdrMemberPcFax record = a;
        ScriptedPrompt prompt;
        CDlgPcFaxMember dlg(book, record, prompt);
        auto* list = dlg.findChild<CDlgListCtrl*>(u"memberList"_s);
        // PC fax groups are listed by name alone, without the ID column that the printer lists
        // have.
        QCOMPARE(list->columnCount(), 1);
        // Alpha (2) comes before zeta (1), so the order is by name and not by ID; beta is left out
        // because the entry is not in it.
        QCOMPARE(list->RowIDs(), QList<quint16>({2, 1}));
        QCOMPARE(list->topLevelItem(0)->text(0), u"Alpha"_s);
    }

    void helpOpensTheDialogsPage()
    {
        QList<QUrl> opened;
        // Stands in for the real opener, so that no browser starts. Returning true reports the
        // page as opened.
        abe::SetUrlOpener([&](const QUrl& url) {
            opened.append(url);
            return true;
        });
        CAdrData book;
        CAdrMemberAioFax record = Fax(1, u"A"_s, u"1"_s);
        ScriptedPrompt prompt;
        CDlgAioFaxMember dlg(book, record, prompt);
        dlg.findChild<QPushButton*>(u"helpButton"_s)->click();
        // The opener outlives this test and refers to a local list, so it is cleared here, before
        // the checks: a failed QCOMPARE returns at once and would leave it in place.
        abe::SetUrlOpener({});
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.constFirst().toLocalFile().endsWith(u"/help/1000.html"_s));
    }

private:
    // Reads decimal text, leading zeros included, and gives 0 for text that is not a number.
    static int AdrTextToIntForTest(const QString& text) { return text.toInt(); }
};

QTEST_MAIN(TestDlgEntry)
#include "TestDlgEntry.moc"

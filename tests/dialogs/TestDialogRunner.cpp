// The modal runs for the document and the gateway: what reaches the caller on OK and on Cancel.
#include "DialogFixture.h"
#include "common/ScriptedPrompt.h"
#include "dialogs/CDialogRunner.h"
#include "dialogs/CDlgGroupConfirm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace fixture;
using namespace Qt::StringLiterals;

namespace {

// Acts on each modal dialog as it comes up: `act` gets the dialog and returns once it is done.
class ModalDriver
{
public:
    // Must be constructed before the call that runs the dialog: that call blocks in its own event
    // loop, and only a timer that is already started can act from inside it.
    explicit ModalDriver(std::function<void(QWidget*)> act) : m_act(std::move(act))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // The poll fires every 10 ms while a dialog stays up; comparing with the last one seen
            // keeps the action from being queued again for the same dialog.
            if (modal && modal != m_last) {
                m_last = modal;
                // Acting may open a nested modal dialog; the poll must keep running meanwhile.
                QTimer::singleShot(0, modal, [this, modal] { m_act(modal); });
            }
        });
        m_timer.start();
    }

private:
    std::function<void(QWidget*)> m_act;
    QTimer m_timer;
    // Only compared, never dereferenced, so it may outlive the dialog it points to.
    QWidget* m_last = nullptr;
};

// The button must exist under this object name, since the search result is used unchecked. The
// click is synchronous: it returns after the connected slots have run, including a modal dialog
// they open.
void Click(QWidget* dialog, const QString& name)
{
    dialog->findChild<QPushButton*>(name)->click();
}

} // namespace

class TestDialogRunner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Group 5 is named A and group 2 is named B, so ordering by name would give 5, 2. The caller
    // must get {2, 5} back, while the typed number 42 replaces 1 in its record.
    void faxEntryOk()
    {
        CAdrData book;
        const auto alice = Fax(1, u"Alice"_s, u"1"_s);
        book.PutAioFax(&alice);
        const auto g2 = Group<CAdrGroupAioFax>(2, u"B"_s, {1});
        const auto g5 = Group<CAdrGroupAioFax>(5, u"A"_s, {1});
        book.PutAioFaxGroup(&g2);
        book.PutAioFaxGroup(&g5);
        ScriptedPrompt prompt;
        CDialogRunner runner(prompt);
        CAdrMemberAioFax record = alice;
        QList<quint16> groups{2, 5};
        ModalDriver driver([](QWidget* dlg) {
            dlg->findChild<QLineEdit*>(u"numberEdit"_s)->setText(u"42"_s);
            Click(dlg, u"okButton"_s);
        });
        QVERIFY(runner.EditAioFax(book, record, groups));
        QCOMPARE(record.GetNumber(), u"42"_s);
        QCOMPARE(groups, QList<quint16>({2, 5}));
    }

    // The typed ID 2 belongs to Bob, so OK asks before overwriting. After the refusal and Cancel,
    // the caller's record must still be entry 1, even though the dialog had already been through
    // its OK sequence once.
    void cancelAfterOverwriteQuestionLeavesRecord()
    {
        CAdrData book;
        const auto alice = Fax(1, u"Alice"_s, u"1"_s);
        const auto bob = Fax(2, u"Bob"_s, u"2"_s);
        book.PutAioFax(&alice);
        book.PutAioFax(&bob);
        ScriptedPrompt prompt;
        // Answers are queued before the run, because the question comes up inside the click on OK,
        // where the test cannot step in.
        prompt.answerNext(abe::IDCANCEL); // the overwrite question
        CDialogRunner runner(prompt);
        CAdrMemberAioFax record = alice;
        QList<quint16> groups;
        ModalDriver driver([](QWidget* dlg) {
            dlg->findChild<QCheckBox*>(u"specifyCheck"_s)->click();
            dlg->findChild<QLineEdit*>(u"idEdit"_s)->setText(u"2"_s);
            Click(dlg, u"okButton"_s); // asks 61300, answered Cancel: stays open
            Click(dlg, u"cancelButton"_s);
        });
        QVERIFY(!runner.EditAioFax(book, record, groups));
        QCOMPARE(prompt.ids(), QList<int>({61300}));
        QCOMPARE(record.GetID(), quint16(1));
        QCOMPARE(record.GetName(), u"Alice"_s);
    }

    void groupWithConfirmation()
    {
        CAdrData book;
        const auto a = PcFax(1, u"A"_s, u"1"_s);
        book.PutPcFax(&a);
        const auto stored = Group<CAdrGroupPcFax>(3, u"Team"_s, {1});
        book.PutPcFaxGroup(&stored);
        ScriptedPrompt prompt;
        CDialogRunner runner(prompt);
        CAdrGroupPcFax group = stored;
        bool confirmed = false;
        // Called twice, the second time while the first call is still inside its click on OK. The
        // type of the dialog tells the two apart: the confirmation only needs its OK, the group
        // dialog first gets the new name.
        ModalDriver driver([&](QWidget* dlg) {
            if (qobject_cast<CDlgGroupConfirm*>(dlg)) {
                confirmed = true;
                Click(dlg, u"okButton"_s);
                return;
            }
            dlg->findChild<QLineEdit*>(u"nameEdit"_s)->setText(u"Team 2"_s);
            Click(dlg, u"okButton"_s); // runs the confirmation modally
        });
        QVERIFY(runner.EditPcFaxGroup(book, group));
        // Without this check the test would also pass if the group were stored without the
        // confirmation coming up.
        QVERIFY(confirmed);
        QCOMPARE(group.GetName(), u"Team 2"_s);
        QCOMPARE(group.GetMemberIDs(), QList<quint16>({1}));
    }

    void subComm()
    {
        ScriptedPrompt prompt;
        CDialogRunner runner(prompt);
        CAdrSubComm sub;
        sub.SetSubject(u"old"_s);
        {
            // The enclosing block ends this driver before the next run. If it were still alive,
            // its timer would also find the second dialog and cancel it.
            ModalDriver driver([](QWidget* dlg) {
                dlg->findChild<QLineEdit*>(u"subjectEdit"_s)->setText(u"new"_s);
                Click(dlg, u"cancelButton"_s);
            });
            QVERIFY(!runner.EditSubComm(sub));
            // The subject was changed to "new" in the dialog before Cancel, so "old" shows that
            // the edit did not reach the caller.
            QCOMPARE(sub.GetSubject(), u"old"_s);
        }
        {
            ModalDriver driver([](QWidget* dlg) {
                dlg->findChild<QLineEdit*>(u"subjectEdit"_s)->setText(u"new"_s);
                dlg->findChild<QPlainTextEdit*>(u"bodyEdit"_s)->setPlainText(u"a\nb"_s);
                Click(dlg, u"okButton"_s);
            });
            QVERIFY(runner.EditSubComm(sub));
            QCOMPARE(sub.GetSubject(), u"new"_s);
            QCOMPARE(sub.GetBody(), u"a\nb"_s);
        }
    }

    void exportDialog()
    {
        ScriptedPrompt prompt;
        CDialogRunner runner(prompt);
        ModalDriver driver([](QWidget* dlg) {
            dlg->findChild<QRadioButton*>(u"emailRadio"_s)->setChecked(true);
            dlg->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(u"/tmp/x.csv"_s);
            Click(dlg, u"okButton"_s);
        });
        // Starts at -1, so that the 2 expected for the e-mail choice must have been written by the
        // run.
        int source = -1;
        QString path;
        QVERIFY(runner.RunExportDialog(true, source, path));
        QCOMPARE(source, 2);
        QCOMPARE(path, u"/tmp/x.csv"_s);
    }
};

// Supplies main with a QApplication, which the widgets need. The .moc include that follows is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestDialogRunner)
#include "TestDialogRunner.moc"

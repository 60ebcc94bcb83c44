// The program's dialogs behind the document's commands: EMail Message Settings on a document,
// and Environmental Settings changing what the next new entry gets.
#include "app/FileCommandDialogs.h"
#include "common/ModalDriver.h"
#include "document/CommandIds.h"
#include "document/DocFixture.h"
#include "model/AdrCodes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include "dialogs/CDlgConfiguration.h"
#include "dialogs/CDlgEmailSubComm.h"

using namespace Qt::StringLiterals;

class TestFileCommandDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<DocFixture> f;

    // Every test calls this first. It fills the simulated device before the document starts, so
    // that the tests begin from known entries and known message settings.
    void start()
    {
        // IDs 1 and 5 leave a gap on purpose: the first free ID would be 2, the highest in use
        // plus one is 6, so the result tells the two rules apart.
        for (quint16 id : {1, 5}) {
            const auto r = Fax(id);
            f->io->device.PutAioFax(&r);
        }
        CAdrSubComm s;
        s.SetSubject(u"Scan"_s);
        s.SetBody(u"Hello"_s);
        f->io->device.SetSubComm(&s);
        QVERIFY(f->Start());
        abe::InstallFileCommandDialogs(*f->doc, f->ui, [] { return nullptr; });
    }

    // Fills the message settings dialog; `ok` false cancels it.
    static void answerMessageSettings(const QString& subject, const QString& body, bool ok)
    {
        // The texts are captured by value because the answer runs later, when the command opens
        // the dialog and this function has already returned.
        OnNextModal<CDlgEmailSubComm>([subject, body, ok](CDlgEmailSubComm* dlg) {
            if (auto* edit = dlg->findChild<QLineEdit*>(u"subjectEdit"_s))
                edit->setText(subject);
            // findChild gives null when the type does not match, so the body is filled whichever
            // of the two editor classes the dialog uses.
            if (auto* plain = dlg->findChild<QPlainTextEdit*>(u"bodyEdit"_s))
                plain->setPlainText(body);
            else if (auto* rich = dlg->findChild<QTextEdit*>(u"bodyEdit"_s))
                rich->setPlainText(body);
            ok ? dlg->accept() : dlg->reject();
        });
    }

private Q_SLOTS:
    void init() { f = std::make_unique<DocFixture>(); }

    void messageSettingsStoredOnlyWhenChanged()
    {
        start();
        // Counted after the start, so that only snapshots added by the commands below make a
        // difference.
        const int snapshots = f->doc->History().GetSnapshotCount();

        // Different texts but Cancel: nothing may reach the document.
        answerMessageSettings(u"Other"_s, u"a\nb"_s, false);
        f->doc->OnCommand(abe::ID_TOOL_MESSAGE_SETTINGS);
        QVERIFY(!f->doc->IsPrinterModified());

        // OK with the very texts start() put on the device: the document must compare them and add
        // no snapshot.
        answerMessageSettings(u"Scan"_s, u"Hello"_s, true);
        f->doc->OnCommand(abe::ID_TOOL_MESSAGE_SETTINGS);
        QVERIFY(!f->doc->IsPrinterModified());
        QCOMPARE(f->doc->History().GetSnapshotCount(), snapshots);

        answerMessageSettings(u"Scanned for you"_s, u"line 1\nline 2\nline 3"_s, true);
        f->doc->OnCommand(abe::ID_TOOL_MESSAGE_SETTINGS);
        QVERIFY(f->doc->IsPrinterModified());
        CAdrSubComm now;
        f->Current().GetSubComm(&now);
        QCOMPARE(now.GetSubject(), u"Scanned for you"_s);
        QCOMPARE(now.GetBody(), u"line 1\nline 2\nline 3"_s); // line feeds only
        QCOMPARE(f->doc->History().GetSnapshotCount(), snapshots + 1);
    }

    // "Largest" chosen in Environmental Settings: the next new printer fax entry takes the
    // highest ID in use + 1.
    void largestAssignmentReachesTheNextEntry()
    {
        start();
        OnNextModal<CDlgConfiguration>([](CDlgConfiguration* dlg) {
            dlg->findChild<QRadioButton*>(u"radio1007"_s)->setChecked(true);
            dlg->accept();
        });
        QVERIFY(abe::RunSettingsCommand(abe::ID_FILE_ENVIRONMENT, nullptr));

        quint16 offered = 0;
        // Takes the place of the entry dialog: it notes the ID proposed and answers false. If it
        // never ran, offered would stay 0 and the comparison would fail.
        f->ui.aioFax = [&offered](const CAdrData&, CAdrMemberAioFax& r, QList<quint16>&) {
            offered = r.GetID();
            return false;
        };
        f->doc->OnNewRecord(ADR_AIOFAX);
        QCOMPARE(offered, quint16(6));
        // A command that is not one of the settings commands must be reported as not handled.
        QVERIFY(!abe::RunSettingsCommand(abe::ID_FILE_SAVE_ALL, nullptr));
    }
};

QTEST_MAIN(TestFileCommandDialogs)
#include "TestFileCommandDialogs.moc"

// The import dialog, the printout and its PDF (checked with pdftotext), and the export as vCard
// through the program's output command.
#include "common/ModalDriver.h"
#include "common/ScriptedPrompt.h"
#include "contacts/BookOutput.h"
#include "dialogs/CBookOutput.h"
#include "dialogs/CDlgContactImport.h"
#include "document/CommandIds.h"
#include "platform/ExternalOpen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace abe;
using namespace abe::contacts;
using namespace Qt::StringLiterals;

namespace {

// IDs count separately in each book, so ID 1 is used three times here: in the fax, e-mail and
// PC-FAX books. That makes 122 entries, of which only the fax entry belongs to a group.
CAdrData sampleBook()
{
    CAdrData data;
    CAdrMemberAioFax fax;
    fax.SetID(1);
    fax.SetName(u"Zeta Printing"_s);
    fax.SetNumber(u"0301111"_s);
    data.PutAioFax(&fax);
    CAdrMemberAioEmail mail;
    mail.SetID(1);
    mail.SetName(u"Alpha Mail"_s);
    mail.SetAddress(u"alpha@example.org"_s);
    data.PutAioEmail(&mail);
    // The name is padded to three digits while the other fields are not: ID 7 gives "Contact 007",
    // "0407" and "Company 7". The PDF test searches for the first and the last of these, and needs
    // this many to pass one page.
    for (quint16 id = 1; id <= 120; ++id) {
        CAdrMemberPcFax pc;
        pc.SetID(id);
        pc.SetName(u"Contact %1"_s.arg(id, 3, 10, QLatin1Char('0')));
        pc.SetFaxNumber(u"040%1"_s.arg(id));
        pc.SetCompany(u"Company %1"_s.arg(id));
        data.PutPcFax(&pc);
    }
    CAdrGroupAioFax group;
    group.SetID(1);
    group.SetName(u"Suppliers"_s);
    group.SetMemberMark(1, 1);
    data.PutAioFaxGroup(&group);
    return data;
}

} // namespace

class TestContactDialogs : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settings;

private Q_SLOTS:
    void initTestCase()
    {
        // Keeps the remembered mapping and folder out of the real user's settings. It has to run
        // before the first QSettings object is made, since setPath does not affect existing ones.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.filePath(u"user"_s));
    }

    // The preview shows the rows as stored; a changed mapping changes it and is offered again
    // for the next file with the same columns.
    void importDialog()
    {
        // The second contact has an empty Work Phone, so the preview must still show two rows.
        const QByteArray csv = "Name,Work Phone,Email\nJane Doe,+49 30 1,jane@example.org\nNo Phone,,x@example.org\n";
        CContactFile file;
        QVERIFY(file.LoadBytes(csv));
        CAdrData current;
        {
            CDlgContactImport dialog(file, u"contacts.csv"_s, current, false, false);
            auto* preview = dialog.findChild<QTableWidget*>(u"previewTable"_s);
            // Each CSV column has a row here, with a combo box in column 1. Row 1 is therefore
            // "Work Phone", and the test sets the combo index straight from the ContactField
            // value, which relies on the entries following the enum's order.
            auto* mapping = dialog.findChild<QTableWidget*>(u"mappingTable"_s);
            auto* faxBook = dialog.findChild<QComboBox*>(u"faxBook"_s);
            QVERIFY(preview && mapping && faxBook);
            // Offline: the printer books are not offered.
            QCOMPARE(faxBook->count(), 2);
            QVERIFY(!dialog.findChild<QCheckBox*>(u"emailToPrinter"_s)->isEnabled());
            QCOMPARE(preview->rowCount(), 2);
            // Only the last two words of the message are compared, so the cell may word the
            // beginning differently.
            QVERIFY(preview->item(0, 5)->text().contains(Str(2827).section(u' ', -2)));

            // "Work Phone" taken as the business fax.
            qobject_cast<QComboBox*>(mapping->cellWidget(1, 1))->setCurrentIndex(int(ContactField::WorkFax));
            QCOMPARE(preview->item(0, 2)->text(), u"Jane Doe"_s);
            // The leading + becomes 00 and the blanks go: "+49 30 1" is stored as 0049301.
            QCOMPARE(preview->item(0, 3)->text(), u"0049301"_s);
            QCOMPARE(preview->item(0, 5)->text(), Str(2884));
            dialog.accept();
        }
        // The first dialog is accepted and destroyed by now, so the mapping can only come from
        // what it saved. The fourth argument is now true, which adds the third fax book.
        CDlgContactImport again(file, u"contacts.csv"_s, current, true, false);
        auto* mapping = again.findChild<QTableWidget*>(u"mappingTable"_s);
        QCOMPARE(qobject_cast<QComboBox*>(mapping->cellWidget(1, 1))->currentIndex(), int(ContactField::WorkFax));
        QCOMPARE(again.Mapping()[1].field, ContactField::WorkFax);
        QCOMPARE(again.findChild<QComboBox*>(u"faxBook"_s)->count(), 3);
    }

    // The whole import run: a file that cannot be used says why and imports nothing.
    void importRun()
    {
        QTemporaryDir dir;
        const QString bad = dir.filePath(u"bad.vcf"_s);
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The explicit length of 12 covers the 11 letters and the NUL after them. Without it the
        // array would end at the NUL, and the file would lack the byte this case is about.
        f.write(QByteArray("BEGIN:VCARD\0", 12));
        f.close();
        ScriptedPrompt prompt;
        ContactImportResult result;
        QVERIFY(!RunContactImport(nullptr, prompt, CAdrData(), false, false, result, bad));
        QCOMPARE(prompt.ids(), QList<int>{2841});

        const QString good = dir.filePath(u"good.vcf"_s);
        QFile g(good);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jo\r\nTEL;TYPE=fax:0301\r\nEND:VCARD\r\n");
        g.close();
        int dialogs = 0;
        // The callback takes the place of running the dialog and returns its result code. Any
        // dialog other than the import dialog gets 0, which is a rejection, and also raises the
        // count checked below.
        QVERIFY(RunContactImport(nullptr, prompt, CAdrData(), false, false, result, good, [&](QDialog& d) {
            ++dialogs;
            return d.metaObject()->className() == QByteArray("CDlgContactImport") ? int(QDialog::Accepted) : 0;
        }));
        QCOMPARE(dialogs, 1);
        QCOMPARE(result.summary.addedPcFax, 1);
        QCOMPARE(result.changedBooks, quint16(BOOK_PCFAX));
    }

    // Opening a contact file and saving a vCard or PDF start where the other file dialogs do,
    // in the folder last used, and not in the folder the program was started from.
    void fileDialogsStartInTheLastFolder()
    {
        QTemporaryDir dir;
        abe::RememberFileDialogChoice(dir.filePath(u"earlier.vcf"_s));
        QStringList folders;
        // Must be called again before each dialog: OnNextModal handles one and then removes its
        // timer. The timer fires inside the dialog's own event loop, so it has to be started
        // before the call that blocks there.
        const auto look = [&folders] {
            OnNextModal<QFileDialog>([&folders](QFileDialog* d) {
                folders << d->directory().absolutePath();
                d->reject();
            });
        };
        ScriptedPrompt prompt;
        ContactImportResult result;
        look();
        QVERIFY(!RunContactImport(nullptr, prompt, CAdrData(), false, false, result, QString()));
        const CAdrData data = sampleBook();
        CAdrData selection;
        // Only the selection is filled and the shown entries stay empty, so the export goes on to
        // the file dialog without asking which entries to write.
        selection.PutAioFax(data.AioFaxMap().Find(1));
        for (const int command : {ID_FILE_EXPORT_VCARD, ID_FILE_EXPORT_PDF}) {
            look();
            RunBookOutput(nullptr, prompt, command, data, CAdrData(), selection, QString());
        }
        // Three entries are expected: one for the import, one for the vCard and one for the PDF. A
        // dialog that never came would leave the list shorter, because the driver's time-out adds
        // nothing.
        QCOMPARE(folders, QStringList(3, QDir(dir.path()).absolutePath()));
        QVERIFY(prompt.ids().isEmpty());
    }

    void pdf()
    {
        const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const CAdrData data = sampleBook();
        const QList<PrintSection> sections = BuildPrintSections(data, data);
        // The sections come in the order fax, e-mail, PC-FAX. The size is checked first because
        // the next lines index into the list.
        QCOMPARE(sections.size(), 3);
        QCOMPARE(sections[2].rows.size(), 120);
        QCOMPARE(sections[0].rows[0].groups, u"Suppliers"_s);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"book.pdf"_s);
        QVERIFY(WriteBookPdf(path, sections));
        QProcess p;
        // The final "-" sends the text to standard output, and -layout keeps the cells of a table
        // row together on a line.
        p.start(pdftotext, {u"-layout"_s, path, u"-"_s});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString& expected : {u"Zeta Printing"_s, u"0301111"_s, u"Suppliers"_s, u"alpha@example.org"_s,
                                        u"Contact 001"_s, u"Contact 120"_s, u"Company 120"_s})
            QVERIFY2(text.contains(expected), qPrintable(expected));
        // pdftotext ends every page with a form feed, so two of them mean at least two pages.
        QVERIFY(text.count(u'\f') >= 2); // 120 rows take more than one page

        // The output command writes the same pages.
        ScriptedPrompt prompt;
        const QString viaCommand = dir.filePath(u"command.pdf"_s);
        RunBookOutput(nullptr, prompt, ID_FILE_EXPORT_PDF, data, data, CAdrData(), viaCommand);
        QCOMPARE(prompt.ids(), QList<int>{61347});
        QVERIFY(QFile::exists(viaCommand));
    }

    void vcardExport()
    {
        const CAdrData data = sampleBook();
        QTemporaryDir dir;
        ScriptedPrompt prompt;
        const QString path = dir.filePath(u"book.vcf"_s);
        CAdrData selection;
        const auto* fax = data.AioFaxMap().Find(1);
        selection.PutAioFax(fax);
        // Only the selection holds entries: no question, the selection is written.
        RunBookOutput(nullptr, prompt, ID_FILE_EXPORT_VCARD, data, CAdrData(), selection, path);
        QCOMPARE(prompt.ids(), QList<int>{61347});
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QCOMPARE(text.count("BEGIN:VCARD"), 1);
        // The group name checked next can only come from `data`: the selection holds the fax entry
        // but no group.
        QVERIFY(text.contains("TEL;TYPE=fax:0301111\r\n"));
        QVERIFY(text.contains("CATEGORIES:Suppliers\r\n"));

        // The parent folders do not exist, so the file cannot be opened and another message must
        // follow. last() is used because the earlier success message is still in the list.
        RunBookOutput(nullptr, prompt, ID_FILE_EXPORT_VCARD, data, CAdrData(), selection,
                      dir.filePath(u"missing/folder/book.vcf"_s));
        QCOMPARE(prompt.ids().last(), 61315);
    }
};

QTEST_MAIN(TestContactDialogs)
#include "TestContactDialogs.moc"

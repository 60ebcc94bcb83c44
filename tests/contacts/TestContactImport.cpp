// Contacts into the books: the field cleaning, the filing with duplicates and IDs, the summary,
// the document's one-step import, files written by other programs and the vCard export read
// back by another program.
#include "../document/DocFixture.h"

#include "contacts/BookOutput.h"
#include "contacts/CContactImport.h"
#include "contacts/CVCardWriter.h"
#include "contacts/ContactFile.h"
#include "document/CommandIds.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace abe;
using namespace abe::contacts;
using namespace Qt::StringLiterals;

// Makes SkipReason known to Qt's meta-type system, through which addColumn and QFETCH carry the
// cells of a data table.
Q_DECLARE_METATYPE(abe::contacts::SkipReason)

namespace {

// Debian's interpreter: python3-vobject is installed for it, not for any other on the PATH.
const QString kPython = u"/usr/bin/python3"_s;

// An empty number or address adds no list entry at all, so person("Nothing", "") is a contact with
// neither. The line is fixed at 7 so that a test can find it again in the summary's skipped rows.
Contact person(const std::string& name, const std::string& fax, const std::string& email = {})
{
    Contact c;
    c.line = 7;
    c.formattedName = name;
    if (!fax.empty())
        c.phones.push_back({fax, Place::Work, true, false, false});
    if (!email.empty())
        c.emails.push_back({email, false});
    return c;
}

// Runs a helper script of this folder; its standard output, or a failed test.
QByteArray runPython(const QString& script, const QStringList& args, bool* ok)
{
    // The output is returned even after a failure, so callers have to check `ok` before using it.
    // A time-out after 60 seconds, a crash and an exit code other than 0 all count as failures,
    // and the script's error output then goes to the test log.
    QProcess py;
    py.start(kPython, QStringList{QFINDTESTDATA(script)} + args);
    *ok = py.waitForFinished(60000) && py.exitStatus() == QProcess::NormalExit && py.exitCode() == 0;
    if (!*ok)
        qWarning() << py.readAllStandardError();
    return py.readAllStandardOutput();
}

struct Imported
{
    CAdrData data;
    ContactImportSummary summary;
    QList<ImportRow> rows;
};

// Runs a file through the same steps as an import without the dialog: load, guess the mapping, add
// contact by contact. A file that does not load gives an empty result, so the caller's comparisons
// of counts fail instead of the helper.
Imported importFile(const QString& path, const ContactImportOptions& options, const CAdrData& current = {})
{
    CContactFile file;
    Imported out;
    if (!file.Load(path))
        return out;
    CContactImport import(current, options);
    // Returning true asks for the next contact; false would end the reading early. The data and
    // the summary are fetched only afterwards, because they grow with every Add().
    file.Read(file.GuessedMapping(), [&](const Contact& c, qint64, qint64) {
        import.Add(c, &out.rows);
        return true;
    });
    out.data = import.Data();
    out.summary = import.Summary();
    return out;
}

} // namespace

class TestContactImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleaning_data()
    {
        // This column selects the cleaning function in cleaning(). A refused value must come back
        // with its reason and an empty text, while an accepted one has the reason None.
        QTest::addColumn<int>("field"); // 0 name, 1 fax number, 2 e-mail
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<SkipReason>("reason");
        QTest::newRow("name blanks") << 0 << u"  Jane \t Doe\n"_s << u"Jane Doe"_s << SkipReason::None;
        QTest::newRow("name accents") << 0 << u"Ren\u00e9e M\u00fcller-\u0141\u00f3d\u017a \u00df"_s
                                      << u"Renee Muller-Lodz ss"_s << SkipReason::None;
        // A name that is too long is cut without a reason being given, whereas the number and the
        // address further down are refused. A shortened number or address would reach somebody
        // else, or nobody.
        QTest::newRow("name cut to 32") << 0 << QString(40, u'a') << QString(32, u'a') << SkipReason::None;
        // Characters without a Latin counterpart give NameChars, not NoName, which stands for a
        // name made only of blanks.
        QTest::newRow("name not storable") << 0 << u"\u7530\u4e2d \u592a\u90ce"_s << QString()
                                           << SkipReason::NameChars;
        QTest::newRow("name empty") << 0 << u" \t "_s << QString() << SkipReason::NoName;
        // The + becomes 00, while blanks, brackets, the dot and the slash are dropped. The hyphen
        // stays, so the stored text is 0049301234567-8.
        QTest::newRow("number separators") << 1 << u"+49 (30) 123.45/67-8"_s << u"0049301234567-8"_s
                                           << SkipReason::None;
        QTest::newRow("number device symbols") << 1 << u"*31#0301234"_s << u"*31#0301234"_s << SkipReason::None;
        // A letter refuses the whole number. Dropping only the letters would leave 03012345, with
        // the extension as part of the number.
        QTest::newRow("number with letters") << 1 << u"030 1234 ext. 5"_s << QString() << SkipReason::NumberChars;
        // One digit past the limit is not the point of every row: this one has 51 digits, and the
        // address below has 60 + 6 = 66 characters.
        QTest::newRow("number too long") << 1 << QString(51, u'1') << QString() << SkipReason::NumberTooLong;
        QTest::newRow("number blanks only") << 1 << u" () "_s << QString() << SkipReason::NoFaxNumber;
        QTest::newRow("email trimmed") << 2 << u" jane.doe@example.org "_s << u"jane.doe@example.org"_s
                                       << SkipReason::None;
        QTest::newRow("email two dots") << 2 << u"jane..doe@example.org"_s << QString() << SkipReason::EmailInvalid;
        QTest::newRow("email too long") << 2 << QString(60, u'a') + u"@x.org"_s << QString()
                                        << SkipReason::EmailTooLong;
    }
    void cleaning()
    {
        QFETCH(int, field);
        QFETCH(QString, input);
        QFETCH(QString, stored);
        QFETCH(SkipReason, reason);
        const Cleaned c = field == 0 ? CleanName(input) : field == 1 ? CleanFaxNumber(input) : CleanEmail(input);
        QCOMPARE(c.reason, reason);
        QCOMPARE(c.text, stored);
    }

    // Each target book, ID policy, duplicates and a full book.
    void filing()
    {
        CAdrData current;
        auto existing = Fax(1, u"Jane Doe"_s);
        existing.SetNumber(u"0301234"_s);
        current.PutAioFax(&existing);
        // Entry 150 leaves a gap from 2 to 149, so the ID of the next new entry shows which policy
        // was used: the largest policy must give 151, not 2.
        auto last = Fax(150);
        current.PutAioFax(&last);
        CAdrMemberPcFax pc;
        pc.SetID(1);
        pc.SetName(u"Jane Doe"_s);
        pc.SetFaxNumber(u"0301234"_s);
        pc.SetCompany(u"Old"_s);
        current.PutPcFax(&pc);

        ContactImportOptions printer;
        printer.faxBook = ADR_AIOFAX;
        printer.emailToPrinter = true;
        printer.largestPolicy = true;
        CContactImport a(current, printer);
        // One contact can have two outcomes. "030 1234" is cleaned to 0301234 and matches entry 1,
        // so the fax part is a duplicate, while the address still becomes a new e-mail entry.
        a.Add(person("Jane Doe", "030 1234", "jane@example.org")); // fax duplicate, new e-mail
        a.Add(person("John Roe", "0305555"));
        a.Add(person("Mail Only", "", "only@example.org"));
        a.Add(person("Nothing", ""));
        QCOMPARE(a.Summary().duplicates, 1);
        QCOMPARE(a.Summary().addedAioFax, 1);
        // Jane and "Mail Only" each add one; John has no address. A missing fax number is
        // therefore no reason to skip a contact that has an address.
        QCOMPARE(a.Summary().addedAioEmail, 2);
        QVERIFY(a.Data().HasRecord(ADR_AIOFAX, 151)); // the largest policy: after 150
        QCOMPARE(a.Summary().skipped.size(), 1);
        QCOMPARE(a.Summary().skipped.at(0).reason, SkipReason::NoFaxOrEmail);
        QCOMPARE(a.Summary().skipped.at(0).line, 7);
        QCOMPARE(a.ChangedBooks(), quint16(BOOK_AIOFAX | BOOK_AIOEMAIL));
        QVERIFY(current.GetRecordCount(ADR_AIOEMAIL) == 0); // the current data is untouched

        // The fax book is left at its default, the PC-FAX book, so Jane is matched against `pc`
        // and not against the printer's entry of the same name and number.
        ContactImportOptions replace;
        replace.replaceDuplicates = true;
        replace.now = 1234;
        Contact janeAgain = person("Jane Doe", "030-1234");
        // Cleaning keeps hyphens, so "030-1234" would stay as it is and differ from the stored
        // 0301234. The number is set without one to make this contact a duplicate.
        janeAgain.phones[0].number = "0301234";
        janeAgain.organization = "New Company";
        CContactImport b(current, replace);
        b.Add(janeAgain);
        QCOMPARE(b.Summary().replaced, 1);
        QCOMPARE(b.Summary().Added(), 0);
        CAdrMemberPcFax replaced;
        // The entry keeps ID 1: it is replaced in place, not deleted and added again under another
        // ID.
        QCOMPARE(b.Data().GetPcFax(1, &replaced), ADR_GET_OK);
        QCOMPARE(replaced.GetCompany(), u"New Company"_s);

        // The same contact twice in one file is one entry.
        CContactImport c{CAdrData(), ContactImportOptions()};
        // The book starts empty, so the second Add() can only be a duplicate of what this same run
        // has filed.
        c.Add(person("Twice", "1"));
        c.Add(person("Twice", "1"));
        QCOMPARE(c.Summary().addedPcFax, 1);
        QCOMPARE(c.Summary().duplicates, 1);
    }

    void summaryText()
    {
        ContactImportSummary nothing;
        nothing.duplicates = 3;
        nothing.skipped.append({12, 0, 0, u"X"_s, {}, {}, ImportOutcome::Skipped, SkipReason::NoFaxNumber, {}});
        const QString text = nothing.Text();
        // Duplicates do not count as added, so three of them still give the heading for an import
        // that added nothing.
        QVERIFY(text.startsWith(Str(2800)));
        QVERIFY(!text.contains(Str(2801)));
        QVERIFY(!text.contains(Str(61309)));
        QVERIFY(text.contains(u"Line 12, X: it has no fax number"_s));

        ContactImportSummary some;
        some.addedPcFax = 2;
        // The list gets 60 equal rows, but Text(50) prints at most 50, so the closing line must
        // speak of the remaining 10.
        some.skipped.fill({1, 0, 0, u"Y"_s, {}, {}, ImportOutcome::Skipped, SkipReason::NoName, {}}, 60);
        const QString many = some.Text(50);
        QVERIFY(many.startsWith(Str(2801)));
        QVERIFY(many.contains(FormatStr(2802, {u"2"_s})));
        QVERIFY(many.contains(FormatStr(2809, {u"10"_s})));
    }

    // One undo step; nothing changes when the import is cancelled or fails.
    void documentImport()
    {
        DocFixture f;
        QVERIFY(f.Start());
        const CAdrData before = f.Current();
        int summaries = 0;
        // Captured by reference, so the same command can first act as cancelled and later as
        // accepted.
        bool answer = false;
        ContactImportSummary shown;
        CAddressEditorDoc::ContactCommands commands;
        commands.import = [&](const CAdrData& current, bool online, bool, ContactImportResult& result) {
            ContactImportOptions options;
            options.faxBook = online ? ADR_AIOFAX : ADR_PCFAX;
            CContactImport import(current, options);
            import.Add(person("Imported", "0301"));
            // The result is filled in even when the answer is false. The first run thereby proves
            // that the document goes by the return value and leaves the data alone.
            result = {import.Data(), import.ChangedBooks(), import.Summary()};
            return answer;
        };
        commands.showSummary = [&](const ContactImportSummary& s) {
            ++summaries;
            shown = s;
        };
        f.doc->SetContactCommands(commands);

        f.doc->OnCommand(ID_FILE_IMPORT_CONTACTS); // cancelled, or the file was unreadable
        QVERIFY(f.Current().IsEqualAioFaxBook(&before));
        QCOMPARE(summaries, 0);
        QVERIFY(!f.doc->IsPrinterModified());
        QVERIFY(!f.doc->IsCommandEnabled(ID_EDIT_UNDO));

        answer = true;
        // Starts on the PC-FAX list so that the switch to the printer's fax book can be seen
        // afterwards.
        f.views.node = NODE_PCFAX;
        f.doc->OnCommand(ID_FILE_IMPORT_CONTACTS);
        QCOMPARE(summaries, 1);
        QCOMPARE(shown.addedAioFax, 1);
        QCOMPARE(f.Current().GetRecordCount(ADR_AIOFAX), before.GetRecordCount(ADR_AIOFAX) + 1);
        QVERIFY(f.doc->IsPrinterModified());
        QVERIFY(!f.doc->IsPcFaxModified());
        QCOMPARE(f.views.node, int(NODE_AIOFAX)); // the list now shows the book that changed

        f.doc->OnCommand(ID_EDIT_UNDO);
        QVERIFY(f.Current().IsEqualAioFaxBook(&before));

        // A second import of the same contact adds nothing: the summary says so.
        f.doc->OnCommand(ID_EDIT_REDO);
        // The redo just before has put the contact back. Without it the import would find the book
        // as it was and add the entry again.
        f.doc->OnCommand(ID_FILE_IMPORT_CONTACTS);
        QCOMPARE(shown.Added(), 0);
        QCOMPARE(shown.duplicates, 1);
        QVERIFY(shown.Text().startsWith(Str(2800)));
    }

    void bookOutputCommands()
    {
        DocFixture f;
        const auto fax = Fax(3);
        // The device is filled before Start(), so the document already has entry 3 and its group
        // when the commands run.
        f.io->device.PutAioFax(&fax);
        const auto group = Group<CAdrGroupAioFax>(1, {3});
        f.io->device.PutAioFaxGroup(&group);
        QVERIFY(f.Start());
        QList<int> commandsRun;
        int shownCount = 0;
        int selectedCount = 0;
        CAddressEditorDoc::ContactCommands commands;
        // Takes the place of the real output and keeps only the counts. A QCOMPARE that fails in
        // here leaves just the lambda, but the test is still marked as failed.
        commands.output = [&](int command, const CAdrData& all, const CAdrData& shown, const CAdrData& selected) {
            commandsRun << command;
            shownCount = ContactEntryCount(shown);
            selectedCount = ContactEntryCount(selected);
            QCOMPARE(GroupNamesOf(all, ADR_AIOFAX, 3), u"Group 1"_s);
        };
        f.doc->SetContactCommands(commands);
        // Forgets messages from the start, so that ids() below lists only what the commands show.
        f.ui.prompt.shown.clear();

        f.views.node = NODE_AIOSERVER; // server entries hold no contacts
        f.doc->OnCommand(ID_FILE_PRINT);
        QVERIFY(commandsRun.isEmpty());
        QCOMPARE(f.ui.prompt.ids(), QList<int>{2845});

        f.views.node = NODE_AIOFAX;
        // The key joins the kind of row with the ID, here group 1. Its only member is fax entry 3,
        // which is why one entry is expected as selected although no fax row is.
        f.views.selected = {ListKey::kAioFaxGroup | 1}; // a group row stands for its members
        for (const int command : {ID_FILE_EXPORT_VCARD, ID_FILE_PRINT, ID_FILE_EXPORT_PDF}) {
            QVERIFY(f.doc->IsCommandEnabled(command));
            f.doc->OnCommand(command);
        }
        QCOMPARE(commandsRun, (QList<int>{ID_FILE_EXPORT_VCARD, ID_FILE_PRINT, ID_FILE_EXPORT_PDF}));
        // Both counts hold the values of the last command, the PDF export, as each run overwrites
        // them.
        QCOMPARE(shownCount, 1);
        QCOMPARE(selectedCount, 1);
    }

    // vCards written by python3-vobject.
    void vobjectCards()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"cards.vcf"_s);
        bool ok = false;
        runPython(u"write_vobject_cards.py"_s, {path}, &ok);
        QVERIFY(ok);
        ContactImportOptions options;
        options.faxBook = ADR_PCFAX;
        options.emailToPrinter = true;
        const Imported in = importFile(path, options);
        // Three contacts give four entries: one has both a fax number and an address, one only the
        // number and one only the address.
        QCOMPARE(in.summary.contacts, 3);
        QCOMPARE(in.summary.addedPcFax, 2);
        QCOMPARE(in.summary.addedAioEmail, 2);
        CAdrMemberPcFax juergen;
        QCOMPARE(in.data.GetPcFax(1, &juergen), ADR_GET_OK);
        // The umlauts become plain u, not "ue", as the same cleaning applies to names from vCards.
        QCOMPARE(juergen.GetName(), u"Jurgen Muller"_s);
        QCOMPARE(juergen.GetFaxNumber(), u"0049301234567"_s);
        QCOMPARE(juergen.GetCompany(), u"ACME; Fax & Co, KG, Sales"_s);
        QCOMPARE(juergen.GetNote(), u"Calls after 10, please;\nnot on Fridays"_s);
        CAdrMemberPcFax office;
        QCOMPARE(in.data.GetPcFax(2, &office), ADR_GET_OK);
        QCOMPARE(office.GetFaxNumber(), u"0302222"_s); // the work fax before the home fax
        // The card's name is cut to the 32 characters a name may have.
        QCOMPARE(office.GetName().size(), 32);
        CAdrMemberAioEmail anna;
        QCOMPARE(in.data.GetAioEmail(2, &anna), ADR_GET_OK);
        QCOMPARE(anna.GetAddress(), u"anna@example.org"_s); // the preferred address
        // Anna has no fax number and the office no address: each still gives the other entry.
        QVERIFY(in.summary.skipped.isEmpty());
    }

    // CSVs with the exact header rows of the three exports, written by Python's csv module.
    void programCsvs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("pcFax");  // "name|number|company" in ID order
        QTest::addColumn<QStringList>("emails"); // "name|address"
        QTest::addColumn<QList<SkipReason>>("skipped");
        // Only the name is reduced to plain letters: "Cafe Ltd" is filed while its company keeps
        // the accent. Reading that letter correctly also depends on the file being taken as
        // windows-1252 and not as UTF-8.
        QTest::newRow("outlook (windows-1252)")
            << u"outlook.csv"_s << int(CsvFormat::Outlook)
            << QStringList{u"Jane Doe|0049301234-56|Doe, Smith & Partners"_s,
                           u"Cafe Ltd|040777888|Caf\u00e9 Ltd"_s}
            << QStringList{u"Jane Doe|jane@example.org"_s} << QList<SkipReason>{SkipReason::NoFaxOrEmail};
        QTest::newRow("google") << u"google.csv"_s << int(CsvFormat::Google)
                                << QStringList{u"Rene Girard|0033123456789|Girard SARL"_s}
                                << QStringList{u"Rene Girard|rene@example.fr"_s}
                                << QList<SkipReason>{SkipReason::NameChars};
        // "Broken Mail" appears both as a fax entry and among the skipped rows: a refused address
        // does not stop its number from being filed.
        QTest::newRow("thunderbird") << u"thunderbird.csv"_s << int(CsvFormat::Thunderbird)
                                     << QStringList{u"Tom Bird|02215550|Bird GmbH"_s, u"Broken Mail|02215551|"_s}
                                     << QStringList{u"Tom Bird|tom@example.net"_s}
                                     << QList<SkipReason>{SkipReason::EmailInvalid};
    }
    void programCsvs()
    {
        QFETCH(QString, file);
        QFETCH(int, format);
        QFETCH(QStringList, pcFax);
        QFETCH(QStringList, emails);
        QFETCH(QList<SkipReason>, skipped);
        QTemporaryDir dir;
        bool ok = false;
        // The script writes all the files into the folder on each run, and the row's file name
        // picks the one to test.
        runPython(u"write_contact_csvs.py"_s, {dir.path()}, &ok);
        QVERIFY(ok);
        // Loaded here a second time because importFile() does not hand back the format it
        // recognised.
        CContactFile csv;
        QVERIFY(csv.Load(dir.filePath(file)));
        QCOMPARE(int(csv.Format()), format);

        ContactImportOptions options;
        options.emailToPrinter = true;
        const Imported in = importFile(dir.filePath(file), options);
        QStringList gotFax;
        for (const auto& [id, r] : in.data.PcFaxMap())
            gotFax << r->GetName() + u'|' + r->GetFaxNumber() + u'|' + r->GetCompany();
        QCOMPARE(gotFax, pcFax);
        QStringList gotMail;
        for (const auto& [id, r] : in.data.AioEmailMap())
            gotMail << r->GetName() + u'|' + r->GetAddress();
        QCOMPARE(gotMail, emails);
        QList<SkipReason> gotSkipped;
        for (const ImportRow& row : in.summary.skipped)
            gotSkipped << row.reason;
        QCOMPARE(gotSkipped, skipped);
    }

    // The export, read back by python3-vobject.
    void exportReadByVobject()
    {
        CAdrData all;
        auto fax = Fax(1, u"Doe, Jane; \"J\""_s);
        all.PutAioFax(&fax);
        auto mail = ::Email(2);
        all.PutAioEmail(&mail);
        CAdrMemberPcFax pc;
        pc.SetID(9);
        pc.SetName(u"Office"_s);
        pc.SetFaxNumber(u"0301234"_s);
        pc.SetCompany(u"ACME, Inc."_s);
        // Written to strain the vCard writer: a line break that needs escaping, a letter of two
        // bytes in UTF-8 and enough text to force folding.
        pc.SetNote(u"line one\nline two \u00e4 "_s + QString(80, u'z'));
        all.PutPcFax(&pc);
        // The comma in the name has to be escaped on export. Otherwise the reader would split it
        // and find three categories for this entry instead of two.
        auto g1 = Group<CAdrGroupAioFax>(1, {1});
        g1.SetName(u"Sales, North"_s);
        all.PutAioFaxGroup(&g1);
        auto g2 = Group<CAdrGroupAioFax>(2, {1});
        all.PutAioFaxGroup(&g2);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"out.vcf"_s);
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        const QByteArray bytes = WriteVCards(all, all);
        // Splitting at the line feed leaves the CR on each line, hence 76. The size is in bytes,
        // not characters, which matters for the umlaut in the note.
        for (const QByteArray& line : bytes.split('\n'))
            QVERIFY(line.size() <= 76); // 75 bytes and the CR
        out.write(bytes);
        // Closing flushes the buffered bytes; the script opens the file by its path and could
        // otherwise read a shorter one.
        out.close();
        bool ok = false;
        // The script prints one JSON object per card and line. trimmed() removes the last line
        // break, which would otherwise give a fourth, empty element.
        const QList<QByteArray> lines = runPython(u"read_vobject_cards.py"_s, {path}, &ok).trimmed().split('\n');
        QVERIFY(ok);
        QCOMPARE(lines.size(), 3);
        // The cards follow the books: fax first, then e-mail, then PC-FAX. Each phone is an array
        // of the number and the list of its types, which explains the nested at() calls.
        const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
        QCOMPARE(first[u"version"_s].toString(), u"3.0"_s);
        QCOMPARE(first[u"fn"_s].toString(), u"Doe, Jane; \"J\""_s);
        QCOMPARE(first[u"tel"_s].toArray().at(0).toArray().at(0).toString(), fax.GetNumber());
        QCOMPARE(first[u"tel"_s].toArray().at(0).toArray().at(1).toArray().at(0).toString(), u"fax"_s);
        QCOMPARE(first[u"categories"_s].toArray().size(), 2);
        QCOMPARE(first[u"categories"_s].toArray().at(0).toString(), u"Sales, North"_s);
        const QJsonObject second = QJsonDocument::fromJson(lines[1]).object();
        QCOMPARE(second[u"email"_s].toArray().at(0).toString(), mail.GetAddress());
        const QJsonObject third = QJsonDocument::fromJson(lines[2]).object();
        QCOMPARE(third[u"org"_s].toString(), u"ACME, Inc."_s);
        QCOMPARE(third[u"note"_s].toString(), pc.GetNote());

        // And our own reader takes it back.
        CContactFile again;
        QVERIFY(again.Load(path));
        QCOMPARE(again.Kind(), ContactFileKind::VCard);
    }

    // Files that must give a clear message, and a large file that fills the book and stops
    // there, row by row.
    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        QTest::newRow("empty") << QByteArray() << 2840;
        // The length 12 is the 9 bytes of the header line plus three NULs. Without it the array
        // would stop at the first NUL and hold just an ordinary header.
        QTest::newRow("nul bytes") << QByteArray("Name,Fax\n\0\0\0", 12) << 2841;
        QTest::newRow("no header") << QByteArray("1,2,3\n4,5,6\n") << 2843;
        // There is no NUL byte in this one, so it gets past that check and is refused for having
        // no usable header, with the same message as the row of digits.
        QTest::newRow("binary junk") << QByteArray("\x89PNG\r\n\x1a\n\x01\x02") << 2843;
    }
    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        CContactFile file;
        QVERIFY(!file.LoadBytes(bytes));
        QCOMPARE(file.ErrorId(), error);
    }

    void hundredThousandRows()
    {
        QByteArray csv = "First Name,Last Name,Business Fax,E-mail Address\r\n";
        // Every row has its own name and number, so none is a duplicate and each one beyond the
        // book's capacity must be reported as skipped.
        for (int i = 0; i < 100000; ++i)
            csv += "Given" + QByteArray::number(i) + ",Family,+49 30 " + QByteArray::number(100000 + i) +
                   ",p" + QByteArray::number(i) + "@example.org\r\n";
        // Five fields under four headings, placed last so that it is read when the book has long
        // been full.
        csv += "Ragged,Row,0301,x@example.org,surplus\r\n";
        CContactFile file;
        QVERIFY(file.LoadBytes(csv));
        QCOMPARE(file.Format(), CsvFormat::Outlook);
        CContactImport import{CAdrData(), ContactImportOptions()};
        qint64 lastDone = -1;
        // Also checks the progress values: if `done` ran backwards or passed `total`, the callback
        // would stop the reading and `complete` would be false. Starting `lastDone` at -1 lets a
        // first value of 0 pass.
        const bool complete = file.Read(file.GuessedMapping(), [&](const Contact& c, qint64 done, qint64 total) {
            if (done < lastDone || done > total)
                return false;
            lastDone = done;
            import.Add(c);
            return true;
        });
        QVERIFY(complete);
        QCOMPARE(import.Summary().contacts, 100001);
        QCOMPARE(import.Summary().addedPcFax, 500);
        // The book takes 500 entries, so 100001 - 500 = 99501 contacts are skipped: 99500 ordinary
        // rows and the ragged one.
        QCOMPARE(import.Summary().skipped.size(), 100001 - 500);
        // The ragged row is reported for its surplus field although the book is full as well, so
        // the fault in the row comes before the lack of room.
        QCOMPARE(import.Summary().skipped.last().reason, SkipReason::TooManyFields);
        QCOMPARE(import.Summary().skipped.first().reason, SkipReason::BookFull);

        // A sink that stops (the cancel button) ends the reading at once.
        int seen = 0;
        // The tenth call returns false, since 10 < 10 does not hold, so exactly ten contacts are
        // seen. It also shows that a file can be read again after a complete run.
        QVERIFY(!file.Read(file.GuessedMapping(), [&](const Contact&, qint64, qint64) { return ++seen < 10; }));
        QCOMPARE(seen, 10);
    }

    void mappingText()
    {
        // The second value names the column that holds the phone's type, and -1 means there is
        // none. Here column 2 takes its type from column 1.
        const CsvMapping mapping{{ContactField::DisplayName, -1}, {ContactField::Ignore, -1},
                                 {ContactField::TypedPhone, 1}};
        // The count is the number of columns in the file at hand. A stored mapping of another
        // length is refused as a whole, so it cannot be laid over the wrong columns.
        const CsvMapping back = MappingFromText(MappingToText(mapping), 3);
        QCOMPARE(back.size(), std::size_t(3));
        QCOMPARE(back[2].field, ContactField::TypedPhone);
        QCOMPARE(back[2].typeColumn, 1);
        QVERIFY(MappingFromText(MappingToText(mapping), 4).empty()); // another header set
        // The number of entries fits here, so it is the unknown field value 99 that makes the
        // whole mapping empty.
        QVERIFY(MappingFromText(u"1,99,2"_s, 3).empty());
    }
};

// Runs with a QCoreApplication only, so these tests need no display and must not create widgets.
QTEST_GUILESS_MAIN(TestContactImport)
#include "TestContactImport.moc"

// The file commands against the real gateway, library, files and simulated devices: the reload,
// a backup from one device restored into the program and saved to another, CSV export and import
// (also from an independent writer), and bad files that must leave everything as it was.
#include "FileCmdFakes.h"
#include "common/SimDevice.h"
#include "common/SmallTmpfs.h"
#include "common/UnwritableFolder.h"

#include "document/CAdrIoGateway.h"
#include "document/CommandIds.h"
#include "gateway/CAdrInputOutput.h"
#include "model/AdrCodes.h"
#include "resources/StringTable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <type_traits>

using namespace Qt::StringLiterals;
using namespace abe;

namespace {

// The user: the file choices of the file commands answer from the test.
class FileUi : public FakeUi
{
public:
    // An empty string stands for Cancel: the pickers that return bool give false for it, and so
    // does the export dialog.
    QString openPath, backupSave, backupOpen, importFile, exportPath;
    // 0 exports the PC fax book and 1 the printer's fax entries, as csvRoundTrip uses them.
    int exportSource = 0;

    QString ChoosePcFaxOpenPath(const QString&) override { return openPath; }
    // The assignment inside the return expression overwrites the caller's path even when the
    // answer is Cancel.
    bool ChooseBackupSavePath(QString& p) override { return !(p = backupSave).isEmpty(); }
    bool ChooseBackupOpenPath(QString& p) override { return !(p = backupOpen).isEmpty(); }
    bool ChooseImportFile(QString& p) override { return !(p = importFile).isEmpty(); }
    bool RunExportDialog(bool, int& source, QString& p) override
    {
        source = exportSource;
        return !(p = exportPath).isEmpty();
    }
};

// One running program: a document over the real gateway, connected to the device at `host`.
struct Program
{
    // Members are destroyed in reverse order, so the document goes first, while the ui and the
    // views it was given by plain pointer still exist. Keep doc last.
    FileUi ui;
    FakeViews views;
    std::unique_ptr<CAddressEditorDoc> doc;

    // True only if the initial load succeeds and the printer is then online, so one QVERIFY on it
    // covers both.
    bool Start(int host)
    {
        CAddressEditorDoc::Services s;
        s.ui = &ui;
        s.io = std::make_unique<CAdrIoGateway>(std::make_unique<CAdrInputOutput>(0x0409, &ui));
        s.commandLine.ParseCommandLine({u"/NET"_s, SimDevice::Address(host)});
        doc = std::make_unique<CAddressEditorDoc>(std::move(s));
        // Leaving here keeps the prompts of the failed load in ui.prompt.shown, where
        // failureDetails reads them. After a successful load they are cleared, so a test's ids()
        // lists just what its own commands showed.
        if (!doc->InitialLoad())
            return false;
        doc->SetViews(&views);
        ui.prompt.shown.clear();
        return doc->IsPrinterOnline();
    }
    CAdrData Current() const
    {
        CAdrData d;
        doc->CopyCurrent(&d);
        return d;
    }
    // Adds a record the way the user does: it installs a dialog answer for the record's type, then
    // runs the document's command. The kind must match R, because R alone picks which dialog is
    // answered; a type other than the two named ones goes to the PC fax dialog.
    template <class R> void Add(quint16 kind, R record)
    {
        if constexpr (std::is_same_v<R, CAdrMemberAioFax>)
            ui.aioFax = [record](const CAdrData&, CAdrMemberAioFax& r, QList<quint16>&) {
                // The dialog record arrives with the ID meant for the new entry. Copying the whole
                // test record would replace it, so the ID is kept aside and put back; this is how
                // two records built as Fax(1, ...) become two entries.
                const quint16 id = r.GetID();
                r = record;
                r.SetID(id);
                return true;
            };
        else if constexpr (std::is_same_v<R, CAdrMemberAioEmail>)
            ui.aioEmail = [record](const CAdrData&, CAdrMemberAioEmail& r, QList<quint16>&) {
                const quint16 id = r.GetID();
                r = record;
                r.SetID(id);
                return true;
            };
        else
            ui.pcFax = [record](const CAdrData&, CAdrMemberPcFax& r, QList<quint16>&) {
                const quint16 id = r.GetID();
                r = record;
                r.SetID(id);
                return true;
            };
        doc->OnNewRecord(kind);
    }
};

// What the device holds, read by another program.
CAdrData ReadDevice(int host)
{
    // A separate CAdrInputOutput reads over the connection, so the result shows what was really
    // written and not what a document holds in memory.
    CAdrInputOutput io;
    io.SetDestinationDevice(1, SimDevice::Address(host));
    CAdrData d;
    if (io.ReadDevice(&d) != 0)
        qWarning("the device could not be read");
    return d;
}

// Lists the names in the map's own order, which the expected lists rely on. A kind other than
// ADR_PCFAX reads the printer's fax entries.
QStringList Names(const CAdrData& d, quint16 kind)
{
    QStringList out;
    if (kind == ADR_PCFAX)
        for (const auto& [id, r] : d.PcFaxMap())
            out << r->GetName();
    else
        for (const auto& [id, r] : d.AioFaxMap())
            out << r->GetName();
    return out;
}

// What a refused command must leave untouched. Position and snapshot count are both kept, since a
// step that was added and then undone could restore the one and still change the other. The
// defaulted comparison takes in a new field by itself.
struct State
{
    int position;
    int snapshots;
    bool pcFaxModified;
    bool printerModified;
    QString path;
    static State Of(const CAddressEditorDoc& doc)
    {
        // The values are matched to the fields by order alone. Two ints and two bools stand side
        // by side, so a swapped pair would still compile.
        return {doc.History().GetPosition(), doc.History().GetSnapshotCount(), doc.IsPcFaxModified(),
                doc.IsPrinterModified(), doc.GetPcFaxPath()};
    }
    bool operator==(const State&) const = default;
};

// Replaces what the file held. A short write counts as a failure too, and the destructor of f
// closes the file, so the bytes are there for the command that reads it next.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qWarning("cannot write %s", qPrintable(path));
}

} // namespace

// Qt Test calls init before each test function and again before each data row, so no row sees the
// settings, the book or the files of another.
class TestFileCommandsDevice : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Builds a path and creates nothing, which is why file(u"gone/book.csv") can serve as a path
    // in a missing folder.
    QString file(const QString& name) const { return m_dir->filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once, before a device or a program is started, so both sides agree on the port.
        SimDevice::UseTestPort();
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // Assigning a new folder destroys the old QTemporaryDir, which removes the previous row's
        // files.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // QSettings takes its path when an object is constructed, so the redirection has to come
        // before code that opens settings. After it, native-format settings land in the temporary
        // folder and not in the user's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, file(u"user"_s));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, file(u"system"_s));
        // The PC fax book of every program starts in an empty file of its own.
        CAdrInputOutput io;
        const CAdrData empty;
        QCOMPARE(io.WritePcFaxFile(&empty, file(u"book.sad"_s)), quint16(0));
        CUserInfo().SetLastFileName(file(u"book.sad"_s));
    }

    // Another program changes the device; the reload brings its data and drops unsaved edits.
    void checkForUpdatedInformation()
    {
        SimDevice sim;
        QVERIFY(sim.Start(1));
        Program p;
        QVERIFY(p.Start(1));
        p.Add(ADR_AIOFAX, Fax(1, u"Mine"_s));
        // Saving puts "Mine" on the device, so the other program finds it there and the reload can
        // bring it back.
        p.doc->SaveAll();
        QVERIFY(!p.doc->IsPrinterModified());

        CAdrInputOutput other;
        other.SetDestinationDevice(1, SimDevice::Address(1));
        CAdrData d;
        // The other program reads first and adds to what it read, so its update is made from data
        // that holds both "Mine" and "Theirs".
        QCOMPARE(other.ReadDevice(&d), quint16(0));
        const auto theirs = Fax(150, u"Theirs"_s);
        d.PutAioFax(&theirs);
        QCOMPARE(other.UpdateDevice(&d), quint16(0));

        p.Add(ADR_AIOFAX, Fax(1, u"Unsaved"_s));
        QVERIFY(p.doc->IsPrinterModified());
        // Answers are queued before the command, because the prompt opens and is answered inside
        // OnCommand.
        p.ui.prompt.answerNext(IDYES);
        p.doc->OnCommand(ID_FILE_UPDATE);
        QCOMPARE(p.ui.prompt.ids(), QList<int>{61286});
        QVERIFY(!p.doc->IsPrinterModified());
        // "Mine" returns because it was saved; "Unsaved" existed in the document alone and is
        // gone.
        QCOMPARE(Names(p.Current(), ADR_AIOFAX), (QStringList{u"Mine"_s, u"Theirs"_s}));
    }

    // A backup of one device, restored into a program connected to another and saved there.
    void backupAndRestoreAcrossDevices()
    {
        SimDevice first, second;
        QVERIFY(first.Start(1));
        QVERIFY(second.Start(2));
        const QString backup = file(u"printer.sbk"_s);
        {
            // The inner scope destroys the first program before the second starts, so the backup
            // file is the only thing that carries entries across.
            Program a;
            QVERIFY(a.Start(1));
            a.Add(ADR_AIOFAX, Fax(1, u"Anna, \"the\" boss"_s));
            a.Add(ADR_AIOFAX, Fax(1, u"Bö"_s));
            a.Add(ADR_AIOEMAIL, Email(1));
            // Unsaved: the backup offers to save first.
            a.ui.prompt.answerNext(IDYES);
            a.ui.backupSave = backup;
            a.doc->OnCommand(ID_FILE_BACKUP);
            // The order matters: 117 is the question that takes the Yes, and 61316 follows once
            // the backup is made. The cleared flag and the two names read from the device show
            // that the Yes really saved.
            QCOMPARE(a.ui.prompt.ids(), (QList<int>{117, 61316}));
            QVERIFY(!a.doc->IsPrinterModified());
            QVERIFY(QFile::exists(backup));
            QCOMPARE(Names(ReadDevice(1), ADR_AIOFAX).size(), 2);
        }

        Program b;
        QVERIFY(b.Start(2));
        QCOMPARE(b.Current().GetRecordCount(ADR_AIOFAX), 0);
        b.ui.backupOpen = backup;
        // The view starts on the PC fax node, so the one select call expected below has to come
        // from the restore itself.
        b.views.node = NODE_PCFAX;
        b.doc->OnCommand(ID_FILE_RESTORE);
        QCOMPARE(b.ui.prompt.ids(), QList<int>{61348});
        QVERIFY(b.doc->IsPrinterModified());
        QCOMPARE(b.views.calls, QStringList{u"select 2"_s});
        QCOMPARE(ReadDevice(2).GetRecordCount(ADR_AIOFAX), 0); // not written yet

        b.doc->SaveAll();
        QVERIFY(!b.doc->IsPrinterModified());
        const CAdrData onSecond = ReadDevice(2);
        // A comma, quotes and a non-ASCII letter must survive the whole way through the backup
        // file and the second device.
        QCOMPARE(Names(onSecond, ADR_AIOFAX), (QStringList{u"Anna, \"the\" boss"_s, u"Bö"_s}));
        QCOMPARE(onSecond.GetRecordCount(ADR_AIOEMAIL), 1);
    }

    // Export then import: the PC fax book through a new empty book, the printer fax entries
    // added again under new IDs.
    void csvRoundTrip()
    {
        SimDevice sim;
        QVERIFY(sim.Start(1));
        Program p;
        QVERIFY(p.Start(1));
        // The comma in the name and the quotes in the company are the characters a CSV field must
        // quote or double; the umlauts test the encoding.
        CAdrMemberPcFax one = PcFax(1, u"Müller, Jörg"_s);
        one.SetCompany(u"ACME \"Fax\" Ltd"_s);
        one.SetNote(u"line, with comma"_s);
        p.Add(ADR_PCFAX, one);
        p.Add(ADR_PCFAX, PcFax(1, u"Plain"_s));
        p.Add(ADR_AIOFAX, Fax(1, u"Printer one"_s));
        // With everything saved, the new-book command has no unsaved changes to ask about, and the
        // prompt lists below stay short.
        p.doc->SaveAll();

        const QString pcCsv = file(u"pc.csv"_s);
        p.ui.exportSource = 0;
        p.ui.exportPath = pcCsv;
        p.doc->OnCommand(ID_FILE_EXPORT);
        QCOMPARE(p.ui.prompt.ids(), QList<int>{61347});

        // Emptying the book first proves that the names checked later come from the CSV and not
        // from memory.
        p.doc->OnCommand(ID_FILE_NEW_PCFAX);
        QCOMPARE(p.Current().GetRecordCount(ADR_PCFAX), 0);
        p.ui.importFile = pcCsv;
        p.views.node = NODE_AIOFAX;
        p.views.calls.clear();
        p.doc->OnCommand(ID_FILE_IMPORT);
        // The prompts were not cleared after the export, so the list still begins with its 61347.
        QCOMPARE(p.ui.prompt.ids(), (QList<int>{61347, 61309}));
        QCOMPARE(p.views.calls, QStringList{u"select 6"_s});
        QVERIFY(p.doc->IsPcFaxModified());
        const CAdrData now = p.Current();
        QCOMPARE(Names(now, ADR_PCFAX), (QStringList{u"Müller, Jörg"_s, u"Plain"_s}));
        CAdrMemberPcFax back;
        QCOMPARE(now.GetPcFax(1, &back), ADR_GET_OK);
        QCOMPARE(back.GetCompany(), u"ACME \"Fax\" Ltd"_s);
        QCOMPARE(back.GetNote(), u"line, with comma"_s);
        QCOMPARE(back.GetFaxNumber(), one.GetFaxNumber());

        const QString faxCsv = file(u"fax.csv"_s);
        p.ui.exportSource = 1;
        p.ui.exportPath = faxCsv;
        p.doc->OnCommand(ID_FILE_EXPORT);
        p.ui.importFile = faxCsv;
        p.doc->OnCommand(ID_FILE_IMPORT);
        // The same import command now fills the printer's book. It adds and does not merge: one
        // entry exported and imported again gives two of the same name.
        QCOMPARE(Names(p.Current(), ADR_AIOFAX), (QStringList{u"Printer one"_s, u"Printer one"_s}));
        QVERIFY(p.doc->IsPrinterModified());
    }

    // A CSV from Python's csv module: quoting, commas, quotes, non-ASCII in the note.
    void csvFromAnIndependentWriter()
    {
        const QString python = QStandardPaths::findExecutable(u"python3"_s);
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        const QString csv = file(u"python.csv"_s);
        const QString script = QFINDTESTDATA("write_independent_csv.py");
        QVERIFY(!script.isEmpty());
        QProcess py;
        py.start(python, {script, csv});
        // False if the script could not be started or ran longer than 30 seconds; the exit code
        // means something only after it has finished.
        QVERIFY(py.waitForFinished(30000));
        QCOMPARE(py.exitCode(), 0);

        Program p; // offline: import into the PC fax book needs no device
        p.ui.connection = [](ConnectionChoice& c) {
            c.connectType = 2;
            return true;
        };
        // Built by hand because Program::Start passes a device on the command line and reports
        // success only when the printer is online.
        CAddressEditorDoc::Services s;
        s.ui = &p.ui;
        s.io = std::make_unique<CAdrIoGateway>(std::make_unique<CAdrInputOutput>(0x0409, &p.ui));
        p.doc = std::make_unique<CAddressEditorDoc>(std::move(s));
        QVERIFY(p.doc->InitialLoad());
        p.doc->SetViews(&p.views);
        QVERIFY(!p.doc->IsPrinterOnline());
        p.ui.prompt.shown.clear();

        p.ui.importFile = csv;
        p.doc->OnCommand(ID_FILE_IMPORT);
        QCOMPARE(p.ui.prompt.ids(), QList<int>{61309});
        const CAdrData now = p.Current();
        QCOMPARE(Names(now, ADR_PCFAX), (QStringList{u"Doe, Jane"_s, u"Émile"_s}));
        CAdrMemberPcFax r;
        QCOMPARE(now.GetPcFax(1, &r), ADR_GET_OK);
        QCOMPARE(r.GetFaxNumber(), u"+49 30 1234"_s);
        QCOMPARE(r.GetCompany(), u"Q \"uote\" GmbH"_s);
        QCOMPARE(r.GetNote(), u"Grüße, 日本 \"x\""_s);
    }

    // "BACKUP/2" and "SAD" are markers, not file contents: badFiles replaces them with bytes from
    // a running program. The "SAD" row is a complete PC fax book, so the restore must refuse it
    // for its kind and not for damage.
    void badFiles_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("content"); // "BACKUP/2": the first half of a real backup
        QTest::addColumn<int>("reason");         // of the detail line "bad.file: <reason>"; 0 none
        QTest::addRow("open: not a PC fax book")
            << int(ID_FILE_OPEN_PCFAX) << QByteArray("Name,Fax\r\nA,1\r\n") << 2703;
        QTest::addRow("open: empty file") << int(ID_FILE_OPEN_PCFAX) << QByteArray() << 2703;
        QTest::addRow("restore: truncated backup") << int(ID_FILE_RESTORE) << QByteArray("BACKUP/2") << 3153;
        QTest::addRow("restore: a PC fax book") << int(ID_FILE_RESTORE) << QByteArray("SAD") << 3153;
        QTest::addRow("import: wrong header") << int(ID_FILE_IMPORT) << QByteArray("Foo,Bar\r\nA,1\r\n") << 0;
        QTest::addRow("import: empty") << int(ID_FILE_IMPORT) << QByteArray() << 0;
        // The header is valid here, so the row can fail only on decoding: the byte FC is a Latin-1
        // letter but never occurs in UTF-8. The escape ends at the "l", which is no hex digit.
        QTest::addRow("import: Latin-1") << int(ID_FILE_IMPORT) << QByteArray("Name,Fax Number\r\nM\xfcller,0123\r\n")
                                         << 0;
    }

    // Each is refused with "Cannot read the file." and leaves the books, history and flags.
    void badFiles()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, content);
        SimDevice sim;
        QVERIFY(sim.Start(1));
        Program p;
        QVERIFY(p.Start(1));
        // Unsaved entries in both books give the history and the flags values that a careless
        // reset would change.
        p.Add(ADR_AIOFAX, Fax(1, u"Kept"_s));
        p.Add(ADR_PCFAX, PcFax(1, u"Kept too"_s));

        const QString bad = file(u"bad.file"_s);
        if (content == "BACKUP/2" || content == "SAD") {
            const QString real = content == "SAD" ? p.doc->GetPcFaxPath() : file(u"real.sbk"_s);
            QCOMPARE(real.isEmpty(), false);
            if (content == "SAD") {
                p.doc->SavePcFaxBook();
            } else {
                p.ui.backupSave = real;
                // No makes the backup without saving to the device first.
                p.ui.prompt.answerNext(IDNO);
                p.doc->OnBackup();
            }
            QFile f(real);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            // Guarantees that half of the file is still a real fragment and not nothing; 17 bytes
            // would leave 8.
            QVERIFY(bytes.size() > 16);
            content = content == "SAD" ? bytes : bytes.left(bytes.size() / 2);
            p.ui.prompt.shown.clear();
        }
        WriteFile(bad, content);
        // The three choices get the same path, so the row's command meets the bad file whichever
        // picker it uses.
        p.ui.openPath = p.ui.backupOpen = p.ui.importFile = bad;
        // Taken after the preparation, which may itself save or show prompts, so a difference can
        // come only from the command under test.
        const State before = State::Of(*p.doc);
        const CAdrData data = p.Current();
        p.views.calls.clear();

        p.doc->OnCommand(command);
        // Opening over the unsaved PC fax book asks first (answered Yes).
        const QList<int> expected = command == ID_FILE_OPEN_PCFAX ? QList<int>{130, 61314} : QList<int>{61314};
        QCOMPARE(p.ui.prompt.ids(), expected);
        QFETCH(int, reason);
        // The import rows carry 0, and their detail line is not checked.
        if (reason)
            QCOMPARE(p.ui.prompt.shown.last().detail, QDir::toNativeSeparators(bad) + u": "_s + Str(reason));
        QVERIFY(State::Of(*p.doc) == before);
        QCOMPARE(Names(p.Current(), ADR_AIOFAX), Names(data, ADR_AIOFAX));
        QCOMPARE(Names(p.Current(), ADR_PCFAX), Names(data, ADR_PCFAX));
        QVERIFY(p.views.calls.isEmpty());
    }

    // Failures keep their message and name the file or the device below it, with the reason
    // where it is known.
    void failureDetails_data()
    {
        // The number picks the case in failureDetails. Rows 5, 6 and 7 make their own checks and
        // return early, so the shared comparison at the end does not use their message and reason.
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("reason"); // 0: the detail is the device's name alone
        QTest::addRow("export to a folder that cannot be written to") << 0 << 61315 << 3151;
        QTest::addRow("export to a missing folder") << 1 << 61315 << 3152;
        QTest::addRow("backup to a full disk") << 2 << 61315 << 3150;
        QTest::addRow("restore of a missing file") << 3 << 61314 << 2705;
        QTest::addRow("save to a device that went away") << 4 << 61349 << 0;
        QTest::addRow("start with a device that does not answer") << 5 << 0 << 0;
        QTest::addRow("check for updates when the device went away") << 6 << 0 << 0;
        // The summary of a close that could not save says which book on which device.
        QTest::addRow("close when the device went away") << 7 << 2001 << 0;
    }
    void failureDetails()
    {
        QFETCH(int, failure);
        QFETCH(int, message);
        QFETCH(int, reason);
        // Both helpers are set up for each row, but only the rows that need them ask whether they
        // worked, so a machine that cannot provide one skips just that row.
        const UnwritableFolder locked;
        SmallTmpfs disk(64 * 1024);
        SimDevice sim;
        Program p;
        // Handled before the simulated device is started, since this row needs an address where
        // nothing answers.
        if (failure == 5) {
            // Nothing listens there: the start-up read asks whether to try again (Cancel).
            p.ui.prompt.answerNext(IDCANCEL);
            QVERIFY(!p.Start(1));
            QCOMPARE(p.ui.prompt.shown.size(), 1);
            QCOMPARE(p.ui.prompt.shown.first().text, Str(147) + u'\n' + Str(148) + u'\n' + Str(149));
            QCOMPARE(p.ui.prompt.shown.first().detail, FormatStr(2606, {SimDevice::Address(1)}));
            return;
        }
        QVERIFY(sim.Start(1));
        QVERIFY(p.Start(1));
        // An unsaved printer entry gives the save something to write, and the backup, the update
        // and the close something to ask about.
        p.Add(ADR_AIOFAX, Fax(1, u"Kept"_s));
        QString path;
        switch (failure) {
        case 0:
        case 1:
            if (failure == 0 && !locked.Ok())
                QSKIP(qPrintable(locked.Reason()));
            path = failure == 0 ? locked.FilePath(u"book.csv"_s) : file(u"gone/book.csv"_s);
            p.ui.exportPath = path;
            p.doc->OnCommand(ID_FILE_EXPORT);
            break;
        case 2:
            if (!disk.Mounted())
                QSKIP(disk.Reason().c_str());
            // The disk is filled before the backup starts, so its write finds no room.
            disk.Fill();
            path = QString::fromStdString(disk.Path("book.sbk"));
            p.ui.backupSave = path;
            p.ui.prompt.answerNext(IDNO); // the unsaved entry stays on this PC
            p.doc->OnCommand(ID_FILE_BACKUP);
            // Drops the save question that was answered No, leaving the failure message alone for
            // the shared check.
            p.ui.prompt.shown.removeFirst();
            break;
        case 3:
            path = file(u"gone.sbk"_s);
            p.ui.backupOpen = path;
            p.doc->OnCommand(ID_FILE_RESTORE);
            break;
        case 6:
            // The unsaved entry is dropped (Yes); the caution dialog names the silent device.
            sim.Stop();
            p.ui.prompt.answerNext(IDYES);
            p.doc->OnCommand(ID_FILE_UPDATE);
            // The question names the device whose changes it drops.
            QCOMPARE(p.ui.prompt.ids(), QList<int>{61286});
            QCOMPARE(p.ui.prompt.shown.first().detail, FormatStr(2606, {SimDevice::Address(1)}));
            QCOMPARE(p.ui.dialogs.filter(u"caution"_s).size(), 1);
            QCOMPARE(p.ui.cautionDevice, FormatStr(2606, {SimDevice::Address(1)}));
            return;
        case 7:
            sim.Stop();
            p.ui.prompt.answerNext(IDYES);
            // Yes asks to save, the silent device makes that fail, and 0 means the document does
            // not agree to close. The prompts are the question, the failed save and the summary;
            // removing two puts 2001 first.
            QCOMPARE(p.doc->QueryCloseDocument(), 0);
            QCOMPARE(p.ui.prompt.ids(), (QList<int>{61243, 61349, 2001}));
            p.ui.prompt.shown.removeFirst();
            p.ui.prompt.shown.removeFirst();
            QCOMPARE(p.ui.prompt.shown.first().detail, Str(61205) + u": "_s + FormatStr(2606, {SimDevice::Address(1)}));
            return;
        // Failure 4: the save fails and the modified flag must stay set, so the entry still counts
        // as unsaved.
        default:
            sim.Stop();
            p.doc->SaveAll();
            QVERIFY(p.doc->IsPrinterModified());
            break;
        }
        QCOMPARE(p.ui.prompt.ids(), QList<int>{message});
        // A nonzero reason gives the path, a colon and the reason text, so row 1 ends in
        // "book.csv: " and string 3152. With 0 the detail is the device's name alone.
        const QString detail =
            reason ? QDir::toNativeSeparators(path) + u": "_s + Str(reason) : FormatStr(2606, {SimDevice::Address(1)});
        QCOMPARE(p.ui.prompt.shown.first().detail, detail);
    }
};

QTEST_GUILESS_MAIN(TestFileCommandsDevice)
#include "TestFileCommandsDevice.moc"

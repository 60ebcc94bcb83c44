// The gateway's file operations against the real library on temporary files: PC fax book
// files, the default file, import, export, backup and restore.
#include "ScriptedIoUi.h"
#include "common/UnwritableFolder.h"
#include "gateway/AdrIoCodes.h"
#include "gateway/CAbifHandle.h"
#include "gateway/CAdrInputOutput.h"
#include "model/CAdrData.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Checks the gateway's file operations inside a temporary folder that also serves as HOME, so the
// default file lands there too. Tests write a book through one gateway, often read it back through
// another, and compare result codes, the caller's data and the handle the gateway keeps. Answers
// set in m_ui beforehand take the place of the file and export dialogs. As init() renews folder,
// script and gateway for each data row, no row sees files or answers of another, and cleanup()
// checks that no handle is left over.
CAdrData PcFaxBook(const QString& name = u"Alice"_s)
{
    CAdrData d;
    CAdrMemberPcFax p;
    p.SetID(3);
    p.SetName(name);
    p.SetFaxNumber(u"0123"_s);
    p.SetUpdatedOn(1700000000);
    d.PutPcFax(&p);
    CAdrGroupPcFax g;
    g.SetID(1);
    g.SetName(u"Group"_s);
    g.AddMember(3);
    d.PutPcFaxGroup(&g);
    return d;
}

CAdrData PrinterBook()
{
    CAdrData d;
    CAdrMemberAioFax f;
    f.SetID(7);
    f.SetName(u"Fax"_s);
    f.SetNumber(u"555"_s);
    d.PutAioFax(&f);
    CAdrMemberAioEmail e;
    e.SetID(2);
    e.SetName(u"Mail"_s);
    e.SetAddress(u"a@example.org"_s);
    d.PutAioEmail(&e);
    CAdrGroupAioEmail eg;
    eg.SetID(1);
    eg.SetName(u"Mailers"_s);
    eg.AddMember(2);
    d.PutAioEmailGroup(&eg);
    CAdrMemberAioServer s;
    s.SetID(4);
    s.SetName(u"Scans"_s);
    s.SetServerName(u"pc"_s);
    s.SetPort(21);
    s.SetServerType(CAdrMemberAioServer::kTypeFtp);
    d.PutAioServer(&s);
    CAdrSubComm sc;
    sc.SetSubject(u"Subject"_s);
    sc.SetBody(u"Body"_s);
    d.SetSubComm(&sc);
    return d;
}

// A short write counts as failure. An existing file is replaced, but a missing folder is not made,
// so callers create it first. The file is closed on return and can be opened by the gateway at
// once.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing file and an empty one look the same here: both give an empty array. Tests that need
// the difference ask QFileInfo::exists().
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The handles a gateway may rightly hold between operations: 0, 1 or 2.
int OwnedHandles(const CAdrInputOutput& io)
{
    return (io.PcFaxHandle() ? 1 : 0) + (io.DeviceHandle() ? 1 : 0);
}

} // namespace

class TestAdrIoFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void writeReadUpdate();
    void saveLeavesTheSavedBook_data();
    void saveLeavesTheSavedBook();
    void failuresKeepTheHandle();
    void defaultPath();
    void prepareDefault_data();
    void prepareDefault();
    void openPcFaxFile_data();
    void openPcFaxFile();
    void import_data();
    void import();
    void importNoFreeId();
    void programPromptsSurvive();
    void exportKinds_data();
    void exportKinds();
    void backupRestore();
    void backupRestoreFailures_data();
    void backupRestoreFailures();
    void fileUseOfWriteFailures();
    void missingData();

private:
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    // Spells out what the gateway should derive from HOME. defaultPath() checks the two against
    // each other; the other tests build on it.
    QString DefaultPath() const { return m_dir->filePath(u"home/Documents/default.sad"_s); }

    // Held by pointer so that init() can replace it; the old folder is deleted with its content at
    // that moment.
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedIoUi m_ui;
    // Comes after m_ui so that it is destroyed first; the gateway points to that object.
    std::unique_ptr<CAdrInputOutput> m_io;
    int m_live = 0;
};

void TestAdrIoFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Only "home" is made, not "Documents" below it, which lets prepareDefault() see the gateway
    // create the folder itself.
    QVERIFY(QDir(m_dir->path()).mkpath(u"home"_s));
    // The Documents folder follows HOME; it does not exist until the default file needs it.
    qputenv("HOME", QFile::encodeName(m_dir->filePath(u"home"_s)));
    // QStandardPaths also looks for a Documents setting in the configuration folder. Pointing that
    // into the temporary folder keeps the settings of whoever runs the test out of the result.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(u"home/.config"_s)));
    qunsetenv("XDG_DOCUMENTS_DIR");
    m_ui = ScriptedIoUi();
    // Taken before the gateway is made, as the base for both counts in cleanup().
    m_live = CAbifHandle::LiveCount();
    m_io = std::make_unique<CAdrInputOutput>(0x0409, &m_ui);
}

// Every handle an operation made is gone again except the ones the gateway keeps.
void TestAdrIoFiles::cleanup()
{
    QCOMPARE(CAbifHandle::LiveCount(), m_live + OwnedHandles(*m_io));
    m_io.reset();
    QCOMPARE(CAbifHandle::LiveCount(), m_live);
}

void TestAdrIoFiles::writeReadUpdate()
{
    const CAdrData book = PcFaxBook();
    const QString file = Path(u"book.sad"_s);
    QCOMPARE(m_io->WritePcFaxFile(&book, file), IO_OK);
    // The gateway keeps the book it has written, which gives the later update something to compare
    // with.
    QVERIFY(m_io->PcFaxHandle());

    CAdrInputOutput other;
    // Starts with printer entries and no PC fax entries, so one read shows both that the PC fax
    // kinds are filled and that the others are left alone.
    CAdrData read = PrinterBook();
    QCOMPARE(other.ReadPcFaxFile(&read, file), IO_OK);
    QVERIFY(read.IsEqualPcFaxBook(&book));
    QCOMPARE(read.GetRecordCount(ADR_AIOFAX), 1); // the printer kinds are not touched

    // "Save" sends what changed since the last write.
    CAdrData changed = book;
    CAdrMemberPcFax p;
    // Works on a copy of the entry; the book changes only with PutPcFax().
    changed.GetPcFax(3, &p);
    p.SetName(u"Bob"_s);
    changed.PutPcFax(&p);
    const ABIF_DATA before = m_io->PcFaxHandle();
    QCOMPARE(m_io->UpdatePcFaxFile(&changed, file), IO_OK);
    // After an update the gateway holds a new handle, not the earlier one. Code that remembers
    // PcFaxHandle() has to fetch it again after a save.
    QVERIFY(m_io->PcFaxHandle() != before);

    CAdrData again;
    // This gateway has read the file before, so the new content shows that it goes to the file
    // again and does not answer from what it kept.
    QCOMPARE(other.ReadPcFaxFile(&again, file), IO_OK);
    QVERIFY(again.IsEqualPcFaxBook(&changed));
}

void TestAdrIoFiles::saveLeavesTheSavedBook_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addRow("another program added an entry") << u"foreign write"_s;
    QTest::addRow("the file was removed") << u"removed"_s;
    QTest::addRow("the file was renamed") << u"renamed"_s;
}

// Two saves in a row after the file changed under the editor: after each, the file holds
// exactly the book that was saved, whole.
void TestAdrIoFiles::saveLeavesTheSavedBook()
{
    QFETCH(QString, meanwhile);
    const QString file = Path(u"book.sad"_s);
    CAdrData book = PcFaxBook();
    QCOMPARE(m_io->WritePcFaxFile(&book, file), IO_OK);

    if (meanwhile == u"foreign write"_s) {
        CAdrData other = book;
        CAdrMemberPcFax p;
        p.SetID(10);
        p.SetName(u"Other program"_s);
        p.SetFaxNumber(u"999"_s);
        other.PutPcFax(&p);
        // A temporary gateway plays the other program. Entry 10 is now in the file but not in the
        // content that m_io kept from its own write.
        QCOMPARE(CAdrInputOutput().WritePcFaxFile(&other, file), IO_OK);
    } else if (meanwhile == u"removed"_s) {
        QVERIFY(QFile::remove(file));
    } else {
        // Leaves nothing at the old path, like a removal, but the old book lives on under another
        // name. The save must still produce a whole file at the path it was given.
        QVERIFY(QFile::rename(file, Path(u"moved.sad"_s)));
    }

    // Two rounds, because the second save builds on what the first one left in the gateway. "Bob"
    // may come out right while "Carol" fails if the kept content no longer matches the file.
    for (const QString& name : {u"Bob"_s, u"Carol"_s}) {
        CAdrMemberPcFax p;
        book.GetPcFax(3, &p);
        p.SetName(name);
        book.PutPcFax(&p);
        QCOMPARE(m_io->UpdatePcFaxFile(&book, file), IO_OK);
        CAdrData onDisk;
        QCOMPARE(CAdrInputOutput().ReadPcFaxFile(&onDisk, file), IO_OK);
        // After the foreign write this also demands that entry 10 is gone: the saved book wins and
        // nothing is merged.
        QVERIFY2(onDisk.IsEqualPcFaxBook(&book), qPrintable(name));
        // The group is never edited. If only the changed entry went into a new file, the group
        // would be missing here.
        QCOMPARE(onDisk.GetRecordCount(ADR_PCFAXGROUP), 1);
    }
}

void TestAdrIoFiles::failuresKeepTheHandle()
{
    const CAdrData book = PcFaxBook();
    const QString file = Path(u"book.sad"_s);
    QCOMPARE(m_io->WritePcFaxFile(&book, file), IO_OK);
    const ABIF_DATA kept = m_io->PcFaxHandle();

    // The gateway does not create missing folders for a path the caller names.
    QCOMPARE(m_io->WritePcFaxFile(&book, Path(u"no/such/dir/x.sad"_s)), IO_E_WRITE);
    QCOMPARE(m_io->UpdatePcFaxFile(&book, Path(u"no/such/dir/x.sad"_s)), IO_E_WRITE);
    QVERIFY(WriteFile(Path(u"bad.sad"_s), "not an address book"));
    QCOMPARE(m_io->UpdatePcFaxFile(&book, Path(u"bad.sad"_s)), IO_E_WRITE);
    // An update refuses a file it can't read as a book and leaves its bytes alone, instead of
    // replacing it with a new book.
    QCOMPARE(ReadFile(Path(u"bad.sad"_s)), QByteArray("not an address book"));

    CAdrData data = PcFaxBook();
    QCOMPARE(m_io->ReadPcFaxFile(&data, Path(u"bad.sad"_s)), IO_E_READ);
    QCOMPARE(data.GetRecordCount(ADR_PCFAX), 0); // emptied before the read
    QCOMPARE(m_io->ReadPcFaxFile(&data, Path(u"missing.sad"_s)), IO_E_READ);
    // Five failed operations later, two of them reads, the handle is still the one from the first
    // write.
    QCOMPARE(m_io->PcFaxHandle(), kept);
}

void TestAdrIoFiles::defaultPath()
{
    // Neither the folder nor the file exists yet; the path is worked out without them.
    QCOMPARE(CAdrInputOutput::GetDefaultPcFaxFilePath(), DefaultPath());
}

void TestAdrIoFiles::prepareDefault_data()
{
    QTest::addColumn<QByteArray>("existing"); // "" none, "book" a valid book, else the bytes
    QTest::addColumn<bool>("ok");
    QTest::addRow("no file: an empty book is made") << QByteArray() << true;
    QTest::addRow("a readable book") << QByteArray("book") << true;
    QTest::addRow("a damaged file") << QByteArray("garbage") << false;
}

void TestAdrIoFiles::prepareDefault()
{
    QFETCH(QByteArray, existing);
    QFETCH(bool, ok);
    // "book" is a keyword for a valid file, not the bytes to write. Other non-empty values go into
    // the file as they are.
    if (existing == "book") {
        const CAdrData book = PcFaxBook();
        CAdrInputOutput writer;
        // Needed first, as WritePcFaxFile() fails when the folder is missing.
        QVERIFY(QDir().mkpath(QFileInfo(DefaultPath()).path()));
        QCOMPARE(writer.WritePcFaxFile(&book, DefaultPath()), IO_OK);
    } else if (!existing.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(DefaultPath()).path()));
        QVERIFY(WriteFile(DefaultPath(), existing));
    }
    const QByteArray before = ReadFile(DefaultPath());

    // A leftover value shows that the path is set in both outcomes: to the default path on
    // success, to an empty one on failure.
    QString path = u"stale"_s;
    QCOMPARE(m_io->PrepareDefaultPcFaxFile(path), ok);
    QCOMPARE(path, ok ? DefaultPath() : QString());
    // Without a file, one must have been made. With "garbage" the call fails, but the damaged file
    // has to remain.
    QVERIFY(QFileInfo::exists(DefaultPath()) == (ok || !existing.isEmpty()));
    if (!existing.isEmpty())
        QCOMPARE(ReadFile(DefaultPath()), before); // an existing file is never rewritten
    // Preparing only makes sure that the file is usable; it does not open it as the current book.
    QVERIFY(!m_io->PcFaxHandle());

    CAdrData data;
    // Covers the file just made as well: an empty book must be readable like any other.
    if (ok)
        QCOMPARE(m_io->ReadPcFaxFile(&data, path), IO_OK);
}

void TestAdrIoFiles::openPcFaxFile_data()
{
    QTest::addColumn<QString>("given");       // "", "named", "bad", "missing", "default"
    QTest::addColumn<QString>("defaultFile"); // "none", "book", "bad"
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<quint16>("result");
    QTest::addColumn<QString>("opened");  // "named", "default", "" (none), "given" (unchanged)
    QTest::addColumn<QString>("content"); // name of PC fax entry 3, or "" for none

    QTest::addRow("no path, no default file") << u""_s << u"none"_s << false << IO_OK << u"default"_s << u""_s;
    QTest::addRow("no path, default book") << u""_s << u"book"_s << false << IO_OK << u"default"_s << u"Dora"_s;
    // With fallback, a damaged default file is no error: the result is IO_OK, but the path comes
    // back empty and no book is open. Callers have to look at the path too.
    QTest::addRow("no path, damaged default") << u""_s << u"bad"_s << true << IO_OK << u""_s << u""_s;
    QTest::addRow("named book") << u"named"_s << u"book"_s << true << IO_OK << u"named"_s << u"Nina"_s;
    // Without fallback the failure is reported and the path is left as given, though a good
    // default book is there.
    QTest::addRow("damaged, no fallback") << u"bad"_s << u"book"_s << false << IO_E_READ << u"given"_s << u""_s;
    QTest::addRow("missing, no fallback") << u"missing"_s << u"book"_s << false << IO_E_READ << u"given"_s << u""_s;
    QTest::addRow("damaged, fallback to the default")
        << u"bad"_s << u"book"_s << true << IO_OK << u"default"_s << u"Dora"_s;
    // Falling back from another file to a default file that does not exist ends with no book open.
    // Compare the last row, where the default file itself was asked for and is made.
    QTest::addRow("damaged, fallback, no default file") << u"bad"_s << u"none"_s << true << IO_OK << u""_s << u""_s;
    QTest::addRow("damaged default, fallback") << u"default"_s << u"bad"_s << true << IO_OK << u""_s << u""_s;
    QTest::addRow("missing default, fallback makes it")
        << u"default"_s << u"none"_s << true << IO_OK << u"default"_s << u""_s;
}

void TestAdrIoFiles::openPcFaxFile()
{
    QFETCH(QString, given);
    QFETCH(QString, defaultFile);
    QFETCH(bool, fallback);
    QFETCH(quint16, result);
    QFETCH(QString, opened);
    QFETCH(QString, content);

    CAdrInputOutput writer;
    // Made for every row, including "none", so that only the file is missing there and not its
    // folder.
    QVERIFY(QDir().mkpath(QFileInfo(DefaultPath()).path()));
    if (defaultFile == u"book"_s) {
        const CAdrData d = PcFaxBook(u"Dora"_s);
        QCOMPARE(writer.WritePcFaxFile(&d, DefaultPath()), IO_OK);
    } else if (defaultFile == u"bad"_s) {
        QVERIFY(WriteFile(DefaultPath(), "garbage"));
    }
    // named.sad and bad.sad exist in each row; missing.sad is never written.
    const CAdrData named = PcFaxBook(u"Nina"_s);
    QCOMPARE(writer.WritePcFaxFile(&named, Path(u"named.sad"_s)), IO_OK);
    QVERIFY(WriteFile(Path(u"bad.sad"_s), "garbage"));

    QString path;
    if (given == u"default"_s)
        path = DefaultPath();
    else if (!given.isEmpty())
        path = Path(given + u".sad"_s);
    // OpenPcFaxFile() may change the path, so the original is kept for the comparison.
    const QString givenPath = path;

    // Entry 3 is "Old" at the start. Where an empty book is opened, the count of 0 below proves
    // that the old entry was removed.
    CAdrData data = PcFaxBook(u"Old"_s);
    QCOMPARE(m_io->OpenPcFaxFile(&data, path, fallback), result);
    if (opened == u"given"_s)
        QCOMPARE(path, givenPath);
    else if (opened == u"named"_s)
        QCOMPARE(path, Path(u"named.sad"_s));
    else if (opened == u"default"_s)
        QCOMPARE(path, DefaultPath());
    else
        QCOMPARE(path, QString());
    // A handle is kept only if a book was really opened. IO_OK with an empty path must leave none.
    QCOMPARE(m_io->PcFaxHandle() != nullptr, !path.isEmpty() && result == IO_OK);

    CAdrMemberPcFax p;
    if (content.isEmpty() && result == IO_OK && !path.isEmpty()) {
        QCOMPARE(data.GetRecordCount(ADR_PCFAX), 0);
    } else if (!content.isEmpty()) {
        QCOMPARE(data.GetPcFax(3, &p), 0);
        QCOMPARE(p.GetName(), content);
    }
}

void TestAdrIoFiles::import_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("printerOpen");
    QTest::addColumn<bool>("largest");
    QTest::addColumn<quint16>("result");
    // 0 is the PC fax book, 1 the printer fax book and 2 the printer e-mail book. -1 is the value
    // the test starts with and means that Import() left it alone.
    QTest::addColumn<int>("lastBook");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<quint16>>("newIds");

    // The header decides the book. A Company column marks PC fax; name and number alone go to the
    // printer fax book if one is open, else to PC fax.
    const QByteArray pcFax = "Name,Fax Number,Company\r\nA,1,X\r\nB,2,Y\r\nC,3,Z\r\n";
    const QByteArray fax = "Name,Fax Number\r\nA,1\r\nB,2\r\nC,3\r\n";
    const QByteArray mail = "Name,E-mail Address\r\nA,a@x.org\r\nB,b@x.org\r\n";
    QTest::addRow("PC fax into 1 and 3") << pcFax << false << false << IO_OK << 0 << int(ADR_PCFAX)
                                         << QList<quint16>{2, 4, 5};
    // IDs 1 and 3 are taken. Filling from the smallest free ID gives the three rows 2, 4 and 5.
    QTest::addRow("printer fax, smallest")
        << fax << true << false << IO_OK << 1 << int(ADR_AIOFAX) << QList<quint16>{2, 4, 5};
    // Counting on from the largest ID in use, 3, gives 4, 5 and 6, and the gap at 2 stays.
    QTest::addRow("printer fax, largest")
        << fax << true << true << IO_OK << 1 << int(ADR_AIOFAX) << QList<quint16>{4, 5, 6};
    QTest::addRow("fax file, no printer book: PC fax")
        << fax << false << false << IO_OK << 0 << int(ADR_PCFAX) << QList<quint16>{2, 4, 5};
    QTest::addRow("e-mail") << mail << true << true << IO_OK << 2 << int(ADR_AIOEMAIL) << QList<quint16>{4, 5};
    // E-mail entries have no PC counterpart, so without a printer book the import fails instead of
    // going elsewhere.
    QTest::addRow("e-mail without printer book")
        << mail << false << false << IO_E_IMPORT << -1 << 0 << QList<quint16>{};
    QTest::addRow("damaged file") << QByteArray("\"open quote\r\n") << true << false << IO_E_IMPORT << -1 << 0
                                  << QList<quint16>{};
    // A file without rows is a success that adds nothing, and no book is named as the one imported
    // into.
    QTest::addRow("header only") << QByteArray("Name,Fax Number\r\n") << true << false << IO_OK << -1 << 0
                                 << QList<quint16>{};
    QTest::addRow("cancelled") << QByteArray() << true << false << IO_CANCELLED << -1 << 0 << QList<quint16>{};
}

void TestAdrIoFiles::import()
{
    QFETCH(QByteArray, csv);
    QFETCH(bool, printerOpen);
    QFETCH(bool, largest);
    QFETCH(quint16, result);
    QFETCH(int, lastBook);
    QFETCH(int, kind);
    QFETCH(QList<quint16>, newIds);

    // An empty csv leaves the script without a file, which the gateway must report as cancelled.
    if (!csv.isEmpty()) {
        QVERIFY(WriteFile(Path(u"in.csv"_s), csv));
        m_ui.importFile = Path(u"in.csv"_s);
    }
    // Each book holds IDs 1 and 3.
    CAdrData data;
    for (const quint16 id : {1, 3}) {
        CAdrMemberPcFax p;
        p.SetID(id);
        data.PutPcFax(&p);
        CAdrMemberAioFax f;
        f.SetID(id);
        data.PutAioFax(&f);
        CAdrMemberAioEmail e;
        e.SetID(id);
        data.PutAioEmail(&e);
    }
    CAdrGroupAioFax g;
    g.SetID(1);
    data.PutAioFaxGroup(&g);
    const CAdrData before = data;

    int last = -1;
    // The clock is read before and after the import, and the stamp may equal either value, as
    // whole seconds often don't move on during the call.
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    // The three numbers belong to PC fax, printer fax and printer e-mail. The last two are 0 when
    // no printer book is open.
    QCOMPARE(m_io->Import(&data, printerOpen, largest, 100, printerOpen ? 100 : 0, printerOpen ? 100 : 0, last),
             result);
    const qint64 end = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(last, lastBook);
    // In the first row PC fax must come to 2 + 3 = 5 entries while both printer books stay at 2,
    // so nothing leaks into another kind.
    for (const quint16 k : {ADR_PCFAX, ADR_AIOFAX, ADR_AIOEMAIL})
        QCOMPARE(data.GetRecordCount(k), 2 + (k == kind ? int(newIds.size()) : 0));
    for (const quint16 id : newIds)
        QVERIFY(data.HasRecord(quint16(kind), id));
    // Only the PC fax entries are checked for an update time; imported ones carry the time of the
    // import.
    if (kind == ADR_PCFAX) {
        for (const quint16 id : newIds) {
            CAdrMemberPcFax p;
            data.GetPcFax(id, &p);
            QVERIFY(p.GetUpdatedOn() >= start && p.GetUpdatedOn() <= end);
        }
    }
    // The group put in above must survive, whichever kind was imported.
    QCOMPARE(data.GetRecordCount(ADR_AIOFAXGROUP), 1);
    if (newIds.isEmpty())
        QVERIFY(data.IsEqualPcFaxBook(&before) && data.IsEqualAioFaxBook(&before));
}

void TestAdrIoFiles::importNoFreeId()
{
    QVERIFY(WriteFile(Path(u"in.csv"_s), "Name,Fax Number\r\nA,1\r\n"));
    m_ui.importFile = Path(u"in.csv"_s);
    CAdrData data;
    // IDs 1 to 200 are taken and 5 is passed for the printer fax book, so not even one row can be
    // placed.
    for (quint16 id = 1; id <= 200; ++id) {
        CAdrMemberAioFax f;
        f.SetID(id);
        data.PutAioFax(&f);
    }
    // 7 is neither a book number nor the usual -1, so finding it again shows that the failure did
    // not write to it.
    int last = 7;
    QCOMPARE(m_io->Import(&data, true, false, 0, 5, 0, last), IO_E_NO_FREE_ID);
    QCOMPARE(last, 7);
}

// What the program registered with the library at start-up stands again after a gateway
// operation that put its own prompts in place, and still answers the library.
namespace {
// Stands in for the program's own callbacks. The library calls plain functions and hands back a
// context pointer, so the functions are static and Choose() finds its object through that pointer.
struct ProgramPrompts
{
    QByteArray file;
    int chooserCalls = 0;

    static int Choose(void* context, char* path, size_t cap)
    {
        auto* self = static_cast<ProgramPrompts*>(context);
        ++self->chooserCalls;
        // The path needs one byte more than its length for the closing zero: 10 characters don't
        // fit into a cap of 10. The call then returns 1 and leaves the buffer alone.
        if (size_t(self->file.size()) >= cap)
            return 1;
        // The extra byte is the zero that QByteArray keeps behind its data.
        std::memcpy(path, self->file.constData(), size_t(self->file.size()) + 1);
        return 0;
    }
    // Gives no password and returns 1, as Choose() does when it delivers no path.
    static int Password(void*, char*, size_t) { return 1; }
};
} // namespace

void TestAdrIoFiles::programPromptsSurvive()
{
    QVERIFY(WriteFile(Path(u"in.csv"_s), "Name,Fax Number\r\nA,1\r\n"));
    ProgramPrompts program;
    program.file = QFile::encodeName(Path(u"in.csv"_s));
    Abif_SetImportFileChooser(&ProgramPrompts::Choose, &program);
    Abif_SetPasswordPrompt(&ProgramPrompts::Password, &program);
    // The library would otherwise keep a pointer to the local object after the test. The guard
    // also runs when a check fails and returns early, and it runs before "program" is destroyed
    // because it was declared later.
    auto unregister = qScopeGuard([] {
        Abif_SetImportFileChooser(nullptr, nullptr);
        Abif_SetPasswordPrompt(nullptr, nullptr);
    });

    // The gateway's own user interface answers during its operation.
    m_ui.importFile = Path(u"in.csv"_s);
    CAdrData data;
    int last = -1;
    QCOMPARE(m_io->Import(&data, false, false, 10, 0, 0, last), IO_OK);
    QCOMPARE(data.GetRecordCount(ADR_PCFAX), 1);
    // The scripted user interface chose the file, so the program's chooser must not have been
    // called.
    QCOMPARE(program.chooserCalls, 0);

    AbifFileChooser chooser = nullptr;
    void* chooserContext = nullptr;
    Abif_GetImportFileChooser(&chooser, &chooserContext);
    QVERIFY(chooser == &ProgramPrompts::Choose);
    // Function and context have to come back together; the right function with a foreign context
    // would read the wrong object.
    QCOMPARE(chooserContext, static_cast<void*>(&program));
    AbifPasswordPrompt prompt = nullptr;
    void* promptContext = nullptr;
    Abif_GetPasswordPrompt(&prompt, &promptContext);
    QVERIFY(prompt == &ProgramPrompts::Password);
    QCOMPARE(promptContext, static_cast<void*>(&program));

    // A gateway without a user interface leaves the program's registration to answer.
    CAdrInputOutput plain;
    QCOMPARE(plain.Import(&data, false, false, 10, 0, 0, last), IO_OK);
    QCOMPARE(program.chooserCalls, 1);
    // The same file is imported a second time. Its row becomes another entry under a new ID; equal
    // entries are not merged.
    QCOMPARE(data.GetRecordCount(ADR_PCFAX), 2);

    // A failed operation restores it as well.
    m_ui.importFile.reset();
    QCOMPARE(m_io->Import(&data, false, false, 10, 0, 0, last), IO_CANCELLED);
    Abif_GetImportFileChooser(&chooser, &chooserContext);
    QVERIFY(chooser == &ProgramPrompts::Choose);
}

void TestAdrIoFiles::exportKinds_data()
{
    // 0, 1 and 2 pick the PC fax, printer fax and printer e-mail book; 3 is outside the known
    // choices.
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("emptyBook");
    QTest::addColumn<quint16>("result");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("row");
    QTest::addRow("PC fax") << 0 << false << IO_OK << QByteArray("Name,Fax Number,Company,Note,Communication Mode")
                            << QByteArray("Alice,0123");
    QTest::addRow("printer fax") << 1 << false << IO_OK << QByteArray("Name,Fax Number") << QByteArray("Fax,555");
    QTest::addRow("printer e-mail") << 2 << false << IO_OK << QByteArray("Name,E-mail Address")
                                    << QByteArray("Mail,a@example.org");
    // An empty book is still exported, as a file with the header line alone.
    QTest::addRow("empty e-mail book") << 2 << true << IO_OK << QByteArray("Name,E-mail Address") << QByteArray();
    QTest::addRow("unknown choice") << 3 << false << IO_E_EXPORT << QByteArray() << QByteArray();
}

void TestAdrIoFiles::exportKinds()
{
    QFETCH(int, source);
    QFETCH(bool, emptyBook);
    QFETCH(quint16, result);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, row);

    CAdrData data;
    if (!emptyBook) {
        data = PrinterBook();
        // The temporary book lives until the end of this statement, long enough for the copy. Only
        // the two PC fax kinds are taken over, so the printer entries stay.
        data.CopyKindsFrom(std::make_unique<CAdrData>(PcFaxBook()).get(), ADR_PCFAX | ADR_PCFAXGROUP);
    }
    m_ui.exportConfirmed = true;
    m_ui.exportSource = source;
    m_ui.exportPath = Path(u"out.csv"_s);
    QCOMPARE(m_io->Export(&data, true), result);
    // The flag given to Export() has to reach the user interface, which needs it for the choice it
    // offers.
    QVERIFY(m_ui.exportPrinterFlag);
    const QByteArray written = ReadFile(m_ui.exportPath);
    // An unknown choice must write nothing. A file that was never made passes as well, since
    // ReadFile() gives an empty array for it.
    if (header.isEmpty()) {
        QVERIFY(written.isEmpty());
        return;
    }
    QVERIFY2(written.contains(header), written.constData());
    if (row.isEmpty())
        QCOMPARE(written.count('\n'), 1);
    else
        QVERIFY2(written.contains(row), written.constData());
}

void TestAdrIoFiles::backupRestore()
{
    CAdrData book = PrinterBook();
    m_ui.backupSavePath = Path(u"book.sbk"_s);
    QCOMPARE(m_io->Backup(&book), IO_OK);

    m_ui.backupOpenPath = Path(u"book.sbk"_s);
    CAdrData restored = PcFaxBook();
    CAdrMemberAioFax stale;
    // Entry 100 is not in the backup. The fax books are equal afterwards only if the restore
    // replaces the printer book rather than adding to it.
    stale.SetID(100);
    restored.PutAioFax(&stale);
    QCOMPARE(m_io->Restore(&restored), IO_OK);
    QVERIFY(restored.IsEqualAioFaxBook(&book));
    QVERIFY(restored.IsEqualAioEmailBook(&book));
    QVERIFY(restored.IsEqualAioServerBook(&book));
    QVERIFY(restored.IsEqualSubComm(&book));
    QCOMPARE(restored.GetRecordCount(ADR_PCFAX), 1); // the PC fax book stays
    // Restored data did not come from a device, so the gateway must not keep it as device content.
    QVERIFY(!m_io->DeviceHandle());
}

void TestAdrIoFiles::backupRestoreFailures_data()
{
    QTest::addColumn<bool>("backup");
    QTest::addColumn<QString>("file"); // "" cancel
    QTest::addColumn<quint16>("result");
    // What the gateway hands back for the message: the system's error number, or a damaged file.
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("damaged");
    QTest::addRow("backup cancelled") << true << u""_s << IO_CANCELLED << 0 << false;
    // The folder is missing, so the system's "no such file or directory" is passed on, the same
    // number as for a missing file on restore.
    QTest::addRow("backup unwritable") << true << u"no/dir/x.sbk"_s << IO_E_WRITE << ENOENT << false;
    QTest::addRow("restore cancelled") << false << u""_s << IO_CANCELLED << 0 << false;
    QTest::addRow("restore missing") << false << u"missing.sbk"_s << IO_E_READ << ENOENT << false;
    QTest::addRow("restore damaged") << false << u"bad.sbk"_s << IO_E_READ << 0 << true;
    // The file is a valid book but not a printer backup, and it is reported in the same way as
    // garbage.
    QTest::addRow("restore a PC fax book") << false << u"pc.sad"_s << IO_E_READ << 0 << true;
}

void TestAdrIoFiles::backupRestoreFailures()
{
    QFETCH(bool, backup);
    QFETCH(QString, file);
    QFETCH(quint16, result);
    QVERIFY(WriteFile(Path(u"bad.sbk"_s), "garbage"));
    const CAdrData pc = PcFaxBook();
    QCOMPARE(CAdrInputOutput().WritePcFaxFile(&pc, Path(u"pc.sad"_s)), IO_OK);
    // An empty name leaves both answers unset, which counts as cancelling. Otherwise both are set,
    // and the operation under test takes the one it asks for.
    if (!file.isEmpty()) {
        m_ui.backupSavePath = Path(file);
        m_ui.backupOpenPath = Path(file);
    }
    CAdrData data = PrinterBook();
    const CAdrData before = data;
    QCOMPARE(backup ? m_io->Backup(&data) : m_io->Restore(&data), result);
    // A failed or cancelled restore must not have emptied or half filled the caller's data.
    QVERIFY(data.IsEqualAioFaxBook(&before) && data.IsEqualAioServerBook(&before));

    QFETCH(int, error);
    QFETCH(bool, damaged);
    const CAdrInputOutput::FileUse& used = m_io->LastFileUse();
    // A cancelled choice leaves no path; a failed file is named in full, so that a message can
    // show it.
    QCOMPARE(used.path, file.isEmpty() ? QString() : Path(file));
    QCOMPARE(used.error, error);
    QCOMPARE(used.damaged, damaged);
}

// The file of a failed export or backup and the system's reason: a folder that cannot be written
// to, a full disk. A later cancelled choice forgets the file.
void TestAdrIoFiles::fileUseOfWriteFailures()
{
    const UnwritableFolder locked;
    // Not every system or user can provide such a folder; the test is then skipped with the
    // reason, not failed.
    if (!locked.Ok())
        QSKIP(qPrintable(locked.Reason()));
    CAdrData data = PrinterBook();
    m_ui.exportConfirmed = true;
    m_ui.exportSource = IAdrIoUi::ExportAioFax;
    m_ui.exportPath = locked.FilePath(u"out.csv"_s);
    QCOMPARE(m_io->Export(&data, true), IO_E_EXPORT);
    QCOMPARE(m_io->LastFileUse().path, m_ui.exportPath);
    // The error number depends on how the folder was made unwritable, so all three are accepted.
    QVERIFY2(QList<int>({EACCES, EPERM, EROFS}).contains(m_io->LastFileUse().error),
             std::strerror(m_io->LastFileUse().error));

    // m_ui.exportPath is still set. The empty path below shows that the gateway cleared its own
    // record and did not merely receive no file.
    m_ui.exportConfirmed = false;
    QCOMPARE(m_io->Export(&data, true), IO_CANCELLED);
    QCOMPARE(m_io->LastFileUse().path, QString());
    QCOMPARE(m_io->LastFileUse().error, 0);

    // A file system of 64 KiB can be filled at once. If it can't be mounted the rest is skipped,
    // but the export checks above have already run.
    SmallTmpfs disk(64 * 1024);
    if (!disk.Mounted())
        QSKIP(disk.Reason().c_str());
    // Filled before the backup starts, so that the write itself runs out of space and ENOSPC comes
    // back.
    disk.Fill();
    m_ui.backupSavePath = QString::fromStdString(disk.Path("book.sbk"));
    QCOMPARE(m_io->Backup(&data), IO_E_WRITE);
    QCOMPARE(m_io->LastFileUse().path, *m_ui.backupSavePath);
    QCOMPARE(m_io->LastFileUse().error, ENOSPC);
    // A full disk is a system error; "damaged" is kept for files that could be opened but not
    // understood.
    QVERIFY(!m_io->LastFileUse().damaged);
}

void TestAdrIoFiles::missingData()
{
    QString path = Path(u"x.sad"_s);
    int last = -1;
    AbifDeviceItem item{};
    const CAdrData data;
    QCOMPARE(m_io->ReadDevice(nullptr), IO_E_ARGUMENT);
    QCOMPARE(m_io->UpdateDevice(nullptr), IO_E_ARGUMENT);
    // The three WriteDevices() calls each break one argument and leave the others usable: no data,
    // no items, a count of 0.
    QCOMPARE(m_io->WriteDevices(nullptr, &item, 1), IO_E_ARGUMENT);
    QCOMPARE(m_io->WriteDevices(&data, nullptr, 1), IO_E_ARGUMENT);
    QCOMPARE(m_io->WriteDevices(&data, &item, 0), IO_E_ARGUMENT);
    QCOMPARE(m_io->OpenPcFaxFile(nullptr, path, true), IO_E_ARGUMENT);
    QCOMPARE(m_io->ReadPcFaxFile(nullptr, path), IO_E_ARGUMENT);
    QCOMPARE(m_io->WritePcFaxFile(nullptr, path), IO_E_ARGUMENT);
    QCOMPARE(m_io->UpdatePcFaxFile(nullptr, path), IO_E_ARGUMENT);
    QCOMPARE(m_io->Import(nullptr, true, false, 1, 1, 1, last), IO_E_ARGUMENT);
    QCOMPARE(m_io->Export(nullptr, true), IO_E_ARGUMENT);
    QCOMPARE(m_io->Backup(nullptr), IO_E_ARGUMENT);
    QCOMPARE(m_io->Restore(nullptr), IO_E_ARGUMENT);
    // Export() has to turn the missing data down before it asks the user anything.
    QCOMPARE(m_ui.exportAsked, 0);
}

QTEST_GUILESS_MAIN(TestAdrIoFiles)
#include "TestAdrIoFiles.moc"

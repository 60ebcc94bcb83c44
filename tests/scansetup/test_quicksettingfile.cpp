// The quick-setting state file: its blocks, round trip, damaged and foreign files, and the
// shared-folder check after loading.
#include "common/ScriptedPrompt.h"
#include "common/SmallTmpfs.h"
#include "scansetup/CDocShareOps.h"
#include "scansetup/CQuickSettingFile.h"
#include "scansetup/CScanShare.h"
#include "scansetup/CShareSystemSandbox.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace abe;
using namespace Qt::Literals::StringLiterals;

namespace {

// Server id, share name and folder are the fields the tests vary; the others are fixed, so two
// records made with the same arguments compare equal and an expected list can be built without
// naming them.
QuickShareRecord Record(quint16 serverId, const QString& share, const QString& folder)
{
    QuickShareRecord r;
    r.shared = true;
    r.autoShare = true;
    r.serverId = serverId;
    r.computer = u"MYPC"_s;
    r.path = u"sub\\dir"_s;
    r.shareName = share;
    r.folder = folder;
    r.loginName = u"KORVA_abCD1234"_s;
    r.loginPassword = u"Pw0123456789ab"_s;
    return r;
}

// The four records include two that must not survive a round trip: the second has server id 0 and
// the third an empty share name. The last one carries letters outside ASCII in both share name and
// folder, so the text encoding is exercised too.
CQuickSettingState FullState()
{
    CQuickSettingState s;
    s.m_bScanUserCreated = true;
    s.m_scanUserName = u"KORVA_abCD1234"_s;
    s.m_scanUserPassword = u"Pw0123456789ab"_s;
    s.m_shares = {Record(3, u"SCAN_AAAA1111$"_s, u"/home/u/Scans"_s), Record(0, u"SCAN_BBBB2222$"_s, u"/x"_s),
                  Record(7, QString(), u"/y"_s), Record(32, u"Ordner Ä"_s, u"/home/u/Übersicht"_s)};
    return s;
}

// The key used for blocks has to include the terminating NUL. Blocks the tests encode themselves
// must carry exactly this key, or the reader would take them for damaged ones and the version test
// would fail.
QByteArray Key()
{
    return CQuickSettingFile::DefaultEncodingKey().toUtf8() + '\0';
}

// A payload text: byte count with the NUL, the bytes, the NUL.
QByteArray Text(const QByteArray& s)
{
    QByteArray out(4, '\0');
    const quint32 n = static_cast<quint32>(s.size() + 1);
    // The count goes out low byte first. Text("u") has n = 2 and becomes 02 00 00 00, then 'u',
    // then the NUL: six bytes in all.
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    return out + s + '\0';
}

} // namespace

class TestQuickSettingFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    // Ends with a slash, because FilePath() appends the file name without adding a separator.
    QString m_folder;
    ScriptedPrompt m_prompt;

    QString FilePath() const { return m_folder + u"Data.dat"_s; }
    // Creates the folder first, since init() removes it. The QFile closes when the function
    // returns, so the bytes are on file before a test starts reading.
    void WriteRaw(const QByteArray& bytes)
    {
        QDir().mkpath(m_folder);
        QFile f(FilePath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray ReadRaw() const
    {
        QFile f(FilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    // Qt Test runs this before each data row as well as before each plain test. Rows of one
    // function share the same folder name, so removing it keeps a file left by one row from
    // reaching the next.
    void init()
    {
        m_folder = m_tmp.filePath(QString::fromLatin1(QTest::currentTestFunction())) + u"/state/"_s;
        QDir(m_folder).removeRecursively();
        m_prompt = ScriptedPrompt();
    }

    void stateFolder()
    {
        // Test mode redirects the standard locations away from the user's real ones. It has to be
        // switched on before the folder is asked for.
        QStandardPaths::setTestModeEnabled(true);
        const QString folder = CQuickSettingFile::GetStateFolder();
        QVERIFY2(folder.endsWith(u"/KORVA_P2/ZP-DN41/Address Book Editor/"_s), qPrintable(folder));
        CQuickSettingFile file(m_prompt);
        QCOMPARE(file.FilePath(), folder + u"Data.dat"_s);
    }

    // The written size is the payload rounded up to a multiple of 8, plus 8 bytes for the length
    // block. For example 17 becomes 24 and then 32, while 16 needs no padding and gives 24.
    void blockSizes_data()
    {
        QTest::addColumn<int>("payload");
        QTest::addColumn<int>("written");
        QTest::addRow("empty") << 0 << 8;
        QTest::addRow("16 bytes") << 16 << 24;
        QTest::addRow("17 bytes") << 17 << 32;
        QTest::addRow("limit") << 1000 << 1008;
    }
    void blockSizes()
    {
        QFETCH(int, payload);
        QByteArray data(payload, '\0');
        // A pattern of 7, 38, 69 and so on makes neighbouring bytes differ, so a shifted or
        // swapped byte shows up in the comparison.
        for (int i = 0; i < payload; ++i)
            data[i] = static_cast<char>(i * 31 + 7);
        const QByteArray block = CQuickSettingFile::EncodeBlock(data, Key());
        QTEST(int(block.size()), "written");
        // The start of the payload must not be readable in the block. Payloads under 8 bytes are
        // left out: for the empty one the search would be for an empty string, which is found in
        // anything.
        if (payload >= 8)
            QVERIFY(!block.contains(data.left(8)));
        QBuffer in;
        // Bytes behind the block stand for the next block in a file. ReadBlock must stop right
        // after its own padding, which the position check confirms: 32 for the 17-byte payload,
        // although only 17 bytes are returned.
        in.setData(block + "trailing");
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray back;
        QCOMPARE(CQuickSettingFile::ReadBlock(in, Key(), back), 0);
        QCOMPARE(back, data);
        QCOMPARE(in.pos(), qint64(block.size()));
    }

    void roundTrip()
    {
        CQuickSettingFile file(m_prompt, m_folder);
        const CQuickSettingState written = FullState();
        QVERIFY(file.WriteQuickSettingState(written));
        // Readable and writable by its owner only; no secret in the clear.
        struct stat st
        {
        };
        QCOMPARE(stat(QFile::encodeName(FilePath()).constData(), &st), 0);
        // The mask drops the file type bits that st_mode also holds.
        QCOMPARE(st.st_mode & 0777, 0600u);
        QVERIFY(!ReadRaw().contains("Pw0123456789ab"));

        CQuickSettingState read;
        // The state already holds a record before reading. It must be gone afterwards: reading
        // replaces the list and does not append to it.
        read.m_shares = {Record(9, u"stale"_s, u"/stale"_s)};
        file.ReadQuickSettingState(read);
        QVERIFY(m_prompt.shown.isEmpty());
        CQuickSettingState expected = written;
        // Records without a server entry or without a share name are not kept.
        expected.m_shares = {written.m_shares.at(0), written.m_shares.at(3)};
        QCOMPARE(read, expected);
    }

    // The old file starts with mode 0644, so a write that simply kept the existing permissions
    // would fail here. Its content is no valid state, which must not hinder the write.
    void rewriteKeepsOwnerOnlyMode()
    {
        WriteRaw("old");
        QVERIFY(QFile::setPermissions(FilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ReadGroup | QFileDevice::ReadOther));
        CQuickSettingFile file(m_prompt, m_folder);
        QVERIFY(file.WriteQuickSettingState(FullState()));
        struct stat st
        {
        };
        QCOMPARE(stat(QFile::encodeName(FilePath()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0600u);
    }

    // A missing file differs from a damaged one: the caller's state stays as it was, where damage
    // resets it to the default.
    void missingFileChangesNothing()
    {
        CQuickSettingFile file(m_prompt, m_folder);
        CQuickSettingState state = FullState();
        file.ReadQuickSettingState(state);
        QCOMPARE(state, FullState());
        QVERIFY(m_prompt.shown.isEmpty());
    }

    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The good file is made in a folder of its own, because data functions run before init()
        // has set m_folder for this test.
        CQuickSettingFile writer(m_prompt, m_tmp.filePath(u"proto"_s));
        QVERIFY(writer.WriteQuickSettingState(FullState()));
        QFile f(writer.FilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray good = f.readAll();
        // A well-formed header: version text, one flag byte, user name, password and a two-byte
        // number, low byte first. The explicit length of 2 is needed because a plain string
        // literal would end at its NUL.
        const QByteArray header = CQuickSettingFile::EncodeBlock(
            Text("Ver1.0.0") + '\1' + Text("u") + Text("p") + QByteArray("\2\0", 2), Key());

        QTest::addRow("empty") << QByteArray();
        // An empty payload already takes 8 bytes, so 5 bytes cannot hold even the length.
        QTest::addRow("shorter than a length block") << good.left(5);
        // The length block is whole here, but just 12 bytes of the payload follow it.
        QTest::addRow("header payload cut") << good.left(20);
        QTest::addRow("share block missing") << header + CQuickSettingFile::EncodeBlock(QByteArray(10, '\0'), Key());
        QTest::addRow("share block cut") << good.left(good.size() - 3);
        QTest::addRow("header fields cut") << CQuickSettingFile::EncodeBlock(Text("Ver1.0.0") + '\1', Key());
        // The text claims 255 bytes while a single one follows, so the count must be checked
        // against what is left in the payload.
        QTest::addRow("text longer than payload")
            << CQuickSettingFile::EncodeBlock(Text("Ver1.0.0") + '\1' + QByteArray("\xFF\0\0\0u", 5), Key());
        // One byte more than the largest payload in blockSizes_data.
        QTest::addRow("length over the limit") << CQuickSettingFile::EncodeBlock(QByteArray(1001, 'a'), Key());
    }
    void damagedFile()
    {
        QFETCH(QByteArray, bytes);
        WriteRaw(bytes);
        CQuickSettingFile file(m_prompt, m_folder);
        // Starting from a full state shows that damage clears it, along with one message and the
        // removal of the file.
        CQuickSettingState state = FullState();
        file.ReadQuickSettingState(state);
        QCOMPARE(m_prompt.ids(), QList<int>{191});
        QCOMPARE(state, CQuickSettingState());
        QVERIFY(!QFile::exists(FilePath()));
    }

    void otherVersionDeletedSilently()
    {
        // The block is sound and uses the right key; the version text alone differs. That must
        // lead to deletion without a message and without touching the caller's state.
        WriteRaw(CQuickSettingFile::EncodeBlock(
            Text("Ver2.0.0") + '\1' + Text("other") + Text("pw") + QByteArray(2, '\0'), Key()));
        CQuickSettingFile file(m_prompt, m_folder);
        CQuickSettingState state = FullState();
        file.ReadQuickSettingState(state);
        QVERIFY(m_prompt.shown.isEmpty());
        QCOMPARE(state, FullState());
        QVERIFY(!QFile::exists(FilePath()));
    }

    void oversizedPayloadRefused()
    {
        CQuickSettingFile file(m_prompt, m_folder);
        QVERIFY(file.WriteQuickSettingState(FullState()));
        const QByteArray before = ReadRaw();
        CQuickSettingState big = FullState();
        // Laid out as in Text(), this folder takes 995 bytes and the 14-character share name 19,
        // together 1014 and so above the limit of 1000. The write must be refused before the
        // existing file is changed.
        big.m_shares[0].folder = QString(990, u'f');
        QVERIFY(!file.WriteQuickSettingState(big));
        QCOMPARE(ReadRaw(), before);
        QVERIFY(m_prompt.shown.isEmpty());
    }

    // A write that the disk cannot hold fails and keeps the previous file whole.
    void fullDiskKeepsTheOldFile()
    {
        SmallTmpfs disk(64 * 1024);
        if (!disk.Mounted())
            QSKIP(disk.Reason().c_str());
        // The folder must lie on the small disk; m_folder is on another one that would not run
        // full.
        const QString folder = QString::fromStdString(disk.Dir()) + u"/state/"_s;
        CQuickSettingFile file(m_prompt, folder);
        QVERIFY(file.WriteQuickSettingState(FullState()));
        QFile written(file.FilePath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray before = written.readAll();
        written.close();

        disk.Fill();
        CQuickSettingState more = FullState();
        // Thirty-two further records make the new content much larger than the old, so it cannot
        // fit on the filled disk.
        for (quint16 id = 1; id <= 32; ++id)
            more.m_shares.append(Record(id, u"SHARE_%1$"_s.arg(id), u"/home/u/Folder %1"_s.arg(id)));
        QVERIFY(!file.WriteQuickSettingState(more));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), before);
        // Hidden entries are listed too, so a temporary file left by the failed write would be
        // noticed.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"Data.dat"_s});

        CQuickSettingState read;
        file.ReadQuickSettingState(read);
        QVERIFY(m_prompt.shown.isEmpty());
        QCOMPARE(read.m_scanUserName, FullState().m_scanUserName);
    }

    // A FIFO in the file's place is neither waited on nor replaced by a write; reading it
    // counts as a damaged file.
    void fifoInPlaceOfTheFile()
    {
        QDir().mkpath(m_folder);
        QCOMPARE(mkfifo(QFile::encodeName(FilePath()).constData(), 0600), 0);
        // SIGALRM ends the process by default, which turns a hang into a failed run.
        alarm(30); // a blocking open would hang here
        CQuickSettingFile file(m_prompt, m_folder);
        QVERIFY(!file.WriteQuickSettingState(FullState()));
        CQuickSettingState state = FullState();
        file.ReadQuickSettingState(state);
        // Cancels the alarm; otherwise it would end the process during a later test.
        alarm(0);
        QCOMPARE(m_prompt.ids(), QList<int>{191});
        QCOMPARE(state, CQuickSettingState());
        QVERIFY(!QFileInfo::exists(FilePath()));
    }

    void keyFromSetting()
    {
        CQuickSettingFile writer(m_prompt, m_folder, u"Otherky"_s);
        QVERIFY(writer.WriteQuickSettingState(FullState()));
        CQuickSettingFile sameKey(m_prompt, m_folder, u"Otherky"_s);
        CQuickSettingState state;
        sameKey.ReadQuickSettingState(state);
        QCOMPARE(state.m_scanUserPassword, FullState().m_scanUserPassword);
        // The built-in word does not read it.
        CQuickSettingFile builtIn(m_prompt, m_folder);
        // This read comes last because a wrong key is handled like damage and removes the file
        // that the earlier reader needed.
        CQuickSettingState other;
        builtIn.ReadQuickSettingState(other);
        QVERIFY(other.m_scanUserName.isEmpty());
        QVERIFY(!QFile::exists(FilePath()));
    }

    // A share list that cannot be read says nothing about a folder: no question.
    void checkSharedFoldersWithoutShareList()
    {
        CShareSystemSandbox sys(m_tmp.filePath(u"box-unlisted"_s));
        sys.Set(u"enumDenied"_s, true);
        CScanShare share(sys, m_prompt);
        CDocShareOps ops(share, m_prompt, false, nullptr);
        CQuickSettingFile file(m_prompt, m_folder);
        // The folder exists and the record has a server id and a share name, so the unreadable
        // share list is what holds the question back.
        file.CheckSharedFolders(true, {Record(5, u"SCAN_LOST0001$"_s, m_tmp.path())}, FullState(), share, ops);
        QVERIFY(m_prompt.shown.isEmpty());
    }

    void checkSharedFolders_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("accountGone");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<bool>("sharedAfter");
        QTest::addColumn<bool>("accountAfter");
        // The last two columns tell whether the lost folder is shared and whether the account
        // exists afterwards. The account is there from the start except in the last row, where
        // recovery has to make it.
        QTest::addRow("offline asks nothing") << false << int(IDYES) << false << QList<int>{} << false << true;
        QTest::addRow("declined") << true << int(IDNO) << false << QList<int>{104} << false << true;
        QTest::addRow("recovered") << true << int(IDYES) << false << QList<int>{104} << true << true;
        QTest::addRow("account made again") << true << int(IDYES) << true << QList<int>{104} << true << true;
    }
    void checkSharedFolders()
    {
        QFETCH(bool, online);
        QFETCH(int, answer);
        QFETCH(bool, accountGone);
        CShareSystemSandbox sys(m_tmp.filePath(u"box-"_s + QString::fromLatin1(QTest::currentDataTag())));
        CScanShare share(sys, m_prompt);
        CDocShareOps ops(share, m_prompt, false, nullptr);
        const QString lost = m_tmp.filePath(u"Lost"_s);
        const QString kept = m_tmp.filePath(u"Kept"_s);
        QDir().mkpath(lost);
        QDir().mkpath(kept);
        CQuickSettingState state = FullState();
        if (!accountGone)
            QCOMPARE(sys.AddAccount(state.m_scanUserName, state.m_scanUserPassword, {}), int(SHARE_OK));
        else
            QCOMPARE(sys.AddAccount(u"helper"_s, u"x"_s, {}), int(SHARE_OK));
        // This folder is still shared under its recorded name, so its record must not raise a
        // question.
        QCOMPARE(sys.AddShare(u"SCAN_KEPT0001$"_s, kept, {}, u"helper"_s), int(SHARE_OK));

        // Of the three records the last alone may ask: the first is still shared and the second
        // has server id 0, although it names the lost folder too.
        const QList<QuickShareRecord> attached = {Record(1, u"SCAN_KEPT0001$"_s, kept),
                                                  Record(0, u"SCAN_NONE$"_s, lost),
                                                  Record(5, u"SCAN_LOST0001$"_s, lost)};
        m_prompt.answerNext(answer);
        CQuickSettingFile file(m_prompt, m_folder);
        file.CheckSharedFolders(online, attached, state, share, ops);
        QTEST(m_prompt.ids(), "messages");
        if (!m_prompt.shown.isEmpty())
            QVERIFY(m_prompt.shown.at(0).text.startsWith(u"SCAN_LOST0001$ was automatically shared"_s));
        // Recovery must bring back the recorded share name, not a newly generated one.
        QTEST(share.FindShareOfFolder(lost) == u"SCAN_LOST0001$"_s, "sharedAfter");
        QTEST(share.AccountExists(state.m_scanUserName), "accountAfter");
        // The account made again must have the password kept in the state, so the stored login
        // data still matches it.
        if (accountGone && online)
            QCOMPARE(sys.State()[u"accounts"_s][state.m_scanUserName][u"password"_s].toString().toLatin1(),
                     CShareSystemSandbox::PasswordDigest(state.m_scanUserPassword));
    }
};

// Supplies a main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestQuickSettingFile)
#include "test_quicksettingfile.moc"

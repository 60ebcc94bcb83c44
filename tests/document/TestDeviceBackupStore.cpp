// The automatic device backups: file names per device and time, owner-only files, the
// newest N kept per device, listing newest first, and failures reported.
#include "document/CDeviceBackupStore.h"
#include "gateway/AdrIoCodes.h"
#include "gateway/CAbifHandle.h"
#include "gateway/CAdrConvert.h"
#include "gateway/CAdrInputOutput.h"
#include "model/CAdrData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <algorithm>
#include <latch>
#include <thread>
#include <vector>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

CAdrData Book(const QString& name)
{
    CAdrData d;
    CAdrMemberAioFax f;
    f.SetID(7);
    f.SetName(name);
    f.SetNumber(u"555"_s);
    d.PutAioFax(&f);
    CAdrMemberAioServer s;
    s.SetID(2);
    s.SetName(u"Scans"_s);
    s.SetLoginPassword(u"pw"_s);
    d.PutAioServer(&s);
    return d;
}

const QDateTime kT0(QDate(2026, 3, 29), QTime(0, 59, 58, 5), Qt::UTC);

} // namespace

class TestDeviceBackupStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savesPrivateFileThatRestores()
    {
        QTemporaryDir tmp;
        const QString folder = tmp.filePath(u"data/backups"_s);
        CDeviceBackupStore store(folder);
        QString path;
        QCOMPARE(store.Save(1, u"192.168.1.20"_s, Book(u"Alice"_s), &path, kT0), IO_OK);
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder).absolutePath());
        QCOMPARE(QFileInfo(path).fileName(), u"net-192.168.1.20@20260329T005958005.sbk"_s);
        QCOMPARE((QFile::permissions(path) & 0x0077).toInt(), 0);
        QCOMPARE((QFile::permissions(folder) & 0x0077).toInt(), 0);

        const auto entries = store.List();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).path, path);
        QCOMPARE(entries.at(0).connection, 1);
        QCOMPARE(entries.at(0).address, u"192.168.1.20"_s);
        QCOMPARE(entries.at(0).time, kT0);

        CAdrData restored;
        QCOMPARE(CAdrInputOutput(0x409).RestoreFrom(&restored, path), IO_OK);
        const CAdrData expected = Book(u"Alice"_s);
        QVERIFY(restored.IsEqualAioFaxBook(&expected));
        QVERIFY(restored.IsEqualAioServerBook(&expected));
    }

    void deviceNames_data()
    {
        QTest::addColumn<int>("connection");
        QTest::addColumn<QString>("address");
        QTest::newRow("usb") << 0 << QString();
        QTest::newRow("ipv6 with port") << 1 << u"[fe80::1%eth0]:9100"_s;
        QTest::newRow("host name") << 1 << u"printer.example.org"_s;
        QTest::newRow("path characters") << 1 << u"../../etc/x y@z"_s;
    }

    // Any address gives one file inside the folder and reads back unchanged.
    void deviceNames()
    {
        QFETCH(int, connection);
        QFETCH(QString, address);
        QTemporaryDir tmp;
        CDeviceBackupStore store(tmp.path());
        QString path;
        QCOMPARE(store.Save(connection, address, Book(u"A"_s), &path, kT0), IO_OK);
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(tmp.path()).absolutePath());
        const auto entries = store.List(connection, address);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).connection, connection);
        QCOMPARE(entries.at(0).address, address);
    }

    // The newest `keep` per device stay; other devices' backups are left alone; a second
    // backup in the same millisecond gets a name of its own.
    void keepsNewestPerDevice()
    {
        QTemporaryDir tmp;
        CDeviceBackupStore store(tmp.path(), 3);
        QCOMPARE(store.Save(1, u"10.0.0.9"_s, Book(u"Other"_s), nullptr, kT0), IO_OK);
        QStringList written;
        for (int i = 0; i < 5; ++i) {
            QString path;
            QCOMPARE(store.Save(1, u"10.0.0.1"_s, Book(u"B%1"_s.arg(i)), &path, kT0.addSecs(60 * i)), IO_OK);
            written.prepend(path);
        }
        QString twin;
        QCOMPARE(store.Save(1, u"10.0.0.1"_s, Book(u"Twin"_s), &twin, kT0.addSecs(60 * 4)), IO_OK);
        QVERIFY(!written.contains(twin));

        const auto mine = store.List(1, u"10.0.0.1"_s);
        QCOMPARE(mine.size(), 3);
        QCOMPARE(mine.at(0).path, twin);
        QCOMPARE(mine.at(1).path, written.at(0));
        QCOMPARE(mine.at(2).path, written.at(1));
        QVERIFY(!QFile::exists(written.at(2)));
        QCOMPARE(store.List(1, u"10.0.0.9"_s).size(), 1);
        QCOMPARE(store.List().size(), 4);
    }

    // A batch (many devices backed up at once): names of their own also for one device twice in
    // the same millisecond, older backups dropped only by Prune after Commit, and a backup that did not
    // become durable is reported and leaves that device's older backups in place.
    void batchPrunesOnlyAfterCommit()
    {
        QTemporaryDir tmp;
        CDeviceBackupStore store(tmp.path(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(store.Save(1, u"10.0.0.1"_s, Book(u"Old"_s), nullptr, kT0.addSecs(i)), IO_OK);
            QCOMPARE(store.Save(1, u"10.0.0.2"_s, Book(u"Old"_s), nullptr, kT0.addSecs(i)), IO_OK);
        }
        CAbifHandle held = CAbifHandle::Create();
        QCOMPARE(CAdrConvert::WritePrinterBook(Book(u"New"_s), held.Get()), IO_OK);

        CDeviceBackupBatch batch(tmp.path(), 2);
        QString first, twin, other;
        QCOMPARE(batch.Save(1, u"10.0.0.1"_s, held.Get(), &first, kT0.addSecs(60)), IO_OK);
        QCOMPARE(batch.Save(1, u"10.0.0.1"_s, held.Get(), &twin, kT0.addSecs(60)), IO_OK);
        QCOMPARE(batch.Save(1, u"10.0.0.2"_s, held.Get(), &other, kT0.addSecs(60)), IO_OK);
        QVERIFY(first != twin);
        QCOMPARE(store.List().size(), 7); // nothing dropped before the batch is durable
        QCOMPARE(batch.Save(1, u"10.0.0.3"_s, ABIF_DATA(nullptr), nullptr, kT0), IO_E_ARGUMENT);

        QVERIFY(QFile::remove(other)); // gone before it reached the disk
        QCOMPARE(batch.Commit(), QStringList{other});
        QCOMPARE(store.List().size(), 6); // the devices are written before old backups go
        batch.Prune();
        const auto one = store.List(1, u"10.0.0.1"_s);
        QCOMPARE(one.size(), 2);
        QVERIFY(one.at(0).path == twin || one.at(0).path == first);
        QVERIFY(one.at(1).path == twin || one.at(1).path == first);
        QCOMPARE(store.List(1, u"10.0.0.2"_s).size(), 2);
        CAdrData back;
        CAdrInputOutput io(0x0409, nullptr);
        QCOMPARE(io.RestoreFrom(&back, twin), IO_OK);
        CAdrMemberAioFax fax;
        QCOMPARE(back.GetAioFax(7, &fax), ADR_GET_OK);
        QCOMPARE(fax.GetName(), u"New"_s);
        QVERIFY(batch.Commit().isEmpty()); // nothing pending any more
    }

    // Devices holding the same book share one file under names of their own, each restoring
    // its device's book and each deletable alone; a device with another book gets its own
    // file; a name whose file is gone by the next device's save is not linked to.
    void batchLinksBackupsOfTheSameBook()
    {
        QTemporaryDir tmp;
        const auto handle = [](const QString& name) {
            CAbifHandle h = CAbifHandle::Create();
            if (CAdrConvert::WritePrinterBook(Book(name), h.Get()) != IO_OK)
                h.Reset();
            return h;
        };
        const auto inode = [](const QString& path, nlink_t* links = nullptr) {
            struct stat st
            {
            };
            if (stat(QFile::encodeName(path).constData(), &st) != 0)
                return ino_t(0);
            if (links)
                *links = st.st_nlink;
            return st.st_ino;
        };
        const auto faxName = [](const QString& path) {
            CAdrData back;
            CAdrMemberAioFax fax;
            if (CAdrInputOutput(0x0409, nullptr).RestoreFrom(&back, path) != IO_OK || back.GetAioFax(7, &fax) != ADR_GET_OK)
                return QString();
            return fax.GetName();
        };
        const CAbifHandle sameA = handle(u"Same"_s), sameB = handle(u"Same"_s), other = handle(u"Other"_s);
        QVERIFY(sameA && sameB && other);

        CDeviceBackupBatch batch(tmp.path());
        QString a, b, c;
        QCOMPARE(batch.Save(1, u"10.0.0.1"_s, sameA.Get(), &a, kT0), IO_OK);
        QCOMPARE(batch.Save(1, u"10.0.0.2"_s, other.Get(), &c, kT0), IO_OK);
        QCOMPARE(batch.Save(1, u"10.0.0.3"_s, sameB.Get(), &b, kT0), IO_OK);
        QVERIFY(batch.Commit().isEmpty());
        nlink_t links = 0;
        QCOMPARE(inode(b, &links), inode(a));
        QCOMPARE(links, nlink_t(2));
        QVERIFY(inode(c, &links) != inode(a));
        QCOMPARE(links, nlink_t(1));
        QCOMPARE((QFile::permissions(b) & 0x0077).toInt(), 0);
        QCOMPARE(faxName(b), u"Same"_s);
        QCOMPARE(faxName(c), u"Other"_s);

        QVERIFY(QFile::remove(a));
        QCOMPARE(faxName(b), u"Same"_s);
        QString d;
        QCOMPARE(batch.Save(1, u"10.0.0.4"_s, sameA.Get(), &d, kT0), IO_OK);
        QVERIFY(batch.Commit().isEmpty());
        QString e;
        QCOMPARE(batch.Save(1, u"10.0.0.5"_s, sameB.Get(), &e, kT0), IO_OK);
        QVERIFY(batch.Commit().isEmpty());
        QVERIFY(inode(d) != inode(b));
        QCOMPARE(inode(e), inode(d));
        QCOMPARE(faxName(d), u"Same"_s);
        QCOMPARE(CDeviceBackupStore(tmp.path()).List().size(), 4);
    }

    // Devices are backed up on threads of their own, each with its own store: one device saved
    // on many threads within the same millisecond keeps every backup under a name of its own.
    void concurrentSavesGetNamesOfTheirOwn()
    {
        QTemporaryDir tmp;
        constexpr int kThreads = 8;
        CAbifHandle held = CAbifHandle::Create();
        QCOMPARE(CAdrConvert::WritePrinterBook(Book(u"Held"_s), held.Get()), IO_OK);
        CDeviceBackupBatch batch(tmp.path());
        std::latch start(kThreads);
        std::vector<QString> paths(kThreads);
        std::vector<quint16> results(kThreads, IO_E_WRITE);
        {
            std::vector<std::jthread> threads;
            for (int i = 0; i < kThreads; ++i)
                threads.emplace_back([&, i] {
                    start.arrive_and_wait();
                    if (i % 2)
                        results[size_t(i)] = batch.Save(1, u"10.0.0.1"_s, held.Get(), &paths[size_t(i)], kT0);
                    else
                        results[size_t(i)] =
                            CDeviceBackupStore(tmp.path()).Save(1, u"10.0.0.1"_s, held.Get(), &paths[size_t(i)], kT0);
                });
        }
        QCOMPARE(std::count(results.begin(), results.end(), IO_OK), kThreads);
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), kThreads);
        QCOMPARE(CDeviceBackupStore(tmp.path()).List(1, u"10.0.0.1"_s).size(), kThreads);
    }

    // Names that are not backups are neither listed nor pruned, also when they start like the
    // device's own.
    void foreignFilesAreNotListed()
    {
        QTemporaryDir tmp;
        const QStringList foreign{u"notes.txt"_s,
                                  u"x@20260101T000000000.sbk"_s,
                                  u"net-a@2026.sbk"_s,
                                  u"net-a@20261301T000000000.sbk"_s,
                                  u"net-a@2026010xT000000000.sbk"_s,
                                  u"net-a@20260101T240000000.sbk"_s,
                                  u"net-a@-0260101T000000000.sbk"_s};
        for (const QString& name : foreign)
            QVERIFY(QFile(tmp.filePath(name)).open(QIODevice::WriteOnly));
        QVERIFY(CDeviceBackupStore(tmp.path()).List().isEmpty());

        CAbifHandle held = CAbifHandle::Create();
        QCOMPARE(CAdrConvert::WritePrinterBook(Book(u"A"_s), held.Get()), IO_OK);
        CDeviceBackupBatch batch(tmp.path(), 1);
        QCOMPARE(batch.Save(1, u"a"_s, held.Get(), nullptr, kT0), IO_OK);
        QString newest;
        QCOMPARE(batch.Save(1, u"a"_s, held.Get(), &newest, kT0.addSecs(1)), IO_OK);
        QVERIFY(batch.Commit().isEmpty());
        batch.Prune();
        const auto kept = CDeviceBackupStore(tmp.path()).List();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.at(0).path, newest);
        for (const QString& name : foreign)
            QVERIFY2(QFile::exists(tmp.filePath(name)), qPrintable(name));
    }

    void failuresAreReported()
    {
        QTemporaryDir tmp;
        // A file where the folder should be.
        const QString blocked = tmp.filePath(u"blocked"_s);
        QVERIFY(QFile(blocked).open(QIODevice::WriteOnly));
        CDeviceBackupStore store(blocked + u"/backups"_s);
        QString path = u"unchanged"_s;
        QCOMPARE(store.Save(1, u"10.0.0.1"_s, Book(u"A"_s), &path, kT0), IO_E_WRITE);
        QVERIFY(!store.ErrorString().isEmpty());
        QCOMPARE(path, u"unchanged"_s);
        QCOMPARE(store.Save(1, u"10.0.0.1"_s, ABIF_DATA(nullptr), &path, kT0), IO_E_ARGUMENT);
    }

    void defaultFolderIsInTheDataHome()
    {
        QVERIFY(qEnvironmentVariableIsSet("XDG_DATA_HOME") ||
                CDeviceBackupStore::DefaultFolder().startsWith(QDir::homePath() + u"/.local/share/"_s));
        QVERIFY(CDeviceBackupStore::DefaultFolder().endsWith(u"/device-backups"_s));
    }
};

QTEST_GUILESS_MAIN(TestDeviceBackupStore)
#include "TestDeviceBackupStore.moc"

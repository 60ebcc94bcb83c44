// abe-cli against zpdn41-sim processes on loopback addresses of this test: read, diff, apply and
// its check mode, export, search, the refusals of bad input, and a distribution to twenty devices
// with a retry of the failed one.
#include "CliFixture.h"
#include "common/SimDevice.h"
#include "cli/CDistributeRun.h"
#include "cli/CliBackups.h"
#include "document/CDeviceBackupStore.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// Runs the command line as a separate process against simulated devices and judges it by exit
// code, output, files left behind and what the devices then hold. Exit code 0 means nothing had to
// change or the command simply succeeded, 2 that something differs or was changed, and 1 that
// something failed. initTestCase() has to run first, since the tests share its folder, its runner
// and the two books saved there. The tests start their own devices and give their backup folders
// different names. The last test leaves the process out and drives the distribution class
// directly, to step in between backup and write.
class TestCliDevices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readThenApplyChangesNothing();
    void checkDiffAndApply();
    void devicePassword();
    void badInput_data();
    void badInput();
    void exportCsv();
    void search();
    void distributeRecapAndRetry();
    void distributeWritesOnlyDurableBackups();

private:
    // Joins the name to the folder and creates nothing, so it also serves for paths that are
    // expected not to exist.
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Declared before m_cli and therefore destroyed after it, so the folder outlives the runner
    // that was given its path.
    QTemporaryDir m_dir;
    std::unique_ptr<CliFixture> m_cli;
    QString m_bookA; // 3 fax entries
    QString m_bookB; // 5 fax entries
};

// Qt Test calls this before the other tests and runs none of them if it fails, so they may take
// the books and m_cli as present.
void TestCliDevices::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_cli = std::make_unique<CliFixture>(m_dir.path());
    m_bookA = Path(u"a.sbk"_s);
    m_bookB = Path(u"b.sbk"_s);
    QVERIFY(CliFixture::SaveBook(m_bookA, CliFixture::Book(3, u"A"_s)));
    QVERIFY(CliFixture::SaveBook(m_bookB, CliFixture::Book(5, u"B"_s)));
}

void TestCliDevices::readThenApplyChangesNothing()
{
    SimDevice sim;
    QVERIFY(sim.Start(2));
    // The new device does not hold book A yet, so the apply has to write and exits with 2. Its
    // three fax entries are what the read below should return.
    CliRun r = m_cli->Run({u"apply"_s, sim.Target(), m_bookA, u"--backup-dir"_s, Path(u"bk1"_s)});
    QVERIFY2(r.exit == 2, qPrintable(r.Describe()));
    QCOMPARE(sim.Count(u"Fax"_s), 3);

    const QString read = Path(u"read.sbk"_s);
    r = m_cli->Run({u"read"_s, sim.Target(), u"-o"_s, read, u"--json"_s});
    QVERIFY2(r.exit == 0, qPrintable(r.Describe()));
    QCOMPARE(r.json.value(u"counts"_s).toObject().value(u"fax"_s).toInt(), 3);
    QCOMPARE(r.json.value(u"schema"_s).toInt(), 1);

    // The book just read is what the device holds: nothing to write, no backup taken.
    r = m_cli->Run({u"apply"_s, sim.Target(), read, u"--json"_s, u"--backup-dir"_s, Path(u"bk2"_s)});
    QVERIFY2(r.exit == 0, qPrintable(r.Describe()));
    QCOMPARE(r.json.value(u"changed"_s).toBool(), false);
    // A backup folder that was created but left empty is accepted as well as none; what counts is
    // that no backup was written.
    QVERIFY(!QDir(Path(u"bk2"_s)).exists() || QDir(Path(u"bk2"_s)).isEmpty());
    r = m_cli->Run({u"diff"_s, sim.Target(), read});
    QVERIFY2(r.exit == 0, qPrintable(r.Describe()));
}

// Follows one device from book A to book B: the difference is listed, then tried in check mode,
// then written, and a second apply must find nothing left to do. The order matters, as the counts
// 3, 3 and 5 come from the step before.
void TestCliDevices::checkDiffAndApply()
{
    SimDevice sim;
    QVERIFY(sim.Start(3));
    // Puts the device into a known state. Without book A on it, entries 1 to 3 would be reported
    // as added and not as changed.
    QCOMPARE(m_cli->Run({u"apply"_s, sim.Target(), m_bookA, u"--backup-dir"_s, Path(u"bk3"_s)}).exit, 2);

    // Book B adds fax entries 4 and 5 and renames 1-3 and the e-mail entry.
    CliRun r = m_cli->Run({u"diff"_s, sim.Target(), m_bookB, u"--json"_s});
    QVERIFY2(r.exit == 2, qPrintable(r.Describe()));
    const QJsonObject fax = r.json.value(u"differences"_s).toObject().value(u"fax"_s).toObject();
    QCOMPARE(fax.value(u"added"_s).toArray(), (QJsonArray{4, 5}));
    QCOMPARE(fax.value(u"changed"_s).toArray(), (QJsonArray{1, 2, 3}));
    // Book B has all positions of book A, so nothing is removed; the empty list has to match as
    // well.
    QCOMPARE(fax.value(u"removed"_s).toArray(), QJsonArray());

    // Check mode exits with 2 just as a real apply would, so a caller can learn from it that a
    // change is due. The count below tells the two apart.
    r = m_cli->Run({u"apply"_s, sim.Target(), m_bookB, u"--check"_s, u"--diff"_s, u"--json"_s});
    QVERIFY2(r.exit == 2, qPrintable(r.Describe()));
    QCOMPARE(r.json.value(u"changed"_s).toBool(), true);
    QVERIFY(r.json.value(u"diff"_s).toObject().value(u"after"_s).toString().contains(u"B fax 5"_s));
    QCOMPARE(sim.Count(u"Fax"_s), 3); // check mode wrote nothing

    const QString backups = Path(u"bk4"_s);
    r = m_cli->Run({u"apply"_s, sim.Target(), m_bookB, u"--json"_s, u"--backup-dir"_s, backups});
    QVERIFY2(r.exit == 2, qPrintable(r.Describe()));
    QCOMPARE(sim.Count(u"Fax"_s), 5);
    // The book the device held before is kept and reads back as book A.
    const QString backup = r.json.value(u"backup"_s).toString();
    // The path comes from the JSON result, so this checks both that the file exists and that
    // --backup-dir was obeyed.
    QVERIFY2(QFileInfo(backup).isFile() && backup.startsWith(backups), qPrintable(backup));
    CAdrData kept;
    QString error;
    QVERIFY(cli::LoadBookFile(backup, kept, error));
    QCOMPARE(kept.GetRecordCount(ADR_AIOFAX), 3);

    // Repeats the same apply without --json. The device already holds book B, so the exit code
    // drops from 2 to 0 and the plain output must say so.
    r = m_cli->Run({u"apply"_s, sim.Target(), m_bookB});
    QVERIFY2(r.exit == 0, qPrintable(r.Describe()));
    QVERIFY(r.out.contains("unchanged"));
}

// Tries the same read with no password, with a wrong one from the environment and with the right
// one from a file. The first two have different messages, so the user can tell a missing password
// from a wrong one.
void TestCliDevices::devicePassword()
{
    SimDevice sim;
    const QString simPassword = Path(u"sim-password"_s);
    QVERIFY(CliFixture::WriteFile(simPassword, "door 7\n"));
    // The simulator takes its password from the file that the last read below hands to the command
    // line, so the two agree by construction.
    QVERIFY(sim.Start(4, {u"--password-file"_s, simPassword}));

    CliRun r = m_cli->Run({u"read"_s, sim.Target(), u"-o"_s, Path(u"p.sbk"_s)});
    QCOMPARE(r.exit, 1);
    QVERIFY2(r.err.contains("asks for its password"), qPrintable(r.Describe()));
    // A failed read must not leave an empty or partial book behind that could later be applied to
    // a device.
    QVERIFY(!QFile::exists(Path(u"p.sbk"_s)));

    m_cli->Env().insert(u"ABE_TEST_PW"_s, u"door 8"_s);
    r = m_cli->Run({u"read"_s, sim.Target(), u"-o"_s, Path(u"p.sbk"_s), u"--password-env"_s, u"ABE_TEST_PW"_s});
    QCOMPARE(r.exit, 1);
    QVERIFY2(r.err.contains("did not accept the password"), qPrintable(r.Describe()));
    // Both the right and the wrong password begin with "door", so this one search covers an echo
    // of either.
    QVERIFY(!r.err.contains("door"));

    r = m_cli->Run({u"read"_s, sim.Target(), u"-o"_s, Path(u"p.sbk"_s), u"--password-file"_s, simPassword});
    QVERIFY2(r.exit == 0, qPrintable(r.Describe()));
    QVERIFY(QFile::exists(Path(u"p.sbk"_s)));
    // The environment belongs to the shared runner, so the variable is taken out again before
    // later tests start processes with it.
    m_cli->Env().remove(u"ABE_TEST_PW"_s);
}

// The rows use placeholders because the device is started and the files are written in badInput(),
// after the rows are built. Most rows offer book B: it has five fax entries against the three of
// book A, so a write that slipped through would show in the final count.
void TestCliDevices::badInput_data()
{
    // %DEV% the device (with book A and panel lock 1234), %NOBODY% an address nobody serves,
    // %A% a good book; the files are made in badInput.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");

    QTest::addRow("unknown device") << QStringList{u"apply"_s, u"10.0.0.300"_s, u"%B%"_s}
                                    << u"not a device address: 10.0.0.300"_s;
    // The address is well formed, so this gets past parsing and fails at the connection, unlike
    // the row above.
    QTest::addRow("unreachable device") << QStringList{u"apply"_s, u"%NOBODY%"_s, u"%B%"_s}
                                        << u"no answer from the device"_s;
    QTest::addRow("damaged book") << QStringList{u"apply"_s, u"%DEV%"_s, u"%DAMAGED%"_s}
                                  << u"is damaged or is not an address book backup"_s;
    QTest::addRow("cut book") << QStringList{u"apply"_s, u"%DEV%"_s, u"%CUT%"_s} << u"is damaged"_s;
    QTest::addRow("missing book") << QStringList{u"diff"_s, u"%DEV%"_s, u"%DIR%/none.sbk"_s} << u"does not exist"_s;
    QTest::addRow("world-readable password")
        << QStringList{u"apply"_s, u"%DEV%"_s, u"%B%"_s, u"--password-file"_s, u"%OPEN%"_s}
        << u"other users can read or change it (mode 0644)"_s;
    QTest::addRow("missing password file")
        << QStringList{u"apply"_s, u"%DEV%"_s, u"%B%"_s, u"--password-file"_s, u"%DIR%/none"_s} << u"does not exist"_s;
    QTest::addRow("password on command line") << QStringList{u"apply"_s, u"%DEV%"_s, u"%B%"_s, u"--password"_s, u"x"_s}
                                              << u"not taken from the command line"_s;
    QTest::addRow("bad inventory line") << QStringList{u"distribute"_s, u"%B%"_s, u"-i"_s, u"%BADINV%"_s}
                                        << u"line 2: not a device address: 127.0.0.256"_s;
    QTest::addRow("inventory password file open")
        << QStringList{u"distribute"_s, u"%B%"_s, u"-i"_s, u"%OPENINV%"_s} << u"other users can read or change it"_s;
    // The inventory is valid and the device answers. The failure comes from the device, so with
    // --json the message is found in the device's reason.
    QTest::addRow("wrong panel lock") << QStringList{u"distribute"_s, u"%B%"_s, u"-i"_s, u"%LOCKINV%"_s}
                                      << u"did not accept the panel lock password"_s;
    // A name in --limit that matches no host is an error; treated as an empty selection it would
    // end as a success with nothing done.
    QTest::addRow("unknown host in limit")
        << QStringList{u"distribute"_s, u"%B%"_s, u"-i"_s, u"%LOCKINV%"_s, u"--limit"_s, u"copier"_s}
        << u"unknown device copier"_s;
    QTest::addRow("unknown command") << QStringList{u"restore"_s} << u"unknown command: restore"_s;
}

// Runs one bad command line twice, plain and with --json, against a device that holds book A. It
// must exit with 1, give the expected message, repeat no lock password and leave the device as it
// was.
void TestCliDevices::badInput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    SimDevice sim;
    QVERIFY(sim.Start(5, {u"--panel-lock"_s, u"1234"_s}));
    // Each row starts a new simulator that does not hold the book yet, hence the exit code 2. This
    // gives the final count of 3 its meaning.
    QCOMPARE(m_cli->Run({u"apply"_s, sim.Target(), m_bookA, u"--backup-dir"_s, Path(u"bk5"_s)}).exit, 2);

    QVERIFY(CliFixture::WriteFile(Path(u"damaged.sbk"_s), QByteArray(600, 'x')));
    QFile good(m_bookB);
    QVERIFY(good.open(QIODevice::ReadOnly));
    // Drops the last 40 bytes of a good book, so its beginning is valid and the damage shows at
    // the end.
    QVERIFY(CliFixture::WriteFile(Path(u"cut.sbk"_s), good.readAll().chopped(40)));
    QVERIFY(CliFixture::WriteFile(Path(u"open-password"_s), "1234\n", 0644));
    // Differs from the 1234 the device was started with, which makes it the wrong lock password.
    QVERIFY(CliFixture::WriteFile(Path(u"lock"_s), "4321\n"));
    // The first line is the working device and the second is bad. The whole inventory has to be
    // refused before the good device is written.
    QVERIFY(CliFixture::WriteFile(Path(u"bad.ini"_s), (sim.Target() + u"\n127.0.0.256\n"_s).toUtf8()));
    QVERIFY(CliFixture::WriteFile(Path(u"open.ini"_s),
                                  (sim.Target() + u" abe_password_file="_s + Path(u"open-password"_s)).toUtf8()));
    QVERIFY(CliFixture::WriteFile(Path(u"lock.ini"_s),
                                  (sim.Target() + u" abe_panel_lock_file="_s + Path(u"lock"_s)).toUtf8()));
    const QMap<QString, QString> values = {
        {u"%DEV%"_s, sim.Target()},
        {u"%NOBODY%"_s, SimDevice::Address(250) + u':' + QString::number(SimDevice::Port())},
        {u"%B%"_s, m_bookB},
        {u"%DAMAGED%"_s, Path(u"damaged.sbk"_s)},
        {u"%CUT%"_s, Path(u"cut.sbk"_s)},
        {u"%OPEN%"_s, Path(u"open-password"_s)},
        {u"%BADINV%"_s, Path(u"bad.ini"_s)},
        {u"%OPENINV%"_s, Path(u"open.ini"_s)},
        {u"%LOCKINV%"_s, Path(u"lock.ini"_s)},
        {u"%DIR%"_s, m_dir.path()},
    };
    // Replaces inside the argument, not just whole arguments, so %DIR%/none becomes a full path.
    // The row's fetched copy is changed; both runs below use it.
    for (QString& a : args)
        for (auto it = values.begin(); it != values.end(); ++it)
            a.replace(it.key(), it.value());

    for (const bool json : {false, true}) {
        const CliRun r = m_cli->Run(json ? args + QStringList{u"--json"_s} : args);
        QVERIFY2(r.exit == 1, qPrintable(r.Describe()));
        // Refusals go to stderr; a device that fails is in the recap on stdout.
        QVERIFY2(
            QString::fromUtf8(json ? r.err : r.err + r.out).contains(message) ||
                r.json.value(u"devices"_s).toArray().first().toObject().value(u"reason"_s).toString().contains(message),
            qPrintable(r.Describe()));
        // An unknown command is held to the exit code and the message on stderr alone, so no JSON
        // result is expected of it.
        if (json && args.first() != u"restore"_s) {
            QCOMPARE(r.json.value(u"failed"_s).toBool(), true);
            QVERIFY(r.json.value(u"msg"_s).toString().contains(message) || r.json.value(u"devices"_s)
                                                                               .toArray()
                                                                               .first()
                                                                               .toObject()
                                                                               .value(u"reason"_s)
                                                                               .toString()
                                                                               .contains(message));
        }
        // 1234 is the device's own lock and also the content of the open password file; 4321 is
        // the wrong lock. Neither may turn up in the errors.
        QVERIFY(!r.err.contains("1234") && !r.err.contains("4321") && !r.out.contains("4321"));
    }
    // Nothing reached the device: it still holds book A.
    QCOMPARE(sim.Count(u"Fax"_s), 3);
}

void TestCliDevices::exportCsv()
{
    SimDevice sim;
    QVERIFY(sim.Start(6));
    QCOMPARE(m_cli->Run({u"apply"_s, sim.Target(), m_bookB, u"--backup-dir"_s, Path(u"bk6"_s)}).exit, 2);

    const QString csv = Path(u"fax.csv"_s);
    // The JSON result carries the record count while the CSV goes to the file, so the two can be
    // compared.
    CliRun r = m_cli->Run({u"export"_s, sim.Target(), u"--kind"_s, u"fax"_s, u"-o"_s, csv, u"--json"_s});
    QVERIFY2(r.exit == 0, qPrintable(r.Describe()));
    QCOMPARE(r.json.value(u"records"_s).toInt(), 5);
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // Looks for the fifth of five entries, so an export that stopped early would fail.
    QVERIFY2(text.contains("B fax 5") && text.contains("03010005"), text.constData());

    // The same from a backup file without a device; PC fax entries only from a PC fax book.
    r = m_cli->Run({u"export"_s, m_bookA, u"--kind"_s, u"email"_s, u"-o"_s, Path(u"mail.csv"_s)});
    QVERIFY2(r.exit == 0, qPrintable(r.Describe()));
    // The simulated device is a source of the wrong type for this kind, so the export must fail
    // with a hint at the file it needs and not write an empty table.
    r = m_cli->Run({u"export"_s, sim.Target(), u"--kind"_s, u"pcfax"_s, u"-o"_s, Path(u"pc.csv"_s)});
    QCOMPARE(r.exit, 1);
    QVERIFY(r.err.contains("PC Fax Address Book file"));
}

void TestCliDevices::search()
{
    // Two devices answering SNMP on this test's port; only the loopback broadcast is asked.
    SimDevice a;
    SimDevice b;
    const quint16 snmp = SimDevice::Port();
    QVERIFY(a.StartAt(SimDevice::Address(7), SimDevice::Port(), snmp, {u"--name"_s, u"Copier 7"_s}));
    QVERIFY(b.StartAt(SimDevice::Address(8), SimDevice::Port(), snmp,
                      {u"--name"_s, u"Copier 8"_s, u"--location"_s, u"Hall"_s}));
    const CliRun r = m_cli->Run({u"search"_s, u"--subnet"_s, u"127.255.255.255"_s, u"--snmp-port"_s,
                                 QString::number(snmp), u"--time"_s, u"2"_s, u"--json"_s});
    QVERIFY2(r.exit == 0, qPrintable(r.Describe()));
    // Keyed by address because the order in which devices answer is not fixed. Further devices
    // that answer do no harm, since just these two are looked up.
    QMap<QString, QString> found;
    for (const QJsonValue& v : r.json.value(u"devices"_s).toArray())
        found.insert(v.toObject().value(u"address"_s).toString(),
                     v.toObject().value(u"name"_s).toString() + u'|' + v.toObject().value(u"location"_s).toString());
    // The first copier was started without a location, so nothing follows the bar.
    QCOMPARE(found.value(a.address()), u"Copier 7|"_s);
    QCOMPARE(found.value(b.address()), u"Copier 8|Hall"_s);

    // 300 is no valid octet. The message has to name the option, as the address could have come
    // from elsewhere on a longer command line.
    const CliRun bad = m_cli->Run({u"search"_s, u"--subnet"_s, u"127.0.0.300"_s});
    QCOMPARE(bad.exit, 1);
    QVERIFY(bad.err.contains("--subnet"));
}

// Takes one group of devices through four runs that share a state file: a full run with one device
// down, a retry once it is back, a retry with nothing left to do, and a full run that changes
// nothing. The expected exit codes are 1, 2, 0 and 0.
void TestCliDevices::distributeRecapAndRetry()
{
    // Twenty devices: 2-5 with a panel lock, 19 slow, 20 stopped, 21 already holding the book.
    constexpr int kFirst = 2;
    constexpr int kLast = 21;
    constexpr int kSlow = 19;
    constexpr int kStopped = 20;
    constexpr int kHolding = 21;
    // Held by pointer, so a simulator stays at its address while the vector grows.
    std::vector<std::unique_ptr<SimDevice>> sims;
    const QString lock = Path(u"dist-lock"_s);
    QVERIFY(CliFixture::WriteFile(lock, "0815\n"));
    QString inventory = u"---\nall:\n  children:\n    zpdn41:\n      vars:\n        ansible_connection: local\n"
                        "      hosts:\n"_s;
    for (int host = kFirst; host <= kLast; ++host) {
        auto sim = std::make_unique<SimDevice>();
        const bool locked = host <= 5;
        QVERIFY(sim->Start(host, locked ? QStringList{u"--panel-lock"_s, u"0815"_s} : QStringList{}));
        // The address is quoted because it can contain a colon, which has a meaning of its own in
        // YAML.
        inventory += u"        printer-%1:\n          abe_address: \"%2\"\n"_s.arg(host).arg(sim->Target());
        if (locked)
            inventory += u"          abe_panel_lock_file: %1\n"_s.arg(lock);
        sims.push_back(std::move(sim));
    }
    // The index is the host number less kFirst, so host 19 is at position 17.
    SimDevice& slow = *sims[kSlow - kFirst];
    SimDevice& stopped = *sims[kStopped - kFirst];
    SimDevice& holding = *sims[kHolding - kFirst];
    QVERIFY(slow.Control(u"slow 150"_s).startsWith(u"ok"_s));
    // Gives this device book B in advance, so the distribution must report it as ok and take no
    // backup of it.
    QCOMPARE(m_cli->Run({u"apply"_s, holding.Target(), m_bookB, u"--backup-dir"_s, Path(u"bk7"_s)}).exit, 2);
    // Stopped after its address went into the inventory, so the run has to try it and fail.
    stopped.Stop();
    const QString inv = Path(u"fleet.yml"_s);
    QVERIFY(CliFixture::WriteFile(inv, inventory.toUtf8()));
    const QString state = Path(u"fleet-state.json"_s);
    // Used by all four runs. The state file is how a retry learns which devices failed before.
    const QStringList common{u"--state"_s, state, u"--backup-dir"_s, Path(u"fleet-backups"_s), u"--json"_s};

    // Eight at a time for twenty devices, so some have to wait for others. One failure makes the
    // exit code 1, even though 18 devices were changed.
    CliRun r = m_cli->Run(QStringList{u"distribute"_s, m_bookB, u"--inventory"_s, inv, u"--forks"_s, u"8"_s} + common);
    QVERIFY2(r.exit == 1, qPrintable(r.Describe()));
    QMap<QString, QString> status;
    for (const QJsonValue& v : r.json.value(u"devices"_s).toArray()) {
        const QJsonObject d = v.toObject();
        // Joins status and reason so one comparison covers both. A device without a reason gives
        // the status and a trailing space.
        status.insert(d.value(u"host"_s).toString(),
                      d.value(u"status"_s).toString() + u' ' + d.value(u"reason"_s).toString());
        // Every device written had its earlier book kept first.
        if (d.value(u"status"_s).toString() == u"changed"_s)
            QVERIFY2(QFileInfo(d.value(u"backup"_s).toString()).isFile(), qPrintable(d.value(u"host"_s).toString()));
        else
            QVERIFY(!d.contains(u"backup"_s));
    }
    // Hosts 2 to 21 make 20 devices, so none may be missing from the recap or share a name with
    // another.
    QCOMPARE(status.size(), 20);
    for (int host = kFirst; host <= kLast; ++host) {
        const QString expected = host == kStopped   ? u"failed no answer from the device"_s
                                 : host == kHolding ? u"ok "_s
                                                    : u"changed "_s;
        // Compares the beginning with the space trimmed off, so "ok " is checked as "ok". The
        // failed device must also show its reason.
        QVERIFY2(status.value(u"printer-%1"_s.arg(host)).startsWith(expected.trimmed()),
                 qPrintable(u"printer-%1: %2"_s.arg(host).arg(status.value(u"printer-%1"_s.arg(host)))));
        if (host != kStopped)
            QCOMPARE(sims[size_t(host - kFirst)]->Count(u"Fax"_s), 5);
    }
    const QJsonObject summary = r.json.value(u"summary"_s).toObject();
    // 20 devices less the one already holding the book and the one stopped leave 18 changed; the
    // slow one and the four locked ones are among them.
    QCOMPARE(summary.value(u"ok"_s).toInt(), 1);
    QCOMPARE(summary.value(u"changed"_s).toInt(), 18);
    QCOMPARE(summary.value(u"failed"_s).toInt(), 1);

    // The stopped device comes back: a retry writes to it and to no other device.
    QVERIFY(stopped.Start(kStopped));
    // Clears the traffic counters of all devices, the restarted one included, so what is counted
    // below comes from the retry alone.
    for (auto& sim : sims)
        QVERIFY(sim->Control(u"reset-stats"_s).startsWith(u"ok"_s));
    r = m_cli->Run(QStringList{u"distribute"_s, m_bookB, u"--inventory"_s, inv, u"--retry-failed"_s} + common);
    // The one device retried was changed and nothing failed, which gives 2 where the first run
    // gave 1.
    QVERIFY2(r.exit == 2, qPrintable(r.Describe()));
    const QJsonArray retried = r.json.value(u"devices"_s).toArray();
    QCOMPARE(retried.size(), 1);
    QCOMPARE(retried.first().toObject().value(u"host"_s).toString(), u"printer-%1"_s.arg(kStopped));
    QCOMPARE(retried.first().toObject().value(u"status"_s).toString(), u"changed"_s);
    QCOMPARE(stopped.Count(u"Fax"_s), 5);
    // Zero bytes in both directions shows that the others were not even contacted, which is
    // stricter than finding their books unchanged.
    for (int host = kFirst; host <= kLast; ++host)
        if (host != kStopped)
            QCOMPARE(sims[size_t(host - kFirst)]->Control(u"stats"_s), u"ok rx 0 tx 0"_s);

    // Nothing failed any more; a full run again finds every device holding the book.
    r = m_cli->Run(QStringList{u"distribute"_s, m_bookB, u"--inventory"_s, inv, u"--retry-failed"_s} + common);
    // The first retry must have recorded its success in the state file; otherwise the same device
    // would be listed again. An empty selection is a success here.
    QVERIFY2(r.exit == 0 && r.json.value(u"devices"_s).toArray().isEmpty(), qPrintable(r.Describe()));
    r = m_cli->Run(QStringList{u"distribute"_s, m_bookB, u"--inventory"_s, inv} + common);
    QVERIFY2(r.exit == 0, qPrintable(r.Describe()));
    QCOMPARE(r.json.value(u"summary"_s).toObject().value(u"ok"_s).toInt(), 20);
}

// The macro needs just the class declaration, so a test defined further down is still run.
QTEST_GUILESS_MAIN(TestCliDevices)

// The backups of a distribution reach the disk together, after every device was read and
// before the first one is written; a device whose backup did not is not written.
void TestCliDevices::distributeWritesOnlyDurableBackups()
{
    // From here on the distribution runs inside this test process, not through m_cli.
    SimDevice::UseTestPort();
    std::vector<std::unique_ptr<SimDevice>> sims;
    std::vector<CDistributeRun::Device> devices;
    for (int host = 30; host <= 32; ++host) {
        auto sim = std::make_unique<SimDevice>();
        QVERIFY(sim->Start(host));
        CDistributeRun::Device d;
        // The same text serves as the name and, parsed, as the address. The name is what the
        // backup callback uses to recognise the second device.
        d.host = sim->Target();
        QVERIFY(DeviceTarget::Parse(d.host, d.target));
        devices.push_back(d);
        sims.push_back(std::move(sim));
    }
    // Taken from the first device and used for all three, which start out alike. Both callbacks
    // and the final checks depend on this count.
    const int before = sims[0]->Count(u"Fax"_s);
    const CAdrData book = CliFixture::Book(5, u"D"_s);
    // Both callbacks use this batch by reference: one adds to it, the other commits it. It has to
    // outlive the run, which its place before run ensures.
    CDeviceBackupBatch batch(Path(u"durable-backups"_s));
    QString lost;
    CDistributeRun run(
        book,
        [&](const CDistributeRun::Device& d, ABIF_DATA held, QString& file, QString& reason) {
            const bool ok = cli::BackUpDeviceBook(batch, d.target, held, file, reason);
            // Remembers the file of the second device alone, so that the commit callback can
            // remove exactly that one.
            if (d.host == devices[1].host)
                lost = file;
            return ok;
        },
        4);
    int commits = 0;
    // Stands between the backups and the first write. It returns the files that did not reach the
    // disk and the reason for them; the run must then leave out the devices these belong to.
    run.SetBackupCommit([&](QString& reason) {
        ++commits;
        // The check macros return without a value and so cannot be used in this callback. If a
        // device was already written, it returns early without setting the reason, and the
        // comparison with "not durable" below fails.
        for (const auto& sim : sims)
            if (sim->Count(u"Fax"_s) != before)
                return QStringList{u"written before its backup was durable"_s};
        reason = u"not durable"_s;
        QFile::remove(lost); // gone before it reached the disk
        return batch.Commit();
    });
    const auto results = run.Run(devices);
    // One commit for three devices: the backups are made durable together and not one by one.
    QCOMPARE(commits, 1);
    // Results are read by position and expected in the order of the devices passed in.
    QCOMPARE(int(results[0].status), int(CDistributeRun::Status::Changed));
    QCOMPARE(int(results[2].status), int(CDistributeRun::Status::Changed));
    QCOMPARE(int(results[1].status), int(CDistributeRun::Status::Failed));
    QCOMPARE(results[1].reason, u"not durable"_s);
    // The backup file is gone, so the result must not point the user to it.
    QVERIFY(results[1].backup.isEmpty());
    QCOMPARE(sims[0]->Count(u"Fax"_s), 5);
    // The second device keeps its old count while its neighbours reach five, so one lost backup
    // stops one write and not the whole run.
    QCOMPARE(sims[1]->Count(u"Fax"_s), before);
    QCOMPARE(sims[2]->Count(u"Fax"_s), 5);
    QVERIFY(QFileInfo(results[0].backup).isFile());
}

#include "TestCliDevices.moc"

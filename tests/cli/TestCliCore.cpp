// The command line's pieces without devices: arguments, device addresses, inventories, password
// files and the state of the last distribution.
#include "cli/CCliArgs.h"
#include "cli/CDistributeState.h"
#include "cli/CInventory.h"
#include "cli/CSecretSource.h"
#include "cli/DeviceTarget.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

// Checks the parsers and small file formats behind the command line, with no process started and
// no device needed. Qt Test calls a method ending in _data first and then runs its namesake once
// per row, so the rows hold input and expected outcome while the body holds the comparison.
// Failure rows give a fragment of the message rather than the whole text, and where the input can
// carry a secret the body also checks that the error does not repeat it. The secret and state
// tests write real files into one shared temporary folder, so their file names must not clash.
class TestCliCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arguments_data();
    void arguments();
    void deviceTarget_data();
    void deviceTarget();
    void inventory_data();
    void inventory();
    void inventoryErrors_data();
    void inventoryErrors();
    void secrets_data();
    void secrets();
    void stateRoundTrip();

private:
    QTemporaryDir m_dir;
};

// The error column is read for failing rows and the output column for passing ones; the other
// column of a row is an empty filler. An error is matched as a substring, so the wording around it
// may change.
void TestCliCore::arguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("output");

    QTest::addRow("short and long") << QStringList{u"dev"_s, u"-o"_s, u"f.sbk"_s, u"--json"_s} << true << QString()
                                    << u"f.sbk"_s;
    // The option stands before the positional argument here, so the order of the two must not
    // matter.
    QTest::addRow("inline value") << QStringList{u"--output=x.sbk"_s, u"dev"_s} << true << QString() << u"x.sbk"_s;
    // The f is consumed as the value of -o, which leaves nothing for DEVICE. Were it counted as
    // positional, this row would pass by mistake.
    QTest::addRow("missing device") << QStringList{u"-o"_s, u"f"_s} << false << u"missing argument: DEVICE"_s
                                    << QString();
    QTest::addRow("value missing") << QStringList{u"dev"_s, u"-o"_s} << false << u"needs a value"_s << QString();
    QTest::addRow("unknown") << QStringList{u"dev"_s, u"--force"_s} << false << u"unknown option: --force"_s
                             << QString();
    QTest::addRow("extra") << QStringList{u"dev"_s, u"more"_s} << false << u"unexpected argument: more"_s << QString();
    // A password typed on the command line is refused with the way to give it.
    QTest::addRow("password") << QStringList{u"dev"_s, u"--password"_s, u"x"_s} << false << u"--password-file"_s
                              << QString();
    // The option list in arguments() has no panel-lock entry, yet the expected text is the refusal
    // of a secret and not "unknown option". The value 1234 is the one the test body looks for in
    // the message.
    QTest::addRow("panel lock") << QStringList{u"dev"_s, u"--panel-lock=1234"_s} << false
                                << u"not taken from the command line"_s << QString();
    // Parsing succeeds although DEVICE is absent, so a request for help has to lift the check for
    // required arguments.
    QTest::addRow("help alone") << QStringList{u"--help"_s} << true << QString() << QString();
}

void TestCliCore::arguments()
{
    QFETCH(QStringList, args);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QString, output);
    CCliArgs a;
    // The fields are the long name, whether a value follows and the short letter. The entries json
    // and help leave the last two at their defaults and so take no value.
    const QList<CCliArgs::Option> options = {
        {u"json"_s}, {u"help"_s}, {u"output"_s, true, u'o'}, {u"password-file"_s, true}};
    QCOMPARE(a.Parse(args, options, {u"DEVICE"_s}), ok);
    if (!ok) {
        QVERIFY2(a.Error().contains(error), qPrintable(a.Error()));
        QVERIFY(!a.Error().contains(u"1234"_s)); // the secret is not echoed
    } else {
        // In the help row no output option was given, so this also requires an absent option to
        // read as an empty string.
        QCOMPARE(a.Value(u"output"_s), output);
    }
}

// The connection is 1 for a network address and 0 for USB. Rows with ok set to false carry a 0 and
// an empty address as fillers, which deviceTarget() does not compare.
void TestCliCore::deviceTarget_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("connection");
    QTest::addColumn<QString>("address");

    QTest::addRow("ipv4") << u"192.0.2.7"_s << true << 1 << u"192.0.2.7"_s;
    QTest::addRow("ipv4 port") << u"127.0.0.2:9150"_s << true << 1 << u"127.0.0.2:9150"_s;
    // A bare IPv6 address comes back in brackets, so that a port can later be told from the colons
    // of the address. The zone after the percent sign has to survive.
    QTest::addRow("ipv6 bare") << u"fe80::1%eth0"_s << true << 1 << u"[fe80::1%eth0]"_s;
    QTest::addRow("ipv6 port") << u"[::1]:9150"_s << true << 1 << u"[::1]:9150"_s;
    QTest::addRow("name") << u"printer-2.example"_s << true << 1 << u"printer-2.example"_s;
    QTest::addRow("usb") << u"USB"_s << true << 0 << QString();
    // The last octet exceeds 255. The text must be refused here and not fall through to being
    // taken as a host name, which may also hold digits and dots.
    QTest::addRow("bad octet") << u"10.0.0.300"_s << false << 0 << QString();
    // The address part is good, but 70000 is above 65535, the highest port number.
    QTest::addRow("bad port") << u"10.0.0.3:70000"_s << false << 0 << QString();
    QTest::addRow("space") << u"print er"_s << false << 0 << QString();
    QTest::addRow("empty") << QString() << false << 0 << QString();
    QTest::addRow("bad bracket") << u"[::1"_s << false << 0 << QString();
}

void TestCliCore::deviceTarget()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    DeviceTarget t;
    QCOMPARE(DeviceTarget::Parse(text, t), ok);
    // After a refusal the contents of t are left unchecked, so callers should not rely on them.
    if (ok) {
        QTEST(t.connection, "connection");
        QTEST(t.address, "address");
    }
}

void TestCliCore::inventory_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("yaml");
    // host=address;password;panel lock, one per device, in order
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("plain lines") << QByteArray("# office\n192.0.2.1\n\n192.0.2.2:9150\n[::1]:9150\n") << false
                                 << QStringList{u"192.0.2.1=192.0.2.1;;"_s, u"192.0.2.2:9150=192.0.2.2:9150;;"_s,
                                                u"[::1]:9150=[::1]:9150;;"_s};
    // Covers inheritance between groups. p1 and p2 get PRINTER_PW from printers, the parent of
    // floor1, while floor2 sets its own password file and that wins over the parent. The range
    // [08:10] expands to 08, 09 and 10 with the leading zero kept. Quotes and the trailing comment
    // on p2 are dropped, and spaces around the equals sign are allowed.
    QTest::addRow("ini groups") << QByteArray("[floor1]\n"
                                              "p1 ansible_host=192.0.2.1 abe_panel_lock_file=/k/p1\n"
                                              "p2 abe_address=\"192.0.2.2\"  # the copier\n"
                                              "[floor2]\n"
                                              "192.0.2.[08:10]\n"
                                              "[printers:children]\nfloor1\nfloor2\n"
                                              "[printers:vars]\nabe_password_env=PRINTER_PW\n"
                                              "[floor2:vars]\nabe_password_file = /k/floor2\n")
                                << false
                                << QStringList{u"p1=192.0.2.1;env:PRINTER_PW;file:/k/p1"_s,
                                               u"p2=192.0.2.2;env:PRINTER_PW;"_s,
                                               u"192.0.2.08=192.0.2.08;file:/k/floor2;"_s,
                                               u"192.0.2.09=192.0.2.09;file:/k/floor2;"_s,
                                               u"192.0.2.10=192.0.2.10;file:/k/floor2;"_s};
    QTest::addRow("yaml") << QByteArray("---\nall:\n  vars:\n    abe_password_env: PW  # everyone\n"
                                        "  children:\n    zpdn41:\n      vars:\n        ansible_connection: local\n"
                                        "      hosts:\n        printer-a:\n          abe_address: 192.0.2.1\n"
                                        "          abe_panel_lock_env: \"LOCK_A\"\n"
                                        "        192.0.2.2:9150:\n        '[::1]:9150': {}\n"
                                        "    lab:\n      hosts:\n        printer-a:\n"
                                        "          abe_password_file: /k/a\n")
                          << true
                          << QStringList{u"printer-a=192.0.2.1;file:/k/a;env:LOCK_A"_s,
                                         u"192.0.2.2:9150=192.0.2.2:9150;env:PW;"_s,
                                         u"[::1]:9150=[::1]:9150;env:PW;"_s};
}

namespace {
// Writes a source as its kind and its place, a path or a variable name, so inventory() can compare
// hosts as text without the secret being read. No source gives an empty string; a host with
// neither secret therefore ends in two semicolons.
QString Describe(const CSecretSource& s)
{
    switch (s.GetKind()) {
    case CSecretSource::Kind::File:
        return u"file:"_s + s.Where();
    case CSecretSource::Kind::Environment:
        return u"env:"_s + s.Where();
    case CSecretSource::Kind::None:
        break;
    }
    return {};
}
} // namespace

void TestCliCore::inventory()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, yaml);
    QFETCH(QStringList, expected);
    CInventory inv;
    QString error;
    QVERIFY2(inv.Parse(text, u"inv"_s, yaml, error), qPrintable(error));
    QStringList got;
    for (const CInventory::Host& h : inv.Hosts())
        got << h.name + u'=' + h.target.address + u';' + Describe(h.Password()) + u';' + Describe(h.PanelLock());
    QCOMPARE(got, expected);
    // The name inv has no suffix to go by, so the text itself must settle whether this is YAML.
    QCOMPARE(CInventory::LooksLikeYaml(u"inv"_s, text), yaml);
}

// The line number is part of most expected messages. It counts from 1 over the raw text, so
// comments, blank lines and section headers count too.
void TestCliCore::inventoryErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("yaml");
    QTest::addColumn<QString>("error");

    QTest::addRow("bad address") << QByteArray("192.0.2.1\n10.0.0.300\n") << false
                                 << u"inv, line 2: not a device address: 10.0.0.300"_s;
    QTest::addRow("bad variable") << QByteArray("[p]\n192.0.2.1 abe_password_file\n") << false
                                  << u"line 2: not a variable"_s;
    QTest::addRow("open quote") << QByteArray("192.0.2.1 abe_address=\"192.0.2.1\n") << false
                                << u"line 1: a quote is not closed"_s;
    // A misspelt abe_ setting must stop the run, since ignoring it would leave the device without
    // its password file and hide the cause. A foreign setting such as ansible_connection passes in
    // inventory_data().
    QTest::addRow("typo setting") << QByteArray("192.0.2.1 abe_pasword_file=/k\n") << false
                                  << u"unknown setting abe_pasword_file"_s;
    // An inventory may name where a secret is kept but not hold it. The value 1234 is what
    // inventoryErrors() searches for in the message.
    QTest::addRow("inline secret") << QByteArray("[all:vars]\nabe_panel_lock=1234\n192.0.2.1\n") << false
                                   << u"line 2: abe_panel_lock would keep a secret"_s;
    QTest::addRow("bad header") << QByteArray("[printers\n192.0.2.1\n") << false << u"line 1: not a section"_s;
    // A file with nothing but comments is an error, so a distribution cannot appear to succeed
    // with no devices.
    QTest::addRow("empty") << QByteArray("# nothing yet\n") << false << u"lists no devices"_s;
    QTest::addRow("yaml list") << QByteArray("all:\n  hosts:\n    - 192.0.2.1\n") << true
                               << u"line 3: not understood"_s;
    QTest::addRow("yaml secret") << QByteArray("all:\n  hosts:\n    p:\n      abe_password: x\n") << true
                                 << u"line 3: abe_password would keep a secret"_s;
    QTest::addRow("yaml tab") << QByteArray("all:\n\thosts:\n") << true << u"line 2: indentation"_s;
    QTest::addRow("yaml unknown key") << QByteArray("all:\n  host:\n    p:\n") << true
                                      << u"line 2: not understood in a host list: host"_s;
}

void TestCliCore::inventoryErrors()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, yaml);
    QFETCH(QString, error);
    CInventory inv;
    QString got;
    QVERIFY(!inv.Parse(text, u"inv"_s, yaml, got));
    QVERIFY2(got.contains(error), qPrintable(got));
    QVERIFY(!got.contains(u"1234"_s));
}

void TestCliCore::secrets_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("panelLock");
    QTest::addColumn<QString>("error"); // empty: accepted

    // The trailing newline is not part of the secret: both this row and the next, which has none,
    // must read as s3cret.
    QTest::addRow("owner only") << QByteArray("s3cret\n") << 0600 << false << QString();
    QTest::addRow("read only") << QByteArray("s3cret") << 0400 << false << QString();
    QTest::addRow("world readable") << QByteArray("s3cret\n") << 0644 << false << u"(mode 0644)"_s;
    // Group access alone is enough for a refusal: 0640 gives others nothing but still lets the
    // group read.
    QTest::addRow("group readable") << QByteArray("s3cret\n") << 0640 << false << u"other users can read"_s;
    QTest::addRow("missing") << QByteArray() << 0600 << false << u"does not exist"_s;
    // The first line is the secret. Text further down does not make up for an empty one, so "rest"
    // must not be picked up.
    QTest::addRow("empty line") << QByteArray("\nrest\n") << 0600 << false << u"is empty"_s;
    // The lock is four digits in the file but a number once read, so 0042 becomes 42. The next row
    // has the same number without its zeros and is refused, because the digits are counted before
    // the conversion.
    QTest::addRow("panel lock") << QByteArray("0042\n") << 0600 << true << QString();
    QTest::addRow("panel lock short") << QByteArray("42\n") << 0600 << true << u"not four digits"_s;
}

void TestCliCore::secrets()
{
    QFETCH(QByteArray, content);
    QFETCH(int, mode);
    QFETCH(bool, panelLock);
    QFETCH(QString, error);
    // The row name becomes the file name, "owner only" giving owner_only, so no row meets a file
    // or a mode left by another. The missing row depends on this, as its path must stay unused.
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        // The mode is set explicitly because a newly created file gets one that depends on the
        // umask of whoever runs the test.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    }
    const CSecretSource source = CSecretSource::FromFile(path);
    QString got;
    bool ok;
    if (panelLock) {
        // Starts at a value no lock can have, so a successful return that forgot to set it would
        // fail the comparison with 42.
        int value = -1;
        ok = source.ReadPanelLock(value, got);
        if (ok)
            QCOMPARE(value, 42);
    } else {
        QByteArray secret;
        ok = source.Read(secret, got);
        if (ok)
            QCOMPARE(secret, QByteArray("s3cret"));
    }
    QCOMPARE(ok, error.isEmpty());
    if (!ok) {
        QVERIFY2(got.contains(error), qPrintable(got));
        // The message has to name the file so the user can mend it, but must not quote what is in
        // it.
        QVERIFY(got.contains(path));
        QVERIFY(!got.contains(u"s3cret"_s));
    }

    // The environment: an unset variable is refused by name.
    QByteArray secret;
    QString envError;
    QVERIFY(!CSecretSource::FromEnvironment(u"ABE_TEST_NO_SUCH_VARIABLE"_s).Read(secret, envError));
    QVERIFY(envError.contains(u"ABE_TEST_NO_SUCH_VARIABLE"_s));
}

void TestCliCore::stateRoundTrip()
{
    // The test does not create the folder named state, so Save has to make it.
    const QString path = m_dir.filePath(u"state/run.json"_s);
    CDistributeState state;
    state.bookDigest = "abc123";
    state.bookPath = u"/books/office.sbk"_s;
    // The braces hold the status and then the reason, which stays empty for a device that did not
    // fail.
    state.devices.insert(u"p1"_s, {u"changed"_s, QString()});
    state.devices.insert(u"p2"_s, {u"failed"_s, u"the device cannot be reached"_s});
    QString error;
    QVERIFY2(state.Save(path, error), qPrintable(error));

    // Loads into a fresh object, so the values compared below can have come from the file alone.
    CDistributeState read;
    QVERIFY2(read.Load(path, error), qPrintable(error));
    QCOMPARE(read.bookDigest, state.bookDigest);
    QCOMPARE(read.devices.value(u"p2"_s).status, u"failed"_s);
    QCOMPARE(read.devices.value(u"p2"_s).reason, u"the device cannot be reached"_s);
    QCOMPARE(read.devices.size(), 2);

    // Missing and damaged files are told apart.
    QVERIFY(!read.Load(m_dir.filePath(u"none.json"_s), error));
    QVERIFY(error.contains(u"no outcome of an earlier run"_s));
    // Cuts the saved file off after a valid beginning, as an interrupted write would. It must be
    // reported as damaged and not as holding no devices.
    QFile damaged(path);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("{\"version\": 1, \"devices\": ");
    damaged.close();
    QVERIFY(!read.Load(path, error));
    QVERIFY(error.contains(u"damaged"_s));
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestCliCore)
#include "TestCliCore.moc"

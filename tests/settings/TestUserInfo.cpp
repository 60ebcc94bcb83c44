/*
 * Tests the getters and setters of CUserInfo against real QSettings files in a throw-away folder.
 * init() points both the per-user and the machine-wide scope at a new folder before each test row.
 * Reading tests plant raw values with put(), bypassing the setters, and then call a getter.
 * Writing tests call a setter and look at the stored value itself, with columnBytes() and utf16()
 * building the expected bytes independently of CUserInfo.
 */
#include "common/ScriptedPrompt.h"
#include "common/SmallTmpfs.h"
#include "scansetup/CQuickSettingFile.h"
#include "settings/CUserInfo.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One stored column entry. The ignored field is declared last, though it sits second in the bytes,
// so that rows can write just {index, width} and get 0 for it.
struct Rec
{
    quint16 index;
    qint32 width;
    quint16 unused = 0;
};

// Builds a ColumnData value: 8 bytes per record, with the index at offset 0, the ignored word at 2
// and the width at 4, little-endian on any host. {3, 100} becomes 03 00 00 00 64 00 00 00. extra
// appends that many 0x7f bytes, for values that end in a partial record.
QByteArray columnBytes(const QList<Rec>& records, int extra = 0)
{
    QByteArray out;
    for (const Rec& r : records) {
        char b[8];
        qToLittleEndian<quint16>(r.index, b);
        qToLittleEndian<quint16>(r.unused, b + 2);
        qToLittleEndian<qint32>(r.width, b + 4);
        out.append(b, 8);
    }
    return out + QByteArray(extra, '\x7f');
}

// Writes each UTF-16 code unit low byte first, so /a becomes 2f 00 61 00, followed by 00 00 if
// terminated. A character outside the basic plane takes two units, four bytes.
QByteArray utf16(const QString& s, bool terminator)
{
    QByteArray out;
    for (const QChar c : s) {
        char b[2];
        qToLittleEndian<quint16>(c.unicode(), b);
        out.append(b, 2);
    }
    return terminator ? out + QByteArray(2, '\0') : out;
}

// The table before a load: index equals position, and the widths are 25, 25, 70 and then 150.
// Tests count on these numbers to tell a loaded width from one left alone.
std::vector<_COLUMNDATA> defaultColumns()
{
    std::vector<_COLUMNDATA> cols(CUserInfo::kColumnCount);
    for (int i = 0; i < CUserInfo::kColumnCount; ++i)
        cols[i] = {quint16(i), i < 2 ? 25 : i == 2 ? 70 : 150, u"title %1"_s.arg(i)};
    return cols;
}

} // namespace

Q_DECLARE_METATYPE(ColumnOrder)

class TestUserInfo : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Built once, before init() redirects the paths, and shared by the tests. Since setPath does
    // not reach existing QSettings objects, this works only as long as CUserInfo opens its store
    // on each call instead of holding one from construction.
    CUserInfo m_info;

    // The slash in the application name becomes a subfolder, and on Unix the native format is an
    // ini file ending in .conf.
    QString userFile() const { return m_dir->filePath(u"user/KORVA_P2/ZP-DN41/Address Book Editor.conf"_s); }

    // The per-user store as the program sees it, for planting raw values.
    static std::unique_ptr<QSettings> user()
    {
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, u"KORVA_P2"_s,
                                           u"ZP-DN41/Address Book Editor"_s);
    }
    // Here the application name has no ZP-DN41 folder in front; the tests put that name into the
    // key instead, as in ZP-DN41/DestType.
    static std::unique_ptr<QSettings> machine()
    {
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::SystemScope, u"KORVA_P2"_s,
                                           u"Address Book Editor"_s);
    }
    // Takes ownership of the settings object. An invalid QVariant writes nothing, which is how
    // rows express an absent key; sync() puts the value on disk before the getter under test looks
    // for it.
    static void put(std::unique_ptr<QSettings> s, const QString& key, const QVariant& v)
    {
        if (v.isValid())
            s->setValue(key, v);
        s->sync();
    }

private Q_SLOTS:
    void init()
    {
        // Replacing the pointer deletes the previous folder, so no stored value reaches the next
        // test or data row.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->filePath(u"user"_s));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_dir->filePath(u"system"_s));
    }

    // Preview on for Distribute only, backups on, ten kept; a stored count out of range is clamped.
    void deviceWriteGuards()
    {
        const CUserInfo::DeviceWriteGuards none = m_info.GetDeviceWriteGuards();
        QVERIFY(!none.previewSave);
        QVERIFY(none.previewDistribute);
        QVERIFY(none.backup);
        QCOMPARE(none.backupsKept, 10);

        CUserInfo::DeviceWriteGuards set{true, false, false, 3};
        QVERIFY(m_info.SetDeviceWriteGuards(set));
        const CUserInfo::DeviceWriteGuards back = m_info.GetDeviceWriteGuards();
        QVERIFY(back.previewSave && !back.previewDistribute && !back.backup);
        QCOMPARE(back.backupsKept, 3);
        set.backupsKept = 0;
        QVERIFY(m_info.SetDeviceWriteGuards(set));
        QCOMPARE(m_info.GetDeviceWriteGuards().backupsKept, 1);
    }

    // A settings write that the disk cannot hold reports failure and keeps what was stored.
    void fullDiskKeepsTheSettings()
    {
        // Where the disk cannot be mounted, QSKIP ends the test without a failure. The user scope
        // moves onto the small disk for this test only, as init() resets it for the next.
        SmallTmpfs disk(64 * 1024);
        if (!disk.Mounted())
            QSKIP(disk.Reason().c_str());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(disk.Path("user")));
        QVERIFY(m_info.SetDeviceURI(u"192.0.2.7"_s));
        QVERIFY(m_info.SetSubnet(u"192.0.2.0"_s));
        disk.Fill();
        // The name has 2012 characters, which is 4026 bytes as terminated UTF-16, so storing it
        // needs room that the filled disk does not have.
        QVERIFY(!m_info.SetLastFileName(u"/home/u/"_s + QString(2000, u'x') + u".sad"_s));
        QCOMPARE(m_info.GetDeviceURI(), u"192.0.2.7"_s);
        QCOMPARE(m_info.GetSubnet(), u"192.0.2.0"_s);
    }

    void defaultsWhenNothingIsStored()
    {
        ConfigRecord config;
        // The 7 put in beforehand shows that GetConfig overwrites the record with defaults and
        // returns true even with nothing stored.
        config.deviceAccess = 7;
        QVERIFY(m_info.GetConfig(config));
        QCOMPARE(config, ConfigRecord{});
        QCOMPARE(config.deviceAccess, 1);
        QCOMPARE(config.searchMode, 1);
        QCOMPARE(config.newIdAssignment, 1);
        QCOMPARE(config.messageFlags, 0u);
        QCOMPARE(m_info.GetDestType(), -1);
        QCOMPARE(m_info.GetDeviceURI(), QString());
        QCOMPARE(m_info.GetConTypeSave(), 1);
        QCOMPARE(m_info.GetCommunityName(), u"public"_s);
        QCOMPARE(m_info.GetDiscoveryTimeOut(), 4);
        QCOMPARE(m_info.GetSubnet(), QString());
        QCOMPARE(m_info.GetLastFileName(), QString());
        QCOMPARE(m_info.GetDebugFlag(), 0);
        QCOMPARE(m_info.GetMachineLanguage(), QString());
        // GetColumnData, in contrast, returns false when nothing is stored and leaves the caller's
        // order as it was.
        ColumnOrder order{9};
        auto cols = defaultColumns();
        QVERIFY(!m_info.GetColumnData(order, cols));
        QCOMPARE(order, ColumnOrder{9});
        QVERIFY(!QFile::exists(userFile())); // reading writes nothing
    }

    void valuesLandInTheUserFileUnderTheirNames()
    {
        ConfigRecord config{0, 0, 2, 1};
        QVERIFY(m_info.SetConfig(config));
        QVERIFY(m_info.SetDestType(2));
        QVERIFY(m_info.SetDeviceURI(u"10.1.2.3"_s));
        QVERIFY(m_info.SetConTypeSave(5));
        QVERIFY(m_info.SetCommunityName(u"private"_s));
        QVERIFY(m_info.SetDiscoveryTimeOut(60));
        QVERIFY(m_info.SetSubnet(u"127.255.255.255"_s));
        QVERIFY(m_info.SetLastFileName(u"/home/u/Documents/b\u00fccher.sad"_s));
        QVERIFY(QFile::exists(userFile()));

        // Opening the file by path checks key names and stored forms without the getters. Config
        // is four 32-bit little-endian words in field order, so {0, 0, 2, 1} gives 00000000
        // 00000000 02000000 01000000. LastFileName is stored as terminated UTF-16 bytes, not as
        // text.
        QSettings raw(userFile(), QSettings::IniFormat);
        QCOMPARE(raw.value(u"Config"_s).toByteArray(), QByteArray::fromHex("00000000000000000200000001000000"));
        QCOMPARE(raw.value(u"DestType"_s).toInt(), 2);
        QCOMPARE(raw.value(u"DeviceURI"_s).toString(), u"10.1.2.3"_s);
        QCOMPARE(raw.value(u"ConTypeSave"_s).toInt(), 1); // any non-zero flag is stored as 1
        QCOMPARE(raw.value(u"CommunityName"_s).toString(), u"private"_s);
        QCOMPARE(raw.value(u"DiscoveryTimeOut"_s).toInt(), 60);
        QCOMPARE(raw.value(u"Subnet"_s).toString(), u"127.255.255.255"_s);
        QCOMPARE(raw.value(u"LastFileName"_s).toByteArray(), utf16(u"/home/u/Documents/b\u00fccher.sad"_s, true));

        ConfigRecord back;
        QVERIFY(m_info.GetConfig(back));
        QCOMPARE(back, config);
        QCOMPARE(m_info.GetDestType(), 2);
        QCOMPARE(m_info.GetDeviceURI(), u"10.1.2.3"_s);
        QCOMPARE(m_info.GetConTypeSave(), 1);
        QCOMPARE(m_info.GetCommunityName(), u"private"_s);
        QCOMPARE(m_info.GetDiscoveryTimeOut(), 60);
        QCOMPARE(m_info.GetSubnet(), u"127.255.255.255"_s);
        QCOMPARE(m_info.GetLastFileName(), u"/home/u/Documents/b\u00fccher.sad"_s);

        QVERIFY(m_info.SetConTypeSave(0));
        QCOMPARE(m_info.GetConTypeSave(), 0);
        QVERIFY(m_info.SetSubnet(QString()));
        QCOMPARE(m_info.GetSubnet(), QString());
    }

    // The value counts only from 16 bytes up. Fifteen bytes are rejected as a whole rather than
    // read as three words, the 7 characters of 1,1,1,0 are too short as well, and of 20 bytes the
    // last four are ignored.
    void config_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<QList<int>>("words");
        const QList<int> defaults{1, 1, 1, 0};
        QTest::addRow("absent") << QVariant() << true << defaults;
        QTest::addRow("empty") << QVariant(QByteArray()) << true << defaults;
        QTest::addRow("15 bytes counts as absent") << QVariant(QByteArray(15, '\0')) << true << defaults;
        QTest::addRow("16 bytes") << QVariant(QByteArray::fromHex("00000000000000000200000001000000")) << false
                                  << QList<int>{0, 0, 2, 1};
        QTest::addRow("longer: first 16 bytes")
            << QVariant(QByteArray::fromHex("01000000000000000200000003000000ffffffff")) << false
            << QList<int>{1, 0, 2, 3};
        QTest::addRow("text instead of bytes") << QVariant(u"1,1,1,0"_s) << true << defaults;
    }

    void config()
    {
        QFETCH(QVariant, stored);
        QFETCH(QList<int>, words);
        put(user(), u"Config"_s, stored);
        ConfigRecord c;
        // True in every row, defaults included, so the result does not tell whether a value was
        // stored.
        QVERIFY(m_info.GetConfig(c));
        QCOMPARE((QList<int>{c.deviceAccess, c.searchMode, c.newIdAssignment, int(c.messageFlags)}), words);
    }

    // The user value is taken if it is an integer other than -1; otherwise the machine value is
    // tried by the same rule for malformed text, and -1 is what remains. User 2 therefore beats
    // machine 0, while user -1 gives way to it.
    void destTypeFallback_data()
    {
        QTest::addColumn<QVariant>("userValue");
        QTest::addColumn<QVariant>("machineValue");
        QTest::addColumn<int>("expected");
        QTest::addRow("neither") << QVariant() << QVariant() << -1;
        QTest::addRow("machine only") << QVariant() << QVariant(2) << 2;
        QTest::addRow("user wins") << QVariant(1) << QVariant(2) << 1;
        QTest::addRow("user offline wins") << QVariant(2) << QVariant(0) << 2;
        QTest::addRow("user -1 falls back") << QVariant(-1) << QVariant(0) << 0;
        QTest::addRow("malformed user value falls back") << QVariant(u"abc"_s) << QVariant(1) << 1;
        QTest::addRow("malformed machine value") << QVariant() << QVariant(u"net"_s) << -1;
    }

    void destTypeFallback()
    {
        QFETCH(QVariant, userValue);
        QFETCH(QVariant, machineValue);
        QFETCH(int, expected);
        put(user(), u"DestType"_s, userValue);
        put(machine(), u"ZP-DN41/DestType"_s, machineValue);
        QCOMPARE(m_info.GetDestType(), expected);
    }

    // DUMMY_DATA in the per-user store counts as no value and lets the machine value through. A
    // user value with an http prefix is cut down to its host, without port and path; for IPv6 the
    // brackets stay, so the colons inside them must not be taken for the start of the port.
    // Machine values come back as stored, prefix and port included.
    void deviceUri_data()
    {
        QTest::addColumn<QVariant>("userValue");
        QTest::addColumn<QVariant>("machineValue");
        QTest::addColumn<QString>("expected");
        QTest::addRow("neither") << QVariant() << QVariant() << QString();
        QTest::addRow("machine only") << QVariant() << QVariant(u"192.168.0.7"_s) << u"192.168.0.7"_s;
        QTest::addRow("sentinel stored") << QVariant(u"DUMMY_DATA"_s) << QVariant(u"m"_s) << u"m"_s;
        QTest::addRow("user wins") << QVariant(u"10.0.0.1"_s) << QVariant(u"m"_s) << u"10.0.0.1"_s;
        QTest::addRow("empty user value is a value") << QVariant(u""_s) << QVariant(u"m"_s) << QString();
        QTest::addRow("http with port") << QVariant(u"http://192.168.0.10:80"_s) << QVariant() << u"192.168.0.10"_s;
        QTest::addRow("http without port") << QVariant(u"http://printer.local"_s) << QVariant() << u"printer.local"_s;
        QTest::addRow("http with path") << QVariant(u"http://host/status"_s) << QVariant() << u"host"_s;
        QTest::addRow("http with IPv6") << QVariant(u"http://[fe80::1]:80"_s) << QVariant() << u"[fe80::1]"_s;
        QTest::addRow("machine value keeps http") << QVariant() << QVariant(u"http://h:1"_s) << u"http://h:1"_s;
        QTest::addRow("bracketed IPv6 as stored") << QVariant(u"[::1]"_s) << QVariant() << u"[::1]"_s;
    }

    void deviceUri()
    {
        QFETCH(QVariant, userValue);
        QFETCH(QVariant, machineValue);
        QFETCH(QString, expected);
        put(user(), u"DeviceURI"_s, userValue);
        put(machine(), u"ZP-DN41/DeviceURI"_s, machineValue);
        QCOMPARE(m_info.GetDeviceURI(), expected);
    }

    // By default a user-scope QSettings falls back to the system file of the same organisation and
    // application, which is the path planted here. The getters must give their own defaults
    // instead, public and 1; machine-wide values count only where a getter asks for them, as
    // GetDestType does.
    void perUserValuesIgnoreMachineFiles()
    {
        // A machine-wide copy of the user file is not an implicit fallback.
        QSettings sys(m_dir->filePath(u"system/KORVA_P2/ZP-DN41/Address Book Editor.conf"_s), QSettings::IniFormat);
        sys.setValue(u"CommunityName"_s, u"leaked"_s);
        sys.setValue(u"ConTypeSave"_s, 0);
        sys.sync();
        QCOMPARE(m_info.GetCommunityName(), u"public"_s);
        QCOMPARE(m_info.GetConTypeSave(), 1);
    }

    // A plain toInt() turns soon and yes into 0, which would be a wrong timeout and a cleared
    // flag. A failed conversion has to be noticed so that the defaults 4 and 1 apply.
    void malformedIntegersGiveDefaults()
    {
        put(user(), u"DiscoveryTimeOut"_s, u"soon"_s);
        put(user(), u"ConTypeSave"_s, u"yes"_s);
        put(user(), u"DebugFlag"_s, u"on"_s);
        QCOMPARE(m_info.GetDiscoveryTimeOut(), 4);
        QCOMPARE(m_info.GetConTypeSave(), 1);
        QCOMPARE(m_info.GetDebugFlag(), 0);
        put(user(), u"DebugFlag"_s, 1);
        QCOMPARE(m_info.GetDebugFlag(), 1);
    }

    void machineLanguage()
    {
        put(machine(), u"ABELANG_ZP-DN41"_s, u"GER"_s);
        QCOMPARE(m_info.GetMachineLanguage(), u"GER"_s);
    }

    // Columns 0 and 1 are fixed: they lead the order whatever the value lists, with width 25 if it
    // lacks them. The others follow in stored order, so 15, 2, 9 gives 0, 1, 15, 2, 9.
    void columnData_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<ColumnOrder>("order");
        QTest::addColumn<QList<int>>("widths"); // widths of the columns in `order`

        QTest::addRow("empty") << QByteArray() << false << ColumnOrder{} << QList<int>{};
        QTest::addRow("shorter than a record") << QByteArray(7, '\1') << false << ColumnOrder{} << QList<int>{};
        QTest::addRow("fixed columns missing get width 25")
            << columnBytes({{3, 100}}) << true << ColumnOrder{0, 1, 3} << QList<int>{25, 25, 100};
        QTest::addRow("fixed columns keep their widths") << columnBytes({{2, 70}, {0, 40}, {5, 90}, {1, 50}}) << true
                                                         << ColumnOrder{0, 1, 2, 5} << QList<int>{40, 50, 70, 90};
        QTest::addRow("stored order kept") << columnBytes({{15, 10}, {2, 20}, {9, 30}}) << true
                                           << ColumnOrder{0, 1, 15, 2, 9} << QList<int>{25, 25, 10, 20, 30};
        // Index 15 is accepted in the row above, but 16 and 0xFFFF are skipped; using 0xFFFF as it
        // comes would reach far past the end of the column table.
        QTest::addRow("foreign indexes ignored")
            << columnBytes({{16, 1}, {4, 44}, {0xFFFF, 2}}) << true << ColumnOrder{0, 1, 4} << QList<int>{25, 25, 44};
        // Two records and 5 stray bytes make 21 bytes, which hold 2 whole records of 8. The 7
        // bytes further up hold none, so that load fails.
        QTest::addRow("odd length uses whole records")
            << columnBytes({{3, 33}, {4, 44}}, 5) << true << ColumnOrder{0, 1, 3, 4} << QList<int>{25, 25, 33, 44};
        QTest::addRow("unused field ignored")
            << columnBytes({{3, 33, 0xBEEF}}) << true << ColumnOrder{0, 1, 3} << QList<int>{25, 25, 33};
        // The first listing wins, for the width as well as the place: column 3 keeps 100 rather
        // than 200, and column 0 keeps 30 rather than 31.
        QTest::addRow("a column listed twice shows once")
            << columnBytes({{3, 100}, {4, 40}, {3, 200}, {0, 30}, {0, 31}}) << true << ColumnOrder{0, 1, 3, 4}
            << QList<int>{30, 25, 100, 40};
        QTest::addRow("only fixed columns")
            << columnBytes({{1, 60}}) << true << ColumnOrder{0, 1} << QList<int>{25, 60};
    }

    void columnData()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, ok);
        QFETCH(ColumnOrder, order);
        QFETCH(QList<int>, widths);

        put(user(), u"ColumnData"_s, value.isEmpty() ? QVariant() : QVariant(value));
        // No row expects this order, so a failed load can be seen to leave it alone.
        ColumnOrder gotOrder{2, 3};
        auto cols = defaultColumns();
        QCOMPARE(m_info.GetColumnData(gotOrder, cols), ok);
        if (!ok) {
            QCOMPARE(gotOrder, (ColumnOrder{2, 3}));
            return;
        }
        QCOMPARE(gotOrder, order);
        QList<int> gotWidths;
        for (quint16 i : gotOrder)
            gotWidths.append(cols[i].nWidth);
        QCOMPARE(gotWidths, widths);
        // Column 7 is stored in no row, so its 150 must survive. The title check shows that
        // loading a width leaves the title in place.
        QCOMPARE(cols[7].nWidth, 150); // columns not stored keep what they had
        QCOMPARE(cols[3].strTitle, u"title 3"_s);
    }

    // One record is written per entry of the order, in that sequence, with the width looked up by
    // column index and the ignored word as 0. Width 321 is 0x0141, so column 4 is stored as 04 00
    // 00 00 41 01 00 00.
    void columnDataWriteLayout()
    {
        auto cols = defaultColumns();
        cols[4].nWidth = 321;
        const ColumnOrder order{0, 1, 4, 2};
        QVERIFY(m_info.SetColumnData(order, cols));
        QSettings raw(userFile(), QSettings::IniFormat);
        QCOMPARE(raw.value(u"ColumnData"_s).toByteArray(), columnBytes({{0, 25}, {1, 25}, {4, 321}, {2, 70}}));

        ColumnOrder back;
        // A fresh table has 150 for column 4, so the 321 found after loading can only come from
        // the store.
        auto other = defaultColumns();
        QVERIFY(m_info.GetColumnData(back, other));
        QCOMPARE(back, order);
        QCOMPARE(other[4].nWidth, 321);
    }

    // The bytes are read as UTF-16 units up to the first zero unit or the end of the value. An odd
    // last byte is dropped: /x plus y is 5 bytes and gives 2 units, while a single byte gives none
    // and so an empty name.
    void lastFileName_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        QTest::addRow("terminated") << utf16(u"/a/b.sad"_s, true) << u"/a/b.sad"_s;
        QTest::addRow("no terminator: read to the end") << utf16(u"/a/b.sad"_s, false) << u"/a/b.sad"_s;
        QTest::addRow("odd length drops the last byte") << utf16(u"/x"_s, false) + 'y' << u"/x"_s;
        QTest::addRow("text after the terminator ignored") << utf16(u"/a"_s, true) + utf16(u"junk"_s, false) << u"/a"_s;
        QTest::addRow("outside the basic plane") << utf16(u"/\U0001F600.sad"_s, true) << u"/\U0001F600.sad"_s;
        QTest::addRow("only a terminator") << QByteArray(2, '\0') << QString();
        QTest::addRow("one byte") << QByteArray(1, 'a') << QString();
    }

    void lastFileName()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        put(user(), u"LastFileName"_s, value);
        QCOMPARE(m_info.GetLastFileName(), expected);
    }

    // The state file's encoding word: the built-in one until the setting names another, which
    // is then the one the state file is written and read with.
    void stateFileKey()
    {
        CUserInfo info;
        QCOMPARE(info.GetStateFileKey(), abe::CQuickSettingFile::DefaultEncodingKey());
        put(user(), QString::fromLatin1(abe::CQuickSettingFile::kEncodingKeySetting), u"Otherky"_s);
        // The same object returns the new word, so the setting is looked up again and not
        // remembered from the first call.
        QCOMPARE(info.GetStateFileKey(), u"Otherky"_s);

        ScriptedPrompt prompt;
        const QString folder = m_dir->filePath(u"state/"_s);
        abe::CQuickSettingState state;
        state.m_scanUserName = u"KORVA_key00001"_s;
        // Written with the key taken from the settings and read back with the key spelled out, so
        // a match shows that the setting reached the file.
        QVERIFY(abe::CQuickSettingFile(prompt, folder, info.GetStateFileKey()).WriteQuickSettingState(state));
        abe::CQuickSettingState read;
        abe::CQuickSettingFile(prompt, folder, u"Otherky"_s).ReadQuickSettingState(read);
        QCOMPARE(read.m_scanUserName, state.m_scanUserName);
    }

    // The return value separates an absent entry from a stored one: false before the write, true
    // after it, with the bytes handed back unchanged.
    void windowLayoutValues()
    {
        QByteArray v;
        QVERIFY(!m_info.GetProfileBinary(u"WindowPosition_Pane1"_s, v));
        QVERIFY(m_info.WriteProfileBinary(u"WindowPosition_Pane1"_s, QByteArray::fromHex("fa000000c8000000")));
        QVERIFY(m_info.GetProfileBinary(u"WindowPosition_Pane1"_s, v));
        QCOMPARE(v, QByteArray::fromHex("fa000000c8000000"));
    }
};

QTEST_GUILESS_MAIN(TestUserInfo)
#include "TestUserInfo.moc"

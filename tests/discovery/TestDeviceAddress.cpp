/*
 * Checks the text rules for device addresses with tables of input and expected result: which
 * strings count as IPv4 or IPv6, how an accepted address is written for storage, and how a stored
 * one is turned back into editable text. Qt Test runs each check once per row of the table
 * function with the same name plus "_data". The functions under test take and return plain
 * strings, so the rows share no state and their order does not matter.
 */
#include "discovery/DeviceAddress.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestDeviceAddress : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void validity_data();
    void validity();
    void storedForm_data();
    void storedForm();
    void editableForm_data();
    void editableForm();
};

void TestDeviceAddress::validity_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ipv4");
    QTest::addColumn<bool>("ipv6");

    QTest::addRow("ipv4 plain") << u"192.168.1.20"_s << true << false;
    // Leading zeros are accepted up to three digits a part; "0004" below fails on its length
    // although its value would fit.
    QTest::addRow("ipv4 zeros padded") << u"010.001.000.255"_s << true << false;
    QTest::addRow("ipv4 broadcast") << u"127.255.255.255"_s << true << false;
    QTest::addRow("ipv4 part 256") << u"192.168.1.256"_s << false << false;
    QTest::addRow("ipv4 part 300") << u"192.168.1.300"_s << false << false;
    QTest::addRow("ipv4 four digits") << u"1.2.3.0004"_s << false << false;
    QTest::addRow("ipv4 three parts") << u"10.0.1"_s << false << false;
    QTest::addRow("ipv4 five parts") << u"10.0.0.1.5"_s << false << false;
    QTest::addRow("ipv4 empty part") << u"10..0.1"_s << false << false;
    QTest::addRow("ipv4 trailing dot") << u"10.0.0.1."_s << false << false;
    QTest::addRow("ipv4 sign") << u"10.0.0.+1"_s << false << false;
    QTest::addRow("ipv4 space") << u"10.0.0.1 "_s << false << false;
    // U+0661 is the Arabic-Indic digit one. Unicode-aware digit tests accept it, so this row holds
    // the check to ASCII digits.
    QTest::addRow("ipv4 arabic digits") << u"\u0661.2.3.4"_s << false << false;
    QTest::addRow("host name") << u"printer.local"_s << false << false;
    QTest::addRow("empty") << QString() << false << false;

    QTest::addRow("ipv6 full") << u"2001:db8:0:0:0:0:0:1"_s << false << true;
    QTest::addRow("ipv6 compressed") << u"2001:DB8::1"_s << false << true;
    QTest::addRow("ipv6 loopback") << u"::1"_s << false << true;
    QTest::addRow("ipv6 unspecified") << u"::"_s << false << true;
    QTest::addRow("ipv6 trailing ::") << u"fe80::"_s << false << true;
    // A zone after '%' may be a number or an interface name, but it must not be empty or contain a
    // space.
    QTest::addRow("ipv6 zone number") << u"fe80::1%3"_s << false << true;
    QTest::addRow("ipv6 zone name") << u"fe80::1%eth0"_s << false << true;
    QTest::addRow("ipv6 empty zone") << u"fe80::1%"_s << false << false;
    QTest::addRow("ipv6 zone with space") << u"fe80::1%eth 0"_s << false << false;
    QTest::addRow("ipv6 two ::") << u"1::2::3"_s << false << false;
    QTest::addRow("ipv6 :::") << u":::"_s << false << false;
    QTest::addRow("ipv6 five hex digits") << u"12345::1"_s << false << false;
    QTest::addRow("ipv6 not hex") << u"fe80::g"_s << false << false;
    QTest::addRow("ipv6 nine groups") << u"1:2:3:4:5:6:7:8:9"_s << false << false;
    QTest::addRow("ipv6 seven groups no ::") << u"1:2:3:4:5:6:7"_s << false << false;
    // "::" has to stand for at least one group. Eight written groups leave no room for it, while
    // seven, as in the next row, leave exactly one.
    QTest::addRow("ipv6 eight groups and ::") << u"1:2:3:4::5:6:7:8"_s << false << false;
    QTest::addRow("ipv6 seven groups and ::") << u"1:2:3::5:6:7:8"_s << false << true;
    QTest::addRow("ipv6 leading single colon") << u":1::2"_s << false << false;
    QTest::addRow("ipv6 trailing single colon") << u"1::2:"_s << false << false;
    // Brackets belong to the stored form and are not accepted as typed input.
    QTest::addRow("ipv6 in brackets") << u"[::1]"_s << false << false;
    // The mixed notation is legal IPv6 text elsewhere, but here it is rejected.
    QTest::addRow("ipv6 embedded ipv4") << u"::ffff:1.2.3.4"_s << false << false;
}

void TestDeviceAddress::validity()
{
    QFETCH(QString, text);
    QFETCH(bool, ipv4);
    QFETCH(bool, ipv6);
    QCOMPARE(abe::IsValidIPv4Address(text), ipv4);
    QCOMPARE(abe::IsValidIPv6Address(text), ipv6);
    // The combined check must agree with the two separate ones on every row, so it needs no column
    // of its own.
    QCOMPARE(abe::IsValidDeviceAddress(text), ipv4 || ipv6);
}

void TestDeviceAddress::storedForm_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("stored");
    QTest::addRow("ipv4 as typed") << u"192.168.1.20"_s << u"192.168.1.20"_s;
    // Many address parsers read a leading zero as octal, which would turn 010 into 8. The stored
    // form drops the zeros and keeps the decimal value, 10.
    QTest::addRow("ipv4 padded parts in decimal") << u"192.168.001.010"_s << u"192.168.1.10"_s;
    QTest::addRow("ipv4 all zeros") << u"000.00.0.000"_s << u"0.0.0.0"_s;
    // 077 is 63 in octal and must stay 77; 008 is not an octal number at all and must become 8.
    QTest::addRow("ipv4 octal-looking") << u"010.077.008.255"_s << u"10.77.8.255"_s;
    QTest::addRow("ipv6 bracketed") << u"fe80::1%3"_s << u"[fe80::1%3]"_s;
}

void TestDeviceAddress::storedForm()
{
    QFETCH(QString, entered);
    QFETCH(QString, stored);
    QCOMPARE(abe::StoredDeviceAddress(entered), stored);
}

void TestDeviceAddress::editableForm_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("editable");
    QTest::addRow("ipv6 brackets") << u"[fe80::1%3]"_s << u"fe80::1%3"_s;
    // Spaces go both outside and inside the brackets, so trimming once before removing the
    // brackets is not enough.
    QTest::addRow("spaces and brackets") << u" [ ::1 ] "_s << u"::1"_s;
    QTest::addRow("ipv4 untouched") << u"10.0.0.1"_s << u"10.0.0.1"_s;
    // Only the ends are cleaned. The content is not validated, so text that is no address passes
    // through.
    QTest::addRow("inner space kept") << u"[a b]"_s << u"a b"_s;
    QTest::addRow("only brackets") << u"[]"_s << QString();
}

void TestDeviceAddress::editableForm()
{
    QFETCH(QString, stored);
    QFETCH(QString, editable);
    QCOMPARE(abe::EditableDeviceAddress(stored), editable);
}

// These checks need no window system, so a core application without a GUI is enough. The moc
// include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDeviceAddress)
#include "TestDeviceAddress.moc"

/*
 * Checks the address book's input rules from tables of cases: which characters a text may hold,
 * what counts as an email address, port or ID, and what the user is told on a refusal. Qt Test
 * runs each function once per row of the function with the same name plus _data, and a failed
 * comparison ends that row only. The character and email checks return just a verdict. The port,
 * ID and field checks also get a ScriptedPrompt that records messages instead of showing them, so
 * a row covers both the result and the warning. A fresh prompt per row keeps messages of earlier
 * rows out.
 */
#include "common/ScriptedPrompt.h"
#include "model/AdrValidation.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestAdrValidation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void charClasses_data();
    void charClasses();
    void emailAddress_data();
    void emailAddress();
    void port_data();
    void port();
    void idText_data();
    void idText();
    void invalidCharsMessage();
    void fieldRules_data();
    void fieldRules();
};

// Calls IsValidChars with a class number and extra characters that are allowed on top of it. The
// rows show 0 taking printable ASCII, 1 adding the line feed, 2 taking letters, 3 digits, and 4
// letters with digits.
void TestAdrValidation::charClasses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("charClass");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<bool>("valid");
    // Empty text passes even a digits-only class, because the check looks for a character to
    // refuse and finds none. Callers that need a value must test for emptiness themselves.
    QTest::addRow("empty") << QString() << 3 << QString() << true;
    QTest::addRow("printable ascii") << u"Ann Lee, #4 (x)~"_s << 0 << QString() << true;
    QTest::addRow("accented letter fails class 0") << u"Ren\u00e9"_s << 0 << QString() << false;
    QTest::addRow("asian letter fails class 0") << u"\u6771\u4eac"_s << 0 << QString() << false;
    QTest::addRow("accent allowed by extra") << u"Ren\u00e9"_s << 0 << u"\u00e9"_s << true;
    QTest::addRow("tab fails class 0") << u"a\tb"_s << 0 << QString() << false;
    QTest::addRow("line feed fails class 0") << u"a\nb"_s << 0 << QString() << false;
    QTest::addRow("line feed passes class 1") << u"Hello\nWorld"_s << 1 << QString() << true;
    // Class 1 admits the line feed but not the carriage return, so text with Windows line ends
    // fails on its \r.
    QTest::addRow("carriage return fails class 1") << u"a\r\nb"_s << 1 << QString() << false;
    // DEL is 0x7F, one above '~' (0x7E), which the printable row accepts, so the two rows pin the
    // upper end of the range.
    QTest::addRow("DEL fails class 0") << u"a\u007f"_s << 0 << QString() << false;
    QTest::addRow("letters class 2") << u"AbcZ"_s << 2 << QString() << true;
    QTest::addRow("digit fails class 2") << u"Ab1"_s << 2 << QString() << false;
    QTest::addRow("phone digits and symbols") << u"0*1#2:3=4-5"_s << 3 << u"*#:=-"_s << true;
    QTest::addRow("phone plus sign") << u"+4930"_s << 3 << u"*#:=-"_s << false;
    QTest::addRow("phone space") << u"030 1234"_s << 3 << u"*#:=-"_s << false;
    // U+FF11 is a digit to Unicode, and QChar::isDigit would accept it. Class 3 therefore has to
    // compare with ASCII 0 to 9.
    QTest::addRow("fullwidth digit fails class 3") << u"\uff11"_s << 3 << QString() << false;
    QTest::addRow("ipv4 host") << u"192.168.0.10"_s << 4 << u".-:"_s << true;
    QTest::addRow("ipv6 host") << u"fe80::1:ABCD"_s << 4 << u".-:"_s << true;
    QTest::addRow("host with underscore") << u"my_host"_s << 4 << u".-:"_s << false;
    // A class number without a rule lets everything through, even characters that classes 0 to 4
    // refuse.
    QTest::addRow("unknown class accepts all") << u"\u00e9\t\n"_s << 9 << QString() << true;
}

void TestAdrValidation::charClasses()
{
    QFETCH(QString, text);
    QFETCH(int, charClass);
    QFETCH(QString, extra);
    // QTEST compares the result with the "valid" column of the current row, which is why that
    // column is not fetched above.
    QTEST(IsValidChars(text, charClass, extra), "valid");
}

void TestAdrValidation::emailAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addRow("one dot each side") << u"john.doe@example.com"_s << true;
    // An address needs no @. Without one the whole text is held to the rules of a local part, so
    // "johndoe" passes while "a..b" in the last row fails.
    QTest::addRow("letters without at") << u"johndoe"_s << true;
    QTest::addRow("symbols in local part") << u"a!#$%&'*+-/=?^_`{|}~z@x-y.org"_s << true;
    QTest::addRow("empty") << QString() << false;
    // If an @ is present it must be the only one and have text on both sides.
    QTest::addRow("at only") << u"@"_s << false;
    QTest::addRow("begins with at") << u"@example.com"_s << false;
    QTest::addRow("ends with at") << u"john@"_s << false;
    QTest::addRow("two at signs") << u"a@b@c"_s << false;
    QTest::addRow("double dot local") << u"a..b@c.d"_s << false;
    QTest::addRow("double dot domain") << u"a@c..d"_s << false;
    QTest::addRow("local begins with dot") << u".a@c.d"_s << false;
    QTest::addRow("local ends with dot") << u"a.@c.d"_s << false;
    QTest::addRow("domain begins with dot") << u"a@.c"_s << false;
    QTest::addRow("domain ends with dot") << u"a@c."_s << false;
    // The domain takes fewer symbols than the local part: the underscore passes before the @ in
    // the symbols row and fails after it here.
    QTest::addRow("underscore in domain") << u"a@c_d.e"_s << false;
    QTest::addRow("space in local part") << u"a b@c.d"_s << false;
    QTest::addRow("non-ascii letter") << u"j\u00f6rg@x.de"_s << false;
    QTest::addRow("no at, double dot") << u"a..b"_s << false;
}

void TestAdrValidation::emailAddress()
{
    QFETCH(QString, text);
    QTEST(IsValidEmailAddress(text), "valid");
}

// Type 1 accepts 139, 445 and 5000 to 65535. Type 0 accepts 21 and the range from 5000. The rows
// sit on both sides of these limits.
void TestAdrValidation::port_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addRow("smb 139") << 1 << u"139"_s << true;
    QTest::addRow("smb 445") << 1 << u"445"_s << true;
    QTest::addRow("smb 446") << 1 << u"446"_s << false;
    QTest::addRow("smb 21") << 1 << u"21"_s << false;
    QTest::addRow("smb 4999") << 1 << u"4999"_s << false;
    QTest::addRow("smb 5000") << 1 << u"5000"_s << true;
    QTest::addRow("smb 65535") << 1 << u"65535"_s << true;
    QTest::addRow("smb 65536") << 1 << u"65536"_s << false;
    QTest::addRow("ftp 21") << 0 << u"21"_s << true;
    QTest::addRow("ftp 139") << 0 << u"139"_s << false;
    QTest::addRow("ftp 5000") << 0 << u"5000"_s << true;
    QTest::addRow("ftp empty") << 0 << QString() << false;
    // Digits are read up to the first other character, so "21abc" counts as 21 and passes.
    QTest::addRow("ftp leading digits") << 0 << u"21abc"_s << true;
    // The value must be refused as too large before it is narrowed: its low 16 bits are 16383,
    // which lies inside 5000 to 65535 and would pass.
    QTest::addRow("ftp huge") << 0 << u"99999999999999"_s << false;
    QTest::addRow("other type unchecked") << 2 << u"1"_s << true;
}

void TestAdrValidation::port()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    ScriptedPrompt prompt;
    QCOMPARE(CheckPortText(prompt, quint16(type), text), valid);
    if (valid) {
        QVERIFY(prompt.shown.isEmpty());
    } else {
        // Each refusal gives one message whose number depends on the type. Only types 0 and 1 get
        // here, since the row for type 2 is valid.
        QCOMPARE(prompt.ids(), QList<int>{type == 0 ? 61345 : 61344});
        QCOMPARE(prompt.shown.first().buttons, abe::MsgButtons::Ok);
        QCOMPARE(prompt.shown.first().icon, abe::MsgIcon::Warning);
    }
}

// An ID is a whole number from 1 to the given maximum. As 0 lies outside that range, the id column
// can use it to mark a refusal.
void TestAdrValidation::idText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("id"); // 0 = range message
    QTest::addRow("leading zeros") << u"007"_s << 200 << 7;
    QTest::addRow("maximum") << u"200"_s << 200 << 200;
    QTest::addRow("above") << u"201"_s << 200 << 0;
    QTest::addRow("empty") << QString() << 6 << 0;
    QTest::addRow("zero") << u"000"_s << 10 << 0;
    QTest::addRow("negative") << u"-3"_s << 10 << 0;
    // Leading blanks are skipped and reading stops at the first non-digit, so "  12x" gives 12.
    QTest::addRow("blanks and trailing text") << u"  12x"_s << 100 << 12;
}

void TestAdrValidation::idText()
{
    QFETCH(QString, text);
    QFETCH(int, maximum);
    QFETCH(int, id);
    ScriptedPrompt prompt;
    // After a refusal the output must be 0. It starts at 0, so the row passes whether CheckIDText
    // leaves it alone or clears it.
    quint16 out = 0;
    QCOMPARE(CheckIDText(prompt, text, maximum, &out), id != 0);
    QCOMPARE(int(out), id);
    if (id == 0) {
        QCOMPARE(prompt.shown.size(), 1);
        // The whole text is compared because the row's maximum is filled into it: "201" with
        // maximum 200 must name the range 1 to 200.
        QCOMPARE(
            prompt.shown.first().text,
            u"The value of ID is illegal.\nPlease specify the number within the range from 1 to %1."_s.arg(maximum));
        QCOMPARE(prompt.shown.first().buttons, abe::MsgButtons::Ok);
        QCOMPARE(prompt.shown.first().icon, abe::MsgIcon::Warning);
    } else {
        QVERIFY(prompt.shown.isEmpty());
    }
}

void TestAdrValidation::invalidCharsMessage()
{
    ScriptedPrompt prompt;
    // The two string numbers are merged into one text, which names the field and lists the
    // characters it takes.
    ShowInvalidCharsMessage(prompt, 61219, 61341);
    QCOMPARE(prompt.shown.size(), 1);
    QCOMPARE(prompt.shown.first().text, u"Invalid characters in Phone Number.\nYou can only use numeric "
                                        u"characters(0-9) and symbols(* # : = -)."_s);
    QCOMPARE(prompt.shown.first().buttons, abe::MsgButtons::Ok);
    QCOMPARE(prompt.shown.first().icon, abe::MsgIcon::Warning);
}

// Ties each field to its character rule and its wording. A refused row expects the field's label
// followed by the sentence on permitted characters.
void TestAdrValidation::fieldRules_data()
{
    QTest::addColumn<AdrField>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty = valid
    const QString printable = u"You can only use alphanumeric(a-z A-Z 0-9) characters and symbols."_s;
    QTest::addRow("fax name ok") << AdrField::AioFaxName << u"Ann"_s << QString();
    QTest::addRow("fax name accent") << AdrField::AioFaxName << u"Zo\u00eb"_s
                                     << u"Invalid characters in Name.\n"_s + printable;
    QTest::addRow("fax number plus") << AdrField::AioFaxNumber << u"+1"_s
                                     << u"Invalid characters in Phone Number.\nYou can only use numeric "
                                        u"characters(0-9) and symbols(* # : = -)."_s;
    QTest::addRow("pc fax number ok") << AdrField::PcFaxNumber << u"0#1*2"_s << QString();
    // Each character here is permitted and only the double dot is refused, so the "Invalid
    // characters" message also reports a malformed address.
    QTest::addRow("email address") << AdrField::AioEmailAddress << u"a..b@c"_s
                                   << u"Invalid characters in EMail Address.\nYou can only use alphanumeric "
                                      u"characters(a-z A-Z 0-9) and symbols(@ . ! # $ % & ' * + - / = ? ^ _ ` { | } "
                                      u"~)."_s;
    QTest::addRow("server host") << AdrField::AioServerHost << u"a_b"_s
                                 << u"Invalid characters in Server Name / IP Address.\nYou can only use "
                                    u"alphanumeric characters and symbols(- . :)."_s;
    QTest::addRow("login password") << AdrField::AioServerLoginPassword << u"p\u00e4ss"_s
                                    << u"Invalid characters in Login Password.\n"_s + printable;
    QTest::addRow("group name") << AdrField::GroupName << u"\u00c5"_s
                                << u"Invalid characters in Group Name.\n"_s + printable;
    // A line feed is accepted in the body but refused in the subject by the next row, so the two
    // fields need different character classes.
    QTest::addRow("body with line break") << AdrField::EmailBody << u"Hi\nthere"_s << QString();
    QTest::addRow("subject with line break")
        << AdrField::EmailSubject << u"Hi\nthere"_s << u"Invalid characters in Subject Line.\n"_s + printable;
    QTest::addRow("wizard share name") << AdrField::WizardShareName << u"Sc\u00e4n"_s
                                       << u"Invalid characters in Share Name.\n"_s + printable;
}

void TestAdrValidation::fieldRules()
{
    QFETCH(AdrField, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    ScriptedPrompt prompt;
    // An empty message column stands for a valid text, so it gives both the expected result and
    // the branch below.
    QCOMPARE(CheckField(prompt, field, text), message.isEmpty());
    if (message.isEmpty()) {
        QVERIFY(prompt.shown.isEmpty());
    } else {
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(prompt.shown.first().text, message);
        QCOMPARE(prompt.shown.first().icon, abe::MsgIcon::Warning);
    }
}

// Starts the tests with a QCoreApplication and no display, which is enough because the prompt is
// scripted. The .moc include after it is needed as the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestAdrValidation)
#include "TestAdrValidation.moc"

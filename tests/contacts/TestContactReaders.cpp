// The Qt-free readers: text decoding, vCard 2.1/3.0/4.0 and the contact-program CSV exports.
#include "contacts/ContactCsv.h"
#include "contacts/ContactText.h"
#include "contacts/VCardReader.h"

#include <QTest>

using namespace abe::contacts;

// Drives the contact readers with literal input and checks the decoded fields, problem codes and
// line numbers that come back. Raw bytes go through DecodeText, card text through VCardReader by
// way of readCards, and table text through CsvCursor, whose header record feeds GuessMapping
// before RowToContact turns later records into contacts. Each test builds its own input, so no
// state passes between them. The metatype declarations let these enums be stored in Qt Test data
// columns and fetched again.
Q_DECLARE_METATYPE(abe::contacts::TextEncoding)
Q_DECLARE_METATYPE(abe::contacts::TextError)
Q_DECLARE_METATYPE(abe::contacts::CsvFormat)

namespace {

// Collects cards until Next returns false. A card with a problem still arrives as a Contact, which
// is how badCards can look at its problem field.
std::vector<Contact> readCards(const std::string& text)
{
    std::vector<Contact> cards;
    VCardReader reader(text);
    // One Contact serves every call, so the tests rely on Next replacing what the previous card
    // left. In badCards, a first card with MissingEnd must be followed by a second one with None.
    Contact c;
    while (reader.Next(c))
        cards.push_back(c);
    return cards;
}

// Converts from UTF-8 so that QCOMPARE gets a QString on both sides, as it needs matching types,
// and prints readable text on a mismatch.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Writes a byte order mark, then two bytes per QChar. The euro sign U+20AC becomes AC 20 in little
// endian and 20 AC in big endian.
QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (const QChar c : text) {
        const char hi = char(c.unicode() >> 8);
        const char lo = char(c.unicode() & 0xFF);
        out.append(bigEndian ? hi : lo);
        out.append(bigEndian ? lo : hi);
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name without that ending, which then runs once per row, so the two names
// must stay paired.
class TestContactReaders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<TextError>("error");
        QTest::addColumn<QString>("text");
        const QString muller = QStringLiteral("FN:M\u00fcller \u20ac");
        QTest::newRow("utf-8") << muller.toUtf8() << TextEncoding::Utf8 << TextError::None << muller;
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF") + muller.toUtf8() << TextEncoding::Utf8Bom
                                   << TextError::None << muller;
        QTest::newRow("utf-16 le") << utf16(muller, false) << TextEncoding::Utf16Le << TextError::None << muller;
        QTest::newRow("utf-16 be") << utf16(muller, true) << TextEncoding::Utf16Be << TextError::None << muller;
        // 0xFC and 0x80 are not UTF-8: the bytes are Windows-1252 ("ü", "€").
        QTest::newRow("windows-1252") << QByteArray("FN:M\xFCller \x80") << TextEncoding::Windows1252
                                      << TextError::None << muller;
        // C0 AF would be a two-byte spelling of U+002F, which needs only one byte. UTF-8 forbids
        // such forms, so the decoder has to fall back to Windows-1252 and yield two characters.
        QTest::newRow("overlong utf-8 is 1252") << QByteArray("\xC0\xAF") << TextEncoding::Windows1252
                                                << TextError::None << QStringLiteral("\u00c0\u00af");
        // The length is given because QByteArray would otherwise stop at the first NUL and the
        // decoder would never see one.
        QTest::newRow("nul bytes") << QByteArray("BEGIN:VCARD\0\0FN:x", 18) << TextEncoding::Utf8
                                   << TextError::NulBytes << QString();
        // Cutting off the two mark bytes leaves ASCII letters with a zero high byte, such as 46 00
        // for F. The expected result is NulBytes, not a guess at UTF-16.
        QTest::newRow("utf-16 without bom") << utf16(muller, false).mid(2) << TextEncoding::Utf8
                                            << TextError::NulBytes << QString();
        QTest::newRow("empty") << QByteArray() << TextEncoding::Utf8 << TextError::Empty << QString();
        QTest::newRow("bom only") << QByteArray("\xFF\xFE") << TextEncoding::Utf16Le << TextError::Empty
                                  << QString();
    }
    void decoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TextEncoding, encoding);
        QFETCH(TextError, error);
        QFETCH(QString, text);
        // The view is built with an explicit size, so NUL bytes inside the array reach DecodeText.
        const DecodedText d = DecodeText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QCOMPARE(d.error, error);
        // For rows that expect an error only the error code is compared. Their encoding and text
        // columns are placeholders that no check reads.
        if (error == TextError::None) {
            QCOMPARE(d.encoding, encoding);
            QCOMPARE(q(d.utf8), text);
            QVERIFY(IsValidUtf8(d.utf8));
        }
    }

    // The properties of each version, as the programs that write them spell them.
    void versions()
    {
        // The 2.1 card mixes two charsets: =FC is one ISO-8859-1 byte for ü, while =C3=BC is the
        // same letter in UTF-8. The = at the end of a line is a soft break, so "M=C3=BC=" and
        // "ller" join to Müller. The folded photo ends at a blank line, and a whole card is nested
        // under AGENT.
        const std::string v21 = "BEGIN:VCARD\r\nVERSION:2.1\r\n"
                                "N;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J=FCrgen\r\n"
                                "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen M=C3=BC=\r\nller\r\n"
                                "TEL;WORK;FAX:+49 30 1234\r\nTEL;CELL;PREF:0171 555\r\n"
                                "NOTE:C:\\temp\r\n"
                                "PHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n    /9j/4AAQSkZJRgABAQ\r\n    AAAQABAAD\r\n\r\n"
                                "AGENT:\r\nBEGIN:VCARD\r\nVERSION:2.1\r\nFN:The Agent\r\nTEL:999\r\nEND:VCARD\r\n"
                                "EMAIL;INTERNET:j@example.org\r\nEND:VCARD\r\n";
        const std::vector<Contact> c21 = readCards(v21);
        // QCOMPARE leaves the test function on failure, so this size check must come before the
        // c21[0] accesses below.
        QCOMPARE(c21.size(), std::size_t(1));
        QCOMPARE(c21[0].problem, ReadProblem::None);
        QCOMPARE(q(c21[0].familyName), QStringLiteral("M\u00fcller"));
        QCOMPARE(q(c21[0].formattedName), QStringLiteral("J\u00fcrgen M\u00fcller"));
        // Two phones, not three: the 999 inside the AGENT card must not leak into the outer
        // contact.
        QCOMPARE(c21[0].phones.size(), std::size_t(2));
        QVERIFY(c21[0].phones[0].fax && c21[0].phones[0].place == Place::Work);
        QVERIFY(c21[0].phones[1].mobile && c21[0].phones[1].preferred);
        QCOMPARE(q(c21[0].note), QStringLiteral("C:\\temp")); // 2.1 has no backslash escapes
        QCOMPARE(c21[0].emails.size(), std::size_t(1));       // read after the nested card

        // In 3.0 a backslash protects separators: "ACME\; Inc.;Sales" has two parts, "ACME; Inc."
        // and "Sales", which the reader joins with a comma and a space. The item1. prefix must not
        // hide the TEL property, and the unknown X- property must not raise a problem.
        const std::string v30 = "BEGIN:VCARD\nVERSION:3.0\nFN:Doe\\, Jane\nN:Doe;Jane;;;\n"
                                "ORG:ACME\\; Inc.;Sales\nitem1.TEL;type=WORK;type=FAX:030 1234\n"
                                "item1.X-ABLabel:fax\nNOTE:one\\ntwo\\\\\nCATEGORIES:Friends,Work\\,Team\n"
                                "X-UNKNOWN;FOO=bar:baz\nEND:VCARD\n";
        const std::vector<Contact> c30 = readCards(v30);
        QCOMPARE(c30.size(), std::size_t(1));
        QCOMPARE(q(c30[0].formattedName), QStringLiteral("Doe, Jane"));
        QCOMPARE(q(c30[0].organization), QStringLiteral("ACME; Inc., Sales"));
        QVERIFY(c30[0].phones.at(0).fax);
        // "one\ntwo\\" in the card holds two escapes: the first becomes a line break, the second a
        // single backslash.
        QCOMPARE(q(c30[0].note), QStringLiteral("one\ntwo\\"));
        QCOMPARE(c30[0].categories, (std::vector<std::string>{"Friends", "Work,Team"}));

        // Unfolding removes the line break and exactly one space, so the second space before Berg
        // survives as the word gap. The quoted TYPE holds two values in one parameter.
        const std::string v40 = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Anna\r\n  Berg\r\n"
                                "TEL;VALUE=uri;TYPE=\"work,fax\":tel:+1-555-0100;ext=7\r\n"
                                "EMAIL;TYPE=home:a@example.org\r\nEMAIL;PREF=1:mailto:anna@example.org\r\nEND:VCARD\r\n";
        const std::vector<Contact> c40 = readCards(v40);
        QCOMPARE(c40.size(), std::size_t(1));
        QCOMPARE(q(c40[0].formattedName), QStringLiteral("Anna Berg"));
        // The tel: scheme and the ;ext=7 parameter are both stripped, leaving just the number.
        QCOMPARE(q(c40[0].phones.at(0).number), QStringLiteral("+1-555-0100"));
        QVERIFY(c40[0].phones.at(0).fax);
        QCOMPARE(q(c40[0].emails.at(1).address), QStringLiteral("anna@example.org"));
        QVERIFY(c40[0].emails.at(1).preferred);
    }

    void badCards_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("cards");
        // Zero-based index of the one card expected to have a problem, or -1 when there is none.
        QTest::addColumn<int>("problemCard");
        QTest::addColumn<ReadProblem>("problem");
        QTest::addColumn<QString>("detail");
        QTest::newRow("missing end at the end")
            << QByteArray("BEGIN:VCARD\nFN:A\nEND:VCARD\nBEGIN:VCARD\nFN:B\n") << 2 << 1 << ReadProblem::MissingEnd
            << QString();
        // A BEGIN that does not follow AGENT closes the open card with MissingEnd and starts a new
        // one, so the second card is still read in full.
        QTest::newRow("missing end before the next card")
            << QByteArray("BEGIN:VCARD\nFN:A\nBEGIN:VCARD\nFN:B\nEND:VCARD\n") << 2 << 0 << ReadProblem::MissingEnd
            << QString();
        QTest::newRow("unknown encoding")
            << QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN;ENCODING=X-UUENCODE:abc\nEND:VCARD\n") << 1 << 0
            << ReadProblem::UnknownEncoding << QStringLiteral("X-UUENCODE");
        QTest::newRow("unknown charset")
            << QByteArray("BEGIN:VCARD\nVERSION:2.1\nN;CHARSET=KOI8-R;ENCODING=QUOTED-PRINTABLE:=F0=C5\nEND:VCARD\n")
            << 1 << 0 << ReadProblem::UnknownCharset << QStringLiteral("KOI8-R");
        QTest::newRow("no card at all") << QByteArray("FN:A\nTEL:1\n") << 0 << -1 << ReadProblem::None << QString();
    }
    void badCards()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, cards);
        QFETCH(int, problemCard);
        QFETCH(ReadProblem, problem);
        QFETCH(QString, detail);
        const std::vector<Contact> read = readCards(text.toStdString());
        QCOMPARE(int(read.size()), cards);
        // Cards other than problemCard must report None, which shows that one bad card does not
        // spoil its neighbours.
        for (int i = 0; i < cards; ++i) {
            QCOMPARE(read[std::size_t(i)].problem, i == problemCard ? problem : ReadProblem::None);
            QVERIFY(read[std::size_t(i)].line > 0);
        }
        // Without this guard, -1 would turn into a huge index when cast to size_t.
        if (problemCard >= 0)
            QCOMPARE(q(read[std::size_t(problemCard)].problemDetail), detail);
    }

    void hugeLine()
    {
        // A 1 MB folded note and a 1 MB name: read whole, without a crash.
        std::string text = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + std::string(1 << 20, 'n') + "\r\nNOTE:";
        // 1048576 / 74 gives 14169 pieces, or 1048506 characters. The space after each line break
        // marks the next line as a continuation, and the last one is followed by "end".
        for (int i = 0; i < (1 << 20) / 74; ++i)
            text += std::string(74, 'x') + "\r\n ";
        text += "end\r\nEND:VCARD\r\n";
        const std::vector<Contact> cards = readCards(text);
        QCOMPARE(cards.size(), std::size_t(1));
        QCOMPARE(cards[0].formattedName.size(), std::size_t(1 << 20));
        // A lower bound: the pieces and "end" give 1048509 characters, above the limit of 1048476,
        // so losing even two pieces would fail.
        QVERIFY(cards[0].note.size() > (1u << 20) - 100);
    }

    // The header rows of the exports as the programs write them.
    void headers_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<CsvFormat>("format");
        // Columns count from zero and fields are the numeric values of the mapping's field enum,
        // so renumbering that enum breaks these strings. Columns left out of a list, such as Title
        // in the first row, are not checked.
        QTest::addColumn<QString>("expect"); // column=field pairs that must be guessed
        QTest::newRow("outlook")
            << QStringLiteral("Title,First Name,Middle Name,Last Name,Suffix,Company,Business Fax,Business Phone,"
                              "Home Fax,Mobile Phone,Other Fax,E-mail Address,E-mail Display Name,Notes,Categories")
            << CsvFormat::Outlook << QStringLiteral("1=2,3=4,5=7,6=8,8=9,9=13,10=10,11=15,12=0,13=16,14=17");
        QTest::newRow("outlook german")
            << QStringLiteral("Anrede;Vorname;Weitere Vornamen;Nachname;Firma;Fax gesch\u00e4ftlich;Fax privat;"
                              "E-Mail-Adresse;E-Mail 2: Adresse;Notizen")
            << CsvFormat::Outlook << QStringLiteral("1=2,3=4,4=7,5=8,6=9,7=15,8=15,9=16");
        // The type columns 4 and 6 are expected as 0, while the phone value in column 7 maps to
        // 18. The kind of phone is settled per row, as googleTypedPhones shows.
        QTest::newRow("google")
            << QStringLiteral("Name,Given Name,Family Name,Group Membership,E-mail 1 - Type,E-mail 1 - Value,"
                              "Phone 1 - Type,Phone 1 - Value,Organization 1 - Name")
            << CsvFormat::Google << QStringLiteral("0=1,1=2,2=4,3=17,4=0,5=15,6=0,7=18,8=7");
        QTest::newRow("google 2023")
            << QStringLiteral("First Name,Middle Name,Last Name,Organization Name,Labels,E-mail 1 - Label,"
                              "E-mail 1 - Value,Phone 1 - Label,Phone 1 - Value")
            << CsvFormat::Google << QStringLiteral("3=7,4=17,6=15,8=18");
        QTest::newRow("thunderbird")
            << QStringLiteral("First Name,Last Name,Display Name,Nickname,Primary Email,Secondary Email,"
                              "Screen Name,Work Phone,Home Phone,Fax Number,Pager Number,Mobile Number,Organization,Notes")
            << CsvFormat::Thunderbird << QStringLiteral("2=1,4=15,5=15,7=11,9=8,11=13,12=7,13=16");
        QTest::newRow("thunderbird german")
            << QStringLiteral("Vorname,Nachname,Anzeigename,Spitzname,Prim\u00e4re E-Mail-Adresse,"
                              "Sekund\u00e4re E-Mail-Adresse,Fax-Nummer,Organisation,Notizen")
            << CsvFormat::Thunderbird << QStringLiteral("2=1,4=15,6=8,7=7");
        // Mapping does not depend on knowing the program: the format is Unknown, yet all three
        // columns are still guessed.
        QTest::newRow("other program") << QStringLiteral("Name,Fax,Email") << CsvFormat::Unknown
                                       << QStringLiteral("0=1,1=8,2=15");
    }
    void headers()
    {
        QFETCH(QString, header);
        QFETCH(CsvFormat, format);
        QFETCH(QString, expect);
        const std::string text = header.toStdString() + "\n";
        // The separator comes from the text itself, since the German Outlook header uses
        // semicolons and the others commas.
        CsvCursor cursor(text, DetectSeparator(text));
        CsvRecord row;
        QVERIFY(cursor.Next(row));
        QCOMPARE(RecognizeFormat(row.fields), format);
        const CsvMapping mapping = GuessMapping(row.fields);
        for (const QString& pair : expect.split(u',')) {
            const int column = pair.section(u'=', 0, 0).toInt();
            const int field = pair.section(u'=', 1, 1).toInt();
            // The pair is the failure message, so a broken row names the column that was guessed
            // wrongly.
            QVERIFY2(int(mapping.at(std::size_t(column)).field) == field, qPrintable(pair));
        }
    }

    void csvRows()
    {
        const std::string text = "Display Name;Fax Number;Notes\r\n"
                                 "\"Doe; Jane\";\"030 1\";\"say \"\"hi\"\"\nnext line\"\r\n"
                                 "\r\n"
                                 "Short;0302\r\n"
                                 "Long;0303;note;extra\r\n"
                                 "Trailing empties;0304;;;\r\n"
                                 "Open;\"0305;never closed\n";
        CsvCursor cursor(text, DetectSeparator(text));
        CsvRecord header;
        QVERIFY(cursor.Next(header));
        const CsvMapping mapping = GuessMapping(header.fields);
        std::vector<Contact> rows;
        CsvRecord row;
        while (cursor.Next(row)) {
            // A fresh Contact per row keeps phones or notes of one record out of the next.
            Contact c;
            RowToContact(row, mapping, header.fields.size(), c);
            rows.push_back(c);
        }
        QCOMPARE(rows.size(), std::size_t(5)); // the blank line is no record
        QCOMPARE(q(rows[0].formattedName), QStringLiteral("Doe; Jane"));
        QCOMPARE(q(rows[0].note), QStringLiteral("say \"hi\"\nnext line"));
        QCOMPARE(rows[1].line, std::size_t(5)); // the quoted line break counts
        QCOMPARE(rows[1].problem, ReadProblem::None);
        QCOMPARE(q(rows[1].phones.at(0).number), QStringLiteral("0302"));
        // The header has three fields and this row four, the last one not empty. The row after it
        // has five, but its surplus fields are empty and therefore raise no problem. A row with
        // too few fields is accepted as well.
        QCOMPARE(rows[2].problem, ReadProblem::TooManyFields);
        QCOMPARE(rows[3].problem, ReadProblem::None);
        // The unclosed record is still delivered as a row, carrying its problem, instead of being
        // dropped.
        QCOMPARE(rows[4].problem, ReadProblem::UnclosedQuote);
    }

    void googleTypedPhones()
    {
        const std::string text = "Name,Phone 1 - Type,Phone 1 - Value,Phone 2 - Type,Phone 2 - Value\n"
                                 "Jo,Mobile,0171 1,* Work Fax,030 1 ::: 030 2\n";
        CsvCursor cursor(text, ',');
        CsvRecord header;
        CsvRecord row;
        // The two calls must run in this order, header first, and && keeps that order.
        QVERIFY(cursor.Next(header) && cursor.Next(row));
        Contact c;
        RowToContact(row, GuessMapping(header.fields), header.fields.size(), c);
        // Two value columns give three phones because " ::: " separates several numbers within one
        // cell.
        QCOMPARE(c.phones.size(), std::size_t(3));
        QVERIFY(c.phones[0].mobile && !c.phones[0].fax);
        // The leading * in "* Work Fax" marks the phone as preferred, and the rest of the label
        // sets both the fax flag and the place.
        QVERIFY(c.phones[1].fax && c.phones[1].preferred && c.phones[1].place == Place::Work);
        QCOMPARE(q(c.phones[2].number), QStringLiteral("030 2"));
    }
};

// Runs the tests without creating an application object, as nothing here needs an event loop. The
// moc include after it is required because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestContactReaders)
#include "TestContactReaders.moc"

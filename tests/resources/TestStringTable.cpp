/*
 * Checks the program's string table from two sides. The raw data is included a second time here,
 * so that order, uniqueness and encoding can be tested entry by entry and compared with what
 * abe::Str returns. The remaining tests go through the public functions alone and pin chosen
 * texts, single fields of a string and the filling of placeholders. Changing one of the quoted
 * texts in the table therefore means changing its row here too.
 */
#include "resources/StringTable.h"

#include <QStringDecoder>
#include <QTest>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// The members must keep this order and these types, because the included rows initialise them by
// position.
struct Entry
{
    int id;
    const char* text;
};

// The table as compiled into the program, read directly so that its order can be checked.
constexpr Entry kTable[] = {
#include "resources/StringTableData.inc"
};

} // namespace

class TestStringTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableIsSortedAndUnique()
    {
        // Starts at the second entry and compares each with the one before it. The strict < makes
        // a repeated number fail as well as a wrong order.
        for (auto it = std::begin(kTable) + 1; it != std::end(kTable); ++it)
            QVERIFY2(std::prev(it)->id < it->id, qPrintable(u"id %1 out of order"_s.arg(it->id)));
    }

    void everyEntryIsFoundAndValidUtf8()
    {
        for (const Entry& e : kTable) {
            QVERIFY(abe::HasStr(e.id));
            // A new decoder per entry, so that an error or an unfinished sequence in one text
            // can't affect the next.
            QStringDecoder decoder(QStringDecoder::Utf8);
            const QString text = decoder(QByteArrayView(e.text));
            QVERIFY2(!decoder.hasError(), qPrintable(QString::number(e.id)));
            QCOMPARE(abe::Str(e.id), text);
        }
    }

    void lookup_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addRow("caption") << 57344 << u"Address Book Editor"_s;
        // The doubled backslash is C++ escaping, so the string holds a single one.
        QTest::addRow("registry key keeps its backslash") << 61210 << u"KORVA_P2\\ZP-DN41"_s;
        QTest::addRow("line breaks") << 123 << u"Fill in\n\n"_s;
        QTest::addRow("value name") << 61212 << u"ColumnData"_s;
        QTest::addRow("three blanks") << 61351 << u"   "_s;
        // A menu text is found by menu and item together: item 32777 has its shortcut in menu 128
        // but reads plain "Save All" in menu 138.
        QTest::addRow("main menu item") << abe::MenuTextId(128, 32777) << u"Save &All\tCtrl+S"_s;
        QTest::addRow("main menu popup") << abe::MenuTextId(128, 1) << u"&File"_s;
        QTest::addRow("drop-down menu item") << abe::MenuTextId(138, 32777) << u"Save All"_s;
        QTest::addRow("unknown number") << 65000 << QString();
        QTest::addRow("negative") << -1 << QString();
    }

    void lookup()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QCOMPARE(abe::Str(id), text);
        // Relies on null and empty being different: an unknown number has a null text in its row,
        // and HasStr must then be false.
        QCOMPARE(abe::HasStr(id), !text.isNull());
    }

    void fields_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addRow("tooltip of Save All") << 32777 << 1 << u"Save All"_s;
        QTest::addRow("empty status prompt") << 32777 << 0 << QString();
        QTest::addRow("application title") << 128 << 0 << u"Address Book Editor"_s;
        // Fields count from 0. An index beyond the last one gives an empty text, just as an
        // unknown string does.
        QTest::addRow("field past the end") << 57634 << 2 << QString();
        QTest::addRow("unknown string") << 65000 << 1 << QString();
    }

    void fields()
    {
        QFETCH(int, id);
        QFETCH(int, field);
        QFETCH(QString, text);
        QCOMPARE(abe::StrField(id, field), text);
    }

    void format_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("text");
        QTest::addRow("string") << 61280 << QStringList{u"Alice"_s} << u"Copy - Alice"_s;
        QTest::addRow("number then string") << 61281 << QStringList{u"3"_s, u"Bob"_s} << u"Copy (3) - Bob"_s;
        // The placeholder has a width of three, so "7" becomes "007". The next row shows that it
        // is a minimum: "1234" is not cut.
        QTest::addRow("zero-padded width") << 61236 << QStringList{u"7"_s, u"Ann"_s} << u"Speed Dial - 007 : Ann"_s;
        QTest::addRow("value wider than width")
            << 61236 << QStringList{u"1234"_s, u"X"_s} << u"Speed Dial - 1234 : X"_s;
        // The sign counts towards the width and stays in front of the zeros, so "-5" becomes "-05"
        // and not "0-5".
        QTest::addRow("zero padding after the sign")
            << 61238 << QStringList{u"-5"_s, u"G"_s} << u"Group Dial - -05 : G"_s;
        QTest::addRow("two numbers") << 61342 << QStringList{u"1"_s, u"200"_s}
                                     << u"Please specify the number within the range from 1 to 200."_s;
        QTest::addRow("missing argument is empty") << 61281 << QStringList{u"2"_s} << u"Copy (2) - "_s;
        // Inserted values are not scanned again, so a name that contains %s or %d appears as typed
        // and uses up no argument.
        QTest::addRow("argument with a percent sign is not expanded")
            << 61280 << QStringList{u"%s%d"_s} << u"Copy - %s%d"_s;
        QTest::addRow("no placeholder") << 61314 << QStringList{u"x"_s} << u"Cannot read the file."_s;
        QTest::addRow("unknown string") << 65000 << QStringList{u"x"_s} << QString();
    }

    void format()
    {
        QFETCH(int, id);
        QFETCH(QStringList, args);
        QFETCH(QString, text);
        QCOMPARE(abe::FormatStr(id, args), text);
    }
};

QTEST_GUILESS_MAIN(TestStringTable)
#include "TestStringTable.moc"

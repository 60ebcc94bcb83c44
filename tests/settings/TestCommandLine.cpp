/*
 * Runs each argument list through CABECommandLineInfo::ParseCommandLine and compares the fields it
 * leaves behind. parse_data() supplies the rows and parse() handles each on a fresh object, so
 * nothing carries over between them. Two file results are checked side by side: m_strFileName
 * takes the first plain parameter even when that is a network address, while PcFaxFile() leaves
 * the address out.
 */
#include "settings/CABECommandLineInfo.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QStringList>("args");
        // -1 means no connection switch was recognised, 0 is USB and 1 is network.
        QTest::addColumn<int>("connectType");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("frameworkFile"); // what the framework's parser takes
        QTest::addColumn<QString>("pcFaxFile");

        QTest::addRow("nothing") << QStringList{} << -1 << QString() << QString() << QString();
        QTest::addRow("/NET address") << QStringList{u"/NET"_s, u"192.168.1.20"_s} << 1 << u"192.168.1.20"_s
                                      << u"192.168.1.20"_s << QString();
        QTest::addRow("-USB file.sad") << QStringList{u"-USB"_s, u"file.sad"_s} << 0 << QString() << u"file.sad"_s
                                       << u"file.sad"_s;
        // Case matters: /net is dropped as an unknown switch, so the address behind it is just a
        // plain parameter and ends up as the file.
        QTest::addRow("/net is not recognised")
            << QStringList{u"/net"_s, u"10.0.0.1"_s} << -1 << QString() << u"10.0.0.1"_s << u"10.0.0.1"_s;
        QTest::addRow("-Usb is not recognised") << QStringList{u"-Usb"_s} << -1 << QString() << QString() << QString();
        QTest::addRow("/NET without address") << QStringList{u"/NET"_s} << 1 << QString() << QString() << QString();
        QTest::addRow("-NET address then file") << QStringList{u"-NET"_s, u"[fe80::1]"_s, u"book.sad"_s} << 1
                                                << u"[fe80::1]"_s << u"[fe80::1]"_s << u"book.sad"_s;
        QTest::addRow("file before /NET address") << QStringList{u"book.sad"_s, u"/NET"_s, u"10.0.0.9"_s} << 1
                                                  << u"10.0.0.9"_s << u"book.sad"_s << u"book.sad"_s;
        // The wait for an address outlasts another switch: -X is skipped and the next plain
        // parameter still becomes the address.
        QTest::addRow("switch after NET is no address")
            << QStringList{u"/NET"_s, u"-X"_s, u"10.0.0.9"_s} << 1 << u"10.0.0.9"_s << u"10.0.0.9"_s << QString();
        QTest::addRow("last connection switch wins")
            << QStringList{u"-USB"_s, u"/NET"_s, u"1.2.3.4"_s} << 1 << u"1.2.3.4"_s << u"1.2.3.4"_s << QString();
        QTest::addRow("absolute path is a file")
            << QStringList{u"/home/u/book.sad"_s} << -1 << QString() << u"/home/u/book.sad"_s << u"/home/u/book.sad"_s;
        // This row needs /tmp to exist on the test machine; /Embedding below has the same shape
        // and is dropped as a switch.
        QTest::addRow("existing top-level path is a file")
            << QStringList{u"-USB"_s, u"/tmp"_s} << 0 << QString() << u"/tmp"_s << u"/tmp"_s;
        QTest::addRow("second plain parameter ignored")
            << QStringList{u"a.sad"_s, u"b.sad"_s} << -1 << QString() << u"a.sad"_s << u"a.sad"_s;
        QTest::addRow("unknown switch ignored")
            << QStringList{u"/Embedding"_s, u"a.sad"_s} << -1 << QString() << u"a.sad"_s << u"a.sad"_s;
    }

    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(int, connectType);
        QFETCH(QString, address);
        QFETCH(QString, frameworkFile);
        QFETCH(QString, pcFaxFile);

        CABECommandLineInfo info;
        info.ParseCommandLine(args);
        QCOMPARE(info.m_nConnectType, connectType);
        QCOMPARE(info.m_strAddress, address);
        QCOMPARE(info.m_strFileName, frameworkFile);
        // An address taken as the framework's file selects FileOpen too, even where PcFaxFile() is
        // empty.
        QCOMPARE(info.m_nShellCommand,
                 frameworkFile.isEmpty() ? CABECommandLineInfo::FileNew : CABECommandLineInfo::FileOpen);
        QCOMPARE(info.PcFaxFile(), pcFaxFile);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"

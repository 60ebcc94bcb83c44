// The device search over a scripted discovery module: which library calls it makes, in which
// order, and how results, the end and a cancel reach the receiver.
#include "discovery/CDeviceSearchThread.h"
#include "discovery/CExodus.h"

#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

// Records what the search reports and gives the test an event loop to wait in. The fields have no
// lock, so the callbacks and the test must run in the same thread.
class Receiver : public QObject, public IDeviceSearchReceiver
{
public:
    // Optional hook, run after the result is recorded and before the callback returns to the
    // search.
    std::function<void(int, const _SEARCHRESULT&)> onFound;
    void OnDeviceFound(int index, const _SEARCHRESULT& result) override
    {
        indexes.append(index);
        results.append(result);
        if (onFound)
            onFound(index, result);
    }
    void OnSearchFinished() override
    {
        ++finished;
        loop.quit();
    }
    // The finished count is tested first because a quit sent before exec is lost, and the loop
    // would then run until the timer. After a timeout the count is still 0 and the result is
    // false.
    bool WaitFinished(int ms = 10000)
    {
        if (finished == 0) {
            QTimer::singleShot(ms, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return finished > 0;
    }
    QList<int> indexes;
    QList<_SEARCHRESULT> results;
    // A count and not a flag, so a test can require that the end is reported exactly once.
    int finished = 0;
    QEventLoop loop;
};

} // namespace

class TestDeviceSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void noModuleFindsNothing();
    void moduleLackingAnEntryPointIsSkipped();
    void failedInitMeansNoSearch();
    void ipv4SubnetCalls();
    void ipv6SubnetSkipsIPv4Pass();
    void ipv6FailedFindSkipsSecond();
    void findTimeIsAQuarter_data();
    void findTimeIsAQuarter();
    void duplicatesReportedOnce();
    void deviceThatCannotBeOpenedIsSkipped();
    void cancelBeforeNextLibraryCall();
    void cancelBeforeTheSearchStarts();
    void paddedSubnetSearchedInDecimal();
    void workerWaitsForEachHandoff();
    void stopEndsSearchSilently();
    void startIgnoredWhileRunning();

private:
    QStringList Log() const;
    CDeviceSearchThread::Settings Settings(const QString& subnet, int seconds = 4) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_log;
    // Holds a single library, the complete fake module.
    QString m_fullFolder;
};

// Qt Test calls this before each test function and each data row. The new folder means that every
// log starts empty and no library from an earlier test is found.
void TestDeviceSearch::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_log = m_dir->filePath(u"calls.log"_s);
    qputenv("FAKEPSW_LOG", QFile::encodeName(m_log));
    m_fullFolder = m_dir->filePath(u"full"_s);
    QVERIFY(QDir().mkpath(m_fullFolder));
    // FAKEPSW_FULL is a path that the build passes in. The module is copied because the search is
    // given a folder to look in, not a file.
    QVERIFY(QFile::copy(QStringLiteral(FAKEPSW_FULL), m_fullFolder + u"/libfake.so"_s));
}

// Runs after a failed test as well. Variables outlive the test function that sets them, so a new
// FAKEPSW_ variable must be added to this list or it scripts the tests that follow.
void TestDeviceSearch::cleanup()
{
    for (const char* name :
         {"FAKEPSW_LOG", "FAKEPSW_DEVICES", "FAKEPSW_DEVICES_1", "FAKEPSW_DEVICES_5", "FAKEPSW_FIND_SLEEP",
          "FAKEPSW_FAIL_OPEN", "FAKEPSW_INIT_RESULT", "FAKEPSW_FIND_RESULT_5_0"})
        qunsetenv(name);
    m_dir.reset();
}

// Reads the file afresh at each call, so two results can be compared to see whether the module was
// called in between. The file first appears with the first logged call; until then the list is
// empty.
QStringList TestDeviceSearch::Log() const
{
    QFile file(m_log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// With the default of 4 seconds, each find is given 1000 ms, the number seen in the expected log
// lines.
CDeviceSearchThread::Settings TestDeviceSearch::Settings(const QString& subnet, int seconds) const
{
    CDeviceSearchThread::Settings settings;
    settings.seconds = seconds;
    settings.community = u"public"_s;
    settings.subnet = subnet;
    settings.libraryFolder = m_fullFolder;
    return settings;
}

void TestDeviceSearch::noModuleFindsNothing()
{
    CExodus exodus;
    // The folder "empty" is never created, so this covers a missing folder too.
    QVERIFY(!exodus.Load(m_dir->filePath(u"empty"_s)));

    // A device is scripted so that the empty result can only come from the missing module.
    qputenv("FAKEPSW_DEVICES", "127.0.0.2=a/b");
    Receiver receiver;
    CDeviceSearchThread search(&receiver, &receiver);
    auto settings = Settings(u"127.255.255.255"_s);
    settings.libraryFolder = m_dir->filePath(u"empty"_s);
    // The start itself succeeds without a module; the receiver just gets the end with no results.
    QVERIFY(search.Start(settings));
    QVERIFY(receiver.WaitFinished());
    QVERIFY(receiver.results.isEmpty());
    QVERIFY(Log().isEmpty());
}

void TestDeviceSearch::moduleLackingAnEntryPointIsSkipped()
{
    const QString folder = m_dir->filePath(u"both"_s);
    QVERIFY(QDir().mkpath(folder));
    // The incomplete module comes first by name and must be passed over.
    QVERIFY(QFile::copy(QStringLiteral(FAKEPSW_PARTIAL), folder + u"/liba.so"_s));
    {
        CExodus exodus;
        // With the incomplete module alone, Load has to fail rather than accept a library with a
        // null entry point.
        QVERIFY(!exodus.Load(folder));
    }
    QVERIFY(QFile::copy(QStringLiteral(FAKEPSW_FULL), folder + u"/libb.so"_s));
    // Opening for writing creates an empty file without the .so suffix, which must not disturb the
    // choice.
    QFile(folder + u"/libc.txt"_s).open(QIODevice::WriteOnly);
    CExodus exodus;
    QVERIFY(exodus.Load(folder));
    QCOMPARE(exodus.ModulePath(), folder + u"/libb.so"_s);
}

void TestDeviceSearch::failedInitMeansNoSearch()
{
    // Any value other than 0 makes the fake's Init return it without creating a context.
    qputenv("FAKEPSW_INIT_RESULT", "7");
    Receiver receiver;
    CDeviceSearchThread search(&receiver, &receiver);
    QVERIFY(search.Start(Settings(u"127.255.255.255"_s)));
    QVERIFY(receiver.WaitFinished());
    QCOMPARE(Log(), QStringList{u"Init"_s}); // and no UnInit for a context that never existed
}

void TestDeviceSearch::ipv4SubnetCalls()
{
    qputenv("FAKEPSW_DEVICES", "127.0.0.2=Name 2/Loc 2;127.0.0.3=Name 3/Loc 3");
    Receiver receiver;
    {
        // The search is destroyed at the end of this block, so no worker can still add to the log
        // when it is compared.
        CDeviceSearchThread search(&receiver, &receiver);
        auto settings = Settings(u"127.255.255.255"_s);
        // A community other than the helper's default proves that the setting reaches both
        // community commands.
        settings.community = u"my-community"_s;
        QVERIFY(search.Start(settings));
        QVERIFY(receiver.WaitFinished());
    }
    const QStringList open2 = {u"Next"_s, u"Open 127.0.0.2 1 %1 1000"_s, u"Refresh"_s, u"Option SysName"_s,
                               u"Option SysLocation"_s};
    // The whole log is compared, so an extra, missing or moved call fails. Both communities are
    // set before the first find, and sub-mode 0 is searched before sub-mode 2. Next is called as
    // many times as the find counted, two per pass, with no further call to reach the end of the
    // list.
    const QStringList expected = QStringList{
        u"Init"_s,
        u"Command CmdSetCommunityFind my-community"_s,
        u"Command CmdSetCommunityGetOption my-community"_s,
        u"Find 127.255.255.255 1 0 1000 -1,-1,-1,0,0"_s,
        u"Reset"_s,
        u"Next"_s,
        u"Open 127.0.0.2 1 0 1000"_s,
        u"Refresh"_s,
        u"Option SysName"_s,
        u"Option SysLocation"_s,
        u"Next"_s,
        u"Open 127.0.0.3 1 0 1000"_s,
        u"Refresh"_s,
        u"Option SysName"_s,
        u"Option SysLocation"_s,
        u"Find 127.255.255.255 1 2 1000 -1,-1,-1,0,0"_s,
        u"Reset"_s,
        u"Next"_s, // both already reported: not opened again
        u"Next"_s,
        u"UnInit"_s,
    };
    QCOMPARE(Log(), expected);
    QCOMPARE(receiver.results.size(), 2);
    QCOMPARE(receiver.results.at(1).strName, u"Name 3"_s);
    QCOMPARE(receiver.results.at(1).strLocation, u"Loc 3"_s);
    QCOMPARE(receiver.results.at(1).strAddress, u"127.0.0.3"_s);
    QCOMPARE(receiver.results.at(1).strText, u"text of 127.0.0.3"_s);
    // Indexes number the reported devices from 0 and continue across passes.
    QCOMPARE(receiver.indexes, (QList<int>{0, 1}));
    QCOMPARE(receiver.finished, 1);
}

// An IPv6 target must lead to mode 5 finds alone. No devices are scripted, so both finds count 0
// and just their own lines matter.
void TestDeviceSearch::ipv6SubnetSkipsIPv4Pass()
{
    if (!CExodus::HasIPv6())
        QSKIP("this host has no IPv6 address");
    Receiver receiver;
    CDeviceSearchThread search(&receiver, &receiver);
    QVERIFY(search.Start(Settings(u"::1"_s)));
    QVERIFY(receiver.WaitFinished());
    const QStringList finds = Log().filter(QRegularExpression(u"^Find "_s));
    QCOMPARE(finds, (QStringList{u"Find ::1 5 0 1000 -1,-1,-1,0,0"_s, u"Find ::1 5 2 1000 -1,-1,-1,0,0"_s}));
}

void TestDeviceSearch::ipv6FailedFindSkipsSecond()
{
    if (!CExodus::HasIPv6())
        QSKIP("this host has no IPv6 address");
    // The scripted -1 applies to mode 5 with sub-mode 0, the first IPv6 find. One Find line in the
    // log then shows that sub-mode 2 was not tried. The zone "%1" has to reach the library
    // unchanged.
    qputenv("FAKEPSW_FIND_RESULT_5_0", "-1");
    Receiver receiver;
    CDeviceSearchThread search(&receiver, &receiver);
    QVERIFY(search.Start(Settings(u"fe80::1%1"_s)));
    QVERIFY(receiver.WaitFinished());
    QCOMPARE(Log().filter(QRegularExpression(u"^Find "_s)), QStringList{u"Find fe80::1%1 5 0 1000 -1,-1,-1,0,0"_s});
}

// The window is seconds * 1000 / 4. Rows 1 and 7 catch a division done in whole seconds: 1 / 4
// would give 0 instead of 250 ms, and 7 / 4 would give 1000 instead of 1750 ms.
void TestDeviceSearch::findTimeIsAQuarter_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("findMs");
    QTest::addRow("1 s") << 1 << 250;
    QTest::addRow("4 s") << 4 << 1000;
    QTest::addRow("7 s") << 7 << 1750;
    QTest::addRow("60 s") << 60 << 15000;
}

void TestDeviceSearch::findTimeIsAQuarter()
{
    QFETCH(int, seconds);
    QFETCH(int, findMs);
    Receiver receiver;
    CDeviceSearchThread search(&receiver, &receiver);
    // The fake does not sleep unless told to, so the 60 s row ends at once too.
    QVERIFY(search.Start(Settings(u"127.0.0.9"_s, seconds)));
    QVERIFY(receiver.WaitFinished());
    const QStringList finds = Log().filter(QRegularExpression(u"^Find "_s));
    QCOMPARE(finds.size(), 2);
    // Split at spaces, a Find line holds the word itself, target, mode, sub-mode and then, as
    // field 4, the time in milliseconds.
    for (const QString& find : finds)
        QCOMPARE(find.section(u' ', 4, 4).toInt(), findMs);
}

void TestDeviceSearch::duplicatesReportedOnce()
{
    if (!CExodus::HasIPv6())
        QSKIP("this host has no IPv6 address");
    // An empty subnet would search the real network; the fake module sends nothing, but the search
    // is still given a target: an IPv6 one, and the IPv6 pass answers with differently cased copies.
    qputenv("FAKEPSW_DEVICES_5", "FE80::1%1=A/a;fe80::1%1=A/a;fe80::2%1=B/b");
    Receiver receiver;
    CDeviceSearchThread search(&receiver, &receiver);
    QVERIFY(search.Start(Settings(u"ff02::1%1"_s)));
    QVERIFY(receiver.WaitFinished());
    // The first two entries differ only in letter case and count as one device, reported in the
    // spelling that came first.
    QCOMPARE(receiver.results.size(), 2);
    QCOMPARE(receiver.results.at(0).strAddress, u"FE80::1%1"_s);
    QCOMPARE(receiver.results.at(1).strAddress, u"fe80::2%1"_s);
    // Both passes list all three entries, six in total, yet only two opens happen: the comparison
    // with known addresses comes before the open.
    QCOMPARE(Log().filter(u"Open"_s).size(), 2);
}

void TestDeviceSearch::deviceThatCannotBeOpenedIsSkipped()
{
    qputenv("FAKEPSW_DEVICES", "127.0.0.2=A/a;127.0.0.3=B/b");
    qputenv("FAKEPSW_FAIL_OPEN", "127.0.0.2");
    Receiver receiver;
    CDeviceSearchThread search(&receiver, &receiver);
    QVERIFY(search.Start(Settings(u"127.255.255.255"_s)));
    QVERIFY(receiver.WaitFinished());
    QCOMPARE(receiver.results.size(), 1);
    QCOMPARE(receiver.results.at(0).strAddress, u"127.0.0.3"_s);
    // The device that failed takes no index, so the first one reported is 0 although it was second
    // in the list.
    QCOMPARE(receiver.indexes, QList<int>{0});
    // It is tried again in the second pass, since it was never reported.
    QCOMPARE(Log().filter(u"Open 127.0.0.2"_s).size(), 2);
}

// Drives CExodus directly, without the worker thread, so the callback runs inside Search and the
// log cannot grow between the cancel and the count.
void TestDeviceSearch::cancelBeforeNextLibraryCall()
{
    qputenv("FAKEPSW_DEVICES", "127.0.0.2=A/a;127.0.0.3=B/b");
    CExodus exodus;
    QVERIFY(exodus.Load(m_fullFolder));
    QVERIFY(exodus.Init());
    int reports = 0;
    qsizetype callsAtCancel = 0;
    exodus.Search(
        [&](int, const _SEARCHRESULT&) {
            ++reports;
            exodus.Cancel();
            callsAtCancel = Log().size();
        },
        4, u"public"_s, u"127.255.255.255"_s);
    QCOMPARE(reports, 1);
    // The object is still in scope here, so a call made by its destruction is not part of the
    // comparison.
    QCOMPARE(Log().size(), callsAtCancel);
    QVERIFY(!exodus.IsCancelled()); // cleared at the end of the search
}

// A Stop that comes while the worker still loads the module: the search ends at once.
void TestDeviceSearch::cancelBeforeTheSearchStarts()
{
    qputenv("FAKEPSW_DEVICES", "127.0.0.2=A/a");
    CExodus exodus;
    QVERIFY(exodus.Load(m_fullFolder));
    QVERIFY(exodus.Init());
    // The request precedes Search, which has to honour it and not clear it on entry.
    exodus.Cancel();
    int reports = 0;
    exodus.Search([&](int, const _SEARCHRESULT&) { ++reports; }, 4, u"public"_s, u"127.255.255.255"_s);
    QCOMPARE(reports, 0);
    // Not even the community commands may follow Init.
    QCOMPARE(Log(), QStringList{u"Init"_s});
}

void TestDeviceSearch::paddedSubnetSearchedInDecimal()
{
    CExodus exodus;
    QVERIFY(exodus.Load(m_fullFolder));
    QVERIFY(exodus.Init());
    exodus.Search([](int, const _SEARCHRESULT&) {}, 4, u"public"_s, u"127.000.000.255"_s);
    const QStringList finds = Log().filter(QRegularExpression(u"^Find "_s));
    QCOMPARE(finds.size(), 2);
    for (const QString& find : finds)
        QVERIFY2(find.startsWith(u"Find 127.0.0.255 "_s), qPrintable(find));
}

// Shows that the worker stands still while the receiver handles a device. A worker that went on
// would log its next Next or Open during the 50 ms pause, and the log would have grown.
void TestDeviceSearch::workerWaitsForEachHandoff()
{
    qputenv("FAKEPSW_DEVICES", "127.0.0.2=A/a;127.0.0.3=B/b;127.0.0.4=C/c");
    Receiver receiver;
    bool workerMoved = false;
    receiver.onFound = [&](int, const _SEARCHRESULT&) {
        const qsizetype before = Log().size();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Once set, the flag stays set, so one early move in any of the three reports is enough to
        // fail.
        workerMoved = workerMoved || Log().size() != before;
    };
    CDeviceSearchThread search(&receiver, &receiver);
    QVERIFY(search.Start(Settings(u"127.255.255.255"_s)));
    QVERIFY(receiver.WaitFinished());
    QCOMPARE(receiver.results.size(), 3);
    QVERIFY(!workerMoved);
}

void TestDeviceSearch::stopEndsSearchSilently()
{
    qputenv("FAKEPSW_DEVICES", "127.0.0.2=A/a");
    // Each find now lasts its full window, here 2000 / 4 = 500 ms, which leaves time to stop the
    // search in the middle of one.
    qputenv("FAKEPSW_FIND_SLEEP", "1");
    Receiver receiver;
    CDeviceSearchThread search(&receiver, &receiver);
    QVERIFY(search.Start(Settings(u"127.255.255.255"_s, 2)));
    // The fake logs the find before it sleeps, so once the line appears the worker is inside the
    // call. This macro keeps the event loop running while it waits.
    QTRY_VERIFY(!Log().filter(QRegularExpression(u"^Find "_s)).isEmpty());
    QVERIFY(search.IsRunning());
    search.Stop();
    // After Stop the worker has ended, so the log read next is final.
    QVERIFY(!search.IsRunning());
    const QStringList atStop = Log();
    // The find in progress ends its window; nothing is called after it but the context's release.
    QCOMPARE(atStop.last(), u"UnInit"_s);
    QCOMPARE(atStop.filter(QRegularExpression(u"^Find "_s)).size(), 1);
    QCOMPARE(atStop.filter(u"Reset"_s).size(), 0);
    // Runs the event loop a little longer, so a report still queued for the receiver would be
    // delivered and caught below.
    QTest::qWait(100);
    QVERIFY(receiver.results.isEmpty());
    QCOMPARE(receiver.finished, 0);
}

void TestDeviceSearch::startIgnoredWhileRunning()
{
    // Without the sleep, the first search could be over before the second Start, which would then
    // rightly succeed.
    qputenv("FAKEPSW_FIND_SLEEP", "1");
    Receiver receiver;
    CDeviceSearchThread search(&receiver, &receiver);
    QVERIFY(search.Start(Settings(u"127.255.255.255"_s, 1)));
    QVERIFY(!search.Start(Settings(u"127.255.255.255"_s, 1)));
    QVERIFY(receiver.WaitFinished());
    QCOMPARE(receiver.finished, 1);
    // Once it has ended, the next search may start.
    QVERIFY(search.Start(Settings(u"127.255.255.255"_s, 1)));
    search.Stop();
    // The count matches whole entries, so "UnInit" is not included. The finished search and the
    // stopped one account for the two; the refused Start must not have loaded anything.
    QCOMPARE(Log().count(u"Init"_s), 2);
}

// A core application supplies the event loop that the receiver and the waiting macros need, with
// no display.
QTEST_GUILESS_MAIN(TestDeviceSearch)
#include "TestDeviceSearch.moc"

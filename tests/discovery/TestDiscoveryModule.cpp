// The discovery module against real peers on loopback: in-test agents, net-snmp's snmpd and the
// device simulator. Every find has a loopback target.
#include "SnmpResponder.h"

#include "abediscovery.h"
#include "discovery/CDeviceSearchThread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <dlfcn.h>

#include <map>
#include <memory>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

// The module's entry points, opened the way the program opens it.
struct Module
{
    void* handle = nullptr;
    // The pointer types come from the header's declarations through decltype, which does not use
    // the functions themselves. The test therefore needs no link to the library, and a changed
    // signature shows up when it is compiled.
    decltype(&PSWInit) init = nullptr;
    decltype(&PSWUnInit) unInit = nullptr;
    decltype(&PSWCommandString) command = nullptr;
    decltype(&PSWFindDeviceSNMPEx) find = nullptr;
    decltype(&PSWFindResetPosition) reset = nullptr;
    decltype(&PSWGetDeviceNext) next = nullptr;
    decltype(&PSWInitDeviceEx) open = nullptr;
    decltype(&PSWRefreshOptions) refresh = nullptr;
    decltype(&PSWGetOptionValueString) option = nullptr;

    bool Load()
    {
        const QByteArray path = qgetenv("ABE_BIN_DIR") + "/libabediscovery.so";
        // RTLD_NOW resolves the library's symbols at once, so an undefined one fails here and not
        // in the middle of a test. RTLD_LOCAL keeps its names from serving later symbol lookups
        // elsewhere.
        handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            return false;
        // Takes the member by reference and casts to that member's own type, so each pointer gets
        // its declared signature. The chain below stops at the first name that is absent.
        const auto get = [this](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
            return fn != nullptr;
        };
        return get(init, "PSWInit") && get(unInit, "PSWUnInit") && get(command, "PSWCommandString") &&
               get(find, "PSWFindDeviceSNMPEx") && get(reset, "PSWFindResetPosition") &&
               get(next, "PSWGetDeviceNext") && get(open, "PSWInitDeviceEx") && get(refresh, "PSWRefreshOptions") &&
               get(option, "PSWGetOptionValueString");
    }
};

// Gives words 16 to 18 the -1 that the program's search also sends, and zeros the rest except the
// port. A port of 0 leaves the choice to the context.
PSW_OPTIONS Options(int port)
{
    PSW_OPTIONS options{};
    options.words[16] = options.words[17] = options.words[18] = -1;
    options.words[PSW_OPTION_WORD_PORT] = port;
    return options;
}

struct Device
{
    std::string name;
    std::string location;
    // Lets QCOMPARE compare whole maps of devices, name and location included.
    bool operator==(const Device&) const = default;
};

// Runs one find and reads every device's options, as the search does.
std::map<std::string, Device> FindAll(const Module& m, PSW_CONTEXT context, const char* target, int mode, int subMode,
                                      const PSW_OPTIONS& options, int timeoutMs, int* result = nullptr)
{
    // Keyed by address; if an address came up twice, the first entry would stay.
    std::map<std::string, Device> devices;
    int32_t count = -1;
    const int rc = m.find(context, target, mode, subMode, options, timeoutMs, 0, &count);
    // An empty map can mean a failed find or one with no answers; a caller that has to tell them
    // apart passes this pointer.
    if (result != nullptr)
        *result = rc;
    if (rc != PSW_OK)
        return devices;
    m.reset(context);
    for (int i = 0; i < count; ++i) {
        char address[PSW_DEVICE_TEXT_SIZE];
        char text[PSW_DEVICE_TEXT_SIZE];
        char unused1[PSW_DEVICE_TEXT_SIZE];
        char unused2[PSW_DEVICE_TEXT_SIZE];
        if (m.next(context, address, text, unused1, unused2) != PSW_OK)
            break;
        Device device;
        // A device that cannot be opened or refreshed still enters the map, with empty texts, so a
        // comparison shows it as wrong instead of missing.
        if (m.open(context, address, mode, subMode, options, timeoutMs, 0) == PSW_OK && m.refresh(context) == PSW_OK) {
            char value[PSW_OPTION_TEXT_SIZE];
            if (m.option(context, "SysName", 0, value) == PSW_OK)
                device.name = value;
            if (m.option(context, "SysLocation", 0, value) == PSW_OK)
                device.location = value;
        }
        devices.emplace(address, device);
    }
    return devices;
}

// Collects the reports of a full search. It has no lock, so the callbacks must arrive in the
// thread that runs the test.
class Receiver : public QObject, public IDeviceSearchReceiver
{
public:
    void OnDeviceFound(int index, const _SEARCHRESULT& result) override
    {
        indexes.append(index);
        results.append(result);
    }
    void OnSearchFinished() override
    {
        finished = true;
        loop.quit();
    }
    bool WaitFinished(int ms)
    {
        // An end that has already arrived must skip the loop, because the quit it sent would have
        // no effect on a later exec. On timeout the result is false.
        if (!finished) {
            QTimer::singleShot(ms, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return finished;
    }
    QList<int> indexes;
    QList<_SEARCHRESULT> results;
    bool finished = false;
    QEventLoop loop;
};

} // namespace

class TestDiscoveryModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void broadcastFindsEachAgentOnce();
    void bothVersionsFindTheAgent_data();
    void bothVersionsFindTheAgent();
    void hostTargetAndOtherCommunity();
    void silentHostIsNoDevice();
    void portFromEnvironment();
    void badArguments();
    void snmpdPeer();
    void searchReportsFiftyAgentsOnce();
    void searchFindsFiftySimulators();

private:
    // Each context is recorded here and released in cleanup, so tests must not release it
    // themselves. A failed Init gives null and records nothing.
    PSW_CONTEXT NewContext()
    {
        PSW_CONTEXT context = nullptr;
        if (m.init(&context) != PSW_OK)
            return nullptr;
        m_contexts.push_back(context);
        return context;
    }
    Module m;
    std::vector<PSW_CONTEXT> m_contexts;
};

// If this fails, Qt Test runs none of the test functions, so they can call the entry points
// without checking them.
void TestDiscoveryModule::initTestCase()
{
    QVERIFY2(m.Load(), dlerror());
}

// Runs even when a test returned early on a failed check, so contexts do not pile up from test to
// test.
void TestDiscoveryModule::cleanup()
{
    for (PSW_CONTEXT context : m_contexts)
        m.unInit(context);
    m_contexts.clear();
}

void TestDiscoveryModule::broadcastFindsEachAgentOnce()
{
    const int port = TestPort(0);
    SnmpResponder plain("127.0.1.2", port, "MFP-2", "Room 2");
    // Three copies of the same answer must still make one device.
    SnmpResponder repeats("127.0.1.3", port, "MFP-3", "Room 3", {.answers = 3});
    // The malformed datagram comes before the real answer, so the find has to drop it and go on
    // listening.
    SnmpResponder garbage("127.0.1.4", port, "MFP-4", "Room 4", {.garbageFirst = true});
    // Its answer carries the request id plus one and so belongs to no request of this find.
    SnmpResponder stranger("127.0.1.5", port, "other", "x", {.wrongRequestId = true});
    SnmpResponder unicastOnly("127.0.1.6", port, "deaf", "x", {.listenBroadcast = false});
    QVERIFY(plain.IsListening() && repeats.IsListening() && garbage.IsListening() && stranger.IsListening() &&
            unicastOnly.IsListening());

    PSW_CONTEXT context = NewContext();
    QVERIFY(context);
    const auto devices = FindAll(m, context, "127.255.255.255", PSW_MODE_IPV4, PSW_SUBMODE_V1, Options(port), 400);
    const std::map<std::string, Device> expected{
        {"127.0.1.2", {"MFP-2", "Room 2"}}, {"127.0.1.3", {"MFP-3", "Room 3"}}, {"127.0.1.4", {"MFP-4", "Room 4"}}};
    QCOMPARE(devices, expected);
    // Exactly one request shows that this agent was reached by the broadcast and was left out
    // because of its reply. It also shows that the broadcast was sent once and that no option
    // query followed.
    QCOMPARE(stranger.Requests(), 1);
    // This agent has no broadcast socket, so its absence has the opposite cause: nobody asked it.
    QCOMPARE(unicastOnly.Requests(), 0);
}

void TestDiscoveryModule::bothVersionsFindTheAgent_data()
{
    QTest::addColumn<int>("subMode");
    QTest::addRow("SNMPv1") << PSW_SUBMODE_V1;
    QTest::addRow("SNMPv2c") << PSW_SUBMODE_V2C;
}

// The agent copies the version of the request into its answer, so each row exercises one protocol
// version in both directions.
void TestDiscoveryModule::bothVersionsFindTheAgent()
{
    QFETCH(int, subMode);
    const int port = TestPort(1);
    SnmpResponder agent("127.0.2.2", port, "Front desk", "Hall");
    QVERIFY(agent.IsListening());
    PSW_CONTEXT context = NewContext();
    const auto devices = FindAll(m, context, "127.255.255.255", PSW_MODE_IPV4, subMode, Options(port), 300);
    QCOMPARE(devices, (std::map<std::string, Device>{{"127.0.2.2", {"Front desk", "Hall"}}}));
}

void TestDiscoveryModule::hostTargetAndOtherCommunity()
{
    const int port = TestPort(2);
    // Without a broadcast socket the agent can be reached only at its own address, which proves
    // that the find was sent to the host.
    SnmpResponder agent("127.0.3.2", port, "MFP", "Lab", {.listenBroadcast = false});
    QVERIFY(agent.IsListening());
    PSW_CONTEXT context = NewContext();
    int32_t out = -1;
    QCOMPARE(m.command(context, "CmdSetCommunityFind", "public", &out), PSW_OK);
    QCOMPARE(out, 0);
    // The two communities must differ for the count at the end to mean anything. The agent accepts
    // any community and echoes it.
    QCOMPARE(m.command(context, "CmdSetCommunityGetOption", "inventory", &out), PSW_OK);

    const auto devices = FindAll(m, context, "127.0.3.2", PSW_MODE_IPV4, PSW_SUBMODE_V1, Options(port), 2000);
    QCOMPARE(devices, (std::map<std::string, Device>{{"127.0.3.2", {"MFP", "Lab"}}}));
    // The option query used its own community, so it asked the device a second time.
    QCOMPARE(agent.Requests(), 2);
}

// No agent is started on this address, so the calls have to end by their 100 ms limit.
void TestDiscoveryModule::silentHostIsNoDevice()
{
    PSW_CONTEXT context = NewContext();
    int32_t count = -1;
    const int port = TestPort(3);
    // No answer is a successful find with a count of 0, not an error.
    QCOMPARE(m.find(context, "127.0.4.2", PSW_MODE_IPV4, PSW_SUBMODE_V1, Options(port), 100, 0, &count), PSW_OK);
    QCOMPARE(count, 0);
    char address[PSW_DEVICE_TEXT_SIZE];
    char text[PSW_DEVICE_TEXT_SIZE];
    // Null is accepted for the last two buffers.
    QCOMPARE(m.next(context, address, text, nullptr, nullptr), PSW_E_NO_DEVICE);
    QCOMPARE(m.open(context, "127.0.4.2", PSW_MODE_IPV4, PSW_SUBMODE_V1, Options(port), 100, 0), PSW_E_NO_DEVICE);
    char value[PSW_OPTION_TEXT_SIZE];
    // The open before this failed, so no device is current and both option calls must say so.
    QCOMPARE(m.refresh(context), PSW_E_NO_OPTION);
    QCOMPARE(m.option(context, "SysName", 0, value), PSW_E_NO_OPTION);
}

void TestDiscoveryModule::portFromEnvironment()
{
    const int port = TestPort(4);
    SnmpResponder agent("127.0.5.2", port, "EnvPort", "x");
    QVERIFY(agent.IsListening());
    // The variable exists only while the context is created and is gone before the find. The test
    // passes only if the module takes the port at Init and keeps it in the context.
    qputenv("ABE_SNMP_PORT", QByteArray::number(port));
    PSW_CONTEXT context = NewContext();
    qunsetenv("ABE_SNMP_PORT");
    // Port 0 in the options makes the module use the context's port.
    const auto devices = FindAll(m, context, "127.0.5.2", PSW_MODE_IPV4, PSW_SUBMODE_V1, Options(0), 2000);
    QCOMPARE(devices.size(), std::size_t(1));
    QCOMPARE(devices.begin()->second.name, std::string("EnvPort"));
}

void TestDiscoveryModule::badArguments()
{
    PSW_CONTEXT context = NewContext();
    // The 10 ms limit in the calls below keeps the test short even if a bad argument were let
    // through.
    const PSW_OPTIONS options = Options(TestPort(5));
    int32_t count = 0;
    int32_t out = 0;
    char value[PSW_OPTION_TEXT_SIZE];
    QCOMPARE(m.init(nullptr), PSW_E_ARGUMENT);
    QCOMPARE(m.command(context, "CmdUnknown", "x", &out), PSW_E_ARGUMENT);
    // 300 characters are more than a community may have; the call has to refuse it instead of
    // cutting it.
    QCOMPARE(m.command(context, "CmdSetCommunityFind", std::string(300, 'c').c_str(), &out), PSW_E_ARGUMENT);
    QCOMPARE(m.find(nullptr, "127.0.6.2", PSW_MODE_IPV4, 0, options, 10, 0, &count), PSW_E_ARGUMENT);
    // Mode 3 is neither the IPv4 nor the IPv6 mode, and sub-mode 1 in the next call lies between
    // the 0 and 2 that the search uses.
    QCOMPARE(m.find(context, "127.0.6.2", 3, 0, options, 10, 0, &count), PSW_E_ARGUMENT);
    QCOMPARE(m.find(context, "127.0.6.2", PSW_MODE_IPV4, 1, options, 10, 0, &count), PSW_E_ARGUMENT);
    QCOMPARE(m.find(context, "127.0.6.300", PSW_MODE_IPV4, 0, options, 10, 0, &count), PSW_E_ARGUMENT);
    // The address is valid in itself but of the wrong family for the mode; the next call checks
    // the reverse.
    QCOMPARE(m.find(context, "::1", PSW_MODE_IPV4, 0, options, 10, 0, &count), PSW_E_ARGUMENT);
    QCOMPARE(m.find(context, "127.0.6.2", PSW_MODE_IPV6, 0, options, 10, 0, &count), PSW_E_ARGUMENT);
    // The zone after '%' is empty.
    QCOMPARE(m.find(context, "fe80::1%", PSW_MODE_IPV6, 0, options, 10, 0, &count), PSW_E_ARGUMENT);
    QCOMPARE(m.find(context, "127.0.6.2", PSW_MODE_IPV4, 0, options, 10, 0, nullptr), PSW_E_ARGUMENT);
    // The context is valid but has no open device, so a known option name and an unknown one give
    // the same result.
    QCOMPARE(m.option(context, "SysName", 0, value), PSW_E_NO_OPTION);
    QCOMPARE(m.option(context, "SysContact", 0, value), PSW_E_NO_OPTION);
}

void TestDiscoveryModule::snmpdPeer()
{
    const QString snmpd = u"/usr/sbin/snmpd"_s;
    if (!QFile::exists(snmpd))
        QSKIP("snmpd is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const int port = TestPort(6);
    const QString address = u"127.0.%1.%2"_s.arg(7).arg(2 + getpid() % 200);
    QFile conf(dir.filePath(u"snmpd.conf"_s));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // The name and location written here are the values compared at the end.
    conf.write(u"agentAddress udp:%1:%2\nrocommunity public 127.0.0.0/8\nsysName TestMFP-1\nsysLocation Room 2\n"_s
                   .arg(address)
                   .arg(port)
                   .toUtf8());
    // Closing flushes the text, which must be on disk before the agent starts and reads it.
    conf.close();

    QProcess agent;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Keeps the agent's saved state in the temporary folder and away from the system's own.
    env.insert(u"SNMP_PERSISTENT_DIR"_s, dir.filePath(u"persist"_s));
    env.insert(u"MIBS"_s, QString());
    agent.setProcessEnvironment(env);
    agent.setProcessChannelMode(QProcess::MergedChannels);
    // "-f" keeps the agent in the foreground, so the process started here is the agent itself and
    // can be stopped. "-Lo" logs to standard output, which the failure message below prints. "-C"
    // with "-c" makes it read this configuration and no default ones.
    agent.start(snmpd, {u"-f"_s, u"-Lo"_s, u"-C"_s, u"-c"_s, conf.fileName(), u"-p"_s, dir.filePath(u"pid"_s)});
    QVERIFY(agent.waitForStarted());
    // Stops the agent on every way out, including a failed check. It is declared after the folder
    // and the process, so it runs before either is destroyed.
    const auto stop = qScopeGuard([&] {
        agent.terminate();
        if (!agent.waitForFinished(5000))
            agent.kill();
    });

    PSW_CONTEXT context = NewContext();
    std::map<std::string, Device> devices;
    // snmpd takes a moment to open its port; each try is one short find.
    for (int attempt = 0; attempt < 50 && devices.empty(); ++attempt)
        devices =
            FindAll(m, context, address.toLatin1().constData(), PSW_MODE_IPV4, PSW_SUBMODE_V1, Options(port), 200);
    // Reached after at most 50 tries of 200 ms; on failure the agent's own output says why it did
    // not answer.
    QVERIFY2(!devices.empty(), agent.readAll().constData());
    QCOMPARE(devices, (std::map<std::string, Device>{{address.toStdString(), {"TestMFP-1", "Room 2"}}}));
    // The agent is known to be up by now, so one find with a longer window is enough.
    const auto v2 =
        FindAll(m, context, address.toLatin1().constData(), PSW_MODE_IPV4, PSW_SUBMODE_V2C, Options(port), 1000);
    QCOMPARE(v2, devices);
}

void TestDiscoveryModule::searchReportsFiftyAgentsOnce()
{
    const int port = TestPort(7);
    std::vector<std::unique_ptr<SnmpResponder>> agents;
    std::set<QString> expected;
    for (int i = 2; i <= 51; ++i) {
        const std::string address = "127.0.0." + std::to_string(i);
        agents.push_back(
            std::make_unique<SnmpResponder>(address, port, "MFP-" + std::to_string(i), "Floor " + std::to_string(i)));
        QVERIFY(agents.back()->IsListening());
        expected.insert(QString::fromStdString(address));
    }

    Receiver receiver;
    CDeviceSearchThread search(&receiver, &receiver);
    CDeviceSearchThread::Settings settings;
    // Two seconds give each find 500 ms in which to collect fifty answers.
    settings.seconds = 2;
    settings.subnet = u"127.255.255.255"_s;
    settings.libraryFolder = qEnvironmentVariable("ABE_BIN_DIR");
    settings.snmpPort = port;
    QVERIFY(search.Start(settings));
    QVERIFY(receiver.WaitFinished(20000));

    // The agents answer either protocol version, so each is seen in more than one pass. The list
    // is counted before the set below is built, since a set would hide repeats.
    QCOMPARE(receiver.results.size(), 50);
    std::set<QString> found;
    for (int i = 0; i < receiver.results.size(); ++i) {
        const _SEARCHRESULT& r = receiver.results.at(i);
        QCOMPARE(receiver.indexes.at(i), i);
        const QString n = r.strAddress.section(u'.', 3);
        QCOMPARE(r.strName, u"MFP-"_s + n);
        QCOMPARE(r.strLocation, u"Floor "_s + n);
        found.insert(r.strAddress);
    }
    QCOMPARE(found, expected);
}

void TestDiscoveryModule::searchFindsFiftySimulators()
{
    const QString sim = qEnvironmentVariable("ABE_BIN_DIR") + u"/zpdn41-sim"_s;
    if (!QFile::exists(sim))
        QSKIP("zpdn41-sim is not built yet");
    QProcess help;
    // An older simulator without the port option is recognised by its help text, and the test is
    // skipped instead of failing.
    help.start(sim, {u"--help"_s});
    help.waitForFinished(5000);
    if (!help.readAll().contains("--snmp-port"))
        QSKIP("zpdn41-sim has no --snmp-port option");

    const int port = TestPort(8);
    std::vector<std::unique_ptr<QProcess>> sims;
    // All are asked to end before the first wait, so they shut down side by side; waiting in the
    // same loop would add up fifty shutdowns. The guard is declared after the vector and so runs
    // while the processes still exist.
    const auto stopAll = qScopeGuard([&] {
        for (auto& p : sims)
            p->terminate();
        for (auto& p : sims) {
            if (!p->waitForFinished(5000))
                p->kill();
        }
    });
    for (int i = 2; i <= 51; ++i) {
        const QString address = u"127.0.0.%1"_s.arg(i);
        auto p = std::make_unique<QProcess>();
        // Output goes to the null device, so the test does not have to collect and hold it for
        // fifty processes.
        p->setStandardOutputFile(QProcess::nullDevice());
        p->setStandardErrorFile(QProcess::nullDevice());
        // The simulators share both ports and differ by address. The second port is offset 9 of
        // this process's range, so a new test must not take offset 9.
        p->start(sim, {u"--address"_s, address, u"--port"_s, QString::number(port + 1), u"--snmp-port"_s,
                       QString::number(port), u"--name"_s, u"Sim-%1"_s.arg(i), u"--location"_s, u"Bay %1"_s.arg(i)});
        QVERIFY(p->waitForStarted());
        // The vector takes ownership only once the start has succeeded; from then on the guard
        // stops the process.
        sims.push_back(std::move(p));
    }

    // Every simulator answers a GET to its own address before the broadcast search starts.
    PSW_CONTEXT context = NewContext();
    // A simulator that is still starting would miss the broadcast and make the count below fail by
    // chance. Each gets up to 50 short finds to show that it is ready.
    for (int i = 2; i <= 51; ++i) {
        const QByteArray address = u"127.0.0.%1"_s.arg(i).toLatin1();
        std::map<std::string, Device> one;
        for (int attempt = 0; attempt < 50 && one.empty(); ++attempt)
            one = FindAll(m, context, address.constData(), PSW_MODE_IPV4, PSW_SUBMODE_V1, Options(port), 200);
        QVERIFY2(!one.empty(), address.constData());
    }

    Receiver receiver;
    CDeviceSearchThread search(&receiver, &receiver);
    CDeviceSearchThread::Settings settings;
    // Twice the time used with the in-test agents, which gives each find 1000 ms.
    settings.seconds = 4;
    settings.subnet = u"127.255.255.255"_s;
    settings.libraryFolder = qEnvironmentVariable("ABE_BIN_DIR");
    settings.snmpPort = port;
    QVERIFY(search.Start(settings));
    QVERIFY(receiver.WaitFinished(30000));
    std::set<QString> found;
    for (const _SEARCHRESULT& r : receiver.results) {
        const QString n = r.strAddress.section(u'.', 3);
        QCOMPARE(r.strName, u"Sim-"_s + n);
        QCOMPARE(r.strLocation, u"Bay "_s + n);
        found.insert(r.strAddress);
    }
    // Fifty reports and fifty different addresses together mean that no simulator is missing and
    // none is reported twice.
    QCOMPARE(receiver.results.size(), 50);
    QCOMPARE(found.size(), std::size_t(50));
}

// The search thread's reports and the child processes need an event loop but no GUI.
QTEST_GUILESS_MAIN(TestDiscoveryModule)
#include "TestDiscoveryModule.moc"

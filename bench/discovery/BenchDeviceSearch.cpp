// Device search timing on loopback: how long a whole search takes whatever the agents answer,
// and how long a cancel takes. Every search has the loopback broadcast or a loopback host as target.
#include "SnmpResponder.h"

#include "discovery/CDeviceSearchThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Ends a search's wait: it is passed as both arguments of CDeviceSearchThread and leaves its own
// loop when the search reports its end. The count goes up with each OnDeviceFound call, so it
// counts reports, not distinct addresses.
class Receiver : public QObject, public IDeviceSearchReceiver
{
public:
    void OnDeviceFound(int, const _SEARCHRESULT&) override { ++found; }
    void OnSearchFinished() override
    {
        // The flag is set besides quitting because quit() does nothing to a loop that is not
        // running yet. RunSearch tests it before exec(), which would otherwise wait for a signal
        // already gone.
        finished = true;
        loop.quit();
    }
    int found = 0;
    bool finished = false;
    QEventLoop loop;
};

CDeviceSearchThread::Settings Settings(const QString& subnet, int port)
{
    CDeviceSearchThread::Settings settings;
    settings.seconds = 4;
    settings.subnet = subnet;
    settings.libraryFolder = QCoreApplication::applicationDirPath() + u"/../bin"_s;
    settings.snmpPort = port;
    return settings;
}

// Agents for one benchmark: quick ones, a slow one, one that repeats itself and one that sends junk.
std::vector<std::unique_ptr<SnmpResponder>> Agents(int port, int quick)
{
    std::vector<std::unique_ptr<SnmpResponder>> agents;
    for (int i = 0; i < quick; ++i)
        agents.push_back(std::make_unique<SnmpResponder>("127.0.9." + std::to_string(2 + i), port, "MFP", "Room"));
    agents.push_back(
        std::make_unique<SnmpResponder>("127.0.9.200", port, "slow", "x", ResponderBehaviour{.delayMs = 900}));
    agents.push_back(
        std::make_unique<SnmpResponder>("127.0.9.201", port, "twice", "x", ResponderBehaviour{.answers = 5}));
    agents.push_back(
        std::make_unique<SnmpResponder>("127.0.9.202", port, "junk", "x", ResponderBehaviour{.garbageFirst = true}));
    return agents;
}

void RunSearch(benchmark::State& state, const QString& subnet, int quick)
{
    const int port = TestPort(0);
    // The agents are created once, outside the loop, so their start-up is not part of any measured
    // time.
    const auto agents = Agents(port, quick);
    int found = 0;
    for (auto _ : state) {
        Receiver receiver;
        CDeviceSearchThread search(&receiver, &receiver);
        QElapsedTimer timer;
        timer.start();
        search.Start(Settings(subnet, port));
        if (!receiver.finished)
            receiver.loop.exec();
        // Manual time is given in seconds, hence the division by 1e9. It runs from just before
        // Start() until the loop has ended.
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        found = receiver.found;
    }
    // Shows the count of the last iteration only, not a sum or a mean.
    state.counters["devices"] = found;
}

void BM_SearchBroadcast(benchmark::State& state)
{
    // The argument is the number of quick agents; Agents() adds three special ones, so Arg(10)
    // means 13 agents.
    RunSearch(state, u"127.255.255.255"_s, static_cast<int>(state.range(0)));
}

void BM_SearchSilentHost(benchmark::State& state)
{
    // The three special agents still run here, but none of them sits at the address that is
    // searched.
    RunSearch(state, u"127.0.9.250"_s, 0);
}

// A cancel at a given moment of a search: the time Stop() takes.
void BM_CancelLatency(benchmark::State& state)
{
    const int port = TestPort(1);
    const auto agents = Agents(port, 20);
    const int cancelAfterMs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Receiver receiver;
        CDeviceSearchThread search(&receiver, &receiver);
        search.Start(Settings(u"127.255.255.255"_s, port));
        // The single shot ends the loop even if the search has already finished, so no check of
        // the flag is needed here.
        QTimer::singleShot(cancelAfterMs, &receiver.loop, &QEventLoop::quit);
        receiver.loop.exec();
        QElapsedTimer timer;
        // Started only after the wait, so the chosen delay does not count.
        timer.start();
        search.Stop();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
}

} // namespace

BENCHMARK(BM_SearchBroadcast)->Arg(10)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SearchSilentHost)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CancelLatency)
    ->Arg(50)
    ->Arg(500)
    ->Arg(990)
    ->Arg(1500)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

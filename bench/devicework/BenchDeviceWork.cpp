// The window's thread while the document works with the device, against the simulator:
//
// "blocked": Save All to a device that answers after 3 s (`slow 3000`). A 1 ms timer on the
// calling thread records the longest gap between its ticks during the save: the longest time
// the window could not paint or take input. Once with device calls on the worker, once on the
// calling thread as before, for comparison. Goal: ≤ 50 ms with the worker.
//
// "handoff": Save Printer Address Book to a device that answers at once (backups and the
// preview off, so only the hand-off differs), median of N runs with and without the worker,
// and the median of an empty call through the worker. Goal: difference ≤ 5 ms.
#include "DocFakes.h"
#include "common/SimDevice.h"

#include "document/CAdrIoGateway.h"
#include "document/CDeviceCallRunner.h"
#include "document/CommandIds.h"
#include "gateway/AdrIoCodes.h"
#include "gateway/CAdrInputOutput.h"
#include "model/AdrCodes.h"
#include "settings/CUserInfo.h"
#include "settings/ConfigRecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace abe;

namespace {

struct Setup
{
    FakeUi ui;
    FakeViews views;
    std::unique_ptr<CDeviceCallRunner> runner;
    std::unique_ptr<CAddressEditorDoc> doc;

    explicit Setup(bool worker)
    {
        if (worker)
            runner = std::make_unique<CDeviceCallRunner>();
        CAddressEditorDoc::Services s;
        s.ui = &ui;
        auto gateway = std::make_unique<CAdrIoGateway>(std::make_unique<CAdrInputOutput>(0x0409, &ui));
        CAdrIoGateway::DeviceServices device;
        device.runner = runner.get();
        device.settings = [] {
            DeviceWriteSettings off;
            off.backup = false;
            return off;
        };
        gateway->SetDeviceServices(std::move(device));
        s.io = std::move(gateway);
        s.commandLine.ParseCommandLine({u"/NET"_s, SimDevice::Address(1)});
        doc = std::make_unique<CAddressEditorDoc>(std::move(s));
        doc->InitialLoad();
        doc->SetViews(&views);
    }

    void AddFax(int n)
    {
        ui.aioFax = [n](const CAdrData&, CAdrMemberAioFax& r, QList<quint16>&) {
            r.SetName(u"Entry %1"_s.arg(n));
            r.SetNumber(u"0123456"_s);
            return true;
        };
        doc->OnNewRecord(ADR_AIOFAX);
    }
};

double LongestGapDuringSave(bool worker, SimDevice& sim)
{
    Setup setup(worker);
    setup.AddFax(1);
    sim.Control(u"slow 3000"_s);
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    ticker.start();
    clock.start();
    setup.doc->OnCommand(ID_FILE_SAVE_ALL);
    // The stretch from the last tick to the end counts too.
    longest = std::max(longest, clock.nsecsElapsed() - last);
    ticker.stop();
    sim.Control(u"slow 0"_s);
    return double(longest) / 1e6;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double QuickSaveMedian(bool worker, int runs)
{
    Setup setup(worker);
    std::vector<double> samples;
    for (int i = 0; i < runs + 3; ++i) {
        setup.AddFax(i);
        QElapsedTimer t;
        t.start();
        setup.doc->SavePrinterBook();
        if (i >= 3)
            samples.push_back(double(t.nsecsElapsed()) / 1e6);
        if (setup.doc->IsPrinterModified())
            std::printf("warning: save %d failed\n", i);
    }
    return Median(samples);
}

double EmptyCallMedian(int runs)
{
    CDeviceCallRunner runner;
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        runner.Run(QString(), false, [](const std::atomic<bool>&) { return quint16(IO_OK); });
        samples.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return Median(samples);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(5, atoi(argv[1])) : 41;
    QTemporaryDir dir;
    qputenv("HOME", dir.path().toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(u"user"_s));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir.filePath(u"system"_s));
    CUserInfo().SetConfig(ConfigRecord());
    SimDevice::UseTestPort(4900);
    SimDevice sim;
    if (!sim.Start(1)) {
        std::fprintf(stderr, "simulator did not start\n");
        return 1;
    }

    const double blockedWorker = LongestGapDuringSave(true, sim);
    const double blockedDirect = LongestGapDuringSave(false, sim);
    std::printf("blocked  Save All, device answering after 3 s: longest gap %8.2f ms with the worker "
                "(goal <= 50), %8.2f ms on the calling thread\n",
                blockedWorker, blockedDirect);

    const double direct = QuickSaveMedian(false, runs);
    const double worker = QuickSaveMedian(true, runs);
    std::printf("handoff  quick save median: %.3f ms on the calling thread, %.3f ms with the worker, "
                "difference %.3f ms (goal <= 5); empty call through the worker %.3f ms\n",
                direct, worker, worker - direct, EmptyCallMedian(runs * 5));
    return 0;
}

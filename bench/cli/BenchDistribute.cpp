// Distribution to many devices against one: the same full Printer Address Book written to 1 and
// to 100 zpdn41-sim processes on loopback, each answering every request after a set latency
// (the simulator's `slow` switch) or at once. Every round sends a book the devices do not hold
// yet, so every device is read, backed up and written, as `abe-cli distribute` does.
//
//   bench-cli-distribute               every variant, latency 10 ms, 50 ms and 0 ms
//   bench-cli-distribute VARIANT       engine (backups into one store that grows), distinct (every
//                                      device holds a book of its own), fresh (an empty store each
//                                      round), nobackup, command (abe-cli as a process)
//   bench-cli-distribute VARIANT MS    one variant at one latency
//   bench-cli-distribute backups       the backups of a round alone, without devices
#include "SelfCpu.h"
#include "cli/CBookFiles.h"
#include "cli/CDistributeRun.h"
#include "cli/CliBackups.h"
#include "common/SimDevice.h"
#include "document/CDeviceBackupStore.h"
#include "gateway/AllocatorTuning.h"
#include "gateway/AdrIoCodes.h"
#include "gateway/CAbifHandle.h"
#include "gateway/CAdrConvert.h"
#include "model/CAdrData.h"
#include "model/CAdrGroupAioEmail.h"
#include "model/CAdrGroupAioFax.h"
#include "model/CAdrMemberAioEmail.h"
#include "model/CAdrMemberAioFax.h"
#include "model/CAdrMemberAioServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRounds = 7;
constexpr int kMaxDevices = 100;
// Dropping old backups after the devices were written (the last engine measurement).
double g_pruneMs = 0;
// CPU of this process during the distribution itself, pruning left out (the last engine measurement).
double g_runCpuMs = 0;

QString Text(int width, int id, int generation, char16_t tag)
{
    QString s = u"%1%2-%3-"_s.arg(QChar(tag)).arg(generation).arg(id);
    while (s.size() < width)
        s += QChar(char16_t(u'a' + (s.size() + id) % 26));
    s.truncate(width);
    return s;
}

// Every printer kind full, texts at their widest: the largest book a device takes (82 KB).
CAdrData FullPrinterBook(int generation)
{
    CAdrData d;
    for (quint16 id = 1; id <= 200; ++id) {
        CAdrMemberAioFax r;
        r.SetID(id);
        r.SetName(Text(32, id, generation, u'N'));
        r.SetNumber(QString(50, QChar(char16_t(u'0' + id % 10))));
        d.PutAioFax(&r);
    }
    for (quint16 id = 1; id <= 100; ++id) {
        CAdrMemberAioEmail r;
        r.SetID(id);
        r.SetName(Text(32, id, generation, u'E'));
        r.SetAddress(Text(64, id, generation, u'a'));
        d.PutAioEmail(&r);
    }
    for (quint16 id = 1; id <= 32; ++id) {
        CAdrMemberAioServer r;
        r.SetID(id);
        r.SetName(Text(32, id, generation, u'S'));
        r.SetServerName(Text(64, id, generation, u'h'));
        r.SetLoginName(Text(97, id, generation, u'l'));
        r.SetPath(Text(96, id, generation, u'd'));
        r.SetShareName(Text(32, id, generation, u's'));
        r.SetPort(445);
        d.PutAioServer(&r);
    }
    for (quint16 id = 1; id <= 6; ++id) {
        CAdrGroupAioFax g;
        g.SetID(id);
        g.SetName(Text(32, id, generation, u'G'));
        for (quint16 m = 1; m <= 200; ++m)
            g.AddMember(m);
        d.PutAioFaxGroup(&g);
    }
    for (quint16 id = 1; id <= 10; ++id) {
        CAdrGroupAioEmail g;
        g.SetID(id);
        g.SetName(Text(32, id, generation, u'M'));
        for (quint16 m = 1; m <= 10; ++m)
            g.AddMember(quint16((id - 1) * 10 + m));
        d.PutAioEmailGroup(&g);
    }
    return d;
}

// CPU time (user + system) of a process so far, in ms; 0 when it cannot be read.
double CpuMs(qint64 pid)
{
    QFile f(u"/proc/%1/stat"_s.arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = f.readAll();
    // Fields after the command name, which may hold spaces: state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return (fields[11].toDouble() + fields[12].toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Fleet
{
    std::vector<std::unique_ptr<SimDevice>> sims;

    bool Start()
    {
        for (int i = 0; i < kMaxDevices; ++i) {
            auto sim = std::make_unique<SimDevice>();
            if (!sim->StartAt(u"127.89.%1.%2"_s.arg(getpid() % 250).arg(i + 2), SimDevice::Port(), 0))
                return false;
            sims.push_back(std::move(sim));
        }
        return true;
    }
    double CpuMs() const
    {
        double sum = 0;
        for (const auto& s : sims)
            sum += ::CpuMs(s->ProcessId());
        return sum;
    }
    void SetLatency(int ms)
    {
        for (auto& s : sims)
            s->Control(u"slow %1"_s.arg(ms));
    }
};

// Gives every device a book of its own (its first fax entry differs), outside the time and
// without latency, so that no two devices' backups of the next round are the same.
void GiveDistinctBooks(Fleet& fleet, const std::vector<CDistributeRun::Device>& list, int generation, int latency)
{
    fleet.SetLatency(0);
    const CAdrData base = FullPrinterBook(generation);
    for (size_t i = 0; i < list.size(); ++i) {
        CAdrData own = base;
        CAdrMemberAioFax r;
        r.SetID(1);
        r.SetName(u"Device %1"_s.arg(i));
        r.SetNumber(u"1"_s);
        own.PutAioFax(&r);
        CDistributeRun(own, {}, 1).Run({list[i]});
    }
    fleet.SetLatency(latency);
}

struct EngineOptions
{
    bool backups = true;
    // Every round backs up into an empty folder, which shows the cost of the store's listing of
    // a folder that has grown.
    bool freshFolders = false;
    // Every device holds a book of its own before each round (-1: they all hold the same one),
    // so that no backup can share another's file; the latency to go back to.
    int distinctLatency = -1;
};

// The distribution engine in this process: reads, backups and the one multi-device write.
double EngineMs(Fleet& fleet, int devices, int& generation, const QString& backups, const EngineOptions& options)
{
    const bool withBackups = options.backups, freshFolders = options.freshFolders;
    std::vector<double> times;
    std::vector<double> prune;
    std::vector<double> runCpu;
    std::vector<CDistributeRun::Device> list;
    for (int i = 0; i < devices; ++i) {
        CDistributeRun::Device d;
        d.host = fleet.sims[size_t(i)]->Target();
        DeviceTarget::Parse(d.host, d.target);
        list.push_back(d);
    }
    for (int round = 0; round <= kRounds; ++round) {
        if (options.distinctLatency >= 0)
            GiveDistinctBooks(fleet, list, generation, options.distinctLatency);
        const CAdrData book = FullPrinterBook(++generation);
        CDeviceBackupBatch batch(freshFolders ? backups + u"/%1"_s.arg(round) : backups);
        CDistributeRun::BackupFn backup;
        if (withBackups)
            backup = [&](const CDistributeRun::Device& d, ABIF_DATA held, QString& file, QString& reason) {
                return cli::BackUpDeviceBook(batch, d.target, held, file, reason);
            };
        CDistributeRun run(book, backup, 128);
        if (withBackups)
            run.SetBackupCommit([&](QString& reason) {
                reason = u"backups not durable"_s;
                return batch.Commit();
            });
        const double cpuBefore = SelfCpuMs();
        const auto start = Clock::now();
        const auto results = run.Run(list);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (round > 0)
            runCpu.push_back(SelfCpuMs() - cpuBefore);
        const auto pruneStart = Clock::now();
        batch.Prune();
        if (round > 0)
            prune.push_back(std::chrono::duration<double, std::milli>(Clock::now() - pruneStart).count());
        for (const auto& r : results)
            if (r.status != CDistributeRun::Status::Changed)
                std::fprintf(stderr, "a device was not written: %s\n", qPrintable(r.reason));
        if (round > 0) // the first round warms caches and thread stacks
            times.push_back(ms);
    }
    g_pruneMs = prune.empty() ? 0 : Median(prune);
    g_runCpuMs = runCpu.empty() ? 0 : Median(runCpu);
    return Median(times);
}

// The whole command as a script runs it: a process, its book file and inventory.
double CommandMs(Fleet& fleet, int devices, int& generation, const QTemporaryDir& dir)
{
    const QString inventory = dir.filePath(u"inventory-%1"_s.arg(devices));
    QFile f(inventory);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    for (int i = 0; i < devices; ++i)
        f.write((fleet.sims[size_t(i)]->Target() + u'\n').toUtf8());
    f.close();
    std::vector<double> times;
    for (int round = 0; round <= kRounds; ++round) {
        const QString bookPath = dir.filePath(u"book-%1.sbk"_s.arg(++generation));
        QString error;
        if (!cli::SaveBookFile(bookPath, FullPrinterBook(generation), error))
            return -1;
        QProcess p;
        const auto start = Clock::now();
        p.start(qEnvironmentVariable("ABE_BIN_DIR", QCoreApplication::applicationDirPath()) + u"/abe-cli"_s,
                {u"distribute"_s, bookPath, u"-i"_s, inventory, u"--no-progress"_s, u"--state"_s,
                 dir.filePath(u"state.json"_s), u"--backup-dir"_s, dir.filePath(u"backups"_s)});
        p.waitForFinished(60000);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (p.exitCode() != 2)
            std::fprintf(stderr, "abe-cli distribute: exit %d\n%s\n", p.exitCode(), p.readAll().constData());
        if (round > 0)
            times.push_back(ms);
    }
    return Median(times);
}

// The backups of one round alone, without devices: 100 saves of a full book into a batch and
// its commit, one after the other and on 100 threads at once (as the readers do). Wall and
// CPU per round of 100, medians of kRounds.
void BackupsOnly(const QTemporaryDir& dir)
{
    CAbifHandle held = CAbifHandle::Create();
    if (!held || CAdrConvert::WritePrinterBook(FullPrinterBook(1), held.Get()) != IO_OK)
        return;
    for (const bool parallel : {false, true}) {
        std::vector<double> wall, cpu;
        for (int round = 0; round <= kRounds; ++round) {
            CDeviceBackupBatch batch(dir.filePath(u"backups-only"_s));
            const double cpuBefore = SelfCpuMs();
            const auto start = Clock::now();
            const auto save = [&](int i) {
                DeviceTarget target;
                DeviceTarget::Parse(u"127.0.0.%1"_s.arg(i + 2), target);
                QString file, reason;
                cli::BackUpDeviceBook(batch, target, held.Get(), file, reason);
            };
            if (parallel) {
                std::vector<std::thread> threads;
                for (int i = 0; i < kMaxDevices; ++i)
                    threads.emplace_back(save, i);
                for (auto& t : threads)
                    t.join();
            } else {
                for (int i = 0; i < kMaxDevices; ++i)
                    save(i);
            }
            batch.Commit();
            if (round > 0) {
                wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                cpu.push_back(SelfCpuMs() - cpuBefore);
            }
            batch.Prune();
        }
        std::printf("backups %-10s %7.1f ms wall %7.1f ms cpu per 100\n", parallel ? "parallel" : "in turn",
                    Median(wall), Median(cpu));
    }
}

} // namespace

int main(int argc, char** argv)
{
    abe::KeepFreedMemoryForReuse(); // as abe-cli does
    QCoreApplication app(argc, argv);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int onlyLatency = argc > 2 ? std::atoi(argv[2]) : -1;
    qputenv("ABE_BIN_DIR", QCoreApplication::applicationDirPath().toLocal8Bit());
    qputenv("ABIFLINK_PORT", QByteArray::number(SimDevice::Port()));
    QTemporaryDir dir;
    if (only == u"backups"_s) {
        BackupsOnly(dir);
        return 0;
    }
    Fleet fleet;
    if (!dir.isValid() || !fleet.Start()) {
        std::fprintf(stderr, "cannot start %d simulators\n", kMaxDevices);
        return 1;
    }
    int generation = 0;
    std::printf("%-8s %-8s %10s %10s %8s %12s %10s %10s %10s\n", "what", "latency", "1 device", "100", "ratio",
                "prune after", "cpu self", "cpu sims", "cpu run");
    for (const int latency : {10, 50, 0}) {
        if (onlyLatency >= 0 && latency != onlyLatency)
            continue;
        fleet.SetLatency(latency);
        for (const QString& what : {u"engine"_s, u"distinct"_s, u"fresh"_s, u"nobackup"_s, u"command"_s}) {
            if (!only.isEmpty() && only != what)
                continue;
            const auto measure = [&](int devices) {
                if (what == u"command"_s)
                    return CommandMs(fleet, devices, generation, dir);
                EngineOptions options;
                options.backups = what != u"nobackup"_s;
                options.freshFolders = what == u"fresh"_s;
                options.distinctLatency = what == u"distinct"_s ? latency : -1;
                return EngineMs(fleet, devices, generation, dir.filePath(what + u"-%1"_s.arg(devices)), options);
            };
            const double one = measure(1);
            g_pruneMs = 0;
            g_runCpuMs = 0;
            const double simsBefore = fleet.CpuMs();
            const double selfBefore = CpuMs(getpid());
            const double many = measure(kMaxDevices);
            // Per round of 100 devices (warm-up included, hence rounds + 1).
            const double sims = (fleet.CpuMs() - simsBefore) / (kRounds + 1);
            const double self = (CpuMs(getpid()) - selfBefore) / (kRounds + 1);
            std::printf("%-8s %5d ms %7.1f ms %7.1f ms %7.2fx %9.1f ms %7.0f ms %7.0f ms %7.1f ms\n", qPrintable(what),
                        latency, one, many, many / one, g_pruneMs, self, sims, g_runCpuMs);
            std::fflush(stdout);
        }
    }
    return 0;
}

#include "cli/CDistributeRun.h"

#include "cli/CDeviceSession.h"
#include "gateway/AdrIoCodes.h"
#include "gateway/CAdrInputOutput.h"
#include "model/CAdrData.h"

#include <abiflink.h>
#include <WorkerPool.h>

#include <algorithm>
#include <atomic>
#include <functional>

CDistributeRun::CDistributeRun(const CAdrData& book, BackupFn backup, int forks)
    : m_book(book), m_backup(std::move(backup)), m_forks(std::max(1, forks))
{
}

std::vector<CDistributeRun::Result> CDistributeRun::Run(const std::vector<Device>& devices, const ProgressFn& progress)
{
    const int count = int(devices.size());
    std::vector<Result> results(devices.size());
    std::vector<char> toWrite(devices.size(), 0);
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    const auto finished = [&] {
        const int d = ++done;
        if (progress)
            progress(d, count);
    };

    // Read, compare and back up each device; a device that needs the book waits for the write.
    const std::function<void()> work = [&] {
        for (int i = next++; i < count; i = next++) {
            const Device& device = devices[size_t(i)];
            Result& r = results[size_t(i)];
            CDeviceSession session(device.target, device.password);
            bool same = false;
            // Compared as the library delivered it: building each device's book only to
            // find its first differing record cost more than the rest of the read.
            if (!session.ReadHeld(r.reason) || !session.HeldEquals(m_book, same, r.reason)) {
                finished();
                continue;
            }
            if (same) {
                r.status = Status::Ok;
                finished();
                continue;
            }
            if (m_checkOnly) {
                r.status = Status::Changed;
                finished();
                continue;
            }
            if (m_backup && !m_backup(device, session.HeldHandle(), r.backup, r.reason)) {
                finished();
                continue;
            }
            toWrite[size_t(i)] = 1;
        }
    };
    // A reader each: a device waiting to answer must not hold up the next one's connection.
    workerpool::RunOnWorkers(work, unsigned(std::min(m_forks, count)));

    // No device is written before every backup taken for it is on disk.
    if (m_commit && std::find(toWrite.begin(), toWrite.end(), 1) != toWrite.end()) {
        QString reason;
        const QStringList lost = m_commit(reason);
        for (int i = 0; i < count; ++i) {
            Result& r = results[size_t(i)];
            if (!toWrite[size_t(i)] || r.backup.isEmpty() || !lost.contains(r.backup))
                continue;
            toWrite[size_t(i)] = 0;
            r.reason = reason;
            r.backup.clear();
            finished();
        }
    }

    std::vector<AbifDeviceItem> items;
    std::vector<QByteArray> addresses;
    addresses.reserve(devices.size());
    for (int i = 0; i < count; ++i) {
        if (!toWrite[size_t(i)])
            continue;
        const Device& device = devices[size_t(i)];
        addresses.push_back(device.target.address.toUtf8());
        AbifDeviceItem item{};
        item.index = quint32(i);
        item.connection = ABIF_CONNECT_NETWORK;
        item.address = addresses.back().constData();
        item.panelLock = device.panelLock < 0 ? 0xFFFF : quint16(device.panelLock);
        item.status = ABIF_E_FAILED;
        items.push_back(item);
    }
    if (items.empty())
        return results;

    // As many devices written at once as were read at once.
    qputenv("ABIFLINK_MAX_WRITERS", QByteArray::number(std::clamp(m_forks, 1, 1024)));
    CAdrInputOutput io(0x0409, nullptr);
    const quint16 rc = io.WriteDevices(&m_book, items.data(), quint16(items.size()));
    for (const AbifDeviceItem& item : items) {
        Result& r = results[item.index];
        r.writeStatus = rc == IO_OK ? item.status : ABIF_E_FAILED;
        if (r.writeStatus == ABIF_OK) {
            r.status = Status::Changed;
        } else {
            r.status = Status::Failed;
            r.reason = CDeviceSession::WriteReason(r.writeStatus);
        }
        finished();
    }
    return results;
}

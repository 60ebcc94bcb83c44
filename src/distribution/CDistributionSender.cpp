#include "distribution/CDistributionSender.h"

#include "distribution/DistributionRules.h"
#include "document/CDeviceBackupStore.h"
#include "gateway/AdrIoCodes.h"
#include "gateway/AllocatorTuning.h"
#include "gateway/CAdrInputOutput.h"
#include "model/CAdrData.h"

#include <QHash>
#include <QMetaObject>
#include <WorkerPool.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Devices read at once before a write; most of a read is waiting for the device.
constexpr size_t kGuardThreads = 8;

// The guard's status per item, the items looked at side by side.
std::vector<quint32> RunGuard(const CDistributionSender::Guard& guard,
                              const std::vector<CDistDeviceList::SendItem>& items)
{
    std::vector<quint32> out(items.size(), 0);
    std::atomic<size_t> next{0};
    const std::function<void()> work = [&] {
        for (size_t i = next++; i < items.size(); i = next++)
            out[i] = guard.check(items[i]);
    };
    workerpool::RunOnWorkers(work, unsigned(std::min(kGuardThreads, items.size())));
    return out;
}

} // namespace

CDistributionSender::CDistributionSender(Writer writer, QObject* parent) : QObject(parent), m_writer(std::move(writer))
{
}

CDistributionSender::~CDistributionSender()
{
    if (m_thread.joinable())
        m_thread.join();
}

CDistributionSender::Writer CDistributionSender::GatewayWriter(CAdrInputOutput& io)
{
    return [&io](const CAdrData& data, AbifDeviceItem* items, quint16 count) {
        return io.WriteDevices(&data, items, count);
    };
}

CDistributionSender::Guard CDistributionSender::BackupGuard(int keep, const QString& folder)
{
    // The backups of one send; the folder is looked up when the send starts.
    struct Batch
    {
        std::mutex mutex;
        std::unique_ptr<CDeviceBackupBatch> batch;
        QHash<int, QString> files; // row: its backup file

        CDeviceBackupBatch& Get(int keep, const QString& folder)
        {
            const std::lock_guard lock(mutex);
            if (!batch)
                batch = std::make_unique<CDeviceBackupBatch>(folder, keep);
            return *batch;
        }
    };
    auto state = std::make_shared<Batch>();
    Guard guard;
    guard.check = [keep, folder, state](const CDistDeviceList::SendItem& item) -> quint32 {
        const QString address = QString::fromUtf8(item.address);
        // A gateway of its own per device: the reads run side by side. A device password is
        // asked through the library's registered prompt.
        CAdrInputOutput io(0x0409, nullptr);
        if (io.SetDestinationDevice(ABIF_CONNECT_NETWORK, address) != ABIF_OK)
            return ABIF_E_CONNECTION;
        CAdrData held;
        const quint16 read = io.ReadDevice(&held);
        // Never a write without the backup: a silent device is left out, as the write would fail.
        if (read == IO_E_NOT_READY)
            return ABIF_E_CONNECTION;
        if (read != IO_OK || !io.DeviceHandle())
            return abe::kDistStatusNotRead;
        QString file;
        if (state->Get(keep, folder).Save(ABIF_CONNECT_NETWORK, address, io.DeviceHandle(), &file) != IO_OK)
            return abe::kDistStatusNoBackup;
        const std::lock_guard lock(state->mutex);
        state->files.insert(item.row, file);
        return 0;
    };
    // No device is written before its backup is on disk.
    guard.beforeWrite = [state] {
        std::vector<CDistDeviceList::SendResult> stopped;
        const std::lock_guard lock(state->mutex);
        if (!state->batch)
            return stopped;
        const QStringList lost = state->batch->Commit();
        for (auto it = state->files.cbegin(); it != state->files.cend(); ++it) {
            if (lost.contains(it.value()))
                stopped.push_back({it.key(), abe::kDistStatusNoBackup});
        }
        state->files.clear();
        return stopped;
    };
    guard.afterWrite = [state] {
        std::unique_ptr<CDeviceBackupBatch> batch;
        {
            const std::lock_guard lock(state->mutex);
            batch.swap(state->batch);
            state->files.clear();
        }
        if (batch)
            batch->Prune();
    };
    return guard;
}

std::vector<AbifDeviceItem> CDistributionSender::MakeDeviceItems(const std::vector<CDistDeviceList::SendItem>& items)
{
    std::vector<AbifDeviceItem> out(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        AbifDeviceItem& d = out[i];
        d.index = quint32(items[i].row);
        d.connection = ABIF_CONNECT_NETWORK;
        d.address = items[i].address.constData();
        d.panelLock = items[i].panelLock;
        d.status = abe::kDistStatusPending;
    }
    return out;
}

bool CDistributionSender::Start(const CAdrData& data, std::vector<CDistDeviceList::SendItem> items)
{
    if (m_running || items.empty() || items.size() > 0xFFFF)
        return false;
    if (m_thread.joinable())
        m_thread.join();

    // The worker owns its copies; the rows may be released while it runs.
    auto book = std::make_shared<CAdrData>(data);
    auto sendItems = std::make_shared<std::vector<CDistDeviceList::SendItem>>(std::move(items));
    m_running = true;
    try {
        m_thread = std::thread([this, book, sendItems, writer = m_writer, guard = m_guard] {
            std::vector<CDistDeviceList::SendResult> results;
            results.reserve(sendItems->size());
            std::vector<CDistDeviceList::SendItem> toWrite;
            if (guard) {
                std::vector<quint32> stopped = RunGuard(guard, *sendItems);
                if (guard.beforeWrite) {
                    for (const CDistDeviceList::SendResult& late : guard.beforeWrite()) {
                        for (size_t i = 0; i < sendItems->size(); ++i) {
                            if ((*sendItems)[i].row == late.row && !stopped[i])
                                stopped[i] = quint32(late.status);
                        }
                    }
                }
                for (size_t i = 0; i < sendItems->size(); ++i) {
                    if (stopped[i])
                        results.push_back({(*sendItems)[i].row, stopped[i]});
                    else
                        toWrite.push_back((*sendItems)[i]);
                }
            } else {
                toWrite = *sendItems;
            }
            if (!toWrite.empty()) {
                std::vector<AbifDeviceItem> deviceItems = MakeDeviceItems(toWrite);
                writer(*book, deviceItems.data(), quint16(deviceItems.size()));
                for (const AbifDeviceItem& d : deviceItems)
                    results.push_back({int(d.index), d.status});
            }
            if (guard.afterWrite)
                guard.afterWrite();
            // The reads and the write keep their memory for reuse while they run (see main);
            // the program goes on running.
            abe::ReleaseFreeMemory();
            // Dropped when the sender is gone by then.
            QMetaObject::invokeMethod(
                this, [this, results = std::move(results)]() mutable { OnWorkerDone(std::move(results)); },
                Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // No thread: every device failed.
        std::vector<CDistDeviceList::SendResult> results;
        for (const auto& item : *sendItems)
            results.push_back({item.row, abe::kDistStatusPending});
        QMetaObject::invokeMethod(
            this, [this, results = std::move(results)]() mutable { OnWorkerDone(std::move(results)); },
            Qt::QueuedConnection);
    }
    return true;
}

void CDistributionSender::OnWorkerDone(std::vector<CDistDeviceList::SendResult> results)
{
    if (m_thread.joinable())
        m_thread.join();
    m_running = false;
    Q_EMIT Finished(results);
}

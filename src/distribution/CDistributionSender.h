#pragma once

#include "distribution/CDistDeviceList.h"

#include <abiflink.h>

#include <QObject>

#include <functional>
#include <thread>
#include <vector>

class CAdrData;
class CAdrInputOutput;

// Runs one multi-device write off the user-interface thread: the write waits on every device
// (up to the library's time-out), and the dialog keeps painting meanwhile. Before the write, a
// guard may look at each device on the same thread (the backup of its book); a device it stops
// is left out of the write. Finished arrives on the sender's thread with one result per item.
// Only one write runs at a time; the destructor waits for a running one.
class CDistributionSender : public QObject
{
    Q_OBJECT
public:
    // The write itself: the data, the items and their count, as CAdrInputOutput::WriteDevices.
    using Writer = std::function<quint16(const CAdrData& data, AbifDeviceItem* items, quint16 count)>;

    struct Guard
    {
        // Called for every item before the write, from worker threads (several items at once):
        // 0 lets the item be written; any other status leaves it out and becomes its result.
        std::function<quint32(const CDistDeviceList::SendItem& item)> check;
        // Called once every item was checked, before the first is written: items that passed
        // the check but must not be written after all, as their row and status.
        std::function<std::vector<CDistDeviceList::SendResult>()> beforeWrite;
        // Called after the write.
        std::function<void()> afterWrite;

        explicit operator bool() const { return bool(check); }
    };

    explicit CDistributionSender(Writer writer, QObject* parent = nullptr);
    ~CDistributionSender() override;
    CDistributionSender(const CDistributionSender&) = delete;
    CDistributionSender& operator=(const CDistributionSender&) = delete;

    // The gateway's write. The gateway must not be used elsewhere while a write runs.
    static Writer GatewayWriter(CAdrInputOutput& io);

    // Reads each device and keeps its book in the device backup store (`folder` empty: its own
    // folder, keeping `keep` per device). The backups of a send are taken as one batch, made
    // durable together before the first device is written; older ones are dropped after the
    // write. A device that does not answer is not written ("Connection Error"); one that
    // answers but cannot be read or backed up, or whose backup did not reach the disk, is not
    // written either.
    static Guard BackupGuard(int keep, const QString& folder = QString());

    // Applies to the writes started afterwards; none: every item is written.
    void SetGuard(Guard guard) { m_guard = std::move(guard); }

    // Starts a write of `data` to `items`; false while one runs or when there is nothing to send.
    bool Start(const CAdrData& data, std::vector<CDistDeviceList::SendItem> items);
    bool IsRunning() const { return m_running; }

    // Builds the library's items: addresses point into `items`, statuses are set to "pending".
    static std::vector<AbifDeviceItem> MakeDeviceItems(const std::vector<CDistDeviceList::SendItem>& items);

Q_SIGNALS:
    void Finished(const std::vector<CDistDeviceList::SendResult>& results);

private:
    void OnWorkerDone(std::vector<CDistDeviceList::SendResult> results);

    Writer m_writer;
    Guard m_guard;
    std::thread m_thread;
    bool m_running = false;
};

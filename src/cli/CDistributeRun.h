#pragma once

#include "cli/DeviceTarget.h"

#include <abiflink.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CAdrData;

// Writes one book to many devices. Each device is read first (with its password), so that a
// device that already holds the book is left alone ("ok") and one that does not is backed up
// before it is written ("changed"). The reads run on a pool of `forks` threads; the writes then
// go out in one multi-device write, which serialises the book once and overlaps the
// connections. Nothing is written to a device whose read or backup failed.
class CDistributeRun
{
public:
    struct Device
    {
        QString host;
        DeviceTarget target;
        QByteArray password;
        int panelLock = -1; // 0-9999, -1 none
    };
    enum class Status {
        Ok,
        Changed,
        Failed,
    };
    struct Result
    {
        Status status = Status::Failed;
        QString reason;
        QString backup; // the file the device's earlier book was kept in
        quint32 writeStatus = 0;
    };

    // Keeps the book a device holds before it is written; false with a reason stops that device.
    // `held` is the library's handle of the book the device holds.
    using BackupFn = std::function<bool(const Device& device, ABIF_DATA held, QString& file, QString& reason)>;
    // Called once after every device was read and backed up, before any is written: makes the
    // backups durable together. Returns the backup files that are not, with a reason; their
    // devices are not written.
    using CommitFn = std::function<QStringList(QString& reason)>;
    // Called from worker threads as devices finish: done so far, total.
    using ProgressFn = std::function<void(int done, int total)>;

    CDistributeRun(const CAdrData& book, BackupFn backup, int forks);

    // Backups written by the BackupFn become durable only through `commit`.
    void SetBackupCommit(CommitFn commit) { m_commit = std::move(commit); }

    // Reads and compares only: a device that differs is reported as changed, nothing is written.
    void SetCheckOnly(bool on) { m_checkOnly = on; }

    std::vector<Result> Run(const std::vector<Device>& devices, const ProgressFn& progress = {});

private:
    const CAdrData& m_book;
    BackupFn m_backup;
    CommitFn m_commit;
    int m_forks;
    bool m_checkOnly = false;
};

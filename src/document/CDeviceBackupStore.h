#pragma once

#include "gateway/CAbifHandle.h"

#include <abiflink.h>

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <condition_variable>
#include <list>
#include <mutex>
#include <vector>

class CAdrData;

// The automatic backups taken before a device's book is changed: one backup file (the same
// format as Backup/Restore, readable by the owner only) per device and time in a folder of
// the user's data home. The folder is made owner-only too. The newest `keep` backups of each
// device are kept; older ones are deleted after each new one.
//
// File names carry the device and the UTC time: "<device>@<yyyyMMddTHHmmsszzz>.sbk", where
// <device> is "usb", or "net-" and the percent-encoded address, so any address (IPv6, a host
// name, a port) is a safe name and reads back unchanged.
// Two backups of one device in the same millisecond (stores on several threads of this process
// included) get names of their own: the later one takes the next free millisecond.
//
// QtCore only; used by the document before its writes and by the command line.
class CDeviceBackupStore
{
public:
    static constexpr int kDefaultKeep = 10;

    struct Entry
    {
        QString path;
        int connection = 1; // 0 USB, 1 network (as the gateway's SetDestinationDevice)
        QString address;    // empty for USB
        QDateTime time;     // UTC
    };

    // `folder` empty: DefaultFolder(). `keep` below 1 counts as 1.
    explicit CDeviceBackupStore(const QString& folder = QString(), int keep = kDefaultKeep);

    // XDG_DATA_HOME/address-book-editor/device-backups (QStandardPaths::GenericDataLocation),
    // the same for the window and the command line whatever their executable's name.
    static QString DefaultFolder();

    QString Folder() const { return m_folder; }
    int Keep() const { return m_keep; }
    void SetKeep(int keep);

    // Writes the book as the device's newest backup and drops the device's backups beyond
    // Keep(). Returns a gateway code: IO_OK (with the new file's path in `path`), IO_E_WRITE
    // when the folder or the file cannot be written, IO_E_CONVERT for a record that does not
    // convert, IO_E_ARGUMENT for a null handle. ErrorString() tells why in English, for logs.
    quint16 Save(int connection, const QString& address, ABIF_DATA book, QString* path = nullptr,
                 const QDateTime& when = QDateTime::currentDateTimeUtc());
    quint16 Save(int connection, const QString& address, const CAdrData& book, QString* path = nullptr,
                 const QDateTime& when = QDateTime::currentDateTimeUtc());
    QString ErrorString() const { return m_error; }

    // Backups of every device, newest first (ties by name).
    QList<Entry> List() const;
    // Backups of one device, newest first.
    QList<Entry> List(int connection, const QString& address) const;

    // The device part of a file name.
    static QString DeviceKey(int connection, const QString& address);

private:
    friend class CDeviceBackupBatch;

    bool PrepareFolder();
    // A free name for a new backup, held for this process until ReleasePath once it is written
    // (or failed).
    QString NewPath(const QString& key, const QDateTime& when) const;
    static void ReleasePath(const QString& path);
    void Prune(int connection, const QString& address);
    // The backups whose file names match `pattern`, newest first.
    QList<Entry> ListMatching(const QString& pattern) const;

    QString m_folder;
    int m_keep = kDefaultKeep;
    QString m_error;
};

// The backups of many devices taken at once, before they are all written (a distribution).
// Save writes each file whole and syncs its content before it gets its name, side by side with
// the saves of other threads; Commit then makes the batch's names durable with one sync of
// the folder. A device must not be written before Commit reported its backup durable. Prune
// drops the devices' backups beyond Keep() once theirs are durable; called after the devices
// are written, deleting old files (a thousand of them in a grown folder) does not hold up the
// writes. Save may be called from several threads at once.
//
// Devices of a fleet mostly hold the same book. A device whose book equals one this batch
// wrote already gets its backup as another name (a hard link) of that file, so the book is
// written and synced once, not once per device; where the link cannot be made, it gets a file
// of its own. Backups are never changed in place, so the names stay independent: deleting
// one leaves the others.
class CDeviceBackupBatch
{
public:
    explicit CDeviceBackupBatch(const QString& folder = QString(), int keep = CDeviceBackupStore::kDefaultKeep);

    QString Folder() const { return m_store.Folder(); }

    // As CDeviceBackupStore::Save, except that the folder's sync and pruning wait for Commit.
    quint16 Save(int connection, const QString& address, ABIF_DATA book, QString* path = nullptr,
                 const QDateTime& when = QDateTime::currentDateTimeUtc());

    // Makes every file saved since the last Commit durable. Returns the ones that are not (all
    // of them when the folder cannot be synced); their devices must not be written.
    QStringList Commit();
    // Drops the backups beyond Keep() of every device whose backup Commit made durable.
    void Prune();

private:
    struct Pending
    {
        QString path;
        int connection = 1;
        QString address;
        QString linkedTo; // the file this name was linked to; empty for a file of its own
    };
    // A book this batch wrote, while its file is written (path empty) and after.
    struct Written
    {
        CAbifHandle book;
        QString path;
    };
    // Distinct books remembered: each costs a comparison per later device.
    static constexpr size_t kMaxWritten = 4;

    // A file of this batch holding the same book, waiting while one is being written; else
    // claims the writing of a new one in `mine` (when there is room to remember it).
    QString FileOfSameBook(ABIF_DATA book, std::unique_lock<std::mutex>& lock, Written*& mine);

    CDeviceBackupStore m_store;
    std::mutex m_mutex;
    std::condition_variable m_writtenChanged;
    bool m_folderReady = false;
    QSet<QString> m_durable; // device keys with a durable new backup, not pruned yet
    std::vector<Pending> m_pending;
    std::list<Written> m_written;
};

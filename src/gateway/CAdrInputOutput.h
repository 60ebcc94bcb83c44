#pragma once

#include "gateway/CAbifHandle.h"

#include <abiflink.h>

#include <QString>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

class CAdrData;
class IAdrIoUi;

// The one user of the address-book library: device read, update and multi-device write, PC
// fax file read, write and update, import, export, backup and restore. Every operation
// returns a code of gateway/AdrIoCodes.h and shows nothing itself except, through the
// IAdrIoUi, the file dialogs of backup and restore, the export dialog, and the password and
// import-file prompts the library asks for.
//
// Between operations it keeps what the library last delivered for each book, because the
// library's updates send the difference from it. Those handles only change on success of
// the operation that owns them.
class CAdrInputOutput
{
public:
    // `languageId` goes to the library's initialisation (0x409 English).
    explicit CAdrInputOutput(quint16 languageId = 0x0409, IAdrIoUi* ui = nullptr);
    virtual ~CAdrInputOutput();
    CAdrInputOutput(const CAdrInputOutput&) = delete;
    CAdrInputOutput& operator=(const CAdrInputOutput&) = delete;

    void SetUi(IAdrIoUi* ui) { m_ui = ui; }
    IAdrIoUi* Ui() const { return m_ui; }

    // Called with "status", "read", "update" or "write" on the thread of each device exchange,
    // before it starts (tests check where device calls run).
    void SetDeviceCallObserver(std::function<void(const char* call)> observer) { m_observer = std::move(observer); }
    // While set and true, a device read keeps nothing: its caller stopped waiting for it.
    void SetCancelFlag(const std::atomic<bool>* cancelled) { m_cancelled = cancelled; }

    // 0 USB, 1 network; returns the library result unchanged. The device handle is kept.
    int SetDestinationDevice(int connection, const QString& address);

    quint16 ReadDevice(CAdrData* data);
    // The same read, kept as the library delivered it (DeviceHandle) and not converted.
    quint16 ReadDeviceHandle();
    // Saves the printer kinds of `data` and reads back what the device then holds.
    quint16 UpdateDevice(CAdrData* data);
    // Sends the printer kinds to every device of `items`; each item's status tells its outcome.
    quint16 WriteDevices(const CAdrData* data, AbifDeviceItem* items, quint16 count);

    // Opens `path` (the default file when empty). With `fallback`, a file that cannot be read
    // gives way to the default file; `path` ends as the file opened, or empty for none.
    quint16 OpenPcFaxFile(CAdrData* data, QString& path, bool fallback);
    quint16 ReadPcFaxFile(CAdrData* data, const QString& path);
    // "Save as": writes the PC fax book to a new file.
    quint16 WritePcFaxFile(const CAdrData* data, const QString& path);
    // "Save": updates the file with what changed since it was last read or written.
    quint16 UpdatePcFaxFile(const CAdrData* data, const QString& path);

    // "default.sad" in the user's Documents folder (the bare name when there is none).
    static QString GetDefaultPcFaxFilePath();
    // Makes sure the default file exists and reads; sets `path` to it on success.
    bool PrepareDefaultPcFaxFile(QString& path);

    // `lastBook` becomes 0 (PC fax), 1 (printer fax) or 2 (printer e-mail) for the last book
    // that received entries, and stays untouched when none did.
    quint16 Import(CAdrData* data, bool printerBookOpen, bool largest, int limitPcFax, int limitFax, int limitEMail,
                   int& lastBook);
    // After a failed import: the file's record that could not be read (the header row is 1),
    // 0 when the failure concerns no one record.
    int ImportErrorRow() const { return m_importErrorRow; }
    quint16 Export(const CAdrData* data, bool printerBookAvailable);
    quint16 Backup(const CAdrData* data);
    // Replaces the printer kinds of `data` by a backup's; the device is not written.
    quint16 Restore(CAdrData* data);
    // Restore from a known backup file, without the file dialog.
    quint16 RestoreFrom(CAdrData* data, const QString& path);

    // The file the last export, backup or restore used (empty when the user chose none), and
    // why it failed where that is known: the system's error number of the failed read or
    // write (0 when none), or that the file was read but does not hold a book of its kind.
    struct FileUse
    {
        QString path;
        int error = 0;
        bool damaged = false;
    };
    const FileUse& LastFileUse() const { return m_lastFile; }

    // The printer book of a handle or of `data` as a backup file at `path`, readable by the
    // owner only; no dialog. IO_OK or IO_E_WRITE (IO_E_CONVERT for a record that does not convert).
    // How much of a backup is on disk when WriteBackupFile returns: all of it, or its content
    // but not its name (the caller syncs the folder once for a batch).
    enum class BackupSync { Whole, ContentOnly };
    static quint16 WriteBackupFile(const QString& path, ABIF_DATA book, BackupSync sync = BackupSync::Whole);
    static quint16 WriteBackupFile(const QString& path, const CAdrData& data);

    // What the library last delivered (for tests and the distribution of the same book).
    ABIF_DATA DeviceHandle() const { return m_deviceHandle.Get(); }
    ABIF_DATA PcFaxHandle() const { return m_pcFaxHandle.Get(); }

private:
    class PromptScope;

    // Runs the device's password prompt; 0, or the gateway code of its failure.
    quint16 AskPassword();
    // The status check, then the read into `read` (asking for the password as needed).
    quint16 ReadDeviceBook(CAbifHandle& read);
    void Observe(const char* call) const
    {
        if (m_observer)
            m_observer(call);
    }
    bool Cancelled() const { return m_cancelled && *m_cancelled; }
    // Notes the file an export, backup or restore starts on.
    void BeginFileUse(const QString& path) { m_lastFile = FileUse{path}; }
    // Notes the cause of a failed library call on that file; returns `rc`.
    std::uint32_t EndFileUse(std::uint32_t rc, int error);

    IAdrIoUi* m_ui = nullptr;
    int m_importErrorRow = 0;
    FileUse m_lastFile;
    std::function<void(const char*)> m_observer;
    const std::atomic<bool>* m_cancelled = nullptr;
    CAbifHandle m_pcFaxHandle;
    CAbifHandle m_deviceHandle;
    std::array<unsigned char, ABIF_BLOCK_SIZE> m_device{};
    std::array<unsigned char, ABIF_BLOCK_SIZE> m_password{};
};

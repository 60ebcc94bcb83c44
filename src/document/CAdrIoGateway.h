#pragma once

#include "document/IDocGateway.h"

#include <QString>

#include <functional>
#include <memory>

class CAdrBookDiff;
class CAdrInputOutput;
class CDeviceBackupStore;

namespace abe {

class CDeviceCallRunner;

// How device writes are guarded (Environmental Settings).
struct DeviceWriteSettings
{
    bool preview = false; // show the changes and ask before writing
    bool backup = true;   // keep the device's book before writing
    int keep = 10;        // backups kept per device
};

// What the changes are shown for: a save to the device itself, or a book that goes to other
// devices and is only compared with this device's.
enum class ChangeUse
{
    Save,
    Distribute,
};

// Asks the user to confirm the changes a write makes; on the window's thread.
class IChangePreview
{
public:
    virtual ~IChangePreview() = default;
    // `device` names the device ("ZP-DN41 at 192.168.1.20"); true to go on.
    virtual bool ConfirmDeviceChanges(const QString& device, const CAdrBookDiff& diff, ChangeUse use) = 0;
};

// The document's gateway over the interface gateway itself. With a runner, device reads and
// updates run on the runner's thread while the window waits in its own event loop; the
// library's prompts then come back to the window's thread. Before an update it can show the
// changes and keep a backup of what the device holds, and it reports each outcome.
class CAdrIoGateway : public IDocGateway
{
public:
    struct DeviceServices
    {
        CDeviceCallRunner* runner = nullptr; // null: device calls run on the caller's thread
        CDeviceBackupStore* backups = nullptr;
        std::function<DeviceWriteSettings()> settings;
        IChangePreview* preview = nullptr;
        // "Saved to ZP-DN41 at 192.168.1.20, 14:05" and the like, on the window's thread.
        std::function<void(const QString&)> outcome;
    };

    explicit CAdrIoGateway(std::unique_ptr<CAdrInputOutput> io);
    ~CAdrIoGateway() override;

    // The gateway itself, for the commands that need more of it (import, export, backup,
    // restore, the distribution).
    CAdrInputOutput& Io() { return *m_io; }

    void SetDeviceServices(DeviceServices services);
    // "ZP-DN41 at <address>", or on the USB cable, for the destination set last.
    QString DeviceLabel() const;
    // Shows what writing `next` changes against the device's last read book and asks; true
    // to go on (also without a preview or when nothing changes).
    bool ConfirmChanges(const CAdrData& next, ChangeUse use = ChangeUse::Save);

    int SetDestinationDevice(int connection, const QString& address) override;
    quint16 ReadDevice(CAdrData* data) override;
    quint16 UpdateDevice(CAdrData* data) override;
    bool HasDeviceData() const override;
    quint16 OpenPcFaxFile(CAdrData* data, QString& path, bool fallback) override;
    quint16 WritePcFaxFile(const CAdrData* data, const QString& path) override;
    quint16 UpdatePcFaxFile(const CAdrData* data, const QString& path) override;

private:
    class ThreadUi;

    // Runs `call` on the runner (or here without one); `cancellable` lets the user stop waiting.
    quint16 OnDevice(const QString& text, bool cancellable, const std::function<quint16()>& call) const;
    void Report(int doneText, int failedText, quint16 result, const QString& subject);

    std::unique_ptr<CAdrInputOutput> m_io;
    std::unique_ptr<ThreadUi> m_threadUi;
    DeviceServices m_services;
    int m_connection = 1;
    QString m_address;
};

} // namespace abe

/*
 * Runs the document's device and PC fax file operations through the interface gateway, moving
 * device calls to a worker when a runner is set. Device calls pass through OnDevice, which lends
 * the call's cancel flag to the gateway and to ThreadUi while it runs; prompts raised on the
 * worker travel back through ThreadUi to the window's thread. An update goes through settings,
 * preview, backup, write and report in that order. The PC fax file calls stay on the caller's
 * thread.
 */
#include "document/CAdrIoGateway.h"

#include "document/CAdrBookDiff.h"
#include "document/CDeviceBackupStore.h"
#include "document/CDeviceCallRunner.h"
#include "gateway/AdrIoCodes.h"
#include "gateway/CAdrInputOutput.h"
#include "gateway/IAdrIoUi.h"
#include "model/CAdrData.h"
#include "resources/StringTable.h"

#include <QFileInfo>
#include <QLocale>
#include <QTime>

#include <atomic>

namespace abe {
namespace {

constexpr int kReading = 2600;
constexpr int kSaving = 2601;
constexpr int kDeviceAtAddress = 2606;
constexpr int kDeviceOnUsb = 2607;
constexpr int kReadDone = 2608;
constexpr int kSaveDone = 2609;
constexpr int kReadFailed = 2610;
constexpr int kSaveFailed = 2611;

} // namespace

// The gateway's user interface as the worker sees it: each question goes to the window's
// thread and the worker waits for the answer; a call the user stopped waiting for gets
// "cancelled" instead of a dialog.
class CAdrIoGateway::ThreadUi : public IAdrIoUi
{
public:
    ThreadUi(IAdrIoUi* ui, CDeviceCallRunner* runner) : m_ui(ui), m_runner(runner) {}

    // The flag belongs to the call in progress, so OnDevice sets it before the call and puts back
    // null afterwards.
    void SetAbandon(const std::atomic<bool>* abandon) { m_abandon = abandon; }
    IAdrIoUi* Original() const { return m_ui; }

    bool ChooseBackupSavePath(QString& path) override
    {
        return Ask([&] { return m_ui->ChooseBackupSavePath(path); });
    }
    bool ChooseBackupOpenPath(QString& path) override
    {
        return Ask([&] { return m_ui->ChooseBackupOpenPath(path); });
    }
    bool RunExportDialog(bool printerBookAvailable, int& source, QString& path) override
    {
        return Ask([&] { return m_ui->RunExportDialog(printerBookAvailable, source, path); });
    }
    bool AskDevicePassword(QString& password) override
    {
        return Ask([&] { return m_ui->AskDevicePassword(password); });
    }
    bool ChooseImportFile(QString& path) override
    {
        return Ask([&] { return m_ui->ChooseImportFile(path); });
    }

private:
    template <class F> bool Ask(F&& f)
    {
        // Without a window interface, or when the question could not be put, the answer is false,
        // which the gateway gets as a cancelled dialog.
        if (!m_ui)
            return false;
        bool answer = false;
        if (!CDeviceCallRunner::RunOnThreadOf(
                m_runner, [&] { answer = f(); }, m_abandon))
            return false;
        return answer;
    }

    IAdrIoUi* m_ui;
    CDeviceCallRunner* m_runner;
    const std::atomic<bool>* m_abandon = nullptr;
};

CAdrIoGateway::CAdrIoGateway(std::unique_ptr<CAdrInputOutput> io) : m_io(std::move(io)) {}

CAdrIoGateway::~CAdrIoGateway()
{
    // m_threadUi is declared after m_io and so destroyed before it; the gateway must let go of the
    // pointer first.
    if (m_threadUi)
        m_io->SetUi(nullptr);
}

void CAdrIoGateway::SetDeviceServices(DeviceServices services)
{
    // Unwrapping comes first: otherwise m_io->Ui() below would return the old wrapper, and the new
    // one would forward to a deleted object.
    if (m_threadUi) {
        // Put back the interface the gateway had before.
        m_io->SetUi(m_threadUi->Original());
        m_threadUi.reset();
    }
    m_services = std::move(services);
    if (m_services.runner) {
        m_threadUi = std::make_unique<ThreadUi>(m_io->Ui(), m_services.runner);
        m_io->SetUi(m_threadUi.get());
    }
}

QString DeviceLabel(int connection, const QString& address)
{
    // Connection 0 is the USB cable, which has no address to show.
    return connection == 0 ? Str(kDeviceOnUsb) : FormatStr(kDeviceAtAddress, {address});
}

QString CAdrIoGateway::DeviceLabel() const
{
    return abe::DeviceLabel(m_connection, m_address);
}

quint16 CAdrIoGateway::OnDevice(const QString& text, bool cancellable, const std::function<quint16()>& call) const
{
    if (!m_services.runner)
        return call();
    // `call` is captured by value because the worker may still run it after a cancelled wait has
    // ended this frame. m_threadUi is set here, as SetDeviceServices creates it whenever there is
    // a runner.
    return m_services.runner->Run(text, cancellable, [this, call](const std::atomic<bool>& cancelled) {
        m_io->SetCancelFlag(&cancelled);
        m_threadUi->SetAbandon(&cancelled);
        const quint16 r = call();
        m_threadUi->SetAbandon(nullptr);
        m_io->SetCancelFlag(nullptr);
        return r;
    });
}

void CAdrIoGateway::Report(int doneText, int failedText, quint16 result, const QString& subject)
{
    // A call the user ended needs no message; a delayed start counts as done below.
    if (!m_services.outcome || result == IO_CANCELLED || result == IO_STOPPED)
        return;
    const QString when = QLocale().toString(QTime::currentTime(), QLocale::ShortFormat);
    const bool done = result == IO_OK || result == IO_DELAYED_START;
    m_services.outcome(FormatStr(done ? doneText : failedText, {subject, when}));
}

int CAdrIoGateway::SetDestinationDevice(int connection, const QString& address)
{
    m_connection = connection;
    m_address = address;
    // Waits for a call still running (a read the user stopped waiting for) before the target changes.
    int rc = 0;
    OnDevice(QString(), false, [&] {
        rc = m_io->SetDestinationDevice(connection, address);
        // The gateway's own code leaves through `rc`; this value only satisfies the signature of
        // OnDevice.
        return quint16(IO_OK);
    });
    return rc;
}

quint16 CAdrIoGateway::ReadDevice(CAdrData* data)
{
    if (!data)
        return IO_E_ARGUMENT;
    // The worker reads into its own copy: a read the user stopped waiting for still ends later.
    auto copy = std::make_shared<CAdrData>(*data);
    const quint16 r =
        OnDevice(FormatStr(kReading, {DeviceLabel()}), true, [this, copy] { return m_io->ReadDevice(copy.get()); });
    // Only a successful read reaches the caller's book; after a failure or a cancelled wait it
    // stays as it was.
    if (r == IO_OK)
        *data = *copy;
    Report(kReadDone, kReadFailed, r, DeviceLabel());
    return r;
}

quint16 CAdrIoGateway::UpdateDevice(CAdrData* data)
{
    if (!data)
        return IO_E_ARGUMENT;
    // Without a settings callback the defaults apply: no preview, a backup, 10 kept.
    const DeviceWriteSettings settings = m_services.settings ? m_services.settings() : DeviceWriteSettings{};

    if (settings.preview && !ConfirmChanges(*data))
        return IO_CANCELLED;

    const int connection = m_connection;
    const QString address = m_address;
    CDeviceBackupStore* backups = settings.backup ? m_services.backups : nullptr;
    // Not cancellable, since the lambda uses this frame's locals by reference and must end before
    // they do.
    const quint16 r = OnDevice(FormatStr(kSaving, {DeviceLabel()}), false, [&] {
        // Never write without the backup of what the device holds now.
        if (backups && m_io->DeviceHandle()) {
            backups->SetKeep(settings.keep);
            // A failed backup ends the call here, before anything is sent to the device.
            if (backups->Save(connection, address, m_io->DeviceHandle()) != IO_OK)
                return IO_E_BACKUP;
        }
        return m_io->UpdateDevice(data);
    });
    Report(kSaveDone, kSaveFailed, r, DeviceLabel());
    return r;
}

bool CAdrIoGateway::ConfirmChanges(const CAdrData& next, ChangeUse use)
{
    if (!m_services.preview)
        return true;
    CAdrBookDiff diff;
    // On the worker: the kept device book is only ever touched there.
    OnDevice(QString(), false, [&] {
        // A null handle is allowed: all records of `next` then count as added.
        diff = CAdrBookDiff::Compute(CAdrBookDiff::Book::Printer, m_io->DeviceHandle(), next);
        return quint16(IO_OK);
    });
    // The dialog opens only for a valid difference that holds at least one item; otherwise the
    // answer is to go on.
    return !diff.Ok() || diff.IsEmpty() || m_services.preview->ConfirmDeviceChanges(DeviceLabel(), diff, use);
}

bool CAdrIoGateway::HasDeviceData() const
{
    // On the worker, behind a read the user stopped waiting for: its end may still set the handle.
    bool has = false;
    OnDevice(QString(), false, [&] {
        has = m_io->DeviceHandle() != nullptr;
        return quint16(IO_OK);
    });
    return has;
}

quint16 CAdrIoGateway::OpenPcFaxFile(CAdrData* data, QString& path, bool fallback)
{
    return m_io->OpenPcFaxFile(data, path, fallback);
}

quint16 CAdrIoGateway::WritePcFaxFile(const CAdrData* data, const QString& path)
{
    const quint16 r = m_io->WritePcFaxFile(data, path);
    // The message names the file without its folder.
    Report(kSaveDone, kSaveFailed, r, QFileInfo(path).fileName());
    return r;
}

quint16 CAdrIoGateway::UpdatePcFaxFile(const CAdrData* data, const QString& path)
{
    const quint16 r = m_io->UpdatePcFaxFile(data, path);
    Report(kSaveDone, kSaveFailed, r, QFileInfo(path).fileName());
    return r;
}

} // namespace abe

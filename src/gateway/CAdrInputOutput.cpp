/*
 * Moves address books between CAdrData and the abiflink library, for the connected device, PC fax
 * files, import and export files, and backups. Outgoing data is converted by CAdrConvert into a
 * new CAbifHandle that a library call then sends or stores; incoming data fills a new handle first
 * and is converted afterwards. m_deviceHandle and m_pcFaxHandle hold the last state known for the
 * device and the PC fax file, and the two update operations pass them as the base to compare with.
 * Device calls share the m_device and m_password blocks, so SetDestinationDevice has to come
 * before them. File operations also leave the path and cause of failure in m_lastFile.
 */
#include "gateway/CAdrInputOutput.h"

#include "gateway/AdrIoCodes.h"
#include "gateway/CAdrConvert.h"
#include "gateway/IAdrIoUi.h"
#include "model/CAdrData.h"
#include "resources/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

namespace {

// Library calls flags, as the device and file calls expect them.
constexpr int kDeviceFlags = 8;
constexpr int kPasswordFlags = 0x1F;
constexpr int kUpdateFlags = 0x28;
constexpr int kFileUpdateFlags = 0x20;
constexpr int kImportFlags = 0x200;
constexpr int kImportPcFaxOnly = 2;
constexpr int kImportWithPrinter = 14;
// Shared by the backup and the restore call; WriteBackupFile adds the no-folder-sync bit on top
// for ContentOnly.
constexpr int kBackupFlags = 0x17;

// Export codes of the library per export source.
constexpr int kExportPcFax = 1;
constexpr int kExportAioFax = 2;
constexpr int kExportAioEmail = 4;

// Encodes the path the way Qt's own file functions do, so that the library opens the same file
// that QFileInfo checked.
QByteArray LibraryPath(const QString& path)
{
    return QFile::encodeName(path);
}

// Makes the library's int results comparable with its codes as unsigned 32-bit values: -1, for
// example, becomes 0xFFFFFFFF.
std::uint32_t AsResult(int rc)
{
    return static_cast<std::uint32_t>(rc);
}

// Called by the library; `context` is the IAdrIoUi that PromptScope registered. Returns 1 when the
// user declines or there is no room for even the terminator, and 0 with a zero-terminated UTF-8
// password otherwise. A password longer than cap - 1 bytes is shortened.
int PasswordPrompt(void* context, char* password, size_t cap)
{
    QString typed;
    if (cap == 0 || !static_cast<IAdrIoUi*>(context)->AskDevicePassword(typed))
        return 1;
    QByteArray utf8 = typed.toUtf8();
    qsizetype n = qMin<qsizetype>(utf8.size(), qsizetype(cap) - 1);
    // Steps back while the first byte left out is a UTF-8 continuation byte (10xxxxxx). With cap 5
    // and "abcé" (5 bytes), n starts at 4, byte 4 is the second half of "é", so n drops to 3 and
    // "abc" is passed on.
    while (n > 0 && n < utf8.size() && (static_cast<unsigned char>(utf8.at(n)) & 0xC0) == 0x80)
        --n; // never cut inside a character
    std::memcpy(password, utf8.constData(), size_t(n));
    password[n] = 0;
    utf8.fill(0);
    typed.fill(QChar(0));
    return 0;
}

// Called by the library when an import needs a file. Declining, an empty choice and a path that
// does not fit are all answered with 1.
int ImportFileChooser(void* context, char* path, size_t cap)
{
    QString chosen;
    if (cap == 0 || !static_cast<IAdrIoUi*>(context)->ChooseImportFile(chosen) || chosen.isEmpty())
        return 1;
    const QByteArray encoded = LibraryPath(chosen);
    // The terminator needs a byte too: with cap 260, a path of 259 bytes fits and one of 260 is
    // refused.
    if (size_t(encoded.size()) >= cap)
        return 1; // a cut path would name another file
    // The extra byte copies the zero that QByteArray keeps after its content.
    std::memcpy(path, encoded.constData(), size_t(encoded.size()) + 1);
    return 0;
}

// Compares the absolute paths as text after removing "." and ".." parts. Links are not resolved,
// so two names of one file through a link count as different.
bool SamePath(const QString& a, const QString& b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace

// The library's prompts reach this gateway's user interface while one of its operations runs;
// afterwards whatever was registered before (the program's own dialogs) is in place again.
class CAdrInputOutput::PromptScope
{
public:
    // Without a user interface the scope changes nothing, and the prompts registered earlier stay
    // in use.
    explicit PromptScope(IAdrIoUi* ui) : m_active(ui != nullptr)
    {
        if (!m_active)
            return;
        // The earlier callbacks must be fetched before the new ones are set, or the destructor
        // would have nothing to put back.
        Abif_GetPasswordPrompt(&m_prevPrompt, &m_prevPromptContext);
        Abif_GetImportFileChooser(&m_prevChooser, &m_prevChooserContext);
        Abif_SetPasswordPrompt(&PasswordPrompt, ui);
        Abif_SetImportFileChooser(&ImportFileChooser, ui);
    }
    ~PromptScope()
    {
        if (!m_active)
            return;
        Abif_SetPasswordPrompt(m_prevPrompt, m_prevPromptContext);
        Abif_SetImportFileChooser(m_prevChooser, m_prevChooserContext);
    }
    // A copy would restore the earlier callbacks a second time, possibly while another scope is
    // active.
    PromptScope(const PromptScope&) = delete;
    PromptScope& operator=(const PromptScope&) = delete;

private:
    bool m_active;
    AbifPasswordPrompt m_prevPrompt = nullptr;
    void* m_prevPromptContext = nullptr;
    AbifFileChooser m_prevChooser = nullptr;
    void* m_prevChooserContext = nullptr;
};

CAdrInputOutput::CAdrInputOutput(quint16 languageId, IAdrIoUi* ui) : m_ui(ui)
{
    Abif_Initialize(languageId);
}

CAdrInputOutput::~CAdrInputOutput() = default;

// Fills the m_device block that the device calls below pass on. The UTF-8 temporary lives until
// the call returns.
int CAdrInputOutput::SetDestinationDevice(int connection, const QString& address)
{
    return AbifDevice_SetDestinationDevice(m_device.data(), connection, address.toUtf8().constData());
}

// Hands the library the same m_password block that the read and update calls use, so a retry after
// IO_OK goes out with what this call left there. The block is a member and carries over to later
// operations.
quint16 CAdrInputOutput::AskPassword()
{
    const std::uint32_t rc =
        AsResult(AbifDevice_CertificationPassword(m_device.data(), kPasswordFlags, m_password.data()));
    return rc == ABIF_OK ? IO_OK : MapAbifResult(rc, IO_E_PASSWORD);
}

// The printer kinds of `data` are removed only after the device was read, so a failed or cancelled
// read leaves `data` as it was. If the conversion fails, `data` keeps the records stored up to
// then, and m_deviceHandle still holds the earlier book.
quint16 CAdrInputOutput::ReadDevice(CAdrData* data)
{
    if (!data)
        return IO_E_ARGUMENT;
    CAbifHandle read;
    if (const quint16 rc = ReadDeviceBook(read); rc != IO_OK)
        return rc;
    CAdrConvert::RemovePrinterKinds(*data);
    if (const quint16 converted = CAdrConvert::ReadPrinterBook(read.Get(), *data); converted != IO_OK)
        return converted;
    m_deviceHandle = std::move(read);
    return IO_OK;
}

quint16 CAdrInputOutput::ReadDeviceHandle()
{
    CAbifHandle read;
    const quint16 rc = ReadDeviceBook(read);
    if (rc == IO_OK)
        m_deviceHandle = std::move(read);
    return rc;
}

// Works on the caller's handle and never on m_deviceHandle, so the caller decides when a read
// replaces the kept book.
quint16 CAdrInputOutput::ReadDeviceBook(CAbifHandle& read)
{
    Observe("status");
    const std::uint32_t status = AbifDevice_GetStatus(m_device.data(), 0);
    // The state is in the top byte of the status: 0x0A000001 would give 0x0A. The whole value goes
    // to MapAbifResult, so the lower bytes are not lost.
    if ((status >> 24) != ABIF_STATUS_READY)
        return MapAbifResult(status, IO_E_NOT_READY);

    read = CAbifHandle::Create();
    if (!read)
        return IO_E_READ;
    const PromptScope prompts(m_ui);
    // A caller that gave up during the status check is answered before the read begins.
    if (Cancelled())
        return IO_CANCELLED;
    Observe("read");
    std::uint32_t rc = AsResult(AbifDevice_ReadData(m_device.data(), read.Get(), kDeviceFlags, m_password.data()));
    // Asks and reads again for as long as the device wants a password; a failed prompt or a set
    // cancel flag ends the loop.
    while (rc == ABIF_E_PASSWORD_NEEDED && !Cancelled()) {
        if (const quint16 asked = AskPassword(); asked != IO_OK)
            return asked;
        Observe("read");
        rc = AsResult(AbifDevice_ReadData(m_device.data(), read.Get(), kDeviceFlags, m_password.data()));
    }
    // Tested before `rc`, so a cancelled read is dropped even if it succeeded, and a loop ended by
    // the flag is not reported as a password error.
    if (Cancelled())
        return IO_CANCELLED;
    if (rc != ABIF_OK)
        return MapAbifResult(rc, IO_E_READ);
    return IO_OK;
}

// Three handles take part: m_deviceHandle is the book as last known, `next` the wanted one, and
// `result` receives what the device holds afterwards. Until the update succeeds, neither `data`
// nor m_deviceHandle changes.
quint16 CAdrInputOutput::UpdateDevice(CAdrData* data)
{
    if (!data)
        return IO_E_ARGUMENT;
    CAbifHandle next = CAbifHandle::Create();
    if (!next)
        return IO_E_WRITE;
    if (const quint16 converted = CAdrConvert::WritePrinterBook(*data, next.Get()); converted != IO_OK)
        return converted;
    CAbifHandle result = CAbifHandle::Create();
    if (!result)
        return IO_E_WRITE;

    const PromptScope prompts(m_ui);
    const auto update = [&] {
        Observe("update");
        return AsResult(AbifDevice_UpdateData(m_device.data(), m_deviceHandle.Get(), next.Get(), result.Get(),
                                              kUpdateFlags, m_password.data()));
    };
    std::uint32_t rc = update();
    while (rc == ABIF_E_PASSWORD_NEEDED) {
        if (const quint16 asked = AskPassword(); asked != IO_OK)
            return asked;
        rc = update();
    }
    // A delayed start counts as success: the result is taken over as usual, and only the return
    // code differs.
    if (rc != ABIF_OK && rc != ABIF_E_DELAYED_START)
        return MapAbifResult(rc, IO_E_WRITE);

    // The device may have held entries back: show exactly what it holds now.
    m_deviceHandle = std::move(result);
    // The read only adds records, so without this removal the entries would meet their own older
    // copies.
    CAdrConvert::RemovePrinterKinds(*data);
    if (const quint16 converted = CAdrConvert::ReadPrinterBook(m_deviceHandle.Get(), *data); converted != IO_OK)
        return converted;
    return rc == ABIF_E_DELAYED_START ? IO_DELAYED_START : IO_OK;
}

// Sends one converted book to all `count` items. IO_OK means only that the call was made, so
// callers have to look at each item's status. m_deviceHandle is left alone.
quint16 CAdrInputOutput::WriteDevices(const CAdrData* data, AbifDeviceItem* items, quint16 count)
{
    if (!data || !items || count == 0)
        return IO_E_ARGUMENT;
    CAbifHandle book = CAbifHandle::Create();
    if (!book)
        return IO_E_WRITE;
    if (const quint16 converted = CAdrConvert::WritePrinterBook(*data, book.Get()); converted != IO_OK)
        return converted;
    // The outcome of each device is in its item's status.
    Observe("write");
    AbifDevice_WriteData(m_device.data(), book.Get(), kDeviceFlags, items, count);
    return IO_OK;
}

// Unlike ReadDevice, this empties the PC fax kinds before reading, so after a failure `data` holds
// no entries of the previous file. m_pcFaxHandle changes only on success.
quint16 CAdrInputOutput::ReadPcFaxFile(CAdrData* data, const QString& path)
{
    if (!data)
        return IO_E_ARGUMENT;
    data->RemoveKind(ADR_PCFAX);
    data->RemoveKind(ADR_PCFAXGROUP);
    CAbifHandle read = CAbifHandle::Create();
    if (!read || AbifGADFile_Read(LibraryPath(path).constData(), read.Get(), 0) != ABIF_OK)
        return IO_E_READ;
    if (const quint16 converted = CAdrConvert::ReadPcFaxBook(read.Get(), *data); converted != IO_OK)
        return converted;
    m_pcFaxHandle = std::move(read);
    return IO_OK;
}

QString CAdrInputOutput::GetDefaultPcFaxFilePath()
{
    const QString name = abe::Str(61248) + u'.' + abe::Str(61249);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? name : folder + u'/' + name;
}

// An existing file is read into a scratch handle just to prove that it can be read, and is never
// overwritten here. A missing one is created from the empty scratch handle. `path` stays empty on
// failure.
bool CAdrInputOutput::PrepareDefaultPcFaxFile(QString& path)
{
    path.clear();
    const QString defaultPath = GetDefaultPcFaxFilePath();
    CAbifHandle scratch = CAbifHandle::Create();
    if (!scratch)
        return false;
    if (QFileInfo::exists(defaultPath)) {
        if (AbifGADFile_Read(LibraryPath(defaultPath).constData(), scratch.Get(), 0) != ABIF_OK)
            return false;
    } else {
        // A fresh account may have no Documents folder yet.
        QDir().mkpath(QFileInfo(defaultPath).absolutePath());
        if (AbifGADFile_Write(LibraryPath(defaultPath).constData(), scratch.Get(), 0) != ABIF_OK)
            return false;
    }
    path = defaultPath;
    return true;
}

// A missing PC fax book is not an error: with an empty path or with `fallback`, the result is
// IO_OK and an empty `path` tells that no file is open. Without `fallback`, a named file that
// cannot be read returns its error and `path` keeps its name.
quint16 CAdrInputOutput::OpenPcFaxFile(CAdrData* data, QString& path, bool fallback)
{
    if (!data)
        return IO_E_ARGUMENT;
    if (path.isEmpty() && !PrepareDefaultPcFaxFile(path)) {
        path.clear();
        return IO_OK; // the program runs without a PC Fax Address Book
    }
    const quint16 rc = ReadPcFaxFile(data, path);
    if (rc == IO_OK)
        return IO_OK;
    if (!fallback)
        return rc;

    const QString defaultPath = GetDefaultPcFaxFilePath();
    // When the file that failed is the default file itself, it is created if missing; if it exists
    // but does not read, no file is opened. For another path, the default file is only read, not
    // created.
    if (SamePath(path, defaultPath)) {
        QString prepared;
        if (!PrepareDefaultPcFaxFile(prepared)) {
            path.clear();
            return IO_OK;
        }
    }
    path = ReadPcFaxFile(data, defaultPath) == IO_OK ? defaultPath : QString();
    return IO_OK;
}

quint16 CAdrInputOutput::WritePcFaxFile(const CAdrData* data, const QString& path)
{
    if (!data)
        return IO_E_ARGUMENT;
    CAbifHandle written = CAbifHandle::Create();
    if (!written)
        return IO_E_WRITE;
    if (CAdrConvert::WritePcFaxBook(*data, written.Get()) != IO_OK)
        return IO_E_CONVERT;
    if (AbifGADFile_Write(LibraryPath(path).constData(), written.Get(), 0) != ABIF_OK)
        return IO_E_WRITE;
    // The file now holds exactly this book, so the next UpdatePcFaxFile compares with it.
    m_pcFaxHandle = std::move(written);
    return IO_OK;
}

// Passes the book last read or written, the wanted one, and an empty handle for the outcome, which
// becomes the next base. `data` is const and is not refreshed from the outcome, unlike in
// UpdateDevice.
quint16 CAdrInputOutput::UpdatePcFaxFile(const CAdrData* data, const QString& path)
{
    if (!data)
        return IO_E_ARGUMENT;
    CAbifHandle next = CAbifHandle::Create();
    if (!next)
        return IO_E_WRITE;
    if (const quint16 converted = CAdrConvert::WritePcFaxBook(*data, next.Get()); converted != IO_OK)
        return converted;
    CAbifHandle result = CAbifHandle::Create();
    if (!result)
        return IO_E_WRITE;
    if (AbifGADFile_Update(LibraryPath(path).constData(), m_pcFaxHandle.Get(), next.Get(), result.Get(),
                           kFileUpdateFlags) != ABIF_OK)
        return IO_E_WRITE;
    m_pcFaxHandle = std::move(result);
    return IO_OK;
}

// Imported entries are added under free IDs, so existing entries are not replaced. The books are
// converted one after another: if e-mail fails after fax succeeded, the fax entries stay in `data`
// and `lastBook` is 1.
quint16 CAdrInputOutput::Import(CAdrData* data, bool printerBookOpen, bool largest, int limitPcFax, int limitFax,
                                int limitEMail, int& lastBook)
{
    if (!data)
        return IO_E_ARGUMENT;
    CAbifHandle imported = CAbifHandle::Create();
    if (!imported)
        return IO_E_IMPORT;
    // The limits belong to the handle and have to be set before the import fills it.
    ABIFData_SetLimit_MyFax(imported.Get(), limitPcFax);
    ABIFData_SetLimit_Fax(imported.Get(), limitFax);
    ABIFData_SetLimit_EMail(imported.Get(), limitEMail);

    std::uint32_t rc;
    {
        // The inner block ends the scope right after the library call, so the earlier prompts are
        // back before the conversion starts.
        const PromptScope prompts(m_ui);
        rc = AsResult(Abif_Import(nullptr, "", printerBookOpen ? kImportWithPrinter : kImportPcFaxOnly, imported.Get(),
                                  kImportFlags));
    }
    // Set on each import that reaches the library, so a row from an earlier failure does not
    // linger.
    m_importErrorRow = rc == ABIF_E_CORRUPT ? Abif_GetImportErrorRow() : 0;
    if (rc != ABIF_OK)
        return rc == ABIF_E_CANCELLED ? IO_CANCELLED : IO_E_IMPORT;

    // Groups, servers and e-mail defaults of the file are not taken.
    if (ABIFData_GetCount_MyFax(imported.Get()) > 0) {
        if (const quint16 c = CAdrConvert::ReadPcFax(imported.Get(), *data, true); c != IO_OK)
            return c;
        lastBook = 0;
    }
    // Later books overwrite `lastBook`: a file with PC fax and printer fax entries ends with 1.
    if (ABIFData_GetCount_Fax(imported.Get()) > 0) {
        if (const quint16 c = CAdrConvert::ReadAioFax(imported.Get(), *data, true, largest); c != IO_OK)
            return c;
        lastBook = 1;
    }
    if (ABIFData_GetCount_EMail(imported.Get()) > 0) {
        if (const quint16 c = CAdrConvert::ReadAioEmail(imported.Get(), *data, true, largest); c != IO_OK)
            return c;
        lastBook = 2;
    }
    return IO_OK;
}

// Only the chosen kind is put into the handle, and `code` has to name that same kind to the
// library. An unknown source ends with IO_E_EXPORT before the file is written.
quint16 CAdrInputOutput::Export(const CAdrData* data, bool printerBookAvailable)
{
    if (!data)
        return IO_E_ARGUMENT;
    // Cleared before the dialog, so that a cancelled export does not show the file of an earlier
    // operation.
    m_lastFile = {};
    int source = -1;
    QString path;
    if (!m_ui || !m_ui->RunExportDialog(printerBookAvailable, source, path))
        return IO_CANCELLED;
    BeginFileUse(path);
    CAbifHandle exported = CAbifHandle::Create();
    if (!exported)
        return IO_E_EXPORT;
    int code = 0;
    quint16 converted = IO_OK;
    switch (source) {
    case IAdrIoUi::ExportPcFax:
        code = kExportPcFax;
        converted = CAdrConvert::WritePcFax(*data, exported.Get());
        break;
    case IAdrIoUi::ExportAioFax:
        code = kExportAioFax;
        converted = CAdrConvert::WriteAioFax(*data, exported.Get());
        break;
    case IAdrIoUi::ExportAioEmail:
        code = kExportAioEmail;
        converted = CAdrConvert::WriteAioEmail(*data, exported.Get());
        break;
    default:
        return IO_E_EXPORT;
    }
    if (converted != IO_OK)
        return converted;
    // Library calls set errno only on failure; clearing it keeps an older error from being
    // reported as the cause of this one.
    errno = 0;
    const std::uint32_t rc = AsResult(Abif_Export(LibraryPath(path).constData(), code, exported.Get(), 0));
    return EndFileUse(rc, errno) == ABIF_OK ? IO_OK : IO_E_EXPORT;
}

// Conversion failures and cancellation leave the error number in m_lastFile at 0; only IO_E_WRITE
// records one.
quint16 CAdrInputOutput::Backup(const CAdrData* data)
{
    if (!data)
        return IO_E_ARGUMENT;
    m_lastFile = {};
    QString path;
    if (!m_ui || !m_ui->ChooseBackupSavePath(path))
        return IO_CANCELLED;
    BeginFileUse(path);
    const quint16 r = WriteBackupFile(path, *data);
    // WriteBackupFile has already reduced the library's result to a gateway code, so
    // ABIF_E_FILE_IO is passed here to make EndFileUse store errno.
    if (r == IO_E_WRITE)
        EndFileUse(ABIF_E_FILE_IO, errno);
    return r;
}

// Converts the printer kinds into a temporary handle and uses the other overload with its default,
// a whole sync.
quint16 CAdrInputOutput::WriteBackupFile(const QString& path, const CAdrData& data)
{
    CAbifHandle book = CAbifHandle::Create();
    if (!book)
        return IO_E_WRITE;
    if (const quint16 converted = CAdrConvert::WritePrinterBook(data, book.Get()); converted != IO_OK)
        return converted;
    return WriteBackupFile(path, book.Get());
}

// Writes a handle as it is, without conversion. Being static, it touches neither m_lastFile nor
// the kept handles.
quint16 CAdrInputOutput::WriteBackupFile(const QString& path, ABIF_DATA book, BackupSync sync)
{
    if (!book)
        return IO_E_ARGUMENT;
    const int flags = kBackupFlags | (sync == BackupSync::ContentOnly ? ABIF_BACKUP_NO_FOLDER_SYNC : 0);
    errno = 0; // what the library leaves tells Backup() the cause of a failure
    const std::uint32_t rc = AsResult(Abif_PabBackup(LibraryPath(path).constData(), book, flags));
    if (rc == ABIF_OK)
        return IO_OK;
    return rc == ABIF_E_CANCELLED ? IO_CANCELLED : IO_E_WRITE;
}

quint16 CAdrInputOutput::Restore(CAdrData* data)
{
    if (!data)
        return IO_E_ARGUMENT;
    m_lastFile = {};
    QString path;
    if (!m_ui || !m_ui->ChooseBackupOpenPath(path))
        return IO_CANCELLED;
    return RestoreFrom(data, path);
}

// `data` keeps its printer kinds unless the library has read the backup completely. m_deviceHandle
// is not replaced: it still describes the device, so a later UpdateDevice sends the restored book
// as a change from it.
quint16 CAdrInputOutput::RestoreFrom(CAdrData* data, const QString& path)
{
    if (!data)
        return IO_E_ARGUMENT;
    BeginFileUse(path);
    CAbifHandle book = CAbifHandle::Create();
    if (!book)
        return IO_E_READ;
    errno = 0;
    const std::uint32_t rc = AsResult(Abif_PabRestore(LibraryPath(path).constData(), book.Get(), kBackupFlags));
    // Called for every outcome; only an I/O error or a damaged file leaves a mark.
    EndFileUse(rc, errno);
    if (rc == ABIF_E_CANCELLED)
        return IO_CANCELLED;
    if (rc != ABIF_OK)
        return IO_E_READ;
    CAdrConvert::RemovePrinterKinds(*data);
    return CAdrConvert::ReadPrinterBook(book.Get(), *data);
}

// An I/O error stores the number and a corrupt file sets `damaged`; other results, success
// included, change nothing. Callers pass errno as an argument, so it is captured before other code
// can alter it.
std::uint32_t CAdrInputOutput::EndFileUse(std::uint32_t rc, int error)
{
    // The library's file calls leave the system's error number of a failed read or write.
    if (rc == ABIF_E_FILE_IO)
        m_lastFile.error = error;
    else if (rc == ABIF_E_CORRUPT)
        m_lastFile.damaged = true;
    return rc;
}

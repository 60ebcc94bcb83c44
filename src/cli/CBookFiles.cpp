/*
 * Loads, saves and exports address books for the command line by driving CAdrInputOutput and
 * turning its result codes into one message with the path in it. Loading and saving need no
 * dialogs, so those functions pass no UI or use a static call. Export normally asks the user, so
 * ExportFile supplies a FixedExportUi that answers from its arguments.
 */
#include "cli/CBookFiles.h"

#include "cli/CliStrings.h"
#include "gateway/AdrIoCodes.h"
#include "gateway/CAdrInputOutput.h"
#include "gateway/IAdrIoUi.h"
#include "model/CAdrData.h"

#include <QFileInfo>

namespace {

// The export dialog, answered with the kind and the file the command names.
class FixedExportUi : public IAdrIoUi
{
public:
    FixedExportUi(QString path, int source) : m_path(std::move(path)), m_source(source) {}
    // Only the export question has an answer here; the other prompts return false and leave their
    // arguments untouched.
    bool ChooseBackupSavePath(QString& /*path*/) override { return false; }
    bool ChooseBackupOpenPath(QString& /*path*/) override { return false; }
    bool RunExportDialog(bool /*printerBookAvailable*/, int& source, QString& path) override
    {
        source = m_source;
        path = m_path;
        return true;
    }
    bool AskDevicePassword(QString& /*password*/) override { return false; }
    bool ChooseImportFile(QString& /*path*/) override { return false; }

private:
    QString m_path;
    int m_source;
};

} // namespace

namespace cli {

bool LoadBookFile(const QString& path, CAdrData& out, QString& error)
{
    // Tested first so that a missing file and an unreadable one get different messages; a
    // directory counts as missing.
    if (!QFileInfo(path).isFile()) {
        error = Fmt(S_FILE_MISSING, {path});
        return false;
    }
    CAdrInputOutput io(0x0409, nullptr);
    // Restored into a local book, so `out` keeps its old content when the restore fails.
    CAdrData read;
    if (io.RestoreFrom(&read, path) != IO_OK) {
        error = Fmt(S_FILE_DAMAGED, {path});
        return false;
    }
    out = read;
    return true;
}

bool SaveBookFile(const QString& path, const CAdrData& data, QString& error)
{
    if (CAdrInputOutput::WriteBackupFile(path, data) != IO_OK) {
        error = Fmt(S_FILE_WRITE, {path});
        return false;
    }
    return true;
}

// Reads straight into `out`, without the local copy of LoadBookFile, so callers should use `out`
// only after true.
bool LoadPcFaxFile(const QString& path, CAdrData& out, QString& error)
{
    if (!QFileInfo(path).isFile()) {
        error = Fmt(S_FILE_MISSING, {path});
        return false;
    }
    CAdrInputOutput io(0x0409, nullptr);
    if (io.ReadPcFaxFile(&out, path) != IO_OK) {
        error = Fmt(S_FILE_PCFAX, {path});
        return false;
    }
    return true;
}

bool ExportFile(const CAdrData& data, ExportKind kind, const QString& path, QString& error)
{
    // Any kind other than PcFax and Fax ends up as the email export, so a new ExportKind needs its
    // own case here.
    const int source = kind == ExportKind::PcFax ? IAdrIoUi::ExportPcFax
                       : kind == ExportKind::Fax ? IAdrIoUi::ExportAioFax
                                                 : IAdrIoUi::ExportAioEmail;
    // Declared before `io`, which holds its address, so that it is destroyed after it.
    FixedExportUi ui(path, source);
    CAdrInputOutput io(0x0409, &ui);
    if (io.Export(&data, true) != IO_OK) {
        error = Fmt(S_FILE_WRITE, {path});
        return false;
    }
    return true;
}

} // namespace cli

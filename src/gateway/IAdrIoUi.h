#pragma once

#include <QString>

// What the gateway asks of the user: the file dialogs of backup and restore, the export
// dialog, and, on the library's behalf, the device password and the import file. The program
// implements it with its dialogs; tests answer from a script. Every method returns false when
// the user cancels.
class IAdrIoUi
{
public:
    // Export sources offered by the export dialog.
    enum ExportSource {
        ExportPcFax = 0,
        ExportAioFax = 1,
        ExportAioEmail = 2,
    };

    virtual ~IAdrIoUi() = default;

    // Save-file dialog of a backup: default suffix string 61313, filter string 61312, asks
    // before overwriting.
    virtual bool ChooseBackupSavePath(QString& path) = 0;
    // Open-file dialog of a restore: same suffix and filter, the file must exist.
    virtual bool ChooseBackupOpenPath(QString& path) = 0;
    // The export dialog; `printerBookAvailable` enables its printer sources. Yields the
    // chosen source (an ExportSource) and the file to write.
    virtual bool RunExportDialog(bool printerBookAvailable, int& source, QString& path) = 0;
    // The device asks for its password.
    virtual bool AskDevicePassword(QString& password) = 0;
    // The file an import reads.
    virtual bool ChooseImportFile(QString& path) = 0;
};

#pragma once

#include <QString>
#include <QtGlobal>

class CAdrData;

namespace abe {

// The gateway's file operations that the file commands drive: import, export, backup and
// restore. Each shows its own file choice (through the gateway's user interface) and returns a
// gateway result code (0 success, 10 cancelled, ...). The program's implementation forwards to
// CAdrInputOutput; tests script it or use the real one.
class IDocFileGateway
{
public:
    // The file an export, backup or restore used, for the detail line of its message.
    struct FileUse
    {
        QString path;         // empty: no file was chosen
        int error = 0;        // the system's error number of the failed read or write; 0 unknown
        bool damaged = false; // read, but not a book of the kind expected
    };

    virtual ~IDocFileGateway() = default;

    // Adds the imported entries to `data`, renumbered into free IDs; at most the given numbers
    // of each kind. `lastBook` becomes 0 (PC fax), 1 (printer fax) or 2 (printer e-mail) for the
    // last book that received entries and is untouched when none did.
    virtual quint16 Import(CAdrData* data, bool printerBookOpen, bool largest, int limitPcFax, int limitFax,
                           int limitEMail, int& lastBook) = 0;
    // After a failed import: the number of the file's row that could not be read (the header
    // row is 1), or 0 when the failure concerns no one row.
    virtual int ImportErrorRow() const { return 0; }
    virtual quint16 Export(const CAdrData* data, bool printerBookAvailable) = 0;
    virtual quint16 Backup(const CAdrData* data) = 0;
    // Replaces the printer kinds of `data` by those of a backup.
    virtual quint16 Restore(CAdrData* data) = 0;
    // After Export, Backup or Restore: the file it used and why it failed, where known.
    virtual FileUse LastFileUse() const { return {}; }
};

} // namespace abe

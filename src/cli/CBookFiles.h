#pragma once

#include <QString>

class CAdrData;

// The files of the command line, all through the gateway: book backups (*.sbk) that `read`
// writes and `apply`/`distribute` take, PC fax books (*.sad), and export files.
namespace cli {

enum class ExportKind {
    Fax,
    Email,
    PcFax,
};

// Loads the printer kinds of a backup; nothing of a damaged file is taken.
bool LoadBookFile(const QString& path, CAdrData& out, QString& error);
// Writes the printer kinds of `data` as a backup (written whole or not at all).
bool SaveBookFile(const QString& path, const CAdrData& data, QString& error);
bool LoadPcFaxFile(const QString& path, CAdrData& out, QString& error);
bool ExportFile(const CAdrData& data, ExportKind kind, const QString& path, QString& error);

} // namespace cli

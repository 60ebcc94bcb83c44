/*
 * Works out where the help pages, translations, modules and helper program lie, starting from the
 * folder of the executable; the check for a share folder picks between the installed and the build
 * layout.
 */
#include "settings/AppPaths.h"

#include "AppPathsConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace abe {

Q_LOGGING_CATEGORY(lcFiles, "abe.files", QtWarningMsg)

namespace {

// The cleaned path has its .. parts folded away as text, without asking the file system: base
// /opt/x/bin with ../share/y gives /opt/x/share/y.
QString below(const QDir& base, const char* relative)
{
    return QDir::cleanPath(base.filePath(QString::fromUtf8(relative)));
}

} // namespace

DataFolders DataFoldersFor(const QString& programDir)
{
    const QDir bin(programDir);
    const QString data = below(bin, ABE_REL_DATADIR);
    DataFolders folders;
    // The program's share folder tells an installed tree from the build tree.
    if (QFileInfo(data).isDir()) {
        folders.installed = true;
        folders.help = data + u"/help"_s;
        folders.translations = data + u"/translations"_s;
        folders.modules = below(bin, ABE_REL_MODULEDIR);
        folders.helper = below(bin, ABE_REL_HELPERDIR) + u"/abe-scanshare-helper"_s;
        return folders;
    }
    const QString here = QDir::cleanPath(bin.absolutePath());
    folders.help = here + u"/help"_s;
    folders.translations = here;
    folders.modules = here;
    folders.helper = here + u"/abe-scanshare-helper"_s;
    return folders;
}

// applicationDirPath needs the QCoreApplication object, so call this only after that is
// constructed.
DataFolders AppDataFolders()
{
    return DataFoldersFor(QCoreApplication::applicationDirPath());
}

} // namespace abe

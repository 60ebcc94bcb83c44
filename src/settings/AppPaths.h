#pragma once

#include <QLoggingCategory>
#include <QString>

namespace abe {

// Where the program's own files are. An installed program finds them in its folders of the
// installation prefix (share/address-book-editor, <libdir>/address-book-editor,
// libexec/address-book-editor), reached from its own location so that the installed tree can
// move; a program in the build tree has them all beside it.
struct DataFolders
{
    bool installed = false;
    QString help;         // the help pages, index.html and <context>.html
    QString translations; // AddressEditorRes_<code>.qm
    QString modules;      // the discovery module
    QString helper;       // the scan-share helper program (full path)
};

// The folders of a program that lives in `programDir`.
DataFolders DataFoldersFor(const QString& programDir);
// The folders of the running program.
DataFolders AppDataFolders();

// The program names the data files it uses here: QT_LOGGING_RULES="abe.files.info=true".
Q_DECLARE_LOGGING_CATEGORY(lcFiles)

} // namespace abe

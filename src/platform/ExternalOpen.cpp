/*
 * Opens web addresses and help pages through the desktop, and supplies file dialogs with a
 * starting folder and filters. A help request becomes a local file URL built from the help folder
 * and the language, goes through OpenExternalUrl, and ends in a message box if that fails. The
 * replacement opener, the help language and the last folder are static values kept until the
 * program ends, so a setter affects the calls that come after it.
 */
#include "platform/ExternalOpen.h"

#include "resources/StringTable.h"
#include "settings/AppPaths.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace abe {
namespace {

UrlOpener& opener()
{
    static UrlOpener instance;
    return instance;
}

} // namespace

bool OpenExternalUrl(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    // An empty std::function tests false; calling it would throw, so the desktop handler takes
    // over.
    if (const UrlOpener& o = opener())
        return o(url);
    return QDesktopServices::openUrl(url);
}

namespace {

QString& helpLanguage()
{
    static QString code;
    return code;
}

QUrl HelpPageUrl(const QString& name)
{
    return QUrl::fromLocalFile(HelpPagePath(AppDataFolders().help, helpLanguage(), name));
}

bool OpenHelpPage(const QUrl& page)
{
    qCInfo(lcFiles).noquote() << "help page" << page.toLocalFile();
    return OpenExternalUrl(page);
}

} // namespace

void SetHelpLanguage(const QString& code)
{
    helpLanguage() = code;
}

QString HelpPagePath(const QString& folder, const QString& code, const QString& name)
{
    // The code names a folder: only a plain three-letter code may.
    static const QRegularExpression kCode(u"^[a-z]{3}$"_s);
    const QDir dir(folder);
    // With code "deu" and name "12.html" the result is deu/12.html under the folder if that file
    // exists, else 12.html in the folder itself. English skips the lookup because its pages have
    // no subfolder.
    if (code != u"eng"_s && kCode.match(code).hasMatch()) {
        const QString translated = dir.filePath(code + u'/' + name);
        if (QFileInfo(translated).isFile())
            return translated;
    }
    return dir.filePath(name);
}

QUrl HelpTopicUrl(int context)
{
    return HelpPageUrl(u"%1.html"_s.arg(context));
}

bool OpenHelpTopic(int context)
{
    const QUrl page = HelpTopicUrl(context);
    if (OpenHelpPage(page))
        return true;
    ShowHelpFailure(QApplication::activeWindow(), page);
    return false;
}

QUrl HelpIndexUrl()
{
    return HelpPageUrl(u"index.html"_s);
}

bool OpenHelpIndex()
{
    const QUrl index = HelpIndexUrl();
    // A desktop handler reports only that it accepted the request, so a missing index has to be
    // found on disk beforehand.
    if (QFileInfo::exists(index.toLocalFile()) && OpenHelpPage(index))
        return true;
    ShowHelpFailure(QApplication::activeWindow(), index);
    return false;
}

void ShowHelpFailure(QWidget* parent, const QUrl& page)
{
    constexpr int kCaption = 57344;
    constexpr int kHelpMissing = 2701;
    QMessageBox box(QMessageBox::Information, Str(kCaption), Str(kHelpMissing), QMessageBox::Ok, parent);
    box.setObjectName(u"HelpFailure"_s);
    box.setInformativeText(page.isLocalFile() ? QDir::toNativeSeparators(page.toLocalFile()) : page.toString());
    box.exec();
}

void SetUrlOpener(UrlOpener o)
{
    opener() = std::move(o);
}

namespace {

QString& lastFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString FileDialogFolder(const QString& current)
{
    if (!current.isEmpty()) {
        const QFileInfo file(current);
        // If the folder of the given file no longer exists, the search goes on with the remembered
        // one.
        if (file.absoluteDir().exists())
            return file.absolutePath();
    }
    // Checked at each use, since the folder may have been deleted or its drive removed since it
    // was stored.
    if (!lastFolder().isEmpty() && QDir(lastFolder()).exists())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

void RememberFileDialogChoice(const QString& path)
{
    // A cancelled dialog gives an empty path, which must not replace the remembered folder.
    if (!path.isEmpty())
        lastFolder() = QFileInfo(path).absolutePath();
}

QString FileDialogFilter(int stringId)
{
    const QStringList parts = Str(stringId).split(u'|');
    QStringList filters;
    // Parts go in pairs, and the empty pair left by the closing "||" ends the loop. "Text
    // (*.txt)|*.txt|Data|*.a;*.b||" becomes "Text (*.txt);;Data (*.a *.b)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString patterns = parts.at(i + 1).trimmed();
        if (description.isEmpty() || patterns.isEmpty())
            break;
        // Qt reads the patterns from the parentheses at the end of the description.
        QString patternList = patterns;
        // Qt separates the patterns of one filter by spaces.
        patternList.replace(u';', u' ');
        // A description that already ends in parentheses stays as it is, so its own patterns count
        // and the second part is not used.
        if (description.endsWith(u')') && description.contains(u'('))
            filters.append(description);
        else
            filters.append(description + u" ("_s + patternList + u')');
    }
    return filters.join(u";;"_s);
}

} // namespace abe

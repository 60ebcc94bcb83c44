/*
 * Opens web addresses and local help pages through one exchangeable opener, falling back to the
 * desktop's handler when none is set. Help pages are turned into file URLs in the help folder
 * first and then take the same path as web addresses. A separate helper converts filter strings
 * for Qt's file dialogs.
 */
#include "app/ExternalOpen.h"

#include "app/AppPaths.h"
#include "resources/StringTable.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace abe {
namespace {

UrlOpener& opener()
{
    // Created on first use and returned by reference, so SetUrlOpener() replaces the very object
    // OpenExternalUrl() asks.
    static UrlOpener instance;
    return instance;
}

} // namespace

bool OpenExternalUrl(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    if (const UrlOpener& o = opener())
        return o(url);
    return QDesktopServices::openUrl(url);
}

namespace {

QUrl HelpPageUrl(const QString& name)
{
    return QUrl::fromLocalFile(QDir(AppDataFolders().help).filePath(name));
}

bool OpenHelpPage(const QUrl& page)
{
    qCInfo(lcFiles).noquote() << "help page" << page.toLocalFile();
    return OpenExternalUrl(page);
}

} // namespace

QUrl HelpTopicUrl(int context)
{
    return HelpPageUrl(u"%1.html"_s.arg(context));
}

bool OpenHelpTopic(int context)
{
    return OpenHelpPage(HelpTopicUrl(context));
}

QUrl HelpIndexUrl()
{
    return HelpPageUrl(u"index.html"_s);
}

bool OpenHelpIndex()
{
    const QUrl index = HelpIndexUrl();
    // Only the index is checked for existence; a topic page goes to the opener unchecked.
    if (!QFileInfo::exists(index.toLocalFile()))
        return false;
    return OpenHelpPage(index);
}

void SetUrlOpener(UrlOpener o)
{
    opener() = std::move(o);
}

QString FileDialogFilter(int stringId)
{
    // Empty parts are kept, so the closing "||" yields an empty description that ends the loop.
    // "Books|*.a;*.b||" becomes "Books (*.a *.b)".
    const QStringList parts = Str(stringId).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString patterns = parts.at(i + 1).trimmed();
        if (description.isEmpty() || patterns.isEmpty())
            break;
        // Qt reads the patterns from the parentheses at the end of the description.
        QString patternList = patterns;
        patternList.replace(u';', u' ');
        if (description.endsWith(u')') && description.contains(u'('))
            filters.append(description);
        else
            filters.append(description + u" ("_s + patternList + u')');
    }
    return filters.join(u";;"_s);
}

} // namespace abe

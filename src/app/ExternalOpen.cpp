#include "app/ExternalOpen.h"

#include "resources/StringTable.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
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
    if (const UrlOpener& o = opener())
        return o(url);
    return QDesktopServices::openUrl(url);
}

QUrl HelpTopicUrl(int context)
{
    const QDir dir(QCoreApplication::applicationDirPath());
    return QUrl::fromLocalFile(dir.filePath(u"help/%1.html"_s.arg(context)));
}

bool OpenHelpTopic(int context)
{
    return OpenExternalUrl(HelpTopicUrl(context));
}

void SetUrlOpener(UrlOpener o)
{
    opener() = std::move(o);
}

QString FileDialogFilter(int stringId)
{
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

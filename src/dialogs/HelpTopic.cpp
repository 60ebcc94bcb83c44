/*
 * Opens the help page of a context number through a replaceable opener, or through the desktop
 * when none is set.
 */
#include "dialogs/HelpTopic.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>

namespace abe {
namespace {

std::function<void(const QUrl&)>& opener()
{
    static std::function<void(const QUrl&)> s_opener;
    return s_opener;
}

} // namespace

QUrl HelpTopicUrl(int context)
{
    const QDir dir(QCoreApplication::applicationDirPath());
    // Context 12 gives help/12.html; whether the page exists is not checked.
    return QUrl::fromLocalFile(dir.filePath(QStringLiteral("help/%1.html").arg(context)));
}

void OpenHelpTopic(int context)
{
    const QUrl url = HelpTopicUrl(context);
    if (opener())
        opener()(url);
    else
        QDesktopServices::openUrl(url);
}

void SetHelpOpener(std::function<void(const QUrl&)> fn)
{
    opener() = std::move(fn);
}

} // namespace abe

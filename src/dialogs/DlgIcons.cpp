#include "dialogs/DlgIcons.h"

#include <QApplication>
#include <QFile>
#include <QStyle>

namespace abe {

QIcon DialogIcon(int resourceId)
{
    const QString path = QStringLiteral(":/icons/%1.png").arg(resourceId);
    if (QFile::exists(path))
        return QIcon(path);
    QStyle* style = QApplication::style();
    switch (resourceId) {
    case 131:
        return QIcon::fromTheme(QStringLiteral("printer"), style->standardIcon(QStyle::SP_ComputerIcon));
    case 132:
    case 173:
        return QIcon::fromTheme(QStringLiteral("mail-message"), style->standardIcon(QStyle::SP_FileDialogContentsView));
    case 133:
        return QIcon::fromTheme(QStringLiteral("printer"), style->standardIcon(QStyle::SP_DriveNetIcon));
    default:
        return style->standardIcon(QStyle::SP_FileIcon);
    }
}

} // namespace abe

#include "cli/CliBackups.h"

#include "cli/CBookFiles.h"
#include "cli/CliStrings.h"

#include <QDateTime>
#include <QDir>

namespace cli {

bool BackUpDeviceBook(const QString& folder, const DeviceTarget& device, const CAdrData& held, QString& file,
                      QString& reason)
{
    QString dir = folder;
    if (dir.isEmpty()) {
        dir = qEnvironmentVariable("XDG_STATE_HOME");
        if (dir.isEmpty())
            dir = QDir::homePath() + QStringLiteral("/.local/state");
        dir += QStringLiteral("/abe-cli/backups");
    }
    QString name = device.Display();
    for (QChar& c : name)
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-')
            c = u'_';
    QDir().mkpath(dir);
    file = QDir(dir).filePath(name + u'-' + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz")) +
                              QStringLiteral(".sbk"));
    QString error;
    if (!SaveBookFile(file, held, error)) {
        reason = Fmt(S_DEV_BACKUP_FAILED, {error});
        file.clear();
        return false;
    }
    return true;
}

} // namespace cli

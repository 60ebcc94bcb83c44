#pragma once

// A folder the test's own user cannot write to. Root writes past permissions, so for root it is
// a read-only tmpfs; for anyone else a folder without write permission. Ok() is false when
// neither can be made (Reason() says why).
#include "common/SmallTmpfs.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <unistd.h>

class UnwritableFolder
{
public:
    UnwritableFolder() : m_disk(64 * 1024)
    {
        if (geteuid() == 0) {
            if (m_disk.Mounted() && m_disk.MakeReadOnly())
                m_path = QString::fromStdString(m_disk.Dir());
            else
                m_reason = m_disk.Mounted() ? QStringLiteral("cannot mount read-only")
                                            : QString::fromStdString(m_disk.Reason());
            return;
        }
        m_path = m_home.filePath(QStringLiteral("locked"));
        if (!QDir().mkpath(m_path) || !QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner)) {
            m_reason = QStringLiteral("cannot make ") + m_path;
            m_path.clear();
        }
    }
    ~UnwritableFolder()
    {
        if (geteuid() != 0 && !m_path.isEmpty())
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    bool Ok() const { return !m_path.isEmpty(); }
    const QString& Reason() const { return m_reason; }
    QString FilePath(const QString& name) const { return m_path + u'/' + name; }

private:
    SmallTmpfs m_disk;
    QTemporaryDir m_home;
    QString m_path;
    QString m_reason;
};

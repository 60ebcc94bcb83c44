/*
 * Fetches a secret from a file or an environment variable into a caller's byte array. Read clears
 * the output first, then either fills it or sets a reason that names the source. ReadPanelLock
 * builds on Read and adds the four-digit check.
 */
#include "cli/CSecretSource.h"

#include "cli/CliStrings.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

bool CSecretSource::Read(QByteArray& secret, QString& error) const
{
    secret.clear();
    if (m_kind == Kind::Environment) {
        secret = qgetenv(m_where.toLocal8Bit().constData());
        if (secret.isEmpty()) {
            error = cli::Fmt(cli::S_SECRET_ENV_UNSET, {m_where});
            return false;
        }
        return true;
    }
    // A source that was never set succeeds with an empty secret, so callers need no special case
    // for a device without a password.
    if (m_kind != Kind::File)
        return true;

    // Checked on the open file, so the file read is the file checked.
    QFile file(m_where);
    if (!QFileInfo::exists(m_where)) {
        error = cli::Fmt(cli::S_SECRET_MISSING, {m_where});
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = cli::Fmt(cli::S_SECRET_UNREADABLE, {m_where});
        return false;
    }
    struct stat st
    {
    };
    if (fstat(file.handle(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = cli::Fmt(cli::S_SECRET_NOT_FILE, {m_where});
        return false;
    }
    // One group or other bit is enough to refuse: mode 0640 leaves 040 and fails, 0600 leaves 0
    // and passes.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        error = cli::Fmt(cli::S_SECRET_OPEN_MODE,
                         {m_where, QStringLiteral("%1").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'))});
        return false;
    }
    secret = file.readLine(4096);
    // Strips a CRLF ending as well as a plain LF.
    while (secret.endsWith('\n') || secret.endsWith('\r'))
        secret.chop(1);
    if (secret.isEmpty()) {
        error = cli::Fmt(cli::S_SECRET_EMPTY, {m_where});
        return false;
    }
    return true;
}

bool CSecretSource::ReadPanelLock(int& value, QString& error) const
{
    QByteArray text;
    if (!Read(text, error))
        return false;
    text = text.trimmed();
    // Leading zeros count as digits: "0042" passes and becomes 42, while "42" is refused.
    bool digits = text.size() == 4;
    for (const char c : text)
        digits = digits && c >= '0' && c <= '9';
    if (!digits) {
        text.fill(0);
        error = cli::Fmt(cli::S_SECRET_PANEL_LOCK, {m_where});
        return false;
    }
    value = text.toInt();
    text.fill(0);
    return true;
}

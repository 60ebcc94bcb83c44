#pragma once

#include "scansetup/IElevatedHelper.h"

#include <QStringList>

namespace abe {

// Runs abe-scanshare-helper for each operation: through pkexec when this process is not root,
// directly when it is. The request goes on the helper's standard input (one field per line,
// the password among them), the answer comes back as "RESULT <n>".
class CScanShareHelperClient : public IElevatedHelper
{
public:
    // `helperPath` is the helper's absolute path; `extraArgs` are passed before the request
    // (the helper accepts options only from a caller that is root already).
    explicit CScanShareHelperClient(QString helperPath, QStringList extraArgs = {});

    // Where the helper is: the installed one, or the one beside this program.
    static QString DefaultHelperPath();

    int CreateAccount(const QString& name, const QString& password, const QString& comment) override;
    int ShareFolder(const QString& folder, const QString& shareName, const QString& loginName,
                    const QString& remark) override;
    int UnshareFolder(const QString& computer, const QString& shareName, const QString& loginName) override;
    int ListShares(QList<ShareInfo>& shares) override;
    bool IsUsable() const override;

    // Whether pkexec is put in front of the helper (by default: when not root).
    void SetUsePkexec(bool use) { m_usePkexec = use; }
    // What starts the helper with administrator rights; pkexec unless a test sets another.
    void SetLauncher(const QString& path) { m_launcher = path; }

    // The share lines of a LIST-SHARES answer: "SHARE <name> <path>", both percent-encoded,
    // "-" for a path that is withheld.
    static QList<ShareInfo> ParseShareLines(const QByteArray& out);

private:
    int Run(const QString& operation, const QStringList& fields, QByteArray* out = nullptr);
    QString m_helperPath;
    QStringList m_extraArgs;
    bool m_usePkexec;
    QString m_launcher;
};

} // namespace abe

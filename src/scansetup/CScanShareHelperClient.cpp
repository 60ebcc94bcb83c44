#include "scansetup/CScanShareHelperClient.h"

#include "scansetup/ToolRunner.h"
#include "settings/AppPaths.h"

#include <QFileInfo>

#include <unistd.h>

namespace abe {

using namespace Qt::Literals::StringLiterals;

namespace {
const QString kPkexec = u"/usr/bin/pkexec"_s;
const QString kInstalledHelper = u"/usr/libexec/address-book-editor/abe-scanshare-helper"_s;
// Long enough for the user to answer the authentication dialog.
constexpr int kTimeoutMs = 300000;
} // namespace

CScanShareHelperClient::CScanShareHelperClient(QString helperPath, QStringList extraArgs)
    : m_helperPath(std::move(helperPath)), m_extraArgs(std::move(extraArgs)), m_usePkexec(geteuid() != 0),
      m_launcher(kPkexec)
{
}

QString CScanShareHelperClient::DefaultHelperPath()
{
    const abe::DataFolders folders = abe::AppDataFolders();
    // A program run from the build tree still prefers the packaged helper: the polkit policy
    // names that one.
    if (!folders.installed && QFileInfo(kInstalledHelper).isExecutable())
        return kInstalledHelper;
    return folders.helper;
}

int CScanShareHelperClient::CreateAccount(const QString& name, const QString& password, const QString& comment)
{
    return Run(u"CREATE-ACCOUNT"_s, {name, password, comment});
}

int CScanShareHelperClient::ShareFolder(const QString& folder, const QString& shareName, const QString& loginName,
                                        const QString& remark)
{
    return Run(u"SHARE-FOLDER"_s, {folder, shareName, loginName, remark});
}

int CScanShareHelperClient::UnshareFolder(const QString& computer, const QString& shareName, const QString& loginName)
{
    return Run(u"UNSHARE-FOLDER"_s, {computer, shareName, loginName});
}

int CScanShareHelperClient::ListShares(QList<ShareInfo>& shares)
{
    shares.clear();
    QByteArray out;
    // An option rather than a request, so that polkit can tell this read-only call apart and
    // let it run without asking for a password.
    const int r = Run(QString(), {}, &out);
    if (r == 0)
        shares = ParseShareLines(out);
    return r;
}

QList<ShareInfo> CScanShareHelperClient::ParseShareLines(const QByteArray& out)
{
    QList<ShareInfo> shares;
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 3 || parts.at(0) != "SHARE")
            continue;
        ShareInfo s;
        s.name = QString::fromUtf8(QByteArray::fromPercentEncoding(parts.at(1)));
        if (parts.at(2) != "-")
            s.path = QString::fromUtf8(QByteArray::fromPercentEncoding(parts.at(2)));
        shares.append(s);
    }
    return shares;
}

bool CScanShareHelperClient::IsUsable() const
{
    const QFileInfo helper(m_helperPath);
    if (!helper.isAbsolute() || !helper.isExecutable())
        return false;
    return !m_usePkexec || QFileInfo(m_launcher).isExecutable();
}

int CScanShareHelperClient::Run(const QString& operation, const QStringList& fields, QByteArray* out)
{
    if (!QFileInfo(m_helperPath).isAbsolute() || !QFileInfo(m_helperPath).isExecutable())
        return -1;
    // No operation: the share list, asked for by option with nothing on standard input.
    QByteArray request;
    if (!operation.isEmpty())
        request = operation.toUtf8() + '\n';
    for (const QString& f : fields) {
        // A field is one line; a line break or NUL would shift the fields after it.
        if (f.contains(u'\n') || f.contains(u'\r') || f.contains(QChar(0)))
            return 1;
        request += f.toUtf8() + '\n';
    }
    QString program = m_helperPath;
    QStringList args = m_extraArgs;
    if (operation.isEmpty())
        args.prepend(u"--list-shares"_s);
    if (m_usePkexec) {
        program = m_launcher;
        args.prepend(m_helperPath);
    }
    const ToolResult r = RunTool(program, args, request, kTimeoutMs);
    request.fill('\0');
    if (!r.started || r.timedOut)
        return -1;
    if (out)
        *out = r.out;
    for (const QByteArray& line : r.out.split('\n')) {
        if (line.startsWith("RESULT ")) {
            bool ok = false;
            const int code = line.mid(7).trimmed().toInt(&ok);
            return ok ? code : -1;
        }
    }
    return -1; // not authorised, or the helper did not answer
}

} // namespace abe

/*
 * Carries out share, account and folder-right requests by running the Samba, user and ACL tools,
 * and turns their results into SHARE_ codes. The share list is merged from the configuration file
 * and the usershares, with other ways to read the latter when net fails. Requests that change
 * something check their names and paths before a tool sees them. A non-negative m_aclUid is the
 * user on whose behalf usershares and folder rights are changed, while accounts are made as the
 * process itself. m_smbConf, when set, points the Samba tools at another configuration.
 */
#include "scansetup/CShareSystemReal.h"

#include "scansetup/ShareNames.h"
#include "scansetup/ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace abe {

using namespace Qt::Literals::StringLiterals;

namespace {

// Absolute paths keep PATH from deciding which program runs.
const QString kNet = u"/usr/bin/net"_s;
const QString kTestparm = u"/usr/bin/testparm"_s;
const QString kSmbd = u"/usr/sbin/smbd"_s;
const QString kUseradd = u"/usr/sbin/useradd"_s;
const QString kSmbpasswd = u"/usr/bin/smbpasswd"_s;
const QString kUserdel = u"/usr/sbin/userdel"_s;
const QString kGetfacl = u"/usr/bin/getfacl"_s;
const QString kSetfacl = u"/usr/bin/setfacl"_s;
const QString kNologin = u"/usr/sbin/nologin"_s;
const QString kPdbedit = u"/usr/bin/pdbedit"_s;

int StatusOf(const ToolResult& r)
{
    if (r.ok())
        return SHARE_OK;
    return r.timedOut ? SHARE_E_TIMEOUT : SHARE_E_FAILED;
}

// Samba's reasons are recognised by their English wording, in whichever stream they appear. If the
// wording differs, callers fall back to their general handling of a failure.
bool Says(const ToolResult& r, const char* text)
{
    return r.out.contains(text) || r.err.contains(text);
}

// key = value pairs of one [section] of testparm output.
QList<std::pair<QString, QString>> SectionOf(const QByteArray& text, const QString& section)
{
    QList<std::pair<QString, QString>> out;
    bool inside = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inside = line.mid(1, line.size() - 2).compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        // Only the first "=" separates, so a value may contain more of them. Keys are lowered for
        // plain comparison: "Guest Only = Yes" gives "guest only" and "Yes".
        const qsizetype eq = line.indexOf(u'=');
        if (inside && eq > 0)
            out.append({line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed()});
    }
    return out;
}

bool IsYes(const QString& v)
{
    const QString l = v.toLower();
    return l == u"yes"_s || l == u"true"_s || l == u"1"_s;
}

} // namespace

CShareSystemReal::CShareSystemReal(QString smbConf) : m_smbConf(std::move(smbConf)) {}

QStringList CShareSystemReal::NetArgs() const
{
    return m_smbConf.isEmpty() ? QStringList{} : QStringList{u"-s"_s, m_smbConf};
}

// Reads testparm and "net usershare info" output alike: a bracketed line opens a share and a later
// path line belongs to the last one opened. Sections without a path keep an empty one, and
// [global] is returned like a share, so EnumShares has to drop it.
QList<ShareInfo> CShareSystemReal::ParseShareList(const QByteArray& text)
{
    QList<ShareInfo> shares;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            shares.append({line.mid(1, line.size() - 2), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!shares.isEmpty() && eq > 0 && line.left(eq).trimmed().compare(u"path"_s, Qt::CaseInsensitive) == 0)
            shares.last().path = line.mid(eq + 1).trimmed();
    }
    return shares;
}

bool CShareSystemReal::EnumShares(QList<ShareInfo>& shares)
{
    // testparm takes the configuration file as a plain last argument; its own "-s" merely
    // suppresses the wait for Enter, unlike the "-s" of net in NetArgs.
    shares.clear();
    // Shares of the configuration file first, then every user's usershares.
    const ToolResult conf = RunTool(kTestparm, QStringList{u"-s"_s, u"-d0"_s} +
                                                   (m_smbConf.isEmpty() ? QStringList{} : QStringList{m_smbConf}));
    if (!conf.ok())
        return false;
    for (const ShareInfo& s : ParseShareList(conf.out)) {
        if (s.name.compare(u"global"_s, Qt::CaseInsensitive) != 0)
            shares.append(s);
    }
    const ToolResult user = RunTool(kNet, NetArgs() + QStringList{u"usershare"_s, u"info"_s, u"--long"_s});
    QList<ShareInfo> listed;
    QString folder;
    // The order of these cases matters. Disabled usershares leave the configuration's shares as
    // the complete answer. The fallback gets the list as filled so far and its result is final,
    // without the merge below. Other failures, and a closed folder when no fallback is set, lead
    // to reading the files directly.
    if (user.ok()) {
        listed = ParseShareList(user.out);
    } else if (Says(user, "usershares are currently disabled")) {
        return true;
    } else if (Says(user, "cannot open usershare directory") && m_listFallback) {
        // Outside the usershare folder's group only the helper can read the list.
        return m_listFallback(shares);
    } else if (folder = UsersharePath(); !ReadUsershareFiles(folder, listed)) {
        // net gives up on the whole list when one usershare's folder is gone.
        return false;
    }
    // After a successful net call the folder is still unknown; testparm is run for it only if
    // there are usershares whose owner can be looked up.
    if (folder.isEmpty() && !listed.isEmpty())
        folder = UsersharePath();
    for (const ShareInfo& s : listed) {
        // A name already defined in the configuration file wins, so no share is listed twice in
        // different case.
        const bool known = std::any_of(shares.cbegin(), shares.cend(), [&](const ShareInfo& o) {
            return o.name.compare(s.name, Qt::CaseInsensitive) == 0;
        });
        if (known)
            continue;
        ShareInfo info = s;
        // Samba keeps each usershare in a file named after the share in lower case.
        struct stat st
        {
        };
        // The owner of a usershare is the owner of its file: for "Scan$" that is "scan$" in the
        // usershare folder. lstat and the regular-file test keep a link from supplying someone
        // else's id; without a match the owner keeps its default.
        if (!folder.isEmpty() && lstat(QFile::encodeName(folder + u'/' + s.name.toLower()).constData(), &st) == 0 &&
            S_ISREG(st.st_mode))
            info.owner = static_cast<int>(st.st_uid);
        shares.append(info);
    }
    return true;
}

bool CShareSystemReal::ReadUsershareFiles(const QString& folder, QList<ShareInfo>& shares)
{
    shares.clear();
    QDir dir(folder);
    // False means the folder is unknown or unreadable; a readable folder without shares is a
    // success with an empty list.
    if (folder.isEmpty() || !dir.isReadable())
        return false;
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::NoSymLinks)) {
        QFile f(fi.filePath());
        // An oversized or unreadable file costs only its own entry, not the whole list.
        if (fi.size() > 65536 || !f.open(QIODevice::ReadOnly))
            continue;
        // "key=value" lines; "sharename" keeps the name's case (the file name is lower case).
        ShareInfo info{fi.fileName(), {}};
        bool isShare = false;
        for (const QByteArray& raw : f.readAll().split('\n')) {
            if (raw.startsWith("path=")) {
                info.path = QString::fromUtf8(raw.mid(5));
                isShare = true;
            } else if (raw.startsWith("sharename="))
                info.name = QString::fromUtf8(raw.mid(10));
        }
        // A file counts as a share only if it has a path line and its name matches the share name
        // apart from case, which leaves out stray files in the folder.
        if (isShare && info.name.compare(fi.fileName(), Qt::CaseInsensitive) == 0)
            shares.append(info);
    }
    return true;
}

// Has testparm print this one value alone. Empty means unset or unreadable, and callers treat both
// as unknown.
QString CShareSystemReal::UsersharePath() const
{
    QStringList args{u"-s"_s, u"-d0"_s, u"--parameter-name=usershare path"_s};
    if (!m_smbConf.isEmpty())
        args << m_smbConf;
    const ToolResult r = RunTool(kTestparm, args);
    return r.ok() ? QString::fromUtf8(r.out).trimmed() : QString();
}

ToolResult CShareSystemReal::RunNetUsershare(const QStringList& args) const
{
    if (m_aclUid < 0)
        return RunTool(kNet, NetArgs() + args);
    struct stat st
    {
    };
    // Writing usershares normally depends on membership in the group that owns their folder, so
    // that group is passed along with the user id. If the folder cannot be found, the list stays
    // empty and net reports the failure itself.
    QList<gid_t> groups;
    const QString folder = UsersharePath();
    if (!folder.isEmpty() && stat(QFile::encodeName(folder).constData(), &st) == 0)
        groups.append(st.st_gid);
    return RunTool(kNet, NetArgs() + args, {}, 30000, m_aclUid, groups);
}

int CShareSystemReal::AddShare(const QString& name, const QString& folder, const QString& comment,
                               const QString& account)
{
    // Checked first because these values become tool arguments, and the account also becomes part
    // of the access list text.
    if (!IsSafeShareName(name) || !IsSafeAccountName(account) || !IsSafeFolderPath(folder))
        return SHARE_E_REFUSED;
    const SambaSettings samba = ReadSambaSettings();
    if (!samba.installed)
        return SHARE_E_FAILED;
    if (!samba.usersharesEnabled)
        return SHARE_E_DENIED;
    // Grants full access to this one account: computer "PC1" and account "bob" give "PC1\bob:f".
    // Without an access list net would let everyone read, and guest_ok=n keeps out guests as well.
    const QString acl = samba.netbiosName + u'\\' + account + u":f"_s;
    const ToolResult r = RunNetUsershare({u"usershare"_s, u"add"_s, name, folder, comment, acl, u"guest_ok=n"_s});
    if (r.ok())
        return SHARE_OK;
    // Both messages mean that the configuration forbids the share, so they are told apart from a
    // plain failure.
    if (Says(r, "usershares are currently disabled") || Says(r, "restricted to only sharing"))
        return SHARE_E_DENIED;
    return StatusOf(r);
}

int CShareSystemReal::DeleteShare(const QString& name)
{
    if (!IsSafeShareName(name))
        return SHARE_E_REFUSED;
    const ToolResult r = RunNetUsershare({u"usershare"_s, u"delete"_s, name});
    if (r.ok())
        return SHARE_OK;
    // A failed delete is looked into, so that a share that does not exist is reported as not
    // found. If the list cannot be read either, the result of the delete itself stands.
    QList<ShareInfo> shares;
    if (EnumShares(shares)) {
        const bool exists = std::any_of(shares.cbegin(), shares.cend(), [&](const ShareInfo& s) {
            return s.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!exists)
            return SHARE_E_NOT_FOUND;
    }
    return StatusOf(r);
}

bool CShareSystemReal::AccountExists(const QString& name)
{
    if (name.isEmpty())
        return false;
    // Looks for the exact spelling, unlike NameClash, and asks the system's name service, so
    // accounts from a directory count too.
    return getpwnam(name.toUtf8().constData()) != nullptr;
}

int CShareSystemReal::AddAccount(const QString& name, const QString& password, const QString& comment)
{
    // smbpasswd reads the password as a line of its standard input, so a line break would cut it
    // short.
    if (!IsSafeAccountName(name) || password.isEmpty() || password.contains(u'\n') || password.contains(QChar(0)))
        return SHARE_E_REFUSED;
    // Only a new account gets a Samba password here; an existing one is never taken over. Samba
    // keys its users without regard to case, so "Bob" would overwrite the password of "bob".
    if (const int clash = NameClash(name); clash != SHARE_OK)
        return clash;
    QString gecos = comment;
    // A colon separates the fields of the passwd file, so it cannot be part of the comment.
    gecos.remove(u':');
    // The Unix account comes first because smbpasswd can only add a user that the system knows. It
    // gets no home folder and no login shell, as it serves Samba access alone.
    ToolResult r = RunTool(
        kUseradd, {u"--system"_s, u"--no-create-home"_s, u"--shell"_s, kNologin, u"--comment"_s, gecos, u"--"_s, name});
    if (!r.ok())
        return StatusOf(r);
    const QByteArray pw = password.toUtf8();
    QStringList args = m_smbConf.isEmpty() ? QStringList{} : QStringList{u"-c"_s, m_smbConf};
    args << u"-L"_s << u"-s"_s << u"-a"_s << name;
    // The password is sent twice, as entry and confirmation, on standard input, where it does not
    // show up in the process list as an argument would.
    r = RunTool(kSmbpasswd, args, pw + '\n' + pw + '\n');
    if (!r.ok()) {
        // Without its Samba password the account is of no use, and it would block a retry.
        RunTool(kUserdel, {u"--"_s, name});
    }
    // Still the smbpasswd result: the outcome of removing the account is not kept.
    return StatusOf(r);
}

int CShareSystemReal::NameClash(const QString& name) const
{
    const auto same = [&](const QString& other) { return other.compare(name, Qt::CaseInsensitive) == 0; };
    bool clash = false;
    // Walks through all accounts because a lookup by name would miss one that differs only in
    // case. setpwent rewinds the process-wide position before the walk.
    setpwent();
    while (const passwd* pw = getpwent()) {
        if (same(QString::fromUtf8(pw->pw_name)))
            clash = true;
    }
    endpwent();
    if (clash)
        return SHARE_E_EXISTS;
    // Samba's own user database may hold users without a Unix account of the same spelling.
    QStringList args = m_smbConf.isEmpty() ? QStringList{} : QStringList{u"-s"_s, m_smbConf};
    args << u"-L"_s << u"-d0"_s;
    const ToolResult r = RunTool(kPdbedit, args);
    if (!r.ok())
        return StatusOf(r); // unknown: never risk another user's password
    for (const QByteArray& line : r.out.split('\n')) {
        // Each pdbedit line starts with the user name and a colon, so "bob:1001:" clashes with a
        // wanted "Bob".
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && same(QString::fromUtf8(line.left(colon))))
            return SHARE_E_EXISTS;
    }
    return SHARE_OK;
}

int CShareSystemReal::GrantFolderAccess(const QString& folder, const QString& account)
{
    if (!IsSafeAccountName(account) || !IsSafeFolderPath(folder))
        return SHARE_E_REFUSED;
    const ToolResult get =
        RunTool(kGetfacl, {u"--omit-header"_s, u"--absolute-names"_s, u"--"_s, folder}, {}, 30000, m_aclUid);
    if (!get.ok())
        return StatusOf(get);
    // The closing colon keeps "bob" from matching an entry for "bobby". Default entries start with
    // "default:" and are not matched either.
    const QByteArray entry = "user:" + account.toUtf8() + ':';
    for (const QByteArray& line : get.out.split('\n')) {
        if (line.startsWith(entry))
            return SHARE_OK;
    }
    // An access entry for the folder and a default entry that new files and folders inherit.
    const QString entries = u"u:"_s + account + u":rwx,d:u:"_s + account + u":rwx"_s;
    const int r = StatusOf(RunTool(kSetfacl, {u"-m"_s, entries, u"--"_s, folder}, {}, 30000, m_aclUid));
    // The folders above are opened only after the folder itself succeeded, and what happens there
    // does not change the result.
    if (r == SHARE_OK)
        GrantTraverse(folder, account);
    return r;
}

void CShareSystemReal::GrantTraverse(const QString& folder, const QString& account)
{
    // Samba has to walk down to the shared folder as the account. Folders above it that the
    // acting user owns and that keep others out (a home folder of mode 0700) get a search-only
    // entry for the account; nothing in them becomes readable. Folders of other owners stay.
    const uid_t owner = m_aclUid >= 0 ? static_cast<uid_t>(m_aclUid) : getuid();
    QString dir = folder;
    // Goes up one level per round: "/home/bob/scan" yields "/home/bob", then "/home", then an
    // empty string that ends the loop. `folder` must be absolute, since without a slash left(-1)
    // returns the string unchanged.
    while (true) {
        dir = dir.left(dir.lastIndexOf(u'/'));
        if (dir.isEmpty())
            break;
        struct stat st
        {
        };
        if (lstat(QFile::encodeName(dir).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            break;
        // Skips this level but keeps climbing. A folder of mode 0755 needs no entry, as others may
        // pass through it already; one of mode 0700 does.
        if (st.st_uid != owner || (st.st_mode & S_IXOTH))
            continue;
        RunTool(kSetfacl, {u"-m"_s, u"u:"_s + account + u":x"_s, u"--"_s, dir}, {}, 30000, m_aclUid);
    }
}

int CShareSystemReal::RevokeFolderAccess(const QString& folder, const QString& account)
{
    if (!IsSafeAccountName(account) || !IsSafeFolderPath(folder))
        return SHARE_E_REFUSED;
    // Names both entries that GrantFolderAccess made, without permissions as removal requires. The
    // search entries on the folders above are not touched.
    const QString entries = u"u:"_s + account + u",d:u:"_s + account;
    return StatusOf(RunTool(kSetfacl, {u"-x"_s, entries, u"--"_s, folder}, {}, 30000, m_aclUid));
}

QString CShareSystemReal::CurrentUserName()
{
    // With m_aclUid set this is the user being acted for, not the one the process runs as.
    // CScanShare compares against it so as not to revoke that user's own rights.
    const passwd* pw = getpwuid(m_aclUid >= 0 ? static_cast<uid_t>(m_aclUid) : getuid());
    return pw ? QString::fromUtf8(pw->pw_name) : QString();
}

QString CShareSystemReal::ComputerName()
{
    return QSysInfo::machineHostName();
}

QString CShareSystemReal::ComputerAddress()
{
    // The first IPv4 address the host's own name resolves to.
    char host[256] = {};
    // One byte less than the zeroed buffer holds is offered, so the name stays terminated even if
    // it is cut off.
    if (gethostname(host, sizeof host - 1) != 0)
        return {};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &list) != 0 || !list)
        return {};
    char text[INET_ADDRSTRLEN] = {};
    // The hints ask for IPv4 only, which makes this cast valid. The address is turned into text
    // before the list is freed.
    const auto* in = reinterpret_cast<const sockaddr_in*>(list->ai_addr);
    const bool ok = inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr;
    freeaddrinfo(list);
    return ok ? QString::fromLatin1(text) : QString();
}

SambaSettings CShareSystemReal::ReadSambaSettings()
{
    SambaSettings s;
    s.installed = QFileInfo(kSmbd).isExecutable() && QFileInfo(kTestparm).isExecutable();
    if (!s.installed)
        return s;
    // "-v" makes testparm print defaults too, so options that the file leaves out are still seen
    // below.
    QStringList args{u"-s"_s, u"-v"_s, u"-d0"_s};
    if (!m_smbConf.isEmpty())
        args << m_smbConf;
    const ToolResult r = RunTool(kTestparm, args);
    // With an unreadable configuration only `installed` is filled in; the other settings keep
    // their initial values.
    if (!r.ok())
        return s;
    QString path;
    int maxShares = 0;
    for (const auto& [key, value] : SectionOf(r.out, u"global"_s)) {
        if (key == u"usershare path"_s)
            path = value;
        else if (key == u"usershare max shares"_s)
            maxShares = value.toInt();
        else if (key == u"guest only"_s)
            s.forcedGuest = IsYes(value);
        else if (key == u"security"_s)
            s.domainMember = value.compare(u"ads"_s, Qt::CaseInsensitive) == 0 ||
                             value.compare(u"domain"_s, Qt::CaseInsensitive) == 0;
        else if (key == u"netbios name"_s)
            s.netbiosName = value;
    }
    // Samba accepts usershares only with a limit above zero and an existing folder to keep them
    // in.
    s.usersharesEnabled = maxShares > 0 && !path.isEmpty() && QFileInfo(path).isDir();
    s.usersharePath = path;
    // Samba derives its name from the host name in the same way: "scanpc.lan" becomes "SCANPC".
    // AddShare needs it to name the account in the access list.
    if (s.netbiosName.isEmpty())
        s.netbiosName = ComputerName().section(u'.', 0, 0).toUpper();
    return s;
}

} // namespace abe

// abe-scanshare-helper: the three operations that need root, for the address book editor.
//
// Run through pkexec (the caller is PKEXEC_UID) or directly by root. It reads one request from
// standard input — the operation on the first line, then one field per line — and answers
// "RESULT <n>" on standard output:
//   CREATE-ACCOUNT  name, password, comment
//   SHARE-FOLDER    folder, share name, login name, remark
//   UNSHARE-FOLDER  computer, share name, login name
// With the option --list-shares (and nothing on standard input) it lists the shares instead:
// "SHARE <name> <path>" per share after the result, percent-encoded, the path "-" for another
// user's usershare. Polkit lets that read-only call run without a password.
// Results: 0 done, 1 request refused, 2 not permitted, 3 failed, 4 timed out, 5 account exists,
// 7 no such share. Nothing from the request is trusted; the password is never printed.

#include "model/UserPrompt.h"
#include "scansetup/CScanShare.h"
#include "scansetup/CShareSystemReal.h"
#include "scansetup/CShareSystemSandbox.h"
#include "scansetup/ShareNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace abe;

namespace {

constexpr qsizetype kMaxRequest = 16384;

// The helper has no user interface; failures travel as result codes.
class SilentPrompt : public IUserPrompt
{
public:
    int Message(int, MsgButtons, MsgIcon, const QStringList&) override { return IDOK; }
    int MessageText(const QString&, MsgButtons, MsgIcon) override { return IDOK; }
};

int Answer(int result, const char* why = nullptr)
{
    if (why)
        std::fprintf(stderr, "abe-scanshare-helper: %s\n", why);
    std::printf("RESULT %d\n", result);
    std::fflush(stdout);
    return result;
}

bool IsPlainText(const QString& text, qsizetype maxLength)
{
    if (text.size() > maxLength)
        return false;
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

// A plain decimal number without sign, blanks or leading zeros, naming an existing user.
bool ParseCallerUid(const char* text, uid_t& uid)
{
    const size_t n = std::strlen(text);
    if (n == 0 || n > 10 || (text[0] == '0' && n > 1))
        return false;
    unsigned long long v = 0;
    for (size_t i = 0; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        v = v * 10 + static_cast<unsigned>(text[i] - '0');
    }
    if (v > 0x7FFFFFFFull)
        return false;
    uid = static_cast<uid_t>(v);
    return getpwuid(uid) != nullptr;
}

// Closes a descriptor when it goes out of scope.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Walks down from "/" one name at a time and never follows a symbolic link, so the folder
// opened is the one the text names now, whatever is swapped in later.
int OpenFolderNoFollow(const QString& folder)
{
    int fd = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const QString& part : folder.split(u'/', Qt::SkipEmptyParts)) {
        if (fd < 0)
            break;
        const int next =
            ::openat(fd, QFile::encodeName(part).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int saved = errno;
        ::close(fd);
        errno = saved;
        fd = next;
    }
    return fd;
}

// The folder must be a real directory (no symbolic link anywhere in its path) owned by the
// caller. The checks are made on the opened folder, which `fd` keeps.
int CheckFolder(const QString& folder, uid_t caller, const char** why, int* fd, struct stat* st)
{
    if (!IsSafeFolderPath(folder)) {
        *why = "folder path refused";
        return SHARE_E_REFUSED;
    }
    *fd = OpenFolderNoFollow(folder);
    if (*fd < 0) {
        *why = errno == ENOENT ? "folder does not exist" : "not a directory, or reached through a symbolic link";
        return SHARE_E_REFUSED;
    }
    if (fstat(*fd, st) != 0 || !S_ISDIR(st->st_mode)) {
        *why = "not a directory";
        return SHARE_E_REFUSED;
    }
    if (st->st_uid != caller) {
        *why = "folder not owned by the caller";
        return SHARE_E_DENIED;
    }
    return SHARE_OK;
}

const ShareInfo* FindShare(const QList<ShareInfo>& shares, const QString& name)
{
    for (const ShareInfo& s : shares) {
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

int ListShares(IShareSystem& system, uid_t caller)
{
    QList<ShareInfo> shares;
    if (!system.EnumShares(shares))
        return Answer(SHARE_E_FAILED, "shares cannot be listed");
    QByteArray out = "RESULT 0\n";
    for (const ShareInfo& s : shares) {
        // Shares of the configuration are readable by everyone anyway; usershares of other
        // users are kept from them by Samba, so only their names are told.
        const bool visible = s.owner < 0 || static_cast<uid_t>(s.owner) == caller;
        const QByteArray path = visible && !s.path.isEmpty() ? s.path.toUtf8().toPercentEncoding("/") : "-";
        out += "SHARE " + s.name.toUtf8().toPercentEncoding() + ' ' + path + '\n';
    }
    std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
    std::fflush(stdout);
    return SHARE_OK;
}

int Usage()
{
    std::fprintf(stderr, "usage: abe-scanshare-helper [--config SMB.CONF] [--sandbox DIR] < request\n"
                         "       abe-scanshare-helper --list-shares\n"
                         "--config and --sandbox are accepted only from a caller that is root already.\n");
    return 64;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    // Who asks: pkexec names the caller; otherwise it is whoever runs this.
    bool elevated = false;
    uid_t caller = getuid();
    if (const char* p = std::getenv("PKEXEC_UID")) {
        if (!ParseCallerUid(p, caller))
            return Answer(SHARE_E_REFUSED, "bad PKEXEC_UID");
        elevated = true;
    }

    QString config;
    QString sandbox;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--list-shares" && (!elevated || argc == 2)) {
            list = true;
            continue;
        }
        if (elevated) // another configuration would let the caller choose where root writes
            return Answer(SHARE_E_REFUSED, "options are not accepted through pkexec");
        if (a == "--config" && i + 1 < argc)
            config = QFile::decodeName(argv[++i]);
        else if (a == "--sandbox" && i + 1 < argc)
            sandbox = QFile::decodeName(argv[++i]);
        else
            return Usage();
    }

    const auto makeSystem = [&]() -> std::unique_ptr<IShareSystem> {
        if (!sandbox.isEmpty())
            return std::make_unique<CShareSystemSandbox>(sandbox);
        auto real = std::make_unique<CShareSystemReal>(config);
        real->SetCallerUid(static_cast<int>(caller));
        return real;
    };
    if (list)
        return ListShares(*makeSystem(), caller);

    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return Answer(SHARE_E_REFUSED, "no request");
    QByteArray request = in.read(kMaxRequest + 1);
    if (request.size() > kMaxRequest)
        return Answer(SHARE_E_REFUSED, "request too long");
    if (!request.endsWith('\n'))
        return Answer(SHARE_E_REFUSED, "incomplete request");
    request.chop(1);
    QStringList lines;
    for (const QByteArray& l : request.split('\n'))
        lines.append(QString::fromUtf8(l));
    request.fill('\0');
    const QString op = lines.takeFirst();

    const std::unique_ptr<IShareSystem> system = makeSystem();
    SilentPrompt prompt;
    CScanShare share(*system, prompt);
    const char* why = nullptr;

    if (op == u"CREATE-ACCOUNT"_s) {
        if (lines.size() != 3)
            return Answer(SHARE_E_REFUSED, "CREATE-ACCOUNT takes 3 fields");
        const QString& name = lines.at(0);
        QString password = lines.at(1);
        const QString& comment = lines.at(2);
        lines[1].fill(u'\0');
        if (!IsSafeAccountName(name))
            return Answer(SHARE_E_REFUSED, "account name refused");
        if (password.isEmpty() || !IsPlainText(password, 128))
            return Answer(SHARE_E_REFUSED, "password refused");
        if (!IsPlainText(comment, 256) || comment.contains(u':'))
            return Answer(SHARE_E_REFUSED, "comment refused");
        // Never give an existing account (root included) a Samba password.
        const int r = system->AddAccount(name, password, comment);
        password.fill(u'\0');
        return Answer(r, r == SHARE_OK ? nullptr : "account not created");
    }

    if (op == u"SHARE-FOLDER"_s) {
        if (lines.size() != 4)
            return Answer(SHARE_E_REFUSED, "SHARE-FOLDER takes 4 fields");
        const QString& folder = lines.at(0);
        const QString& name = lines.at(1);
        const QString& login = lines.at(2);
        const QString& remark = lines.at(3);
        if (!CScanShare::IsShareableName(name))
            return Answer(SHARE_E_REFUSED, "share name refused");
        if (!IsSafeAccountName(login))
            return Answer(SHARE_E_REFUSED, "login name refused");
        if (!IsPlainText(remark, 256))
            return Answer(SHARE_E_REFUSED, "remark refused");
        int fd = -1;
        struct stat opened
        {
        };
        const int checked = CheckFolder(folder, caller, &why, &fd, &opened);
        const Fd keep(fd);
        if (checked != SHARE_OK)
            return Answer(checked, why);
        QList<ShareInfo> shares;
        if (!system->EnumShares(shares))
            return Answer(SHARE_E_FAILED, "shares cannot be listed");
        if (const ShareInfo* s = FindShare(shares, name)) {
            // The caller's own share of this folder is done already; any other is not the caller's.
            if (s->owner >= 0 && static_cast<uid_t>(s->owner) == caller && QDir::cleanPath(s->path) == folder)
                return Answer(SHARE_OK);
            return Answer(SHARE_E_REFUSED, "share name in use");
        }
        const int shared = share.ShareFolder(folder, name, login);
        // The name must still lead to the folder that was checked, whatever came of sharing.
        const Fd again(OpenFolderNoFollow(folder));
        struct stat now
        {
        };
        if (again.get() < 0 || fstat(again.get(), &now) != 0 || now.st_dev != opened.st_dev ||
            now.st_ino != opened.st_ino) {
            system->DeleteShare(name);
            return Answer(SHARE_E_REFUSED, "folder replaced while it was shared");
        }
        return shared == 0 ? Answer(SHARE_OK) : Answer(SHARE_E_FAILED, "not shared");
    }

    if (op == u"UNSHARE-FOLDER"_s) {
        if (lines.size() != 3)
            return Answer(SHARE_E_REFUSED, "UNSHARE-FOLDER takes 3 fields");
        const QString& computer = lines.at(0);
        const QString& name = lines.at(1);
        const QString& login = lines.at(2);
        if (!IsPlainText(computer, 255))
            return Answer(SHARE_E_REFUSED, "computer name refused");
        if (!IsSafeShareName(name))
            return Answer(SHARE_E_REFUSED, "share name refused");
        if (!login.isEmpty() && !IsSafeAccountName(login))
            return Answer(SHARE_E_REFUSED, "login name refused");
        QList<ShareInfo> shares;
        if (!share.IsThisComputer(computer))
            return Answer(SHARE_E_NOT_FOUND);
        if (!system->EnumShares(shares))
            return Answer(SHARE_E_FAILED, "shares cannot be listed");
        const ShareInfo* s = FindShare(shares, name);
        if (!s)
            return Answer(SHARE_E_NOT_FOUND);
        // Only the user the share belongs to may stop it. The share goes by its name, so a
        // folder that was deleted or moved meanwhile does not keep it alive.
        if (s->owner < 0 || static_cast<uid_t>(s->owner) != caller)
            return Answer(SHARE_E_DENIED, "share not owned by the caller");
        return share.UnshareFolder(computer, name, login, false) == 0 ? Answer(SHARE_OK)
                                                                      : Answer(SHARE_E_FAILED, "not unshared");
    }

    return Answer(SHARE_E_REFUSED, "unknown operation");
}
